#pragma once

#include "ParticleEmitters/SparkfieldMeshInfo.h"
#include "SparkfieldEmitter.h"
#include "SparkfieldNotCopied.h"
#include "SparkfieldTypeFamily.h"

#include <optional>

namespace Sparkfield
{

/// Starts particles on the faces, corners or edges of a mesh. The automatic direction is the normal found there; the
/// angle by which it deviates is then taken as radians, and as it stands.
class SPARKFIELD_EXPORT MeshSurfaceEmitter : public ParticleEmitter
{
public:
    static inline const Ogre::Vector3 DEFAULT_SCALE{1, 1, 1};
    static constexpr auto DEFAULT_DISTRIBUTION = MeshInfo::MeshSurfaceDistribution::Homogeneous;

    static const PropertyTable& getPropertyTable();

    const Ogre::String& getMeshName() const { return mSettings.meshName; }
    void setMeshName(const Ogre::String& meshName, bool buildNow = true);

    /// Takes effect at the next build.
    MeshInfo::MeshSurfaceDistribution getDistribution() const { return mSettings.distribution; }
    void setDistribution(MeshInfo::MeshSurfaceDistribution distribution) { mSettings.distribution = distribution; }

    /// Takes effect at the next build.
    const Ogre::Vector3& getScale() const { return mSettings.scale; }
    void setScale(const Ogre::Vector3& scale) { mSettings.scale = scale; }

    /// Reads the mesh anew, as every preparation does. If OGRE cannot load it, it raises, and nothing is emitted.
    void build();

    void _prepare(ParticleTechnique* technique) override;
    std::uint16_t _calculateRequestedParticles(float timeElapsed) override;
    void _initParticlePosition(Particle* particle) override;
    void _initParticleDirection(Particle* particle) override;

    void copyAttributesTo(ParticleEmitter* emitter) override;

private:
    struct Settings
    {
        Ogre::String meshName;
        Ogre::Vector3 scale = DEFAULT_SCALE;
        MeshInfo::MeshSurfaceDistribution distribution = DEFAULT_DISTRIBUTION;
    };

    bool hasSurface() const { return mMeshInfo && !mMeshInfo->isEmpty(); }

    Settings mSettings;
    NotCopied<std::optional<MeshInfo>> mMeshInfo;
    /// Whether the position step has also given the particle its direction.
    bool mDirectionSet = false;
};

using MeshSurfaceEmitterTranslator = TypeTranslator<MeshSurfaceEmitter>;
using MeshSurfaceEmitterWriter = TypeWriter<MeshSurfaceEmitter>;
using MeshSurfaceEmitterFactory = TypeFactory<MeshSurfaceEmitter, "MeshSurface">;

} // namespace Sparkfield
