#pragma once

#include "support/Fixture.h"
#include "support/Picture.h"

namespace Sparkfield::Testing
{

/// The fixture that draws, on black. Its camera is orthographic and one world unit is one pixel, so the picture
/// shows x and y from -128 to 128. The material "Flat" shows vertex colours as they are.
class RenderTest : public EffectTest
{
protected:
    static constexpr int SIZE = 256;

    RenderTest();

    /// Runs one more frame and gives what it drew.
    Picture render(float seconds = 0);

    Ogre::RenderTarget* target;
    Ogre::Viewport* viewport;
};

} // namespace Sparkfield::Testing
