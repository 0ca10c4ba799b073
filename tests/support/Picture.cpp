/*
 * Holds a rendered frame and answers questions about its pixels in centred, y-up coordinates. Only
 * at() converts these to image rows. survey() scans whole() through it, and the area and count
 * queries pick one half of its result, either for pixels that match a colour or for those that
 * differ from black.
 */
#include "support/Picture.h"

#include "support/Matchers.h"

#include <OgreRenderTarget.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace Sparkfield::Testing
{

std::ostream& operator<<(std::ostream& stream, const Area& area)
{
    return stream << "x " << area.left << " to " << area.right << ", y " << area.bottom << " to " << area.top;
}

Picture::Picture(Ogre::RenderTarget& target) : mImage(Ogre::PF_BYTE_RGB, target.getWidth(), target.getHeight())
{
    target.copyContentsToMemory(mImage.getPixelBox(), mImage.getPixelBox());
}

Area Picture::whole() const
{
    const int width = static_cast<int>(mImage.getWidth());
    const int height = static_cast<int>(mImage.getHeight());
    // Right and top are exclusive. A width of 256 gives -128 to 128; an odd width of 5 gives -2 to
    // 3, which still spans 5.
    return {-width / 2, -height / 2, width - width / 2, height - height / 2};
}

Ogre::ColourValue Picture::at(int x, int y) const
{
    const Area all = whole();
    if (x < all.left || x >= all.right || y < all.bottom || y >= all.top)
        throw std::out_of_range("no such pixel");

    // Image rows run downwards from the top: with a height of 256, y = 127 reads row 0 and y =
    // -128 reads row 255.
    Ogre::ColourValue colour = mImage.getColourAt(x - all.left, all.top - 1 - y, 0);
    // difference() compares alpha too, so a fixed 1 lets a pixel equal an opaque colour such as
    // Black.
    colour.a = 1;
    return colour;
}

Picture::Survey Picture::survey(const Ogre::ColourValue& colour, float tolerance, bool matching) const
{
    const Area all = whole();
    // Starts inside out, so that the first pixel found sets every edge.
    Area found{all.right, all.top, all.left, all.bottom};
    int count = 0;
    for (int y = all.bottom; y < all.top; ++y)
    {
        for (int x = all.left; x < all.right; ++x)
        {
            if ((difference(at(x, y), colour) <= tolerance) != matching)
                continue;
            // y only grows, so the current row is always the topmost so far. A single hit at (3,
            // 4) gives x 3 to 4, y 4 to 5.
            found = {std::min(found.left, x), std::min(found.bottom, y), std::max(found.right, x + 1), y + 1};
            ++count;
        }
    }
    // Without a hit, `found` is still inside out and must not be returned.
    return {count > 0 ? found : Area{}, count};
}

Area Picture::areaOf(const Ogre::ColourValue& colour, float tolerance) const
{
    return survey(colour, tolerance, true).area;
}

int Picture::countOf(const Ogre::ColourValue& colour, float tolerance) const
{
    return survey(colour, tolerance, true).count;
}

Area Picture::drawnArea() const
{
    return survey(Ogre::ColourValue::Black, 0, false).area;
}

int Picture::drawnCount() const
{
    return survey(Ogre::ColourValue::Black, 0, false).count;
}

void Picture::save(const std::string& pngFile) const
{
    Ogre::Image(mImage).save(pngFile);
}

} // namespace Sparkfield::Testing
