#pragma once

#include "Sparkfield.h"

#include <OgreControllerManager.h>

#include <functional>
#include <string>
#include <vector>

namespace Sparkfield::Testing
{

/// Records the events of a system, and can react to them.
struct EventProbe : ParticleSystemListener
{
    explicit EventProbe(ParticleSystem* system) { system->addParticleSystemListener(this); }

    void particleSystemEvent(ParticleSystem*, SparkfieldEvent& event) override
    {
        events.push_back(event.eventType);
        if (reaction && event.eventType == trigger)
            std::exchange(reaction, {})();
    }

    /// Reacts to the next event of that type.
    void once(EventType type, std::function<void()> action)
    {
        trigger = type;
        reaction = std::move(action);
    }

    std::vector<EventType> take() { return std::exchange(events, {}); }

    std::vector<EventType> events;
    EventType trigger = EVENT_ATTACHING;
    std::function<void()> reaction;
};

/// How many controllers OGRE runs, which it tells only a derived class.
struct ControllerCensus : Ogre::ControllerManager
{
    static std::size_t count() { return (getSingleton().*&ControllerCensus::mControllers).size(); }
};

using ParticleAction = std::function<void(Particle*)>;

/// Counts what a technique emits and expires, and can react to it.
struct ParticleProbe : TechniqueListener
{
    explicit ParticleProbe(ParticleTechnique* technique) { technique->addTechniqueListener(this); }

    void particleEmitted(ParticleTechnique*, Particle* particle) override
    {
        ++emitted;
        onEmitted(particle);
    }

    void particleExpired(ParticleTechnique*, Particle* particle) override
    {
        ++expired;
        onExpired(particle);
    }

    int emitted = 0;
    int expired = 0;
    ParticleAction onEmitted = [](Particle*) {};
    ParticleAction onExpired = [](Particle*) {};
};

struct ActionAffector : ParticleAffector
{
    explicit ActionAffector(ParticleAction affect) : action(std::move(affect)) {}
    void _affect(ParticleTechnique*, Particle* particle, float) override { action(particle); }

    ParticleAction action;
};

/// Its test is the action, and always holds.
struct ActionObserver : ParticleObserver
{
    explicit ActionObserver(ParticleAction observe = [](Particle*) {}) : action(std::move(observe)) {}

    bool _observe(ParticleTechnique*, Particle* particle, float) override
    {
        action(particle);
        return true;
    }

    ParticleAction action;
};

/// The script of a point emitter that shoots straight along +X, with these further lines.
inline std::string gun(const std::string& lines, const std::string& name = "")
{
    return "emitter Point " + name + "\n{\nangle 0\ndirection 1 0 0\n" + lines + "\n}\n";
}

/// The same, emitting that many particles in its first frame and none after.
inline std::string burst(int count, const std::string& lines = "", const std::string& name = "")
{
    return gun("force_emission true\nemission_rate " + std::to_string(count) + "\n" + lines, name);
}

/// A named burst that flies at 10 units per second for 100 seconds, unless the lines say otherwise. With a count of 0
/// it emits only when it is forced to.
inline std::string volley(const std::string& name, int count, const std::string& lines = "")
{
    return burst(count, "velocity 10\ntime_to_live 100\n" + lines, name);
}

inline std::string section(const std::string& header, const std::string& body = "")
{
    return header + "\n{\n" + body + "\n}\n";
}

} // namespace Sparkfield::Testing
