/*
 * Checks the render fixture itself, by drawing shapes of known size and place and comparing the
 * pixels they cover.
 */
#include "support/RenderFixture.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>

namespace Sparkfield::Testing
{

using FixtureRenderTest = RenderTest;

TEST_F(FixtureRenderTest, OneUnitIsOnePixel)
{
    // An empty scene must count nothing, or the 400 below would prove little.
    EXPECT_EQ(render().drawnCount(), 0);

    makeSolidMaterial("Red", Ogre::ColourValue::Red);
    scene->getRootSceneNode()
        ->createChildSceneNode(Ogre::Vector3(30, 50, 0))
        ->attachObject(scene->createEntity(makeSquareMesh("Square", 20, "Red")));

    const Picture picture = render();
    // A side of 20 around (30, 50) reaches from 20 to 40 across and from 40 to 60 upwards, which
    // makes 20 * 20 = 400 pixels.
    EXPECT_EQ(picture.areaOf(Ogre::ColourValue::Red), (Area{20, 40, 40, 60}));
    EXPECT_EQ(picture.drawnCount(), 400);
}

TEST_F(FixtureRenderTest, TexelsRunFromTheTopLeft)
{
    makeTexture("Halves", 1, {Ogre::ColourValue::Green, Ogre::ColourValue::Blue});
    makeMaterial("Halves", "Halves");
    Ogre::BillboardSet* set = scene->createBillboardSet();
    set->setMaterialName("Halves");
    set->setDefaultDimensions(20, 20);
    set->createBillboard(Ogre::Vector3::ZERO);
    scene->getRootSceneNode()->attachObject(set);

    // The texture is one texel wide, so green lies above blue, and green fills the upper half: y
    // from 0 to 10.
    EXPECT_EQ(render().areaOf(Ogre::ColourValue::Green), (Area{-10, 0, 10, 10}));
}

} // namespace Sparkfield::Testing
