#pragma once

#include <OgreColourValue.h>
#include <OgreImage.h>

#include <iosfwd>
#include <string>

namespace Sparkfield::Testing
{

/// A rectangle of a picture, in the picture's coordinates. All zero where there is nothing.
struct Area
{
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool operator==(const Area&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Area& area);

/// A rendered frame. Coordinates are pixels from its centre with y up, which are world units for the test camera.
/// Alpha is ignored: every pixel reads as opaque.
class Picture
{
public:
    explicit Picture(const Ogre::Image& image) : mImage(image) {}
    /// Reads the last frame of a window or render texture.
    explicit Picture(Ogre::RenderTarget& target);

    /// The pixel whose lower left corner is (x, y).
    Ogre::ColourValue at(int x, int y) const;

    Area areaOf(const Ogre::ColourValue& colour, float tolerance = 0.02f) const;
    int countOf(const Ogre::ColourValue& colour, float tolerance = 0.02f) const;

    /// Of everything that is not black.
    Area drawnArea() const;
    int drawnCount() const;

    void save(const std::string& pngFile) const;

private:
    struct Survey
    {
        Area area;
        int count = 0;
    };

    Survey survey(const Ogre::ColourValue& colour, float tolerance, bool matching) const;
    Area whole() const;

    Ogre::Image mImage;
};

} // namespace Sparkfield::Testing
