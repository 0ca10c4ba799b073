#pragma once

#include "SparkfieldExport.h"

#include <OgrePrerequisites.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Sparkfield
{

class Particle;

/// The names of the emitters whose particles an affector leaves alone.
class SPARKFIELD_EXPORT ExcludedEmitters
{
public:
    const std::vector<Ogre::String>& getNames() const { return mNames; }
    bool empty() const { return mNames.empty(); }
    bool contains(const Ogre::String& name) const;

    void add(const Ogre::String& name);
    void remove(const Ogre::String& name);
    void clear() { *this = {}; }

    /// Whether the particle comes from one of them. Names are compared once for each emitter, not for each particle.
    bool containsParentOf(const Particle& particle);

private:
    struct Verdict
    {
        /// See `ParticleEmitter::_getNameStamp`; 0 in a verdict that was never given.
        std::uint64_t nameStamp = 0;
        bool excluded = false;
    };

    std::vector<Ogre::String> mNames;
    /// By the remainder of the stamp. The emitters of one technique are named in a row, so they seldom share a place.
    std::array<Verdict, 8> mVerdicts;
};

} // namespace Sparkfield
