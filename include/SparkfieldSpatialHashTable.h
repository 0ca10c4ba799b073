#pragma once

#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Sparkfield
{

/// Sorts objects into the cells of a grid, so that an object's neighbours stand in one bucket. Cells far apart can
/// share a bucket, so whoever reads one still has to test distances.
template <class T>
class SpatialHashTable
{
public:
    /// An object within `cellOverlap` units of another cell is put there too, possibly several times.
    SpatialHashTable(unsigned int tableSize, unsigned short cellDimension, unsigned short cellOverlap)
        : mTableSize(std::max(tableSize, 1u)), mCellDimension(cellDimension), mCellOverlap(cellOverlap)
    {
        _initialise();
    }

    virtual ~SpatialHashTable() = default;

    /// The result is the bucket that `getCell` reads for this position.
    unsigned int put(const Ogre::Vector3& position, T object)
    {
        const unsigned int own = _calculateIndex(position);
        mBuckets[own].push_back(object);
        if (mCellOverlap == 0)
            return own;

        static constexpr float CORNERS[8][3] = {{1, 1, 1},   {1, 1, -1},  {1, -1, 1},  {-1, 1, 1},
                                                {1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, -1, -1}};
        for (const auto& corner : CORNERS)
            if (const unsigned int other = _calculateIndex(position + Ogre::Vector3(corner) * mCellOverlap);
                other != own)
                mBuckets[other].push_back(object);
        return own;
    }

    /// Returns the index used, which is `cellIndex` modulo the table size.
    unsigned int put(unsigned int cellIndex, T object)
    {
        mBuckets[cellIndex % mTableSize].push_back(object);
        return cellIndex % mTableSize;
    }

    std::vector<T>& getCell(const Ogre::Vector3& position) { return mBuckets[_calculateIndex(position)]; }

    /// Empties the buckets and keeps their storage.
    void clear()
    {
        for (std::vector<T>& bucket : mBuckets)
            bucket.clear();
    }

protected:
    unsigned int _calculateIndex(const Ogre::Vector3& position) const
    {
        return (hash(position.x, 73856096.0f) ^ hash(position.y, 19349664.0f) ^ hash(position.z, 83492792.0f)) %
               mTableSize;
    }

    void _initialise() { mBuckets.assign(mTableSize, {}); }

private:
    std::uint32_t hash(float coordinate, float factor) const
    {
        // What does not fit, NaN included, counts as the lowest integer.
        const float product = std::floor(coordinate / mCellDimension) * factor;
        return std::abs(product) < 2147483648.0f ? std::uint32_t(std::int32_t(product)) : 0x80000000u;
    }

    std::vector<std::vector<T>> mBuckets;
    unsigned int mTableSize;
    float mCellDimension;
    float mCellOverlap;
};

} // namespace Sparkfield
