#pragma once

#include "support/Fixture.h"

#include "SparkfieldAttachable.h"
#include "SparkfieldTypeFactory.h"

#include <sstream>

namespace Sparkfield::Testing
{

// One type named "Plain" for each kind but emitters and affectors. None does anything or has properties of its own.

struct PlainRenderer : ParticleRenderer
{
    void _prepare(ParticleTechnique*) override {}
    void _notifyAttached(Ogre::Node*, bool) override {}
    void _setMaterialName(const Ogre::String&) override {}
    void _notifyParticleQuota(std::size_t) override {}
    void _notifyDefaultDimensions(float, float, float) override {}
    void _notifyParticleResized() override {}
    Ogre::SortMode _getSortMode() const override { return Ogre::SM_DISTANCE; }
};

struct PlainObserver : ParticleObserver
{
    bool _observe(ParticleTechnique*, Particle*, float) override { return false; }
};

struct PlainHandler : ParticleEventHandler
{
    void _handle(ParticleTechnique*, Particle*, float) override {}
};

struct PlainBehaviour : ParticleBehaviour
{
    void _processParticle(ParticleTechnique*, Particle*, float) override {}
};

struct PlainExtern : Attachable
{
    static const PropertyTable& getPropertyTable() { return CommonProperties::attachable(); }
};

/// The words of a text, with one blank between them.
inline std::string collapsed(const std::string& text)
{
    std::istringstream words(text);
    std::string result;
    for (std::string word; words >> word;)
        result += (result.empty() ? "" : " ") + word;
    return result;
}

/// The error of a line whose value is of the wrong kind, such as "nan is not a valid Real".
inline ScriptError invalid(int line, const std::string& message)
{
    return {Ogre::ScriptCompiler::CE_INVALIDPARAMETERS, line, "SF Compiler: " + message};
}

/// The error of a line that no row of its section, nor its type, reads.
inline ScriptError unknownProperty(int line, const std::string& keyword)
{
    return {Ogre::ScriptCompiler::CE_UNEXPECTEDTOKEN, line, "SF Compiler: token \"" + keyword + "\" is not recognized"};
}

/// The script of a system "Test" that has a section, such as "technique" or "emitter Box", with this body.
inline std::string scriptWith(const std::string& section, const std::string& body)
{
    if (section == "system")
        return inSystem(body);
    if (section == "technique")
        return inTechnique(body);
    const std::string component = section + "\n{\n" + body + "\n}";
    return inTechnique(section.starts_with("handler") ? "observer Plain\n{\n" + component + "\n}" : component);
}

class ScriptTest : public EffectTest
{
protected:
    ScriptTest()
    {
        manager().addRendererFactory(&mRendererFactory);
        manager().addObserverFactory(&mObserverFactory);
        manager().addEventHandlerFactory(&mHandlerFactory);
        manager().addBehaviourFactory(&mBehaviourFactory);
        manager().addExternFactory(&mExternFactory);
    }

    static ParticleSystem* find(const std::string& name = "Test") { return manager().getParticleSystemTemplate(name); }
    static std::string written(const std::string& name = "Test") { return manager().writeScript(find(name)); }

private:
    TypeFactory<PlainRenderer, "Plain"> mRendererFactory;
    TypeFactory<PlainObserver, "Plain"> mObserverFactory;
    TypeFactory<PlainHandler, "Plain"> mHandlerFactory;
    TypeFactory<PlainBehaviour, "Plain"> mBehaviourFactory;
    TypeFactory<PlainExtern, "Plain"> mExternFactory;
};

} // namespace Sparkfield::Testing
