/*
 * Measures contenders side by side without drawing: each timed frame advances one by a fixed step
 * and then fills the render queue. Contenders enter first, are warmed up, and can then be run
 * under several variants, keeping their particles in between. Samples are already divided by the
 * particles alive, so `run` need only take medians.
 */
#include "Race.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Sparkfield::Benchmark
{

namespace
{

// Fixed, so that the simulation doesn't depend on the speed of the machine: 600 frames are always
// 10 seconds.
constexpr float STEP = 1.0f / 60;
/// How far a contender's particle count may stray from the load, as a share of it.
constexpr double COUNT_TOLERANCE = 0.05;

// Reorders the samples, which is harmless as each call partitions them afresh by its own member.
// An even number gives the upper middle one, index 2 of 4; there must be at least one.
double median(std::vector<Times>& samples, double Times::*time)
{
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::ranges::nth_element(samples, middle, {}, time);
    return (*middle).*time;
}

} // namespace

Race::Race(Load load)
    : mLoad(load), mScene(Ogre::Root::getSingleton().createSceneManager()), mCamera(mScene->createCamera("Camera"))
{
    mScene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 1000))->attachObject(mCamera);
}

Race::~Race()
{
    // The contenders are destroyed after this body, but their destructors don't touch the systems
    // they point to.
    Ogre::Root::getSingleton().destroySceneManager(mScene);
}

void Race::enterSparkfield(const std::string& effect)
{
    mContenders.push_back(playSparkfield(*mScene, effect, mLoad));
}

void Race::enterStock(const std::string& effect)
{
    mContenders.push_back(playStock(*mScene, effect, mLoad));
}

void Race::warmUp(int frames)
{
    for (const auto& contender : mContenders)
        for (int frame = 0; frame < frames; ++frame)
            contender->update(STEP);
}

std::vector<Times> Race::run(Variant variant, int frames)
{
    for (const auto& contender : mContenders)
        contender->setVariant(variant);

    std::vector<std::vector<Times>> samples(mContenders.size());
    for (int frame = 0; frame < frames; ++frame)
        for (std::size_t index = 0; index < mContenders.size(); ++index)
            samples[index].push_back(timeFrame(*mContenders[index]));

    std::vector<Times> medians;
    for (std::vector<Times>& each : samples)
        medians.push_back({median(each, &Times::update), median(each, &Times::frame)});
    return medians;
}

Times Race::timeFrame(Contender& contender)
{
    using Clock = std::chrono::steady_clock;
    using Nanoseconds = std::chrono::duration<double, std::nano>;

    Ogre::RenderQueue& renderQueue = *mScene->getRenderQueue();
    // Done before the clock starts, so that neither contender pays for the other's entries.
    renderQueue.clear();

    const Clock::time_point start = Clock::now();
    contender.update(STEP);
    const Clock::time_point updated = Clock::now();
    contender.queue(*mCamera, renderQueue);
    const Clock::time_point queued = Clock::now();

    // Counted after the last time is taken, to keep it out of the measurement.
    const auto count = double(contender.countParticles());
    // With a load of 10,000, a count of 9,600 passes and 9,400 throws. A count of zero throws too,
    // before it could become a divisor.
    if (std::abs(count / double(mLoad.total()) - 1) > COUNT_TOLERANCE)
        throw std::runtime_error(std::to_string(contender.countParticles()) + " particles are alive instead of " +
                                 std::to_string(mLoad.total()));
    return {Nanoseconds(updated - start).count() / count, Nanoseconds(queued - start).count() / count};
}

} // namespace Sparkfield::Benchmark
