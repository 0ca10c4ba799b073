/*
 * Recovers the registered component types from the engine's log. registeredTypes() takes the kind
 * and the type name from each registration line, and lookUp() turns them into a section header and
 * the factory that the manager gives for that name. The result keeps the order of the log.
 */
#include "support/RegisteredTypes.h"

#include "SparkfieldComponentFactory.h"
#include "SparkfieldSystemManager.h"

#include <regex>

namespace Sparkfield::Testing
{

static RegisteredType lookUp(const std::string& kind, const std::string& type)
{
    const ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    if (kind == "Renderer")
        return {"renderer " + type, manager.getRendererFactory(type)};
    if (kind == "Emitter")
        return {"emitter " + type, manager.getEmitterFactory(type)};
    if (kind == "Affector")
        return {"affector " + type, manager.getAffectorFactory(type)};
    if (kind == "Observer")
        return {"observer " + type, manager.getObserverFactory(type)};
    if (kind == "EventHandler")
        return {"handler " + type, manager.getEventHandlerFactory(type)};
    if (kind == "Behaviour")
        return {"behaviour " + type, manager.getBehaviourFactory(type)};
    // Every kind not matched above is treated as an extern, so a further kind needs its own branch
    // before this line.
    return {"extern " + type, manager.getExternFactory(type)};
}

std::vector<RegisteredType> registeredTypes(const Engine& engine)
{
    // "Particle Emitter Type 'Point' registered" gives the groups "Emitter" and "Point".
    const std::regex registration(R"(Particle (\w+) Type '(\w+)' registered)");
    std::vector<RegisteredType> types;
    for (const std::string& line : engine.log())
    {
        std::smatch match;
        // Names that start with "Dummy" are left out before any factory is looked up.
        if (std::regex_search(line, match, registration) && !match.str(2).starts_with("Dummy"))
            types.push_back(lookUp(match.str(1), match.str(2)));
    }
    return types;
}

} // namespace Sparkfield::Testing
