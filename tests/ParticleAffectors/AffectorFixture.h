#pragma once

#include "support/Fixture.h"
#include "support/Probes.h"

namespace Sparkfield::Testing
{

/// Plays one affector from a script, so what is tested is always a clone, and hands it particles made by hand.
class OneAffectorTest : public EffectTest
{
protected:
    /// `others` is the rest of the technique.
    void use(const std::string& type, const std::string& settings = "", const std::string& others = "")
    {
        playTechnique(others + section("affector " + type, settings));
    }

    template <class Affector = ParticleAffector>
    Affector& affector() const
    {
        return dynamic_cast<Affector&>(*technique()->getAffector(0));
    }

    /// One frame of the affector alone: the particles neither age nor move by themselves.
    void affect(const std::vector<Particle*>& walk, float seconds)
    {
        affector()._preProcessParticles(technique(), seconds);
        for (Particle* each : walk)
            affector()._processParticle(technique(), each, seconds, each == walk.front());
        affector()._postProcessParticles(technique(), seconds);
    }

    VisualParticle affected(VisualParticle subject, float seconds)
    {
        affect({&subject}, seconds);
        return subject;
    }

    /// A particle that has lived for that share of its 10 seconds.
    static VisualParticle at(const Ogre::Vector3& position, const Ogre::Vector3& direction = {0, 0, 0}, float age = 0)
    {
        VisualParticle made;
        made.position = made.originalPosition = position;
        made.direction = direction;
        made.timeToLive = 10 * (1 - age);
        made.timeFraction = age;
        return made;
    }

    static VisualParticle aged(float age) { return at({0, 0, 0}, {0, 0, 0}, age); }

    /// An attribute whose value is `start` + `slope` * x, for x up to 10.
    static std::string ramp(const std::string& keyword, int start, int slope)
    {
        return section(keyword + " dyn_curved_linear", "control_point 0 " + std::to_string(start) +
                                                           "\ncontrol_point 10 " + std::to_string(start + 10 * slope));
    }
};

} // namespace Sparkfield::Testing
