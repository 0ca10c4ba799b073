/*
 * Adds a square offscreen target to the base fixture; render() steps the engine by one frame and
 * copies the target into a Picture.
 */
#include "support/RenderFixture.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

namespace Sparkfield::Testing
{

static Ogre::RenderTarget* makeTarget(unsigned size)
{
    const Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "Picture", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, size, size, 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET);
    return texture->getBuffer()->getRenderTarget();
}

// The base comes first, since the texture needs the running engine. `target` is declared before
// `viewport`, which is made from it.
RenderTest::RenderTest() : EffectTest(Graphics::OpenGL), target(makeTarget(SIZE)), viewport(target->addViewport(camera))
{
    camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
    camera->setOrthoWindow(SIZE, SIZE);
    makeMaterial("Flat");
}

Picture RenderTest::render(float seconds)
{
    step(seconds);
    return Picture(*target);
}

} // namespace Sparkfield::Testing
