// Races Sparkfield against OGRE's ParticleFX, and prints the tables of docs/performance.md.
//
// usage: sparkfield_bench [--brief] [text]
//   --brief  a few frames of each case, to see that it runs
//   text     only the cases whose title contains it, such as "Flock", "Smoke" or "Fountain, 1 x 10000 "

#include "Race.h"

#include "support/Engine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

#include <malloc.h>

namespace Sparkfield::Benchmark
{

namespace
{

struct Options
{
    bool brief = false;
    std::string filter;
};

/// A load of the fountain, and by how much Sparkfield is meant to be faster at it.
struct Heat
{
    Load load;
    double updateTarget;
    double frameTarget;
    double observedFrameTarget;
};

constexpr std::array HEATS{Heat{{1, 1'000}, 1.8, 2.6, 1.3}, Heat{{1, 10'000}, 3, 4.2, 2.3}, Heat{{1, 100'000}, 8, 8, 4},
                           Heat{{1'000, 100}, 1.3, 2, 1.6}};

/// The most that a particle's update may cost among 100,000, as a multiple of its cost among 10,000.
constexpr double GROWTH_TARGET = 2.2;

/// The order of entry in a heat.
constexpr std::size_t STOCK = 0;
constexpr std::size_t OURS = 1;

/// An effect of a kind that games play often, with a twin for ParticleFX whose name begins "Stock".
struct Match
{
    const char* effect;
    Load load;
    /// Zero where none is set.
    double updateTarget;
    double frameTarget;
};

constexpr std::array MATCHES{Match{"Smoke", {1, 5'000}, 2.5, 2.5}, Match{"Sparks", {500, 50}, 2, 2.5},
                             Match{"Drizzle", {1, 100'000}, 1.5, 2}, Match{"Bounce", {1, 10'000}, 0, 0}};

struct Showcase
{
    const char* effect;
    Load load;
};

constexpr std::array SHOWCASES{Showcase{"AtlasSprites", {1, 10'000}}, Showcase{"Vortex", {1, 10'000}},
                               Showcase{"Flock", {1, 10'000}}, Showcase{"Boxes", {1, 10'000}},
                               Showcase{"Spheres", {1, 1'000}}};

int warmUpFrames(const Options& options)
{
    return options.brief ? 150 : 600;
}

int measuredFrames(Load load, const Options& options)
{
    return options.brief ? 3 : std::clamp(int(5'000'000 / load.total()), 60, 2'000);
}

std::string describe(Load load)
{
    return std::to_string(load.systems) + " x " + std::to_string(load.particles);
}

bool isChosen(const std::string& name, Load load, const Options& options)
{
    return (name + ", " + describe(load) + " ").find(options.filter) != std::string::npos;
}

const char* verdict(bool met)
{
    return met ? "met" : "**missed**";
}

/// Prints the cells that follow the measure's name.
void printRatioCells(const std::vector<Times>& times, double Times::*time, double target)
{
    const double stock = times[STOCK].*time;
    const double ours = times[OURS].*time;
    std::printf("%.1f | %.1f | %.2f | ", stock, ours, stock / ours);
    if (target > 0)
        std::printf("%.1f | %s |\n", target, verdict(stock / ours >= target));
    else
        std::printf("| |\n");
}

void printRatio(Load load, const char* measure, const std::vector<Times>& times, double Times::*time, double target)
{
    std::printf("| %s | %s | ", describe(load).c_str(), measure);
    printRatioCells(times, time, target);
}

/// Gives the time of Sparkfield's update.
double runHeat(const Heat& heat, const Options& options)
{
    Race race(heat.load);
    race.enterStock("StockFountain");
    race.enterSparkfield("Fountain");
    race.warmUp(warmUpFrames(options));

    // Sorting comes last, since its order stays.
    const int frames = measuredFrames(heat.load, options);
    const std::vector<Times> plain = race.run(Variant::Plain, frames);
    const std::vector<Times> observed = race.run(Variant::Observed, frames);
    const std::vector<Times> sorted = race.run(Variant::Sorted, frames);

    printRatio(heat.load, "update", plain, &Times::update, heat.updateTarget);
    printRatio(heat.load, "frame", plain, &Times::frame, heat.frameTarget);
    printRatio(heat.load, "frame, sorted", sorted, &Times::frame, heat.frameTarget);
    printRatio(heat.load, "frame, observed", observed, &Times::frame, heat.observedFrameTarget);
    return plain[OURS].update;
}

void raceFountains(const Options& options)
{
    std::puts("| Systems x particles | Measure | ParticleFX, ns | Sparkfield, ns | Ratio | Target | |\n"
              "|---|---|--:|--:|--:|--:|---|");
    std::array<std::optional<double>, HEATS.size()> updates;
    for (std::size_t index = 0; index < HEATS.size(); ++index)
        if (isChosen("Fountain", HEATS[index].load, options))
            updates[index] = runHeat(HEATS[index], options);

    if (const auto& fewer = updates[1], &more = updates[2]; fewer && more)
        std::printf(
            "\nA particle's update costs %.2f times as much among 100,000 as among 10,000 (at most %.1f: %s).\n",
            *more / *fewer, GROWTH_TARGET, verdict(*more / *fewer <= GROWTH_TARGET));
}

void raceMatches(const Options& options)
{
    std::puts("\n| Effect | Systems x particles | Measure | ParticleFX, ns | Sparkfield, ns | Ratio | Target | |\n"
              "|---|---|---|--:|--:|--:|--:|---|");
    for (const auto& [effect, load, updateTarget, frameTarget] : MATCHES)
    {
        if (!isChosen(effect, load, options))
            continue;

        Race race(load);
        race.enterStock(std::string("Stock") + effect);
        race.enterSparkfield(effect);
        race.warmUp(warmUpFrames(options));
        const std::vector<Times> times = race.run(Variant::AsScripted, measuredFrames(load, options));
        std::printf("| %s | %s | update | ", effect, describe(load).c_str());
        printRatioCells(times, &Times::update, updateTarget);
        std::printf("| %s | %s | frame | ", effect, describe(load).c_str());
        printRatioCells(times, &Times::frame, frameTarget);
    }
}

void timeShowcases(const Options& options)
{
    std::puts("\n| Effect | Systems x particles | Update, ns | Frame, ns |\n"
              "|---|---|--:|--:|");
    for (const auto& [effect, load] : SHOWCASES)
    {
        if (!isChosen(effect, load, options))
            continue;

        Race race(load);
        race.enterSparkfield(effect);
        race.warmUp(warmUpFrames(options));
        const Times times = race.run(Variant::Plain, measuredFrames(load, options)).front();
        std::printf("| %s | %s | %.1f | %.1f |\n", effect, describe(load).c_str(), times.update, times.frame);
    }
}

/// Mesa's software driver allocates a vertex buffer anew whenever it is filled. If the C library gave that memory back
/// to the system in between, both contenders would spend much of their time in page faults.
void keepFreedMemory()
{
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 1024 * MEGABYTE);
}

void run(const Options& options)
{
    keepFreedMemory();
    Testing::Engine engine(Testing::Graphics::OpenGL);
    engine.root().loadPlugin(OGRE_PLUGIN_DIR "/Plugin_ParticleFX");
    Ogre::Math::SetRandomValueProvider(nullptr); // OGRE's own generator, as in a game.
    if (const auto errors = engine.addFolder(BENCHMARK_EFFECTS_DIR, Ogre::RGN_DEFAULT); !errors.empty())
        throw std::runtime_error("line " + std::to_string(errors.front().line) + ": " + errors.front().message);

    raceFountains(options);
    raceMatches(options);
    timeShowcases(options);
}

} // namespace

} // namespace Sparkfield::Benchmark

int main(int argumentCount, char** arguments)
{
    Sparkfield::Benchmark::Options options;
    for (const std::string& argument : std::vector<std::string>(arguments + 1, arguments + argumentCount))
    {
        if (argument == "--brief")
            options.brief = true;
        else
            options.filter = argument;
    }

    try
    {
        Sparkfield::Benchmark::run(options);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "sparkfield_bench: %s\n", error.what());
        return 1;
    }
}
