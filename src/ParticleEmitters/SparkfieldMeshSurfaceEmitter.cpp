/*
 * Emits particles from the surface of a mesh, held as a list of triangles in `mMeshInfo`. Building
 * the surface loads the mesh with the current scale and distribution. The position step picks a
 * point and may aim the particle along the normal there, so it must run before the direction step,
 * which reads `mDirectionSet`.
 */
#include "ParticleEmitters/SparkfieldMeshSurfaceEmitter.h"

#include "SparkfieldDynamicAttribute.h"

namespace Sparkfield
{

// Without `buildNow` the old surface stays in use until the next build.
void MeshSurfaceEmitter::setMeshName(const Ogre::String& meshName, bool buildNow)
{
    mSettings.meshName = meshName;
    if (buildNow)
        build();
}

void MeshSurfaceEmitter::build()
{
    mMeshInfo.reset();
    if (!mSettings.meshName.empty())
        mMeshInfo.emplace(mSettings.meshName, mSettings.distribution, Ogre::Quaternion::IDENTITY, mSettings.scale);
}

void MeshSurfaceEmitter::_prepare(ParticleTechnique*)
{
    if (!mSettings.meshName.empty())
        build();
}

std::uint16_t MeshSurfaceEmitter::_calculateRequestedParticles(float timeElapsed)
{
    // Without a surface the duration and the repeat delay stand still too.
    return hasSurface() ? ParticleEmitter::_calculateRequestedParticles(timeElapsed) : 0;
}

void MeshSurfaceEmitter::_initParticlePosition(Particle* particle)
{
    // Cleared for each particle, or one without a usable normal would miss the base class's
    // direction.
    mDirectionSet = false;
    if (!hasSurface())
        return ParticleEmitter::_initParticlePosition(particle);

    const auto [point, normal] = mMeshInfo->samplePositionAndNormal(mMeshInfo->pickTriangleIndex());
    _place(*particle, _shapeToWorld(point));

    // The normal is zero where the mesh has none; the base class then chooses the direction.
    if (isAutoDirection() && normal != Ogre::Vector3::ZERO)
    {
        const float radians = DynamicAttributeHelper::calculate(getDynAngle(), _getSystemTime());
        _aim(*particle, radians != 0 ? normal.randomDeviant(Ogre::Radian(radians)) : normal);
        mDirectionSet = true;
    }
}

void MeshSurfaceEmitter::_initParticleDirection(Particle* particle)
{
    if (!mDirectionSet)
        ParticleEmitter::_initParticleDirection(particle);
}

// Only settings are copied; the target needs a build of its own to get a matching surface.
void MeshSurfaceEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    static_cast<MeshSurfaceEmitter*>(emitter)->mSettings = mSettings;
}

} // namespace Sparkfield
