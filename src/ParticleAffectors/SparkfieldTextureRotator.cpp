/*
 * Turns the texture of visual particles about their z axis and tells the renderer about it.
 * Emission gives a particle its first angle and a speed of its own; each frame then adds that
 * speed, or one worked out anew from the attribute, times the elapsed time. Particles can be
 * handled singly or as a block, and both ways go through the same turn function.
 */
#include "ParticleAffectors/SparkfieldTextureRotator.h"

#include "Model/SparkfieldLimits.h"
#include "ParticleRenderers/SparkfieldQuietNotices.h"
#include "SparkfieldEmitter.h"
#include "SparkfieldTechnique.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

namespace
{

void notifyRenderer(const ParticleTechnique* technique)
{
    // Both the technique and its renderer may be missing, and then nobody is told.
    if (ParticleRenderer* renderer = technique ? technique->getRenderer() : nullptr)
        renderer->_notifyParticleZRotated();
}

/// At most one turn is taken off in a frame, and a negative angle is never wrapped, so a runaway angle is left out.
void turn(VisualParticle& particle, float speed, float timeElapsed)
{
    const float angle = particle.zRotation + speed * timeElapsed;
    // An angle of 6.4 becomes about 0.12.
    assignUnlessRunaway(particle.zRotation, angle > Ogre::Math::TWO_PI ? angle - Ogre::Math::TWO_PI : angle);
}

} // namespace

void TextureRotator::_initParticleForEmission(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    visual->zRotation = _calculateRotation().valueRadians();
    // No technique is passed in at emission, so the renderer is reached through the emitter that
    // made the particle.
    if (visual->parentEmitter)
        notifyRenderer(visual->parentEmitter->getParentTechnique());
    // Stored even when mUseOwnRotationSpeed is off, so that the flag can be turned on while the
    // particle lives.
    visual->zRotationSpeed = _calculateRotationSpeed(visual).valueRadians();
}

void TextureRotator::_affect(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    turn(*visual, mUseOwnRotationSpeed ? visual->zRotationSpeed : _calculateRotationSpeed(visual).valueRadians(),
         timeElapsed);
    notifyRenderer(technique);
}

void TextureRotator::affectBlock(ParticleAffector& affector, ParticleTechnique* technique, ParticleBlock block,
                                 float timeElapsed)
{
    auto& self = static_cast<TextureRotator&>(affector);
    const ParticleRenderer* renderer = technique ? technique->getRenderer() : nullptr;
    // The faster loops below send no notices, so they are open just to a missing renderer or one
    // that ignores notices.
    if (renderer && !ignoresParticleNotices(*renderer))
    {
        // The renderer may change anything, so each particle goes as it would alone.
        for (VisualParticle* particle : block)
            self.TextureRotator::_affect(technique, particle, timeElapsed);
    }
    else if (self.mUseOwnRotationSpeed)
    {
        for (VisualParticle* particle : block)
            turn(*particle, particle->zRotationSpeed, timeElapsed);
    }
    else if (self.mRotationSpeed.isConstant())
    {
        // A constant attribute has the same value at every time, so one reading at 0 serves the
        // whole block.
        const float speed = self.mRotationSpeed.at(0);
        for (VisualParticle* particle : block)
            turn(*particle, speed, timeElapsed);
    }
    else
    {
        // A varying speed may differ from particle to particle, so it is worked out for each.
        for (VisualParticle* particle : block)
            turn(*particle, self._calculateRotationSpeed(particle).valueRadians(), timeElapsed);
    }
}

BlockPass TextureRotator::_getBlockPass() const
{
    // A particle's own speed is merely read, so the attribute's purity matters just when that
    // speed is not used. The start rotation plays no part, being worked out at emission.
    return BlockPass::of(*this, mUseOwnRotationSpeed ? Purity::Pure : mRotationSpeed.getPurity(), &affectBlock);
}

void TextureRotator::copyAttributesTo(ParticleAffector* affector)
{
    ParticleAffector::copyAttributesTo(affector);
    auto* target = static_cast<TextureRotator*>(affector);
    target->mRotation = mRotation;
    target->mRotationSpeed = mRotationSpeed;
    target->mUseOwnRotationSpeed = mUseOwnRotationSpeed;
}

} // namespace Sparkfield
