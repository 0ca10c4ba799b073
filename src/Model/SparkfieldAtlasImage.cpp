/*
 * Collects images of one size and format and lays them out row by row in a single, nearly square
 * atlas. Each accepted image is copied, so the caller's may change or go away. With mAlwaysUpdate
 * set the atlas is rebuilt on every addition; otherwise _compile has to run before save can see
 * new images.
 */
#include "SparkfieldAtlasImage.h"

#include <cmath>
#include <cstring>

namespace Sparkfield
{

namespace
{

/// An image of zeros that owns its pixels, so that a copy of it has pixels of its own too.
Ogre::Image blankImage(std::size_t width, std::size_t height, Ogre::PixelFormat format)
{
    Ogre::Image image(format, Ogre::uint32(width), Ogre::uint32(height));
    std::memset(image.getData(), 0, image.getSize());
    return image;
}

// Copies line by line, since the lines of a tile lie apart in a wider target. Both need the same
// pixel format. For tiles of 64 by 64 with 4 bytes per pixel in a target 128 wide, cell (1, 1)
// starts at byte 64 * 512 + 256 = 33024.
void paste(const Ogre::Image& tile, Ogre::Image& target, std::size_t column, std::size_t row)
{
    for (std::size_t line = 0; line < tile.getHeight(); ++line)
        std::memcpy(target.getData() + (row * tile.getHeight() + line) * target.getRowSpan() +
                        column * tile.getRowSpan(),
                    tile.getData() + line * tile.getRowSpan(), tile.getRowSpan());
}

bool isAlike(const Ogre::Image& one, const Ogre::Image& other)
{
    return one.getWidth() == other.getWidth() && one.getHeight() == other.getHeight() &&
           one.getFormat() == other.getFormat();
}

} // namespace

bool AtlasImage::addImage(const Ogre::Image* image)
{
    // Compressed formats store blocks instead of lines of pixels, so paste could not place them.
    if (!image || image->getSize() == 0 || Ogre::PixelUtil::isCompressed(image->getFormat()) ||
        !image->getPixelBox().data)
        return false;
    // The first image sets the size and format that later ones must match, because _compile
    // derives every cell from it.
    if (!mImages.empty() && !isAlike(*image, mImages.front()))
        return false;

    mImages.push_back(blankImage(image->getWidth(), image->getHeight(), image->getFormat()));
    paste(*image, mImages.back(), 0, 0);
    if (mAlwaysUpdate)
        _compile();
    return true;
}

void AtlasImage::_compile()
{
    if (mImages.empty())
        return;

    const Ogre::Image& first = mImages.front();
    // Five images give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows. The image at index 4 lands
    // in column 1 of row 1, and the sixth cell stays zero.
    const auto columns = std::size_t(std::ceil(std::sqrt(double(mImages.size()))));
    const std::size_t rows = (mImages.size() + columns - 1) / columns;

    mAtlas.emplace(blankImage(columns * first.getWidth(), rows * first.getHeight(), first.getFormat()));
    for (std::size_t index = 0; index < mImages.size(); ++index)
        paste(mImages[index], *mAtlas, index % columns, index / columns);
}

void AtlasImage::save(const Ogre::String& filename)
{
    if (mAtlas)
        mAtlas->save(filename);
}

} // namespace Sparkfield
