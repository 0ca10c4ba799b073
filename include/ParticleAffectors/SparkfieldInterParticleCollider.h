#pragma once

#include "ParticleAffectors/SparkfieldBaseCollider.h"

namespace Sparkfield
{

/// Makes the visual particles that share a cell of the spatial hash collide with each other, as spheres. Of the base's
/// settings only the bouncyness counts, and scripts can set none of them.
class SPARKFIELD_EXPORT InterParticleCollider : public BaseCollider
{
public:
    /// The speed with which the two part. It is then multiplied by the partner's mass.
    enum class InterParticleCollisionResponse
    {
        /// The mean of both speeds.
        AverageVelocity,
        /// Each one's own speed along the line between the centres.
        AngleBasedVelocity
    };

    static constexpr float DEFAULT_ADJUSTMENT = 1;
    static constexpr InterParticleCollisionResponse DEFAULT_COLLISION_RESPONSE =
        InterParticleCollisionResponse::AverageVelocity;

    static const PropertyTable& getPropertyTable();

    /// The factor on the particles' bounding radii.
    float getAdjustment() const { return mAdjustment; }
    void setAdjustment(float adjustment) { mAdjustment = adjustment; }

    InterParticleCollisionResponse getInterParticleCollisionResponse() const { return mResponse; }
    void setInterParticleCollisionResponse(InterParticleCollisionResponse response) { mResponse = response; }

    void _prepare(ParticleTechnique* technique) override;
    void _unprepare(ParticleTechnique* technique) override;
    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleAffector* affector) override;

protected:
    /// Sends two visual particles apart if they overlap, and says whether they did.
    bool _validateAndExecuteSphereCollision(Particle* particle, Particle* other, float timeElapsed);

private:
    float mAdjustment = DEFAULT_ADJUSTMENT;
    InterParticleCollisionResponse mResponse = DEFAULT_COLLISION_RESPONSE;
};

using InterParticleColliderTranslator = TypeTranslator<InterParticleCollider>;
using InterParticleColliderWriter = TypeWriter<InterParticleCollider>;
using InterParticleColliderFactory = TypeFactory<InterParticleCollider, "InterParticleCollider">;

} // namespace Sparkfield
