#pragma once

#include <OgrePrerequisites.h>

#include <cstddef>
#include <memory>
#include <string>

namespace Sparkfield::Benchmark
{

enum class Variant
{
    Plain,
    Sorted,
    /// With an observer, which ParticleFX has no counterpart of.
    Observed,
    /// Sorting and observers as the scripts have them.
    AsScripted
};

/// How many systems play, and how many particles each of them keeps alive.
struct Load
{
    std::size_t total() const { return systems * particles; }

    std::size_t systems;
    std::size_t particles;
};

/// The systems of one particle library, driven by hand rather than by OGRE's frame loop.
class Contender
{
public:
    virtual ~Contender() = default;

    virtual void setVariant(Variant variant) = 0;
    virtual void update(float seconds) = 0;
    /// Sorts, fills the vertex buffers and queues them. Nothing is drawn.
    virtual void queue(Ogre::Camera& camera, Ogre::RenderQueue& renderQueue) = 0;
    virtual std::size_t countParticles() const = 0;
};

// The scene owns the systems of both.
std::unique_ptr<Contender> playSparkfield(Ogre::SceneManager& scene, const std::string& effect, Load load);
/// Plays a ParticleFX template.
std::unique_ptr<Contender> playStock(Ogre::SceneManager& scene, const std::string& effect, Load load);

} // namespace Sparkfield::Benchmark
