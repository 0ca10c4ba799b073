#pragma once

#include "SparkfieldExport.h"
#include "SparkfieldParticle.h"
#include "SparkfieldSpatialHashTable.h"

#include <memory>

namespace Sparkfield
{

/// The two hash tables of a technique: affectors read the one that was filled in the last frame while the other is
/// filled.
class SPARKFIELD_EXPORT SpatialHashing
{
public:
    using Table = SpatialHashTable<Particle*>;

    struct Settings
    {
        unsigned short cellDimension;
        unsigned short cellOverlap;
        unsigned int tableSize;
        float interval;
        bool intervalSet = false;
        float intervalRemainder = 0;
        bool used = false;
    };

    explicit SpatialHashing(const Settings& defaults) : settings(defaults) {}

    /// Makes the tables, once, when hashing is used. Later changes of their shape have no effect.
    void prepare();
    /// Whether `prepare` has nothing left to make.
    bool isPrepared() const { return !settings.used || mCurrent; }
    void beginFrame(float timeElapsed);
    void endFrame();
    void clear();

    /// The table to put this frame's particles into; null when there is nothing to fill.
    Table* getFillingTable() const
    {
        return settings.used && (!settings.intervalSet || mRefillDue) ? mFilling.get() : nullptr;
    }
    Table* getCurrentTable() const { return mCurrent.get(); }

    Settings settings;

private:
    std::unique_ptr<Table> mFilling;
    std::unique_ptr<Table> mCurrent;
    bool mRefillDue = false;
};

} // namespace Sparkfield
