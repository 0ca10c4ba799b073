#include "ParticleRenderers/SparkfieldBillboardSet.h"

#include "Model/SparkfieldLimits.h"
#include "Model/SparkfieldPrefetch.h"
#include "ParticleRenderers/SparkfieldRepeatedIndices.h"
#include "ParticleRenderers/SparkfieldVertex.h"
#include "SparkfieldMath.h"

#include <OgreRenderOperation.h>

#include <array>
#include <utility>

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

Fields fieldsFor(ParticleBillboardSet::Heading heading)
{
    return heading == ParticleBillboardSet::Heading::Orientation ? Fields::Orientation : Fields::Look;
}

/// An index past the atlas stands for its last cell.
std::uint16_t cellOf(const VisualParticle& particle, std::size_t cells)
{
    return std::uint16_t(std::min<std::size_t>(particle.textureCoordinateIndex, cells - 1));
}

/// The plane of a billboard. The axes need be neither of unit length nor at right angles.
struct Plane
{
    Float4 x, y;
};

/// Where the corners of a billboard lie from its middle.
struct Offsets
{
    /// The edges are given in widths and heights from the middle.
    Offsets(Plane plane, float width, float height, const Ogre::FloatRect& edges)
        : left(plane.x * width * edges.left), right(plane.x * width * edges.right), top(plane.y * height * edges.top),
          bottom(plane.y * height * edges.bottom)
    {
    }

    Float4 left, right, top, bottom;
};

/// The texture coordinates of the corners: u and v of the left one, then of the right one.
struct Mapping
{
    explicit Mapping(const Ogre::FloatRect& cell)
    {
        const Float4 edges{cell.left, cell.top, cell.right, cell.bottom};
        top = __builtin_shufflevector(edges, edges, 0, 1, 2, 1);
        bottom = __builtin_shufflevector(edges, edges, 0, 3, 2, 3);
    }

    /// Turned about the middle of the cell.
    Mapping(const Ogre::FloatRect& cell, SineCosine angle)
    {
        const float halfWidth = cell.width() / 2;
        const float halfHeight = cell.height() / 2;
        const float u = cell.left + halfWidth;
        const float v = cell.top + halfHeight;
        const Float4 across = Float4{-angle.cosine, -angle.sine, angle.cosine, angle.sine} * halfWidth;
        const Float4 down = Float4{-angle.sine, angle.cosine, -angle.sine, angle.cosine} * halfHeight;
        top = Float4{u, v, u, v} + across - down;
        bottom = Float4{u, v, u, v} + across + down;
    }

    Float4 top, bottom;
};

/// Writes the vertices that `injectBillboard` would. It holds copies of the set's settings, which the compiler would
/// otherwise read again after every store.
struct QuadWriter
{
    /// `quarterTurn` gives the plane turned by a right angle, and is called only if that is needed. `usual` may hold
    /// the offsets of an unturned billboard of the default size in that plane.
    template <class QuarterTurn>
    void write(const VisualParticle& particle, Plane plane, QuarterTurn quarterTurn, const Offsets* usual = nullptr)
    {
        const Float4 position = toFloat4(particle.position);
        if (!isWithin(position, WORLD_LIMIT))
            return;

        const float width = particle.ownDimensions ? particle.width : defaultWidth;
        const float height = particle.ownDimensions ? particle.height : defaultHeight;
        const Ogre::FloatRect& cell = cells[cellOf(particle, cells.size())];
        const auto unturned = [&]
        { return usual && !particle.ownDimensions ? *usual : Offsets(plane, width, height, edges); };
        if (particle.zRotation != 0)
        {
            const SineCosine angle = sineCosine(particle.zRotation);
            if (!rotatesVertices)
                return put(particle, position, unturned(), Mapping(cell, angle));

            const Plane quarter = quarterTurn();
            const float sine = width * height < 0 ? -angle.sine : angle.sine; // A mirrored one is seen from behind.
            plane = {plane.x * angle.cosine + quarter.x * sine, plane.y * angle.cosine + quarter.y * sine};
            return put(particle, position, Offsets(plane, width, height, edges), Mapping(cell));
        }
        put(particle, position, unturned(), Mapping(cell));
    }

    [[gnu::always_inline]] void put(const VisualParticle& particle, Float4 position, const Offsets& offsets,
                                    const Mapping& mapping)
    {
        const Float4 top = position + offsets.top;
        const Float4 bottom = position + offsets.bottom;
        const std::uint32_t colour = packColour(particle.colour);
        Vertex* const corners = std::exchange(out, out + CORNERS);
        corners[0].set(offsets.left + top, colour, mapping.top[0], mapping.top[1]);
        corners[1].set(offsets.right + top, colour, mapping.top[2], mapping.top[3]);
        corners[2].set(offsets.left + bottom, colour, mapping.bottom[0], mapping.bottom[1]);
        corners[3].set(offsets.right + bottom, colour, mapping.bottom[2], mapping.bottom[3]);
    }

    Vertex* out;
    std::span<const Ogre::FloatRect> cells;
    /// Where the edges lie, in widths and heights from the particle.
    Ogre::FloatRect edges;
    float defaultWidth, defaultHeight;
    bool rotatesVertices;
};

/// The axes, each turned clockwise by a right angle within their plane.
Plane quarterTurned(Plane plane)
{
    const Float4 normal = normalised3(cross3(plane.y, plane.x));
    return {cross3(normal, plane.x), cross3(normal, plane.y)};
}

/// Writes each particle in a plane of its own, which `planeOf` gives.
template <class PlaneOf>
void writeEach(QuadWriter& writer, ParticleBillboardSet::Particles particles, Fields fields, PlaneOf planeOf)
{
    forEachPrefetched(particles, fields,
                      [&](const VisualParticle& particle)
                      {
                          const Plane plane = planeOf(particle);
                          writer.write(particle, plane, [&] { return quarterTurned(plane); });
                      });
}

/// The horizontal axis of a billboard whose vertical one is given, seen along the line of sight.
Float4 acrossSight(Float4 sight, Float4 y)
{
    return normalised3(cross3(sight, y));
}

} // namespace

ParticleBillboardSet::ParticleBillboardSet() : Ogre::BillboardSet("", /*poolSize*/ 0, /*externalDataSource*/ true)
{
    setBillboardsInWorldSpace(true);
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
    return !mPointRendering && !mCullIndividual;
}

bool ParticleBillboardSet::facesEachFromCamera() const
{
    // The perpendicular types stand square to a given vector, so the camera's place does not turn them.
    return mAccurateFacing && (mBillboardType == Ogre::BBT_POINT || mBillboardType == Ogre::BBT_ORIENTED_COMMON ||
                               mBillboardType == Ogre::BBT_ORIENTED_SELF);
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
    if (facesEachFromCamera())
    {
        // Each billboard faces the line from the camera to itself, not the camera's own direction.
        const Float4 eye = toFloat4(mCamPos);
        const auto sightOf = [=](const VisualParticle& particle)
        { return normalised3(toFloat4(particle.position) - eye); };
        if (mBillboardType == Ogre::BBT_POINT)
        {
            const Float4 up = toFloat4(mCamQ * Ogre::Vector3::UNIT_Y);
            writeEach(writer, particles, Fields::Look,
                      [&](const VisualParticle& particle)
                      {
                          const Float4 sight = sightOf(particle);
                          const Float4 x = acrossSight(sight, up);
                          return Plane{x, cross3(x, sight)};
                      });
        }
        else if (mBillboardType == Ogre::BBT_ORIENTED_COMMON)
        {
            const Float4 y = toFloat4(mCommonDirection);
            writeEach(writer, particles, Fields::Look,
                      [&](const VisualParticle& particle) {
                          return Plane{acrossSight(sightOf(particle), y), y};
                      });
        }
        else
            writeEach(writer, particles, fieldsFor(heading),
                      [&](const VisualParticle& particle)
                      {
                          const Float4 y = toFloat4(headingOf(particle, heading));
                          return Plane{acrossSight(sightOf(particle), y), y};
                      });
    }
    else if (isSelfOriented())
    {
        const bool perpendicular = mBillboardType == Ogre::BBT_PERPENDICULAR_SELF;
        const Ogre::Vector3 reference = perpendicular ? mCommonUpVector : mCamQ * Ogre::Vector3::NEGATIVE_UNIT_Z;
        writeEach(writer, particles, fieldsFor(heading),
                  [&](const VisualParticle& particle)
                  {
                      const Ogre::Vector3 direction = headingOf(particle, heading);
                      const Ogre::Vector3 x = reference.crossProduct(direction).normalisedCopy();
                      const Ogre::Vector3 y = perpendicular ? direction.crossProduct(x) : direction;
                      return Plane{toFloat4(x), toFloat4(y)};
                  });
    }
    else
    {
        const Plane common{toFloat4(mCamX), toFloat4(mCamY)};
        const Plane turned = quarterTurned(common);
        const Offsets usual(common, mDefaultWidth, mDefaultHeight, writer.edges);
        forEachPrefetched(particles, Fields::Look,
                          [&](const VisualParticle& particle)
                          {
                              writer.write(
                                  particle, common, [&] { return turned; }, &usual);
                          });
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
    forEachPrefetched(particles, fieldsFor(heading), injectOne);
}

} // namespace Sparkfield
