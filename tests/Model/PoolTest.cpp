/*
 * Checks the pools first with plain letters and then inside a playing technique. The letter tests
 * mostly go through walk(), which runs the getFirst, end, getNext loop and may lock elements on
 * the way, so a short string shows what was met or what is left. poolOf() and lettersOf() turn
 * letters into a pool and a list back into letters. The particle tests, but for the one on memory,
 * play a script and advance it with update() before they look at its particles or quotas.
 */
#include "support/Fixture.h"
#include "support/Probes.h"

#include <cstring>
#include <span>
#include <tuple>

namespace Sparkfield::Testing
{
namespace
{

using testing::ElementsAre;
using Type = Particle::ParticleType;

/// Walks a pool of letters, locking those named, and returns the ones it met.
template <class Letters>
std::string walk(Letters& pool, const std::string& toLock = "")
{
    std::string met;
    // A lock acts on the element that getFirst() or getNext() gave last, so it has to come before
    // the next step.
    for (char* letter = pool.getFirst(); !pool.end(); letter = pool.getNext())
    {
        met += *letter;
        if (toLock.find(*letter) != std::string::npos)
        {
            pool.lockLatestElement();
            pool.lockLatestElement(); // A second call frees no neighbour.
        }
    }
    return met;
}

TEST(PoolTest, AWalkMeetsEveryElementOnceWhicheverItLocks)
{
    // Each pair names the letters to lock and those that must stay: locking "b" leaves "ac", and
    // locking all three leaves a walk that meets nothing.
    for (const auto& [locked, left] : {std::pair{"a", "bc"}, {"b", "ac"}, {"c", "ab"}, {"abc", ""}})
    {
        char letters[] = "abc";
        Pool<char> pool;
        PoolMap<char> map;
        for (char& letter : std::span(letters, 3))
        {
            pool.addElement(&letter);
            map.addElement("name", &letter);
        }
        // Elements start out locked when they are added, so without this the walks below would
        // find none.
        pool.releaseAllElements();
        map.releaseAllElements();

        EXPECT_EQ(walk(pool, locked), "abc");
        EXPECT_EQ(walk(map, locked), "abc");
        // The size counts released elements only: with "b" locked it is 2, though the pool still
        // owns three.
        EXPECT_EQ(pool.getSize(), std::strlen(left));
        EXPECT_EQ(walk(pool), left);
        EXPECT_EQ(walk(map), left);
    }
}

TEST(PoolTest, APoolReusesTheLatestAndAMapTheEarliestOfAName)
{
    char letters[] = "abc";
    Pool<char> pool;
    PoolMap<char> map;
    for (char& letter : std::span(letters, 3))
    {
        pool.addElement(&letter);
        map.addElement(letter == 'c' ? "early" : "late", &letter);
    }

    // The letters went in as a, b, c. The pool gives back the last one added, while the map goes
    // through one name in the order of adding: a, b, then null once "late" has no more.
    EXPECT_EQ(*pool.releaseElement(), 'c');
    EXPECT_EQ(*map.releaseElement("late"), 'a');
    EXPECT_EQ(*map.releaseElement("late"), 'b');
    EXPECT_EQ(map.releaseElement("late"), nullptr);
    // A name has to match as a whole; "ear" is only the beginning of "early".
    EXPECT_EQ(map.releaseElement("ear"), nullptr);
    EXPECT_EQ(*map.releaseElement("early"), 'c');
    // The walk takes the map name by name, "early" before "late", although the letters were
    // released as a, b, c.
    EXPECT_EQ(walk(map), "cab");
}

TEST(PoolTest, AWalkReachesWhatIsReleasedBehindItUntilItHasEnded)
{
    char letters[] = "abc";
    Pool<char> pool;
    for (char& letter : std::span(letters, 3))
        pool.addElement(&letter);

    // The walk stands on c when b is released behind it. Locking c then leaves b alone in the
    // list, and the walk must still reach b before it gives null.
    pool.releaseElement();
    EXPECT_EQ(*pool.getFirst(), 'c');
    pool.releaseElement();
    pool.lockLatestElement();
    EXPECT_THAT(pool.getActiveElementsList(), ElementsAre(&letters[1]));
    EXPECT_EQ(*pool.getNext(), 'b');
    EXPECT_EQ(pool.getNext(), nullptr);

    // The walk has ended by now, so this release does not revive it and the lock that follows
    // finds no current element. The size of 2 is b plus the letter released here.
    pool.releaseElement();
    pool.lockLatestElement();
    EXPECT_TRUE(pool.end());
    EXPECT_EQ(pool.getNext(), nullptr);
    EXPECT_EQ(pool.getSize(), 2u);
}

/// Releases the letters in order.
Pool<char> poolOf(std::span<char> letters)
{
    Pool<char> pool;
    // Letters are added back to front because a pool releases its latest first: "abc" goes in as
    // c, b, a and comes out as a, b, c.
    for (std::size_t index = letters.size(); index > 0; --index)
        pool.addElement(&letters[index - 1]);
    for (std::size_t count = 0; count < letters.size(); ++count)
        pool.releaseElement();
    return pool;
}

std::string lettersOf(const std::vector<char*>& list)
{
    std::string letters;
    for (const char* letter : list)
        letters += *letter;
    return letters;
}

TEST(PoolTest, ClosingTheGapsKeepsTheOrderAndTheWalkWhereverTheGapsLie)
{
    // One run of gaps, scattered ones, and gaps that a caller has moved by reordering the list.
    for (const auto& [locked, reversed, left] : {std::tuple{"bc", false, "ade"},
                                                 {"ab", false, "cde"},
                                                 {"de", false, "abc"},
                                                 {"bd", false, "ace"},
                                                 {"ae", false, "bcd"},
                                                 {"bc", true, "eda"},
                                                 {"ab", true, "edc"}})
    {
        char letters[] = "abcde";
        Pool<char> pool = poolOf(std::span(letters, 5));
        // This is a reference to the pool's own list, through which the reversed cases reorder it
        // after the walk.
        std::vector<char*>& list = pool.getActiveElementsList();

        // With "bc" locked, the list shrinks from five entries to a, d, e while the walk stands on
        // d, and e must still come next. In "de" and "bd" the current element d is itself locked
        // just before the gaps close.
        std::string met;
        for (char* letter = pool.getFirst(); !pool.end(); letter = pool.getNext())
        {
            met += *letter;
            if (std::string(locked).find(*letter) != std::string::npos)
                pool.lockLatestElement();
            if (*letter == 'd' && !reversed)
                pool.getActiveElementsList(); // Closes the gaps in mid-walk, which goes on behind the same element.
        }
        // The reversed cases skip the call at d, so their gaps are still in the list here. With b
        // and c locked, the next call must close them and leave e, d, a.
        if (reversed)
            std::ranges::reverse(list);

        EXPECT_EQ(met, "abcde") << locked;
        EXPECT_EQ(lettersOf(pool.getActiveElementsList()), left) << locked << reversed;
        EXPECT_EQ(pool.getSize(), 3u);
    }
}

TEST(PoolTest, AManagedPoolTakesNoElements)
{
    char letter = 'a';
    EXPECT_THROW(Pool<char>(true).addElement(&letter), Ogre::UnimplementedException);
    EXPECT_THROW(PoolMap<char>(true).addElement("name", &letter), Ogre::UnimplementedException);
}

using ParticlePoolTest = EffectTest;

TEST_F(ParticlePoolTest, WalksTheFiveTypesInOrder)
{
    // The first burst below emits this system by name.
    define("system Other\n{\n}");
    // The bursts stand in exactly the reverse of the expected order, so the order of the walk
    // cannot come from the script. Emitter e has a rate of 0 and adds no particles of its own.
    play(inSystem(section("technique", burst(1, "emits system_particle Other") + burst(1, "emits affector_particle a") +
                                           burst(1, "emits technique_particle t") +
                                           burst(1, "emits emitter_particle e") + burst(2) +
                                           gun("emission_rate 0", "e") + section("affector LinearForce a", "")) +
                  section("technique t", "")));
    update(0.1f);

    ParticlePool& pool = *technique()->_getParticlePool();
    std::vector<Type> types;
    for (Particle* each = pool.getFirst(); !pool.end(); each = pool.getNext())
    {
        types.push_back(each->particleType);
        if (each->particleType == Type::Visual)
            pool.lockLatestParticle();
    }
    EXPECT_THAT(types,
                ElementsAre(Type::Visual, Type::Visual, Type::Emitter, Type::Technique, Type::Affector, Type::System));
    // Six particles were met and the two visual ones locked, which leaves four.
    EXPECT_EQ(pool.getSize(), 4u);
    // A type number that has no pool gives null from both calls.
    EXPECT_EQ(pool.getFirst(Type(7)), nullptr);
    EXPECT_EQ(pool.releaseParticle(Type(7), ""), nullptr);
}

TEST_F(ParticlePoolTest, SplitsAQuotaEvenlyAndNeverShrinks)
{
    // Three emitters are emitted, so each gets 50 / 3 = 16 of the quota, and the capacity is 3 *
    // 16 = 48 rather than 50.
    std::string body = "emitted_emitter_quota 50\nvisual_particle_quota 20\n";
    for (const std::string name : {"a", "b", "c"})
        body += gun("emits emitter_particle " + name) + gun("", name);
    playTechnique(body);
    update(0);
    const ParticlePool& pool = *technique()->_getParticlePool();
    EXPECT_EQ(pool.getCapacity(Type::Emitter), 48u);

    technique()->setVisualParticleQuota(5);
    update(0);
    EXPECT_EQ(pool.getCapacity(Type::Visual), 20u);
}

TEST_F(ParticlePoolTest, GrowingLeavesLivingParticlesWhereTheyAre)
{
    playTechnique("visual_particle_quota 2\n" + gun("emission_rate 100"));
    // A rate of 100 asks for 10 particles in 0.1 seconds, but the quota admits 2. The second
    // update adds all 10, hence 12.
    update(0.1f);
    // These are pointers, so the checks below compare addresses and not contents.
    const std::vector<VisualParticle*> before = particles();

    technique()->setVisualParticleQuota(1000);
    update(0.1f);
    ASSERT_EQ(particles().size(), 12u);
    EXPECT_EQ(particles()[0], before[0]);
    EXPECT_EQ(particles()[1], before[1]);
}

TEST_F(ParticlePoolTest, ASlotCostsAtMost352Bytes)
{
    ParticlePool pool;
    // The counter is made after the pool, so that it measures the growth alone, up to 3,520,000
    // bytes for 10,000 slots.
    const AllocationCounter heap;
    pool.increasePool(Type::Visual, 10'000, {}, nullptr);
    EXPECT_LE(heap.bytes(), 352u * 10'000);
}

TEST_F(ParticlePoolTest, AQuotaThatCannotBeAllocatedRaisesAndLeavesTheTechniqueUsable)
{
    playTechnique(burst(3));
    technique()->destroyRenderer();
    // The setter accepts any number; the exception comes from the update that tries to allocate.
    technique()->setVisualParticleQuota(std::numeric_limits<std::size_t>::max());
    EXPECT_THROW(update(0.1f), std::exception);

    technique()->setVisualParticleQuota(10);
    update(0.1f);
    EXPECT_EQ(particles().size(), 3u);
}

} // namespace
} // namespace Sparkfield::Testing
