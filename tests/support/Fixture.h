#pragma once

#include "support/AllocationCounter.h"
#include "support/Engine.h"
#include "support/Matchers.h"
#include "support/Resources.h"

#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldTechnique.h"
#include "SparkfieldVisualParticle.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Sparkfield::Testing
{

/// The script of a system "Test" with this body. Line numbers stay those of the body.
std::string inSystem(const std::string& body);
/// The script of a system "Test" whose one technique has this body. Line numbers stay those of the body.
std::string inTechnique(const std::string& body);

/// The fixture that needs no display: an empty scene, and a camera at (0, 0, 1000) that looks at the origin.
class EffectTest : public testing::Test
{
protected:
    explicit EffectTest(Graphics graphics = Graphics::Off);

    static ParticleSystemManager& manager() { return ParticleSystemManager::getSingleton(); }

    std::vector<ScriptError> compile(const std::string& script) { return engine.compile(script); }

    /// Compiles a script and gives its last template. Script errors fail the test.
    ParticleSystem* define(const std::string& script);

    /// Makes a stopped system on a node of its own, from a template or else empty. It becomes `system`.
    ParticleSystem* create(const std::string& templateName = "");

    /// Defines, creates and starts the last system of a script.
    ParticleSystem* play(const std::string& script);
    ParticleSystem* playTechnique(const std::string& body) { return play(inTechnique(body)); }

    /// Runs frames of OGRE's loop, which drives every attached system through its controller.
    void step(float seconds, int frames = 1);
    /// Updates `system` alone, with no frame around it.
    void update(float seconds, int times = 1);

    /// What `camera` would draw now.
    std::vector<Ogre::Renderable*> queue() { return engine.queue(camera); }

    /// A technique of `system`. Throws if there is none.
    ParticleTechnique* technique(std::size_t index = 0) const;

    /// The living visual particles of a technique, in the order of its walk.
    static std::vector<VisualParticle*> particles(ParticleTechnique* technique);
    std::vector<VisualParticle*> particles(std::size_t techniqueIndex = 0) const;
    /// Settles that a literal 0 is an index, not a null pointer.
    std::vector<VisualParticle*> particles(int techniqueIndex) const { return particles(technique(techniqueIndex)); }

    /// A living visual particle of the first technique. Throws if there is none.
    VisualParticle& particle(std::size_t index = 0) const { return *particles().at(index); }

    /// How many lines of the log contain this text.
    int logged(const std::string& text);

    Engine engine;
    Ogre::SceneManager* scene;
    Ogre::Camera* camera;
    /// The one last created or played.
    ParticleSystem* system = nullptr;
    /// The node made for `system`.
    Ogre::SceneNode* node = nullptr;

private:
    int mSystemsMade = 0;
};

} // namespace Sparkfield::Testing
