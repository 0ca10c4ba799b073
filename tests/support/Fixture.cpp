/*
 * Wraps script bodies into whole systems and runs them in an engine with one scene and one camera.
 * play() chains define(), which compiles, and create(), which replaces `system` and `node`. After
 * that, update(), technique() and the index-based particles() work on this latest system, while
 * step() advances the whole engine.
 */
#include "support/Fixture.h"

#include "SparkfieldParticlePool.h"

#include <algorithm>
#include <stdexcept>

namespace Sparkfield::Testing
{

std::string inSystem(const std::string& body)
{
    // The newline before the closing brace keeps a line comment at the end of the body from
    // swallowing it.
    return "system Test { " + body + "\n}\n";
}

std::string inTechnique(const std::string& body)
{
    return inSystem("technique { " + body + "\n}");
}

// Members initialise in declared order: the engine first, because its root creates the scene,
// which in turn creates the camera.
EffectTest::EffectTest(Graphics graphics)
    : engine(graphics), scene(engine.root().createSceneManager()), camera(scene->createCamera("Camera"))
{
    camera->setNearClipDistance(1);
    camera->setFarClipDistance(10000);
    camera->setAspectRatio(1);
    // An unrotated camera looks down -z, so from z = 1000 it faces the origin, well within the
    // clip distances of 1 and 10000.
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 1000))->attachObject(camera);
}

ParticleSystem* EffectTest::define(const std::string& script)
{
    // OGRE only logs unbalanced braces and quotes.
    const int lexerErrors = logged("ScriptLexer");
    // A fatal assertion needs a function that returns void, so a failure here is recorded and the
    // lookup below still runs.
    EXPECT_THAT(compile(script), testing::IsEmpty()) << script;
    EXPECT_EQ(logged("ScriptLexer"), lexerErrors) << "Unbalanced braces or quotes in:\n" << script;

    ParticleSystem* defined = manager().getParticleSystemTemplate(manager().getLastCreatedParticleSystemTemplateName());
    if (!defined)
        throw std::runtime_error("The script defines no system:\n" + script);
    return defined;
}

ParticleSystem* EffectTest::create(const std::string& templateName)
{
    const std::string name = "System" + std::to_string(++mSystemsMade);
    // An earlier system stays attached to its own node, where step() still drives it, but update()
    // no longer reaches it.
    system = templateName.empty() ? manager().createParticleSystem(name, scene)
                                  : manager().createParticleSystem(name, templateName, scene);
    node = scene->getRootSceneNode()->createChildSceneNode();
    node->attachObject(system);
    return system;
}

ParticleSystem* EffectTest::play(const std::string& script)
{
    create(define(script)->getName())->start();
    return system;
}

void EffectTest::step(float seconds, int frames)
{
    for (int i = 0; i < frames; ++i)
        engine.frame(seconds);
}

void EffectTest::update(float seconds, int times)
{
    for (int i = 0; i < times; ++i)
        system->_update(seconds);
}

ParticleTechnique* EffectTest::technique(std::size_t index) const
{
    // `system` is null until create() has run; that gives the same exception as an index past the
    // end.
    if (!system || index >= system->getNumTechniques())
        throw std::out_of_range("There is no technique " + std::to_string(index));
    return system->getTechnique(index);
}

std::vector<VisualParticle*> EffectTest::particles(ParticleTechnique* technique)
{
    // Copies the pointers, so the result keeps its size and order when the pool's list changes
    // later. The particles still belong to the pool.
    const auto& living = technique->_getParticlePool()->getVisualParticlesList();
    return {living.begin(), living.end()};
}

std::vector<VisualParticle*> EffectTest::particles(std::size_t techniqueIndex) const
{
    return particles(technique(techniqueIndex));
}

int EffectTest::logged(const std::string& text)
{
    // Counts over the whole log so far, which is why define() compares with an earlier count and
    // not with zero.
    const auto containsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(engine.log(), containsText));
}

} // namespace Sparkfield::Testing
