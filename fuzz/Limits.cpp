/*
 * Lowers the quotas and sizes of a template in place, walking from the system to its techniques
 * and on to their renderer and affectors. Values within their limit stay as they are. The trial
 * writes each template out before this runs, so the text for its round trip still holds the
 * script's own values.
 */
#include "Limits.h"

#include "ParticleAffectors/SparkfieldForceFieldAffector.h"
#include "ParticleRenderers/SparkfieldChainRenderer.h"
#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

namespace Sparkfield::Fuzzing
{

namespace
{

// Lowers a value above the limit and calls no setter otherwise. The types of getter and setter are
// deduced apart, as they need not match; the limit must fit the setter's type.
template <class T, class Got, class Value>
void cap(T& object, Got (T::*get)() const, void (T::*set)(Value), unsigned most)
{
    if ((object.*get)() > most)
        (object.*set)(static_cast<Value>(most));
}

void limitForceField(ForceFieldAffector& field)
{
    field.suppressGeneration(true);
    cap(field, &ForceFieldAffector::getForceFieldSize, &ForceFieldAffector::setForceFieldSize, 3);
    cap(field, &ForceFieldAffector::getOctaves, &ForceFieldAffector::setOctaves, 3);
    field.suppressGeneration(false);
}

// A quota of 100 visual particles stays, while 101 becomes 12.
void limitTechnique(ParticleTechnique& technique)
{
    using T = ParticleTechnique;
    // Few particles keep a trial quick, but a script may ask for enough to fill more than one block of the walk.
    if (technique.getVisualParticleQuota() > 100)
        technique.setVisualParticleQuota(12);
    cap(technique, &T::getEmittedEmitterQuota, &T::setEmittedEmitterQuota, 4);
    cap(technique, &T::getEmittedAffectorQuota, &T::setEmittedAffectorQuota, 4);
    // These two multiply with every level of nesting.
    cap(technique, &T::getEmittedTechniqueQuota, &T::setEmittedTechniqueQuota, 2);
    cap(technique, &T::getEmittedSystemQuota, &T::setEmittedSystemQuota, 2);
    cap(technique, &T::getSpatialHashTableSize, &T::setSpatialHashTableSize, 100);

    // The cast gives null for any other renderer, and for none.
    if (auto* chains = dynamic_cast<ChainRenderer*>(technique.getRenderer()))
        cap(*chains, &ChainRenderer::getMaxChainElements, &ChainRenderer::setMaxChainElements, 8);
    for (std::size_t i = 0; i < technique.getNumAffectors(); ++i)
    {
        if (auto* field = dynamic_cast<ForceFieldAffector*>(technique.getAffector(i)))
            limitForceField(*field);
    }
}

} // namespace

void limit(ParticleSystem& system)
{
    for (std::size_t i = 0; i < system.getNumTechniques(); ++i)
        limitTechnique(*system.getTechnique(i));
}

} // namespace Sparkfield::Fuzzing
