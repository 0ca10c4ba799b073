#pragma once

#include "SparkfieldExport.h"

#include <OgreImage.h>

#include <optional>
#include <vector>

namespace Sparkfield
{

/// Packs images of one size and format into a grid, row by row from the top left: the texture of an animated sprite.
class SPARKFIELD_EXPORT AtlasImage
{
public:
    virtual ~AtlasImage() = default;

    /// Copies the image. False, and no change, when it is null, empty or compressed, or differs from the first in size
    /// or format.
    bool addImage(const Ogre::Image* image);

    /// Whether every `addImage` compiles the atlas again. If not, call `_compile` after the last.
    bool getAlwaysUpdate() const { return mAlwaysUpdate; }
    void setAlwaysUpdate(bool alwaysUpdate) { mAlwaysUpdate = alwaysUpdate; }
    /// Builds the atlas from the images added so far.
    void _compile();

    /// Null before the first compile.
    const Ogre::Image* getImage() const { return mAtlas ? &*mAtlas : nullptr; }
    /// The extension chooses the file format. Does nothing before the first compile.
    void save(const Ogre::String& filename);

private:
    std::vector<Ogre::Image> mImages;
    std::optional<Ogre::Image> mAtlas;
    bool mAlwaysUpdate = true;
};

} // namespace Sparkfield
