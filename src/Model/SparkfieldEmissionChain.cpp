/*
 * Walks from one technique up through the owners of the pools, noting techniques and systems, and
 * then decides whether one more copy may be emitted. Both forms of admit only find out whether the
 * copy is a repeat; ration applies the limits.
 */
#include "Model/SparkfieldEmissionChain.h"

#include "SparkfieldSystem.h"
#include "SparkfieldTechnique.h"

#include <algorithm>

namespace Sparkfield
{

EmissionChain::EmissionChain(ParticleTechnique& last)
{
    for (const ParticleTechnique* technique = &last; technique;)
    {
        const ParticleSystem* system = technique->getParentSystem();
        mTechniques.push_back(technique);
        technique = technique->_getPoolOwner();
        // A system is noted only where its topmost technique is reached. The walk ends at a system
        // that no technique owns, which is why the last one is the host's.
        if (!technique && system)
        {
            mSystems.push_back(system);
            technique = system->_getPoolOwner();
        }
    }
}

std::optional<EmissionChain::Ticket> EmissionChain::admit(const ParticleTechnique& source) const
{
    const auto isCopyOfSource = [&](const ParticleTechnique* technique)
    { return technique->getParentSystem() == source.getParentSystem() && technique->getName() == source.getName(); };
    return ration(std::ranges::any_of(mTechniques, isCopyOfSource));
}

std::optional<EmissionChain::Ticket> EmissionChain::admit(const Ogre::String& templateName) const
{
    return ration(std::ranges::find(mSystems, templateName, &ParticleSystem::getTemplateName) != mSystems.end());
}

std::optional<EmissionChain::Ticket> EmissionChain::ration(bool repeat) const
{
    // Depth is tested first, so it stops copies that are no repeats too.
    if (mTechniques.size() >= MAX_DEPTH)
        return std::nullopt;
    if (!repeat)
        return Ticket();
    if (mSystems.empty())
        return std::nullopt;

    const Ticket& ticket = mSystems.back()->_getRepeatTicket();
    // The count includes the reference read here: 1000 means at most 999 others and admits one
    // more, 1001 refuses.
    return ticket.use_count() > MAX_REPEATS ? std::nullopt : std::optional(ticket);
}

} // namespace Sparkfield
