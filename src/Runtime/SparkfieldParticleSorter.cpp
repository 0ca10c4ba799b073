#include "Runtime/SparkfieldParticleSorter.h"

#include "Model/SparkfieldPrefetch.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace Sparkfield
{

namespace
{

struct Entry
{
    std::uint32_t rank;
    /// Where the particle stood before the sort.
    std::uint32_t index;
};

// One set for all techniques. They only grow, so a steady frame allocates nothing.
std::vector<Entry> entries;
std::vector<Entry> spareEntries;
std::vector<VisualParticle*> oldOrder;

/// An unsigned number that sorts as the float does.
std::uint32_t rankOf(float key)
{
    const auto bits = std::bit_cast<std::int32_t>(key);
    return std::uint32_t(bits ^ (bits >> 31 | std::numeric_limits<std::int32_t>::min()));
}

/// A stable radix sort, from the lowest digit up. Gives whichever of the two spans holds the result.
template <unsigned DigitBits>
std::span<Entry> sortByRank(std::span<Entry> from, std::span<Entry> to)
{
    constexpr unsigned DIGITS = (32 + DigitBits - 1) / DigitBits;
    constexpr std::uint32_t RADIX = 1u << DigitBits;
    const auto digitOf = [](const Entry& entry, unsigned digit) { return (entry.rank >> digit * DigitBits) % RADIX; };

    // First how often each value of each digit occurs, then where its next entry goes.
    std::array<std::array<std::uint32_t, DIGITS>, RADIX> places{};
    for (const Entry entry : from)
        for (unsigned digit = 0; digit < DIGITS; ++digit)
            ++places[digitOf(entry, digit)][digit];

    std::array<std::uint32_t, DIGITS> total{};
    for (auto& place : places)
        for (unsigned digit = 0; digit < DIGITS; ++digit)
            place[digit] = std::exchange(total[digit], total[digit] + place[digit]);

    for (unsigned digit = 0; digit < DIGITS; ++digit)
    {
        for (const Entry entry : from)
            to[places[digitOf(entry, digit)][digit]++] = entry;
        std::swap(from, to);
    }
    return from;
}

/// Gives the order that `Ogre::RadixSort` gives: a list that is in order stays as it is, and in any other the particles
/// of one key keep their order if that is positive and reverse it if it is negative.
template <class KeyOf>
void sortBy(std::vector<VisualParticle*>& particles, KeyOf keyOf)
{
    const std::size_t count = particles.size();
    if (entries.size() < particles.capacity())
    {
        entries.resize(particles.capacity());
        spareEntries.resize(particles.capacity());
        oldOrder.reserve(particles.capacity());
    }

    std::uint32_t index = 0;
    std::size_t negatives = 0;
    float previousKey = -std::numeric_limits<float>::infinity();
    bool inOrder = true;
    forEachPrefetched(particles, Fields::Motion,
                      [&](const VisualParticle& particle)
                      {
                          const float key = keyOf(particle);
                          inOrder &= !(key < std::exchange(previousKey, key));

                          // Negative keys fill the list from its end, which is what reverses them.
                          const bool negative = std::signbit(key);
                          negatives += negative;
                          entries[negative ? count - negatives : index - negatives] = {rankOf(key), index};
                          ++index;
                      });
    if (inOrder)
        return;

    // Wider digits save a pass, but take longer to count.
    constexpr std::size_t MANY = 4096;
    const auto sort = count < MANY ? sortByRank<8> : sortByRank<11>;
    const std::span<const Entry> sorted = sort(std::span(entries).first(count), std::span(spareEntries).first(count));

    oldOrder.assign(particles.begin(), particles.end());
    std::ranges::transform(sorted, particles.begin(), [](const Entry& entry) { return oldOrder[entry.index]; });
}

} // namespace

void sortAlong(std::vector<VisualParticle*>& particles, const Ogre::Vector3& direction)
{
    sortBy(particles, [=](const VisualParticle& particle) { return direction.dotProduct(particle.position); });
}

void sortTowards(std::vector<VisualParticle*>& particles, const Ogre::Vector3& point)
{
    sortBy(particles, [=](const VisualParticle& particle) { return -point.squaredDistance(particle.position); });
}

} // namespace Sparkfield
