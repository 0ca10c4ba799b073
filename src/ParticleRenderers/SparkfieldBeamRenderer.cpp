/*
 * Draws visual particles as beams that run from the system's position to the particle, each on its
 * own chain of one shared billboard chain object. Chains are filled once and handed out as slots
 * at emission. _processParticle then moves the points between the two ends towards random targets,
 * and placeSlots lays the chains along a spline through those points. mSpline is shared by the
 * beams, so shape overwrites its points for one beam after the other. Points are relative to the
 * system's position.
 */
#include "ParticleRenderers/SparkfieldBeamRenderer.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldRandom.h"
#include "SparkfieldMath.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace Sparkfield
{

// Can only hide. Showing needs a width, which the overload below takes, so a call with true has no
// effect.
void BeamRendererVisualData::setVisible(bool visible)
{
    if (!visible)
        setVisible(false, 0);
}

void BeamRendererVisualData::setVisible(bool visible, float elementWidth)
{
    auto* chains = static_cast<Ogre::BillboardChain*>(mChains.getObject());
    for (std::size_t index = 0; chains && index < chains->getMaxChainElements(); ++index)
    {
        Ogre::BillboardChain::Element element = chains->getChainElement(chainIndex, index);
        // A hidden chain keeps its elements, positions and colours and merely has no width.
        element.width = visible ? elementWidth : 0;
        chains->updateChainElement(chainIndex, index, element);
    }
}

BeamRenderer::BeamRenderer()
{
    rendererRotatesWithNode = true;
    // shape changes several points in a row and then calls recalcTangents once, instead of having
    // the tangents worked out after each change.
    mSpline.setAutoCalculate(false);
}

void BeamRenderer::setUseVertexColours(bool use)
{
    // Stored even when there are no chains yet; makeChainSlots calls this setter again once they
    // exist.
    mSettings.useVertexColours = use;
    if (Ogre::BillboardChain* chains = getChains())
    {
        chains->setUseVertexColours(use);
        chains->setUseTextureCoords(!use);
    }
}

Ogre::BillboardChain* BeamRenderer::createChains(Ogre::SceneManager& sceneManager)
{
    return sceneManager.createBillboardChain(
        makeObjectName(sceneManager, Ogre::BillboardChainFactory::FACTORY_TYPE_NAME, "Beam"));
}

void BeamRenderer::makeChainSlots(ParticleTechnique& technique)
{
    Ogre::BillboardChain& chains = *getChains();
    chains.setDynamic(true);
    chains.setTextureCoordDirection(getTexCoordDirection());
    chains.setOtherTextureCoordRange(0, 1);
    setUseVertexColours(isUseVertexColours());

    const Ogre::BillboardChain::Element atRest(Ogre::Vector3::ZERO, defaultWidthOf(technique), 0,
                                               Ogre::ColourValue::White, Ogre::Quaternion::IDENTITY);
    for (std::size_t chain = 0; chain < chains.getNumberOfChains(); ++chain)
    {
        // Each chain is filled to its maximum here, because setVisible and shape only update
        // elements that are already there.
        for (std::size_t element = 0; element < chains.getMaxChainElements(); ++element)
            chains.addChainElement(chain, atRest);
        addSlot<BeamRendererVisualData>(chain, mShared, getNumberOfSegments());
    }

    mSpline.clear();
    // With 3 segments this makes 5 points: 0 for the start, 1 to 3 for the points between and 4
    // for the end.
    for (std::size_t point = 0; point < getNumberOfSegments() + 2; ++point)
        mSpline.addPoint(Ogre::Vector3::ZERO);

    // Beams are handed out at emission, so particles that outlive the chains, as on a move to another scene, get
    // theirs here.
    for (VisualParticle* particle : technique._getParticlePool()->getVisualParticlesList())
        particleEmitted(&technique, particle);
}

float BeamRenderer::defaultWidthOf(const ParticleTechnique& technique) const
{
    return drawableWidth(rendererScale.x * technique.getDefaultWidth());
}

void BeamRenderer::particleEmitted(ParticleTechnique* technique, Particle* particle)
{
    // A particle that is not visual, or for which no slot is found, simply has no beam.
    if (auto* beam = static_cast<BeamRendererVisualData*>(asVisual(particle) ? takeSlot(*particle) : nullptr))
    {
        beam->width = defaultWidthOf(*technique);
        beam->setVisible(true, beam->width);
    }
}

void BeamRenderer::_processParticle(ParticleTechnique* technique, Particle* particle, float timeElapsed, bool)
{
    auto* beam = static_cast<BeamRendererVisualData*>(findSlot(*particle));
    if (!beam)
        return;

    beam->timer -= timeElapsed;
    if (beam->timer < 0)
    {
        ParticleSystem* system = technique->getParentSystem();
        if (!system)
            return;
        drawTargets(*beam, particle->position - system->getDerivedPosition());
        // Adding the interval keeps the overshoot: a timer at -0.01 with an interval of 0.1 goes
        // on at 0.09, so updates do not drift.
        beam->timer += getUpdateInterval();
    }

    for (auto& [current, target] : beam->points)
    {
        // Without jumping, a point covers the share timeElapsed of the way left: a step of 0.02
        // takes it 2 percent closer to its target.
        current = isJump() ? target : current + timeElapsed * (target - current);
        if (!isPlaceable(current))
            current = Ogre::Vector3::ZERO; // Or one runaway particle would spoil the beam for all that follow.
    }
}

void BeamRenderer::drawTargets(BeamRendererVisualData& beam, const Ogre::Vector3& end) const
{
    for (std::size_t index = 0; index < beam.points.size(); ++index)
    {
        const Ogre::Vector3 sideways = randomPerpendicular(end);
        // Spaces the points evenly and leaves out both ends: 3 points lie at 0.25, 0.5 and 0.75 of
        // the beam.
        const float along = float(index + 1) / float(beam.points.size() + 1);
        beam.points[index].target = along * end + rendererScale * getDeviation() * sideways;
    }
}

void BeamRenderer::placeSlots(ParticlePool& pool)
{
    ParticleSystem* system = _getParentSystem();
    // The shared objects must be intact before the node is used below.
    if (!system || !visible || !mShared.isIntact())
        return;

    // The beams of a system on a bone hang under the node of that bone's entity.
    Ogre::SceneNode& node = *mShared.getNode();
    const Ogre::Vector3 start = system->getDerivedPosition();
    if (!system->isParentTagPoint() || !placeInWorld(node, start))
        node.setPosition(Ogre::Vector3::ZERO);

    for (const VisualParticle* particle : pool.getVisualParticlesList())
        if (auto* beam = static_cast<BeamRendererVisualData*>(findSlot(*particle)))
            shape(*beam, *particle, particle->position - start);
    node._update(true, false); // Or it would be culled by where the beams were.
}

void BeamRenderer::shape(BeamRendererVisualData& beam, const VisualParticle& particle, const Ogre::Vector3& end)
{
    // Hiding leaves beam.width alone, so the beam gets its width back at the next call with an end
    // that can be placed.
    if (!isPlaceable(end))
        return beam.setVisible(false);

    // Point 0 is skipped, as it stays at zero, the start of the beam. After the loop, point is the
    // index of the end.
    unsigned short point = 1;
    for (const BeamRendererVisualData::Point& between : beam.points)
        mSpline.updatePoint(point++, between.current);
    mSpline.updatePoint(point, end);
    mSpline.recalcTangents();

    // A particle without dimensions of its own keeps the width its beam was given at emission.
    if (particle.ownDimensions)
        beam.width = drawableWidth(rendererScale.x * particle.width);
    Ogre::BillboardChain::Element element(Ogre::Vector3::ZERO, beam.width, 0, clampColour(particle.colour),
                                          Ogre::Quaternion::IDENTITY);

    Ogre::BillboardChain& chains = *getChains();
    const std::size_t count = chains.getMaxChainElements();
    for (std::size_t index = 0; index < count; ++index)
    {
        element.position = mSpline.interpolate(float(index) / float(count));
        chains.updateChainElement(beam.chainIndex, index, element);
    }
}

void BeamRenderer::copyAttributesTo(ParticleRenderer* renderer)
{
    ChainRenderer::copyAttributesTo(renderer);
    static_cast<BeamRenderer*>(renderer)->mSettings = mSettings;
}

} // namespace Sparkfield
