#pragma once

#include "SparkfieldLink.h"

namespace Sparkfield
{

class Particle;
class ParticleTechnique;

/// Hears of every particle that a technique emits or expires. A listener may be destroyed while it is registered.
class SPARKFIELD_EXPORT TechniqueListener : public Linkable
{
public:
    virtual ~TechniqueListener() = default;

    /// The particle has been initialised, but not yet spread over its frame.
    virtual void particleEmitted(ParticleTechnique* technique, Particle* particle) = 0;
    virtual void particleExpired(ParticleTechnique* technique, Particle* particle) = 0;
};

/// A component's registration as the listener of one technique. It ends by itself when it or the technique is
/// destroyed, and when the technique leaves its system. A copy is not registered.
class SPARKFIELD_EXPORT TechniqueSubscription
{
public:
    TechniqueSubscription() = default;
    TechniqueSubscription(const TechniqueSubscription&) {}
    TechniqueSubscription& operator=(const TechniqueSubscription& other);
    ~TechniqueSubscription() { end(); }

    /// Listens to this technique in place of the one before; null only ends the subscription.
    void start(ParticleTechnique* technique, TechniqueListener* listener);
    void end();

    /// Null when the subscription has ended.
    ParticleTechnique* getTechnique() const { return mTechnique; }

private:
    ParticleTechnique* mTechnique = nullptr;
    TechniqueListener* mListener = nullptr;
};

} // namespace Sparkfield
