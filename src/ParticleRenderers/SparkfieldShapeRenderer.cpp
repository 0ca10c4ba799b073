/*
 * Refills a set of boxes or spheres from the particles in each frame: each particle becomes a
 * shape that is injected between beginFrame and endFrame.
 */
#include "ParticleRenderers/SparkfieldShapeRenderer.h"

#include "Model/SparkfieldPrefetch.h"
#include "ParticleRenderers/SparkfieldBoxSet.h"
#include "ParticleRenderers/SparkfieldSphereSet.h"

namespace Sparkfield
{

namespace
{

void giveOwnSize(Box& box, const VisualParticle& particle)
{
    box.setDimensions(particle.width, particle.height, particle.depth);
}

void giveOwnSize(Sphere& sphere, const VisualParticle& particle)
{
    // The width is the diameter: 3 gives a radius of 1.5.
    sphere.setRadius(0.5f * particle.width);
}

} // namespace

template <class Set>
void ShapeRenderer<Set>::fillSet(std::span<VisualParticle* const> particles)
{
    // A set that turns its texture reads the first particle, so the list must not be empty then.
    PooledShapeSet<typename Set::Shape>& set = this->mSet;
    // The shapes share their material, so one particle's speed stands for all.
    if (set.isZRotated())
        set.rotateTexture(particles.front()->zRotationSpeed);

    const auto injectOne = [&set](const VisualParticle& particle)
    {
        typename Set::Shape shape;
        shape.position = particle.position;
        shape.colour = particle.colour;
        shape.orientation = particle.orientation;
        // A particle without its own dimensions leaves the shape at the size a new one starts
        // with.
        if (particle.ownDimensions)
            giveOwnSize(shape, particle);
        set.injectShape(shape);
    };
    set.beginFrame(particles.size());
    forEachPrefetched(particles, Fields::Orientation, injectOne);
    set.endFrame();
}

template class ShapeRenderer<BoxSet>;
template class ShapeRenderer<SphereSet>;

} // namespace Sparkfield
