#pragma once

#include "ParticleEmitters/SparkfieldMeshReader.h"
#include "SparkfieldEmitter.h"
#include "SparkfieldNotCopied.h"
#include "SparkfieldTypeFamily.h"

#include <vector>

namespace Sparkfield
{

/// Traces a mesh along its vertex buffers, once for each start. Every frame it walks a few pairs of vertices and queues
/// points between them; each particle takes one. While the queue is too short for a whole frame, none is emitted.
///
/// It does not work as an emitted emitter.
class SPARKFIELD_EXPORT VertexEmitter : public ParticleEmitter
{
public:
    static constexpr std::uint16_t DEFAULT_STEP = 1;
    static constexpr std::uint16_t DEFAULT_SEGMENTS = 1;
    static constexpr std::uint16_t DEFAULT_ITERATIONS = 1;

    static const PropertyTable& getPropertyTable();

    /// How many vertices apart the two of a pair are. 0 walks as 1.
    std::uint16_t getStep() const { return mSettings.step; }
    void setStep(std::uint16_t step) { mSettings.step = step; }

    /// A pair gives one point more than this.
    std::uint16_t getSegments() const { return mSettings.segments; }
    void setSegments(std::uint16_t segments) { mSettings.segments = segments; }

    /// Pairs per frame.
    std::uint16_t getIterations() const { return mSettings.iterations; }
    void setIterations(std::uint16_t iterations) { mSettings.iterations = iterations; }

    /// Setting it begins the walk anew. The mesh is loaded in the next update, which raises if OGRE cannot load it.
    const Ogre::String& getMeshName() const { return mSettings.meshName; }
    void setMeshName(const Ogre::String& meshName);

    void _notifyStart() override;
    std::uint16_t _calculateRequestedParticles(float timeElapsed) override;
    void _initParticlePosition(Particle* particle) override;

    void copyAttributesTo(ParticleEmitter* emitter) override;

protected:
    void _preProcessParticles(ParticleTechnique* technique, float timeElapsed) override;

    /// Forgets the mesh, the walk and the queue.
    void _setDefaults() { mWalk = Walk(); }
    void _loadMesh();

    /// One step of the walk: at most one pair, of the shared vertices or else of a sub-mesh's own.
    void _generatePoints();
    void _generatePointsFromMesh();
    void _generatePointsFromSubMesh();
    /// Begins to walk these vertices.
    void _fillVertexBuffer(VertexStream vertices);
    /// Walks one pair, and lets the vertices go when it was their last.
    void _generatePointsFromVertexBuffer();
    /// Weaves the points of one pair into the queue. A positive spacing first sets the number of segments.
    void _generatePoints(const Ogre::Vector3& start, const Ogre::Vector3& end, float spacing);

private:
    struct Settings
    {
        std::uint16_t step = DEFAULT_STEP;
        std::uint16_t segments = DEFAULT_SEGMENTS;
        std::uint16_t iterations = DEFAULT_ITERATIONS;
        Ogre::String meshName;
    };

    struct Walk
    {
        std::size_t waiting() const { return queue.size() - given; }
        bool isBetweenBuffers() const { return current.size() == 0; }
        bool isDone() const { return sharedDone && isBetweenBuffers() && nextOwn == own.size(); }

        bool loaded = false;
        VertexStream shared;
        bool sharedDone = false;
        std::vector<VertexStream> own;
        std::size_t nextOwn = 0;

        VertexStream current;
        /// The vertex at which the next pair begins.
        std::size_t cursor = 0;

        /// Its first `given` points are used up.
        std::vector<Ogre::Vector3> queue;
        std::size_t given = 0;
    };

    Settings mSettings;
    NotCopied<Walk> mWalk;
};

using VertexEmitterTranslator = TypeTranslator<VertexEmitter>;
using VertexEmitterWriter = TypeWriter<VertexEmitter>;
using VertexEmitterFactory = TypeFactory<VertexEmitter, "Vertex">;

} // namespace Sparkfield
