#include "ParticleAffectors/SparkfieldTextureRotator.h"

#include "SparkfieldEmitter.h"
#include "SparkfieldTechnique.h"
#include "SparkfieldVisualParticle.h"

namespace Sparkfield
{

namespace
{

void notifyRenderer(const ParticleTechnique* technique)
{
    if (ParticleRenderer* renderer = technique ? technique->getRenderer() : nullptr)
        renderer->_notifyParticleZRotated();
}

} // namespace

void TextureRotator::_initParticleForEmission(Particle* particle)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    visual->zRotation = _calculateRotation().valueRadians();
    if (visual->parentEmitter)
        notifyRenderer(visual->parentEmitter->getParentTechnique());
    visual->zRotationSpeed = _calculateRotationSpeed(visual).valueRadians();
}

void TextureRotator::_affect(ParticleTechnique* technique, Particle* particle, float timeElapsed)
{
    VisualParticle* visual = asVisual(particle);
    if (!visual)
        return;

    // At most one turn is taken off in a frame, and a negative angle is never wrapped.
    const float speed = mUseOwnRotationSpeed ? visual->zRotationSpeed : _calculateRotationSpeed(visual).valueRadians();
    const float angle = visual->zRotation + speed * timeElapsed;
    visual->zRotation = angle > Ogre::Math::TWO_PI ? angle - Ogre::Math::TWO_PI : angle;
    notifyRenderer(technique);
}

BlockPass TextureRotator::_getBlockPass() const
{
    return BlockPass::of(*this, mUseOwnRotationSpeed ? Purity::Pure : mRotationSpeed.getPurity());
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
