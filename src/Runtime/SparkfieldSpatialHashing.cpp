/*
 * Keeps two tables of equal settings that trade places: at the end of a frame the filled one
 * becomes current, and the other is emptied for the next filling.
 */
#include "SparkfieldSpatialHashing.h"

#include "Model/SparkfieldTimers.h"

namespace Sparkfield
{

void SpatialHashing::prepare()
{
    if (!settings.used || mCurrent)
        return;

    auto table = std::make_unique<Table>(settings.tableSize, settings.cellDimension, settings.cellOverlap);
    mCurrent = std::make_unique<Table>(*table);
    mFilling = std::move(table);
}

void SpatialHashing::beginFrame(float timeElapsed)
{
    if (settings.intervalSet)
        mRefillDue = runsOut(settings.intervalRemainder, settings.interval, timeElapsed);
}

void SpatialHashing::endFrame()
{
    if (!settings.used || !mCurrent)
        return;

    mCurrent.swap(mFilling);
    mFilling->clear();
}

void SpatialHashing::clear()
{
    // `prepare` sets both tables together, so testing one covers both.
    if (!mCurrent)
        return;

    mCurrent->clear();
    mFilling->clear();
}

} // namespace Sparkfield
