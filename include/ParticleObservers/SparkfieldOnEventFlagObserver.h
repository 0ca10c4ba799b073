#pragma once

#include "SparkfieldObserver.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Fires for a particle that has any of the event flags of a mask, the host's own flags included.
class SPARKFIELD_EXPORT OnEventFlagObserver : public ParticleObserver
{
public:
    static constexpr unsigned int DEFAULT_EVENT_FLAG = 0;

    static const PropertyTable& getPropertyTable();

    unsigned int getEventFlag() const { return mEventFlag; }
    void setEventFlag(unsigned int eventFlag) { mEventFlag = eventFlag; }

    bool _observe(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleObserver* observer) override;

private:
    unsigned int mEventFlag = DEFAULT_EVENT_FLAG;
};

using OnEventFlagObserverTranslator = TypeTranslator<OnEventFlagObserver>;
using OnEventFlagObserverWriter = TypeWriter<OnEventFlagObserver>;
using OnEventFlagObserverFactory = TypeFactory<OnEventFlagObserver, "OnEventFlag">;

} // namespace Sparkfield
