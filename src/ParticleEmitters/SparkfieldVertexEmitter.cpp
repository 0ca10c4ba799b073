/*
 * Emits particles at points on lines between vertices of a mesh. Each update walks some steps
 * through the vertex buffers, first the shared one and then those of the sub-meshes, and each step
 * joins at most one pair of vertices. The resulting points go into a queue, from which the
 * position step takes one per particle. `mWalk` holds the queue and the progress, while
 * `mSettings` holds what a copy of the emitter receives.
 */
#include "ParticleEmitters/SparkfieldVertexEmitter.h"

#include "Model/SparkfieldResources.h"
#include "SparkfieldMath.h"

#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <utility>

namespace Sparkfield
{

namespace
{

/// The walk rests while so many points wait, or large numbers of segments and iterations would use up the memory.
constexpr std::size_t MOST_WAITING_POINTS = 1 << 20;

} // namespace

void VertexEmitter::setMeshName(const Ogre::String& meshName)
{
    _setDefaults();
    mSettings.meshName = meshName;
}

void VertexEmitter::_notifyStart()
{
    ParticleEmitter::_notifyStart();
    _setDefaults();
}

std::uint16_t VertexEmitter::_calculateRequestedParticles(float timeElapsed)
{
    const std::uint16_t due = ParticleEmitter::_calculateRequestedParticles(timeElapsed);
    // All or nothing: with 5 due and 3 points waiting, none is requested and the 3 stay queued.
    // The base class has counted the time all the same.
    return due <= mWalk.waiting() ? due : 0;
}

void VertexEmitter::_initParticlePosition(Particle* particle)
{
    if (mWalk.waiting() > 0)
        _place(*particle, _shapeToWorld(mWalk.queue[mWalk.given++]));
    else
        ParticleEmitter::_initParticlePosition(particle);
}

void VertexEmitter::_preProcessParticles(ParticleTechnique* technique, float timeElapsed)
{
    ParticleEmitter::_preProcessParticles(technique, timeElapsed);
    if (mSettings.meshName.empty())
        return;

    for (int left = mSettings.iterations; left > 0 && !mWalk.isDone() && mWalk.waiting() < MOST_WAITING_POINTS; --left)
        _generatePoints();
}

void VertexEmitter::_loadMesh()
{
    const Ogre::MeshPtr mesh = loadMesh(mSettings.meshName);
    mWalk.shared = VertexStream(mesh->sharedVertexData, Ogre::VES_POSITION);
    // Sub-meshes on shared vertices are left out, as the shared stream already covers them.
    for (const Ogre::SubMesh* subMesh : mesh->getSubMeshes())
        if (!subMesh->useSharedVertices)
            mWalk.own.emplace_back(subMesh->vertexData, Ogre::VES_POSITION);
    mWalk.loaded = true;
}

void VertexEmitter::_generatePoints()
{
    if (mWalk.isDone() || mSettings.meshName.empty())
        return;

    if (!mWalk.loaded)
        _loadMesh();
    if (mWalk.sharedDone)
        _generatePointsFromSubMesh();
    else
        _generatePointsFromMesh(); // Takes up a step even when the mesh shares no vertices.
}

void VertexEmitter::_generatePointsFromMesh()
{
    // The exchange empties the stored stream, so its buffer is not kept once the walk has left it.
    if (mWalk.isBetweenBuffers())
        _fillVertexBuffer(std::exchange(mWalk.shared, {}));
    _generatePointsFromVertexBuffer();
    mWalk.sharedDone = mWalk.isBetweenBuffers();
}

void VertexEmitter::_generatePointsFromSubMesh()
{
    if (mWalk.isBetweenBuffers() && mWalk.nextOwn < mWalk.own.size())
        _fillVertexBuffer(std::exchange(mWalk.own[mWalk.nextOwn++], {}));
    _generatePointsFromVertexBuffer();
}

void VertexEmitter::_fillVertexBuffer(VertexStream vertices)
{
    mWalk.current = std::move(vertices);
    mWalk.cursor = 0;
}

void VertexEmitter::_generatePointsFromVertexBuffer()
{
    const std::size_t step = std::max<std::size_t>(mSettings.step, 1);
    const std::size_t count = mWalk.current.size();
    // With step 2 and 5 vertices the pairs are 0-2 and 2-4. A buffer of fewer than step + 2
    // vertices gives none.
    const auto hasPair = [&] { return count >= step + 2 && mWalk.cursor + step < count; };

    if (hasPair())
    {
        const Ogre::Vector3 start = mWalk.current.read(mWalk.cursor);
        mWalk.cursor += step;
        const Ogre::Vector3 end = mWalk.current.read(mWalk.cursor);
        // A damaged vertex costs the pairs it belongs to, but the walk goes on.
        if (isFinite(start) && isFinite(end))
            _generatePoints(start, end, 0);
    }
    // Dropped as soon as the last pair is used, so the next step can start on another buffer.
    if (!hasPair())
        mWalk.current = {};
}

void VertexEmitter::_generatePoints(const Ogre::Vector3& start, const Ogre::Vector3& end, float spacing)
{
    if (spacing > 0)
    {
        // NaN fails the comparison and gives 0; the upper bound keeps the conversion to 16 bits in
        // range.
        const float segments = start.distance(end) / spacing - 1;
        mSettings.segments = segments > 0 ? std::uint16_t(std::min(segments, 65535.0f)) : 0;
    }

    std::vector<Ogre::Vector3>& queue = mWalk.queue;
    // Given points are erased only once they are at least as many as those waiting, which keeps
    // the cost of moving the rest low.
    if (mWalk.given >= mWalk.waiting())
        queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(std::exchange(mWalk.given, 0)));

    // From the back of the queue on, new points take turns with waiting ones for as long as there are any.
    std::size_t from = queue.size();
    queue.resize(queue.size() + mSettings.segments + 1);
    // Two segments give the start, the middle and the end; with none, only the start is queued.
    const Ogre::Vector3 increment = (end - start) / std::max<float>(mSettings.segments, 1);
    Ogre::Vector3 point = start;
    // Filled from the back, so that no waiting point is overwritten before it has moved. With A, B
    // waiting and new points P0, P1, P2 the queue becomes P2, A, P1, B, P0.
    for (std::size_t to = queue.size(); to > from; point += increment)
    {
        queue[--to] = point;
        if (from > mWalk.given)
            queue[--to] = queue[--from];
    }
}

void VertexEmitter::copyAttributesTo(ParticleEmitter* emitter)
{
    ParticleEmitter::copyAttributesTo(emitter);
    static_cast<VertexEmitter*>(emitter)->mSettings = mSettings;
}

} // namespace Sparkfield
