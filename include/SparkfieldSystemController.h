#pragma once

#include "SparkfieldLink.h"

#include <OgreController.h>

#include <memory>
#include <optional>

namespace Sparkfield
{

class ParticleSystem;

/// Passes OGRE's frame time to a system.
class SPARKFIELD_EXPORT ParticleSystemUpdateValue : public Ogre::ControllerValue<float>
{
public:
    explicit ParticleSystemUpdateValue(ParticleSystem* system);

    float getValue() const override { return 0; }
    void setValue(float timeElapsed) override;

private:
    friend class SystemController;

    Link<ParticleSystem> mSystem;
    std::optional<unsigned long> mSkippedFrame;
    bool mInCall = false;
};

/// The frame-time controller that updates an attached system.
class SPARKFIELD_EXPORT SystemController
{
public:
    SystemController() = default;
    SystemController(const SystemController&) = delete;
    SystemController& operator=(const SystemController&) = delete;
    ~SystemController() { release(); }

    bool exists() const { return mController != nullptr; }

    /// Does nothing before OGRE has been initialised.
    void create(ParticleSystem& system);
    /// Ends the updates at once. Safe from inside an update.
    void release();

private:
    Ogre::Controller<float>* mController = nullptr;
    std::shared_ptr<ParticleSystemUpdateValue> mValue;
};

} // namespace Sparkfield
