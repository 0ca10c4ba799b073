#pragma once

#include "ParticleRenderers/SparkfieldVertex.h"
#include "SparkfieldTechnique.h"

#include <OgreRenderOperation.h>
#include <OgreRenderable.h>

#include <vector>

// For the tests of the renderers that draw one batch: particles put down by hand, and the batch read back.
namespace Sparkfield::Testing
{

/// A white particle at rest that outlives the test. The technique must have been updated once.
inline VisualParticle& addParticle(ParticleTechnique* technique, const Ogre::Vector3& position)
{
    auto& particle = *asVisual(technique->_getParticlePool()->releaseParticle(Particle::ParticleType::Visual, ""));
    particle.timeToLive = particle.totalTimeToLive = 1000;
    particle.position = position;
    return particle;
}

inline Ogre::RenderOperation operationOf(Ogre::Renderable& renderable)
{
    Ogre::RenderOperation operation;
    renderable.getRenderOperation(operation);
    return operation;
}

/// Needs buffers that can be read, which those without a display can.
template <class V = Vertex>
std::vector<V> verticesOf(Ogre::Renderable& renderable)
{
    const Ogre::VertexData& data = *operationOf(renderable).vertexData;
    std::vector<V> vertices(data.vertexCount);
    data.vertexBufferBinding->getBuffer(0)->readData(0, vertices.size() * sizeof(V), vertices.data());
    return vertices;
}

inline std::vector<std::uint16_t> shortIndicesOf(Ogre::Renderable& renderable)
{
    const Ogre::IndexData& data = *operationOf(renderable).indexData;
    std::vector<std::uint16_t> indices(data.indexCount);
    data.indexBuffer->readData(0, indices.size() * sizeof(std::uint16_t), indices.data());
    return indices;
}

} // namespace Sparkfield::Testing
