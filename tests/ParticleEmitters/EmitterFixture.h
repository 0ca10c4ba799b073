#pragma once

#include "support/Fixture.h"

namespace Sparkfield::Testing
{

using Points = std::vector<Ogre::Vector3>;

/// These points, in this order.
inline testing::Matcher<Points> AreNear(const Points& expected)
{
    std::vector<testing::Matcher<Ogre::Vector3>> each;
    for (const Ogre::Vector3& point : expected)
        each.push_back(Near(point));
    return testing::ElementsAreArray(each);
}

class EmitterFixture : public EffectTest, private Ogre::Math::RandomValueProvider
{
protected:
    /// An emitter whose particles stay where they start. It emits nothing by itself unless the settings give a rate.
    static std::string section(const std::string& header, const std::string& settings)
    {
        return "emitter " + header + " {\n emission_rate 0\n velocity 0\n angle 0\n time_to_live 1000\n" + settings +
               "\n}\n";
    }

    /// A technique whose only acting emitter emits, at (5, 6, 7), one emitter of this type.
    static std::string asEmitted(const std::string& type, const std::string& settings)
    {
        return section("Point",
                       "position 5 6 7\n emits emitter_particle Child\n emission_rate 1\n force_emission true") +
               section(type + " Child", settings);
    }

    /// Plays such an emitter, prepared but not yet updated.
    template <class T = ParticleEmitter>
    T& playEmitter(const std::string& type, const std::string& settings = "")
    {
        playTechnique("visual_particle_quota 2000\n" + section(type, settings));
        technique()->_prepare();
        return dynamic_cast<T&>(*technique()->getEmitter(0));
    }

    /// Where the particles of a forced emission start.
    Points force(unsigned count)
    {
        technique()->lockAllParticles();
        technique()->forceEmission(technique()->getEmitter(0), count);
        return positions();
    }

    Points positions(int techniqueIndex = 0) const
    {
        Points points;
        for (const VisualParticle* each : particles(techniqueIndex))
            points.push_back(each->position);
        return points;
    }

    /// From now on OGRE's random numbers are these, round and round.
    void draw(std::vector<float> numbers)
    {
        mNumbers = std::move(numbers);
        mDrawn = 0;
        Ogre::Math::SetRandomValueProvider(this);
    }

    void TearDown() override { Ogre::Math::SetRandomValueProvider(nullptr); }

private:
    Ogre::Real getRandomUnit() override { return mNumbers[mDrawn++ % mNumbers.size()]; }

    std::vector<float> mNumbers;
    std::size_t mDrawn = 0;
};

} // namespace Sparkfield::Testing
