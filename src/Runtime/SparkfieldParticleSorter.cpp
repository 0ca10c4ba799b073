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

/// The ranks of a list, and the least and the greatest among them.
struct Ranks
{
    std::span<Entry> entries;
    std::uint32_t least, greatest;
};

/// A stable radix sort, from the lowest digit up, of the ranks' excess over the least; that has the same order, and
/// where the ranks lie close together it has fewer digits. The last pass places the particles themselves.
template <unsigned DigitBits, unsigned Digits>
void sortDigits(Ranks ranks, std::span<Entry> spare, std::span<VisualParticle*> particles)
{
    constexpr std::uint32_t RADIX = 1u << DigitBits;
    const std::uint32_t least = ranks.least;
    const auto digitOf = [=](const Entry& entry, unsigned digit)
    { return ((entry.rank - least) >> digit * DigitBits) % RADIX; };

    // First how often each value of each digit occurs, then where its next entry goes. The digits of a value lie side
    // by side, so that all digits add up at once.
    std::array<std::array<std::uint32_t, Digits>, RADIX> places{};
    std::span<Entry> from = ranks.entries;
    for (const Entry entry : from)
        for (unsigned digit = 0; digit < Digits; ++digit)
            ++places[digitOf(entry, digit)][digit];

    std::array<std::uint32_t, Digits> total{};
    for (auto& place : places)
        for (unsigned digit = 0; digit < Digits; ++digit)
            place[digit] = std::exchange(total[digit], total[digit] + place[digit]);

    for (unsigned digit = 0; digit + 1 < Digits; ++digit)
    {
        for (const Entry entry : from)
            spare[places[digitOf(entry, digit)][digit]++] = entry;
        std::swap(from, spare);
    }
    for (const Entry entry : from)
        particles[places[digitOf(entry, Digits - 1)][Digits - 1]++] = oldOrder[entry.index];
}

template <unsigned DigitBits>
void sortByRank(Ranks ranks, std::span<Entry> spare, std::span<VisualParticle*> particles)
{
    switch ((std::bit_width(ranks.greatest - ranks.least) + DigitBits - 1) / DigitBits)
    {
    case 0: // All are equal, and only the arrangement of the entries counts.
        std::ranges::transform(ranks.entries, particles.begin(),
                               [](const Entry& entry) { return oldOrder[entry.index]; });
        break;
    case 1:
        sortDigits<DigitBits, 1>(ranks, spare, particles);
        break;
    case 2:
        sortDigits<DigitBits, 2>(ranks, spare, particles);
        break;
    case 3:
        sortDigits<DigitBits, 3>(ranks, spare, particles);
        break;
    default:
        sortDigits<DigitBits, (32 + DigitBits - 1) / DigitBits>(ranks, spare, particles);
        break;
    }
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
    std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t greatest = 0;
    forEachPrefetched(particles, Fields::Motion,
                      [&](const VisualParticle& particle)
                      {
                          const float key = keyOf(particle);
                          inOrder &= !(key < std::exchange(previousKey, key));

                          // Negative keys fill the list from its end, which is what reverses them.
                          const bool negative = std::signbit(key);
                          negatives += negative;
                          const std::uint32_t rank = rankOf(key);
                          least = std::min(least, rank);
                          greatest = std::max(greatest, rank);
                          entries[negative ? count - negatives : index - negatives] = {rank, index};
                          ++index;
                      });
    if (inOrder)
        return;

    oldOrder.assign(particles.begin(), particles.end());
    const Ranks ranks{std::span(entries).first(count), least, greatest};
    // Wider digits save a pass, but take longer to count.
    constexpr std::size_t MANY = 4096;
    if (count < MANY)
        sortByRank<8>(ranks, std::span(spareEntries).first(count), particles);
    else
        sortByRank<11>(ranks, std::span(spareEntries).first(count), particles);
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
