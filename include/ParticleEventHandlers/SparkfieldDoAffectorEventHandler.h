#pragma once

#include "SparkfieldEventHandler.h"
#include "SparkfieldTypeFamily.h"

namespace Sparkfield
{

/// Applies an affector of the system to the particle, even one that is switched off or excludes the particle's emitter.
class SPARKFIELD_EXPORT DoAffectorEventHandler : public ParticleEventHandler
{
public:
    static constexpr bool DEFAULT_PRE_POST = false;

    static const PropertyTable& getPropertyTable();

    const Ogre::String& getAffectorName() const { return mAffectorName; }
    void setAffectorName(const Ogre::String& affectorName) { mAffectorName = affectorName; }

    /// Whether the affector's per-frame steps run around each use. One that is switched off does not get them
    /// otherwise.
    bool getPrePost() const { return mPrePost; }
    void setPrePost(bool prePost) { mPrePost = prePost; }

    void _handle(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    void copyAttributesTo(ParticleEventHandler* eventHandler) override;

private:
    Ogre::String mAffectorName;
    bool mPrePost = DEFAULT_PRE_POST;
};

using DoAffectorEventHandlerTranslator = TypeTranslator<DoAffectorEventHandler>;
using DoAffectorEventHandlerWriter = TypeWriter<DoAffectorEventHandler>;
using DoAffectorEventHandlerFactory = TypeFactory<DoAffectorEventHandler, "DoAffector">;

} // namespace Sparkfield
