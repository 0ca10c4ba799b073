#pragma once

#include "ParticleRenderers/SparkfieldBillboardRenderer.h"
#include "SparkfieldEmitter.h"
#include "SparkfieldTechnique.h"

#include <typeinfo>

namespace Sparkfield
{

/// Whether the renderer's notices of a resized or turned particle do nothing, so that nobody can tell one left out.
/// That holds for our billboards, but not for a host's subclass of them.
inline bool ignoresParticleNotices(const ParticleRenderer& renderer)
{
    return typeid(renderer) == typeid(BillboardRenderer);
}

/// Gives the notices of resized particles as `VisualParticle::notifyResized` does, but looks up the renderer of a
/// particle's technique only when the emitter changes, or after a renderer was called, which may have changed anything.
class ResizeNotices
{
public:
    /// Whether a renderer was called.
    bool give(const VisualParticle& particle)
    {
        if (!mKnown || particle.parentEmitter != mEmitter)
            lookUp(particle.parentEmitter);
        if (!mRenderer)
            return false;

        mKnown = false;
        mRenderer->_notifyParticleResized();
        return true;
    }

private:
    void lookUp(const ParticleEmitter* emitter)
    {
        const ParticleTechnique* technique = emitter ? emitter->getParentTechnique() : nullptr;
        ParticleRenderer* renderer = technique ? technique->getRenderer() : nullptr;
        mRenderer = renderer && !ignoresParticleNotices(*renderer) ? renderer : nullptr;
        mEmitter = emitter;
        mKnown = true;
    }

    const ParticleEmitter* mEmitter = nullptr;
    /// Null where no notice is due.
    ParticleRenderer* mRenderer = nullptr;
    bool mKnown = false;
};

} // namespace Sparkfield
