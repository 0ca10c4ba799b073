/*
 * Puts two particle libraries behind one interface, so that a benchmark can step and queue either
 * by the same calls. A template holds the systems and forwards to them, while overloads of
 * `particlesOf` and `applyVariant` absorb what differs between the libraries. The two play
 * functions create the systems, spread them over scene nodes and set quota and emission rate from
 * the load. The template keeps plain pointers, so the scene has to outlive every call made through
 * it.
 */
#include "Contender.h"

#include "ParticleObservers/SparkfieldOnPositionObserver.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <vector>

namespace Sparkfield::Benchmark
{

namespace
{

// A steady count is the rate times the mean life: 10,000 particles that live 2 seconds need 5,000
// new ones a second.
float emissionRateFor(Load load)
{
    // In seconds. Effects must have this mean life in their scripts, or the count settles away
    // from the load and `Race::timeFrame` throws.
    constexpr float MEAN_LIFE = 2;
    return float(load.particles) / MEAN_LIFE;
}

/// Leaves room for the ups and downs that random lives bring.
std::size_t quotaFor(Load load)
{
    // 10,000 particles get a quota of 12,000. The division is integral, so loads below 5 get no
    // spare room.
    return load.particles + load.particles / 5;
}

std::size_t particlesOf(ParticleSystem& system)
{
    return system.getNumberOfEmittedParticles();
}

std::size_t particlesOf(Ogre::ParticleSystem& system)
{
    return system.getNumParticles();
}

void applyVariant(ParticleSystem& system, Variant variant)
{
    if (variant == Variant::AsScripted)
        return;

    // Only the first technique is changed; further ones would stay as scripted.
    ParticleTechnique& technique = *system.getTechnique(0);
    technique.getRenderer()->setSorted(variant == Variant::Sorted);
    // Also removes the observer of an earlier `Observed` run, so repeated calls don't pile them
    // up.
    technique.destroyAllObservers();
    if (variant != Variant::Observed)
        return;

    // Tests every particle against a floor that none of them reaches.
    auto& observer = static_cast<OnPositionObserver&>(*technique.createObserver("OnPosition"));
    observer.setPositionYThreshold(-1000);
    observer.createEventHandler("DoExpire");
}

void applyVariant(Ogre::ParticleSystem& system, Variant variant)
{
    // `Observed` counts as unsorted here, just like `Plain`.
    if (variant != Variant::AsScripted)
        system.setSortingEnabled(variant == Variant::Sorted);
}

/// Both libraries' systems answer to the same calls.
template <class System>
class Systems final : public Contender
{
public:
    System& add(System* system, Ogre::SceneManager& scene)
    {
        scene.getRootSceneNode()->createChildSceneNode()->attachObject(system);
        system->setBoundsAutoUpdated(true);
        // Returns the system itself, so that the caller can go on setting it up.
        return *mSystems.emplace_back(system);
    }

    void setVariant(Variant variant) override
    {
        for (System* system : mSystems)
            applyVariant(*system, variant);
    }

    void update(float seconds) override
    {
        for (System* system : mSystems)
            system->_update(seconds);
    }

    void queue(Ogre::Camera& camera, Ogre::RenderQueue& renderQueue) override
    {
        for (System* system : mSystems)
        {
            // The camera has to come first, as depth sorting depends on it.
            system->_notifyCurrentCamera(&camera);
            system->_updateRenderQueue(&renderQueue);
        }
    }

    std::size_t countParticles() const override
    {
        std::size_t count = 0;
        for (System* system : mSystems)
            count += particlesOf(*system);
        return count;
    }

private:
    std::vector<System*> mSystems;
};

} // namespace

std::unique_ptr<Contender> playSparkfield(Ogre::SceneManager& scene, const std::string& effect, Load load)
{
    auto& manager = ParticleSystemManager::getSingleton();
    auto systems = std::make_unique<Systems<ParticleSystem>>();
    for (std::size_t index = 0; index < load.systems; ++index)
    {
        const std::string name = effect + std::to_string(index);
        ParticleSystem& system = systems->add(manager.createParticleSystem(name, effect, &scene), scene);
        ParticleTechnique& technique = *system.getTechnique(0);
        technique.setVisualParticleQuota(quotaFor(load));
        // Load goes to the first emitter alone, so an effect with a second one would exceed it.
        technique.getEmitter(0)->setDynEmissionRate(new DynamicAttributeFixed(emissionRateFor(load)));
        system.start();
    }
    return systems;
}

std::unique_ptr<Contender> playStock(Ogre::SceneManager& scene, const std::string& effect, Load load)
{
    auto systems = std::make_unique<Systems<Ogre::ParticleSystem>>();
    for (std::size_t index = 0; index < load.systems; ++index)
    {
        // The index keeps names apart: "StockSmoke0", "StockSmoke1". OGRE rejects a repeated name
        // within a scene, so the same effect can't be entered twice there.
        const std::string name = effect + std::to_string(index);
        Ogre::ParticleSystem& system = systems->add(scene.createParticleSystem(name, effect), scene);
        system.setParticleQuota(quotaFor(load));
        system.getEmitter(0)->setEmissionRate(emissionRateFor(load));
    }
    return systems;
}

} // namespace Sparkfield::Benchmark
