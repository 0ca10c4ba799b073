#include "SparkfieldSpatialHashing.h"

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
    if (!settings.intervalSet)
        return;

    settings.intervalRemainder -= timeElapsed;
    mRefillDue = settings.intervalRemainder < 0;
    if (mRefillDue)
        settings.intervalRemainder += settings.interval;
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
    if (!mCurrent)
        return;

    mCurrent->clear();
    mFilling->clear();
}

} // namespace Sparkfield
