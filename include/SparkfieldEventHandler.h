#pragma once

#include "SparkfieldIAlias.h"
#include "SparkfieldIElement.h"
#include "SparkfieldLink.h"

#include <OgreVector.h>

namespace Sparkfield
{

class Particle;
class ParticleObserver;
class ParticleTechnique;

/// What an observer does when its test holds.
///
/// A handler without a type name comes from no factory: it stays its maker's, and the clones of an observer share it.
class SPARKFIELD_EXPORT ParticleEventHandler : public IAlias, public IElement
{
public:
    ParticleEventHandler() : IAlias(AliasType::EventHandler) {}

    const Ogre::String& getEventHandlerType() const { return mEventHandlerType; }
    void setEventHandlerType(const Ogre::String& eventHandlerType) { mEventHandlerType = eventHandlerType; }

    const Ogre::String& getName() const { return mName; }
    void setName(const Ogre::String& name) { mName = name; }

    ParticleObserver* getParentObserver() const { return mParentObserver; }
    void setParentObserver(ParticleObserver* observer);

    virtual void _notifyRescaled(const Ogre::Vector3& scale) { mEventHandlerScale = scale; }

    /// The particle is null when the event is about the technique as a whole.
    virtual void _handle(ParticleTechnique* technique, Particle* particle, float timeElapsed) = 0;

    /// Copies every setting into a handler of the same type. An override calls this version first.
    virtual void copyAttributesTo(ParticleEventHandler* eventHandler) { copyParentAttributesTo(eventHandler); }
    virtual void copyParentAttributesTo(ParticleEventHandler* eventHandler);

protected:
    /// The scale of the system.
    Ogre::Vector3 mEventHandlerScale{1, 1, 1};

private:
    ParentLink<ParticleObserver> mParentObserver;
    Ogre::String mEventHandlerType;
    Ogre::String mName;
};

} // namespace Sparkfield
