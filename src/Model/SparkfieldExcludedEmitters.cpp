/*
 * Keeps a list of emitter names without duplicates and tells whether a particle's parent emitter
 * is on it. Verdicts are cached by name stamp to spare the string search, and each change to the
 * list drops them all.
 */
#include "SparkfieldExcludedEmitters.h"

#include "SparkfieldEmitter.h"

#include <algorithm>

namespace Sparkfield
{

bool ExcludedEmitters::contains(const Ogre::String& name) const
{
    return std::ranges::find(mNames, name) != mNames.end();
}

void ExcludedEmitters::add(const Ogre::String& name)
{
    if (!contains(name))
        mNames.push_back(name);
    mVerdicts = {};
}

void ExcludedEmitters::remove(const Ogre::String& name)
{
    if (const auto found = std::ranges::find(mNames, name); found != mNames.end())
        mNames.erase(found);
    mVerdicts = {};
}

bool ExcludedEmitters::containsParentOf(const Particle& particle)
{
    const ParticleEmitter* emitter = particle.parentEmitter;
    if (!emitter)
        return false;

    const std::uint64_t stamp = emitter->_getNameStamp();
    // Stamps with the same remainder share a slot, so a differing stamp means searching again and
    // overwriting.
    Verdict& verdict = mVerdicts[stamp % mVerdicts.size()];
    if (verdict.nameStamp != stamp)
        verdict = {stamp, contains(emitter->getName())};
    return verdict.excluded;
}

} // namespace Sparkfield
