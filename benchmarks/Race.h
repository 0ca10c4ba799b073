#pragma once

#include "Contender.h"

#include <vector>

namespace Sparkfield::Benchmark
{

/// Medians, in nanoseconds for each particle and frame.
struct Times
{
    double update;
    /// The update, and then sorting, filling and queueing.
    double frame;
};

/// A scene of its own in which contenders take turns, frame by frame, so that a busy machine slows all alike.
class Race
{
public:
    explicit Race(Load load);
    Race(const Race&) = delete;
    Race& operator=(const Race&) = delete;
    ~Race();

    void enterSparkfield(const std::string& effect);
    void enterStock(const std::string& effect);

    /// Only once many particles have been recycled are the pools as shuffled as in a game.
    void warmUp(int frames);
    /// In the order of entry. Throws if a contender does not carry the load.
    std::vector<Times> run(Variant variant, int frames);

private:
    Times timeFrame(Contender& contender);

    Load mLoad;
    Ogre::SceneManager* mScene;
    Ogre::Camera* mCamera;
    std::vector<std::unique_ptr<Contender>> mContenders;
};

} // namespace Sparkfield::Benchmark
