#include "ParticleRenderers/SparkfieldBillboardSet.h"

#include "ParticleRenderers/SparkfieldForEachPrefetched.h"
#include "ParticleRenderers/SparkfieldRenderLimits.h"
#include "ParticleRenderers/SparkfieldRepeatedIndices.h"
#include "ParticleRenderers/SparkfieldVertex.h"
#include "SparkfieldMath.h"

#include <OgreRenderOperation.h>

#include <cmath>

namespace Sparkfield
{

namespace
{

/// The corners of a billboard run top left, top right, bottom left, bottom right.
constexpr std::size_t CORNERS = 4;
constexpr std::array<std::uint32_t, 6> TRIANGLES{0, 2, 1, 1, 2, 3};

Ogre::Vector3 headingOf(const VisualParticle& particle, ParticleBillboardSet::Heading heading)
{
    const Ogre::Quaternion& shape = particle.orientation;
    const bool byShape = heading == ParticleBillboardSet::Heading::Orientation;
    return (byShape ? Ogre::Vector3(shape.x, shape.y, shape.z) : particle.direction).normalisedCopy();
}

/// An index past the atlas stands for its last cell.
std::uint16_t cellOf(const VisualParticle& particle, std::size_t cells)
{
    return std::uint16_t(std::min<std::size_t>(particle.textureCoordinateIndex, cells - 1));
}

/// The plane of a billboard. The axes need be neither of unit length nor at right angles.
struct Plane
{
    /// The same axes, each turned clockwise by a right angle within the plane.
    Plane quarterTurned() const
    {
        const Ogre::Vector3 normal = y.crossProduct(x).normalisedCopy();
        return {normal.crossProduct(x), normal.crossProduct(y)};
    }

    Ogre::Vector3 x, y;
};

/// Writes the vertices that `injectBillboard` would. It holds copies of the set's settings, which the compiler would
/// otherwise read again after every store.
struct QuadWriter
{
    /// `quarterTurn` gives `plane.quarterTurned()`, and is called only if that is needed.
    template <class QuarterTurn>
    void write(const VisualParticle& particle, Plane plane, QuarterTurn quarterTurn)
    {
        if (!isPlaceable(particle.position))
            return;

        const float width = particle.ownDimensions ? particle.width : defaultWidth;
        const float height = particle.ownDimensions ? particle.height : defaultHeight;
        const Ogre::FloatRect cell = cells[cellOf(particle, cells.size())];
        std::array<float, CORNERS> u{cell.left, cell.right, cell.left, cell.right};
        std::array<float, CORNERS> v{cell.top, cell.top, cell.bottom, cell.bottom};

        if (particle.zRotation != 0)
        {
            const float cosine = std::cos(particle.zRotation);
            const float sine = std::sin(particle.zRotation);
            if (rotatesVertices)
            {
                const Plane turned = quarterTurn();
                const float turn = width * height < 0 ? -sine : sine; // A mirrored billboard is seen from behind.
                plane = {plane.x * cosine + turned.x * turn, plane.y * cosine + turned.y * turn};
            }
            else
                rotate(cell, cosine, sine, u, v);
        }

        const Ogre::Vector3 position = particle.position;
        const Ogre::Vector3 left = plane.x * (edges.left * width);
        const Ogre::Vector3 right = plane.x * (edges.right * width);
        const Ogre::Vector3 top = plane.y * (edges.top * height);
        const Ogre::Vector3 bottom = plane.y * (edges.bottom * height);
        const std::uint32_t colour = packColour(particle.colour);
        out[0] = {left + top + position, colour, u[0], v[0]};
        out[1] = {right + top + position, colour, u[1], v[1]};
        out[2] = {left + bottom + position, colour, u[2], v[2]};
        out[3] = {right + bottom + position, colour, u[3], v[3]};
        out += CORNERS;
    }

    /// Turns the corners of a cell about its middle.
    static void rotate(const Ogre::FloatRect& cell, float cosine, float sine, std::array<float, CORNERS>& u,
                       std::array<float, CORNERS>& v)
    {
        const float halfWidth = cell.width() / 2;
        const float halfHeight = cell.height() / 2;
        const std::array<float, CORNERS> across{-halfWidth, halfWidth, -halfWidth, halfWidth};
        const std::array<float, CORNERS> down{-halfHeight, -halfHeight, halfHeight, halfHeight};
        for (std::size_t i = 0; i < CORNERS; ++i)
        {
            u[i] = cell.left + halfWidth + cosine * across[i] - sine * down[i];
            v[i] = cell.top + halfHeight + sine * across[i] + cosine * down[i];
        }
    }

    Vertex* out;
    std::span<const Ogre::FloatRect> cells;
    /// Where the edges lie, in widths and heights from the particle.
    Ogre::FloatRect edges;
    float defaultWidth, defaultHeight;
    bool rotatesVertices;
};

} // namespace

ParticleBillboardSet::ParticleBillboardSet(const Ogre::String& name, unsigned int poolSize, bool externalData)
    : Ogre::BillboardSet(name, poolSize, externalData), mCapacity(poolSize)
{
}

void ParticleBillboardSet::setPoolSize(std::size_t size)
{
    Ogre::BillboardSet::setPoolSize(size);
    mCapacity = size;
    mFilled = 0;
}

void ParticleBillboardSet::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    if (mFilled > 0)
        Ogre::BillboardSet::_updateRenderQueue(queue);
}

void ParticleBillboardSet::getRenderOperation(Ogre::RenderOperation& operation)
{
    Ogre::BillboardSet::getRenderOperation(operation);
    operation.vertexData->vertexCount = mPointRendering ? mFilled : CORNERS * mFilled;
    if (operation.useIndexes)
        operation.indexData->indexCount = TRIANGLES.size() * mFilled;
}

void ParticleBillboardSet::fill(Particles particles, Heading heading)
{
    mFilled = 0;
    particles = particles.first(std::min(particles.size(), mCapacity));
    if (particles.empty())
        return;

    beginBillboards(particles.size());
    if (canWriteDirectly())
        write(particles, heading);
    else
        inject(particles, heading);
    endBillboards();
    widenIndices();
}

/// Replaces the 16-bit indices that OGRE makes with its buffers, if they cannot reach every vertex.
void ParticleBillboardSet::widenIndices()
{
    if (!mPointRendering && !fitsShortIndices(CORNERS * mCapacity) &&
        mIndexData->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_16BIT)
        mIndexData->indexBuffer = createRepeatedIndices(TRIANGLES, CORNERS, mCapacity);
}

bool ParticleBillboardSet::isSelfOriented() const
{
    return mBillboardType == Ogre::BBT_ORIENTED_SELF || mBillboardType == Ogre::BBT_PERPENDICULAR_SELF;
}

bool ParticleBillboardSet::canWriteDirectly() const
{
    return !mPointRendering && !mCullIndividual && !mAccurateFacing;
}

void ParticleBillboardSet::write(Particles particles, Heading heading)
{
    auto* const first = reinterpret_cast<Vertex*>(mLockPtr);
    QuadWriter writer{.out = first,
                      .cells = mTextureCoords,
                      .edges = {mLeftOff, mTopOff, mRightOff, mBottomOff},
                      .defaultWidth = mDefaultWidth,
                      .defaultHeight = mDefaultHeight,
                      .rotatesVertices = mRotationType == Ogre::BBR_VERTEX};

    if (isSelfOriented())
    {
        const bool perpendicular = mBillboardType == Ogre::BBT_PERPENDICULAR_SELF;
        const Ogre::Vector3 reference = perpendicular ? mCommonUpVector : mCamQ * Ogre::Vector3::NEGATIVE_UNIT_Z;
        const auto writeOwn = [&](const VisualParticle& particle)
        {
            const Ogre::Vector3 direction = headingOf(particle, heading);
            const Ogre::Vector3 x = reference.crossProduct(direction).normalisedCopy();
            const Plane own{x, perpendicular ? direction.crossProduct(x) : direction};
            writer.write(particle, own, [&] { return own.quarterTurned(); });
        };
        forEachPrefetched(particles, heading == Heading::Orientation, writeOwn);
    }
    else
    {
        const Plane common{mCamX, mCamY};
        const Plane turned = common.quarterTurned();
        forEachPrefetched(particles, false,
                          [&](const VisualParticle& particle)
                          { writer.write(particle, common, [&] { return turned; }); });
    }
    mFilled = std::size_t(writer.out - first) / CORNERS;
}

void ParticleBillboardSet::inject(Particles particles, Heading heading)
{
    Billboard billboard;
    const auto injectOne = [&](const VisualParticle& particle)
    {
        if (!isPlaceable(particle.position))
            return;

        billboard.mPosition = particle.position;
        if (isSelfOriented())
            billboard.mDirection = headingOf(particle, heading);
        billboard.mColour = clampColour(particle.colour);
        billboard.mRotation = Ogre::Radian(particle.zRotation);
        if (particle.ownDimensions)
            billboard.setDimensions(particle.width, particle.height);
        else
            billboard.resetDimensions();
        billboard.setTexcoordIndex(cellOf(particle, mTextureCoords.size()));

        // OGRE counts in 16 bits, so its count only tells whether it took this one.
        mNumVisibleBillboards = 0;
        injectBillboard(billboard);
        mFilled += mNumVisibleBillboards;
    };
    forEachPrefetched(particles, heading == Heading::Orientation, injectOne);
}

} // namespace Sparkfield
