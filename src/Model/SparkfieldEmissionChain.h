#pragma once

#include <OgrePrerequisites.h>

#include <memory>
#include <optional>
#include <vector>

namespace Sparkfield
{

class ParticleSystem;
class ParticleTechnique;

/// The techniques and systems that emitted one another, from the host's system down to one technique.
///
/// No chain grows deeper than MAX_DEPTH techniques, or a long one would nest until the stack ran out, and each frame
/// would cost the square of its length. An effect may also emit itself, directly or in a ring. Such repeats are
/// rationed, or they would fill the memory. Each repeated copy holds a ticket from the host's system, which is how they
/// are counted.
class EmissionChain
{
public:
    /// Empty for a copy that is no repeat.
    using Ticket = std::shared_ptr<const void>;

    explicit EmissionChain(ParticleTechnique& last);

    /// Nothing when no more copies of it may be made: the chain is as deep as it may be, or the repeats are used up.
    std::optional<Ticket> admit(const ParticleTechnique& source) const;
    std::optional<Ticket> admit(const Ogre::String& templateName) const;

private:
    static constexpr std::size_t MAX_DEPTH = 32;
    static constexpr long MAX_REPEATS = 1000;

    std::optional<Ticket> ration(bool repeat) const;

    std::vector<const ParticleTechnique*> mTechniques;
    /// The last is the host's.
    std::vector<const ParticleSystem*> mSystems;
};

} // namespace Sparkfield
