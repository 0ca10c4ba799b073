#include "SparkfieldSystemController.h"

#include "Model/SparkfieldScopedValue.h"
#include "Runtime/SparkfieldStepBudget.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"

#include <OgreControllerManager.h>
#include <OgreRoot.h>

namespace Sparkfield
{

ParticleSystemUpdateValue::ParticleSystemUpdateValue(ParticleSystem* system) : mSystem(system) {}

void ParticleSystemUpdateValue::setValue(float timeElapsed)
{
    const ScopedFlag inCall(mInCall);
    const unsigned long frame = Ogre::Root::getSingleton().getNextFrameNumber();
    const StepBudget::Frame updating(frame);
    if (mSystem && frame != mSkippedFrame)
        mSystem->_update(timeElapsed);
}

void SystemController::create(ParticleSystem& system)
{
    Ogre::ControllerManager* controllers = Ogre::ControllerManager::getSingletonPtr();
    if (mController || !controllers)
        return;

    auto value = std::make_shared<ParticleSystemUpdateValue>(&system);
    // A system that is moved to another node from inside its update has had this frame's time. One that is attached
    // while OGRE updates its controllers, as an emitted copy is, starts at the next frame: OGRE would otherwise update
    // it in this one or not by where the controller lies in memory.
    if (StepBudget::isInFrame())
        value->mSkippedFrame = Ogre::Root::getSingleton().getNextFrameNumber();
    else if (mValue)
        value->mSkippedFrame = mValue->mSkippedFrame;
    mValue = value;
    mController = controllers->createFrameTimePassthroughController(Ogre::ControllerValueRealPtr(value));
}

void SystemController::release()
{
    Ogre::Controller<float>* controller = std::exchange(mController, nullptr);
    if (!controller)
        return;

    mValue->mSystem = nullptr;
    if (mValue->mInCall)
        ParticleSystemManager::getSingleton()._destroyAtFrameEnd(controller);
    else if (Ogre::ControllerManager* controllers = Ogre::ControllerManager::getSingletonPtr())
        controllers->destroyController(controller);
}

} // namespace Sparkfield
