#pragma once

#include "SparkfieldEmitter.h"
#include "SparkfieldTypeFamily.h"

#include <vector>

namespace Sparkfield
{

/// Starts particles at the points of a list: at random, or at each in turn, once for each start.
class SPARKFIELD_EXPORT PositionEmitter : public ParticleEmitter
{
public:
    static constexpr bool DEFAULT_RANDOMIZE = true;

    static const PropertyTable& getPropertyTable();

    bool isRandomized() const { return mRandomized; }
    void setRandomized(bool randomized) { mRandomized = randomized; }

    /// Relative to the emitter, along the axes of the world: the points do not turn with the system.
    const std::vector<Ogre::Vector3>& getPositions() const { return mPositions; }
    void addPosition(const Ogre::Vector3& point) { mPositions.push_back(point); }
    void removeAllPositions();

    void _notifyStart() override;
    std::uint16_t _calculateRequestedParticles(float timeElapsed) override;
    void _initParticlePosition(Particle* particle) override;

    void copyAttributesTo(ParticleEmitter* emitter) override;

private:
    bool hasPointToGive() const { return mRandomized ? !mPositions.empty() : mNext < mPositions.size(); }

    std::vector<Ogre::Vector3> mPositions;
    bool mRandomized = DEFAULT_RANDOMIZE;
    std::size_t mNext = 0;
};

using PositionEmitterTranslator = TypeTranslator<PositionEmitter>;
using PositionEmitterWriter = TypeWriter<PositionEmitter>;
using PositionEmitterFactory = TypeFactory<PositionEmitter, "Position">;

} // namespace Sparkfield
