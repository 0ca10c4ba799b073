// A host built from the installed package alone. Its script uses an affector that the host itself defines.

#include <Sparkfield.h>

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreScriptCompiler.h>

#include <iostream>
#include <stdexcept>

namespace
{

/// Holds particles at or below a height.
class CeilingAffector final : public Sparkfield::ParticleAffector
{
public:
    // Ties the script word `ceiling` to the getter and setter. The table is built on the first
    // call and shared by all instances.
    static const Sparkfield::PropertyTable& getPropertyTable()
    {
        static const Sparkfield::PropertyTable table{
            Sparkfield::Property::value({"ceiling"}, &CeilingAffector::getHeight, &CeilingAffector::setHeight, 0.0f),
        };
        return table;
    }

    float getHeight() const { return mHeight; }
    void setHeight(float height) { mHeight = height; }

    // With a ceiling of 42, a particle at 45 is put at 42 and loses its vertical motion, while x
    // and z of its direction stay. One below 42 is left alone.
    void _affect(Sparkfield::ParticleTechnique*, Sparkfield::Particle* particle, float) override
    {
        if (particle->position.y < mHeight)
            return;
        // Assigned, not approached in steps, so `main` can compare the height with `==`.
        particle->position.y = mHeight;
        particle->direction.y = 0;
    }

    // The base class copies its own attributes first. Without the line after it, a copy would keep
    // the default height of 0. The cast is unchecked, so the target must be a `CeilingAffector`.
    void copyAttributesTo(ParticleAffector* affector) override
    {
        ParticleAffector::copyAttributesTo(affector);
        static_cast<CeilingAffector*>(affector)->mHeight = mHeight;
    }

private:
    float mHeight = 0;
};

void require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(std::string("expected: ") + what);
}

// Taken by value because the stream needs writable bytes and does not copy them; `script` lives
// until parsing is done.
void compile(std::string script)
{
    Ogre::DataStreamPtr stream = std::make_shared<Ogre::MemoryDataStream>("Host.sf", script.data(), script.size());
    Ogre::ScriptCompilerManager::getSingleton().parseScript(stream, Ogre::RGN_DEFAULT);
}

} // namespace

int main()
try
{
    Ogre::LogManager logs;
    logs.createLog("host", true, false, true);
    // No render system is loaded that could supply hardware buffers, so this manager stands in for
    // it.
    const Ogre::DefaultHardwareBufferManager buffers;
    Ogre::Root root("", "", "");
    // OGRE does this itself only along with its first render window, and this host opens none.
    Ogre::MaterialManager::getSingleton().initialise();
    root.loadPlugin("Plugin_Sparkfield_x64.so");

    auto& effects = Sparkfield::ParticleSystemManager::getSingleton();
    // Registered ahead of the script below, which names `Ceiling`.
    effects.addAffectorFactory(new Sparkfield::TypeFactory<CeilingAffector, "Ceiling">);
    compile(R"(
        system Capped
        {
            technique
            {
                emitter Point
                {
                    angle 0
                }
                affector Ceiling
                {
                    ceiling 42
                }
            }
        })");

    Ogre::SceneManager* scene = root.createSceneManager();
    Sparkfield::ParticleSystem* system = effects.createParticleSystem("Effect", "Capped", scene);
    scene->getRootSceneNode()->attachObject(system);
    system->start();
    // Plays 20 * 0.1 = 2 seconds without a render loop.
    for (int frame = 0; frame < 20; ++frame)
        system->_update(0.1f);

    const auto& particles = system->getTechnique(0)->_getParticlePool()->getVisualParticlesList();
    // Checked first, as `front()` on an empty list is undefined.
    require(!particles.empty(), "particles are emitted");
    require(particles.front()->position.y == 42, "the oldest rests at the ceiling");
    require(effects.writeScript(system).find("ceiling") != std::string::npos, "the new property is written back");

    // The system and the templates go before the factory that their affectors came from.
    effects.destroyParticleSystem(system, scene);
    effects.destroyAllParticleSystemTemplates();
    effects.destroyAffectorFactory("Ceiling");
    std::cout << "The installed package works.\n";
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
