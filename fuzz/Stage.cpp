/*
 * Plays one template through a fixed run of frames and fails if a check does not hold. A stage
 * owns no more than the view of one scene; after each frame it checks that the particles' fields
 * are finite and that each queued renderable stays within its buffers. A fault is thrown as
 * std::logic_error, which the trial does not catch, so it ends the process and libFuzzer reports
 * the input. The trial has the script's meshes and materials made before it compiles the script.
 * At the end the scene must be empty again.
 */
#include "Stage.h"

#include "SparkfieldKeywords.h"
#include "SparkfieldSystem.h"
#include "SparkfieldSystemManager.h"
#include "SparkfieldVisualParticle.h"
#include "support/Resources.h"

#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRenderOperation.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreWorkQueue.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Sparkfield::Fuzzing
{

namespace
{

void require(bool condition, const std::string& fault)
{
    if (!condition)
        throw std::logic_error(fault);
}

/// Asks for what OGRE would draw, and checks that it lies within its buffers.
void inspect(Ogre::Renderable& renderable, const Ogre::Camera* camera)
{
    require(renderable.getMaterial() != nullptr, "A renderable has no material.");
    // The results of these two calls are not used; they are made to run the renderable's own code.
    renderable.getSquaredViewDepth(camera);
    Ogre::Matrix4 transform;
    renderable.getWorldTransforms(&transform);

    Ogre::RenderOperation operation;
    renderable.getRenderOperation(operation);
    const Ogre::VertexData& vertices = *operation.vertexData;
    // Each bound buffer must reach the end of the range: a start of 4 and a count of 8 need 12
    // vertices.
    for (const auto& [source, buffer] : vertices.vertexBufferBinding->getBindings())
        require(vertices.vertexStart + vertices.vertexCount <= buffer->getNumVertices(), "Too many vertices.");
    // Without indexes the pointer is not followed, and with a count of 0 neither is the one to the
    // index buffer.
    if (const Ogre::IndexData* indices = operation.indexData; operation.useIndexes && indices->indexCount > 0)
        require(indices->indexStart + indices->indexCount <= indices->indexBuffer->getNumIndexes(),
                "Too many indices.");
}

// FieldCheck chooses among these overloads by the field's type. They have to stand above it: for
// float and for OGRE's types, its template would not find one declared later.
bool isFinite(float value)
{
    return std::isfinite(value);
}

bool isFinite(const Ogre::Vector3& vector)
{
    return isFinite(vector.x) && isFinite(vector.y) && isFinite(vector.z);
}

bool isFinite(const Ogre::Quaternion& quaternion)
{
    return isFinite(quaternion.w) && isFinite(quaternion.x) && isFinite(quaternion.y) && isFinite(quaternion.z);
}

bool isFinite(const Ogre::ColourValue& colour)
{
    return isFinite(colour.r) && isFinite(colour.g) && isFinite(colour.b) && isFinite(colour.a);
}

/// Fails on a field that is NaN or infinite.
class FieldCheck
{
public:
    explicit FieldCheck(const Particle& particle) : mType(int(particle.particleType)) {}

    template <class Value>
    void operator()(const char* field, const Value& value) const
    {
        if (isFinite(value))
            return;
        std::ostringstream fault;
        fault << "The " << field << " of a particle of type " << mType << " is not finite: " << value;
        throw std::logic_error(fault.str());
    }

private:
    int mType;
};

// Has to be declared here, since the overload for Particle calls it. Without this line that call
// would choose the overload for Particle again, as it is a base of ParticleTechnique, and recurse
// without end.
void requireFinite(ParticleTechnique& technique);

// Covers what a visual particle adds. The overload for Particle checks the common fields and then
// calls this one.
void requireFinite(VisualParticle& particle)
{
    const FieldCheck check(particle);
    check("colour", particle.colour);
    check("original colour", particle.originalColour);
    check("width", particle.width);
    check("height", particle.height);
    check("depth", particle.depth);
    check("original width", particle.originalWidth);
    check("original height", particle.originalHeight);
    check("original depth", particle.originalDepth);
    check("radius", particle.radius);
    check("orientation", particle.orientation);
    check("original orientation", particle.originalOrientation);
    check("rotation axis", particle.rotationAxis);
    check("rotation speed", particle.rotationSpeed);
    check("z rotation", particle.zRotation);
    check("z rotation speed", particle.zRotationSpeed);
    check("texture animation time step", particle.textureAnimationTimeStep);
    check("texture animation time step count", particle.textureAnimationTimeStepCount);
}

/// Every field of a particle of any type, and those of the particles that an emitted technique or system holds.
void requireFinite(Particle& particle)
{
    // A system has no overload of its own, so the one being played comes here too, and its own
    // fields are checked like those of any particle.
    const FieldCheck check(particle);
    check("position", particle.position);
    check("latest position", particle.latestPosition);
    check("original position", particle.originalPosition);
    check("direction", particle.direction);
    check("original direction", particle.originalDirection);
    check("original velocity", particle.originalVelocity);
    check("original direction length", particle.originalDirectionLength);
    check("original scaled direction length", particle.originalScaledDirectionLength);
    check("mass", particle.mass);
    check("time to live", particle.timeToLive);
    check("total time to live", particle.totalTimeToLive);
    check("time fraction", particle.timeFraction);

    if (VisualParticle* visual = asVisual(&particle))
        requireFinite(*visual);
    else if (particle.particleType == Particle::ParticleType::Technique)
        requireFinite(static_cast<ParticleTechnique&>(particle));
    else if (particle.particleType == Particle::ParticleType::System)
    {
        auto& system = static_cast<ParticleSystem&>(particle);
        for (std::size_t i = 0; i < system.getNumTechniques(); ++i)
            requireFinite(*system.getTechnique(i));
    }
}

void requireFinite(ParticleTechnique& technique)
{
    // Looks at active particles only, and not at the technique's own fields. Emitted techniques
    // and systems among them lead back here through the overload for Particle.
    technique._getParticlePool()->forEachActive([](Particle& particle) { requireFinite(particle); });
}

// Has no destructor that cleans up: play destroys the scene, and with it the camera and the nodes.
class Stage
{
public:
    explicit Stage(Testing::Engine& engine) : mEngine(engine)
    {
        camera->setNearClipDistance(1);
        mCameraNode->attachObject(camera);
    }

    void frames(std::initializer_list<float> lengths)
    {
        for (const float seconds : lengths)
        {
            // The workers never start, so that every run of an input is the same.
            static_cast<Ogre::DefaultWorkQueueBase*>(mEngine.root().getWorkQueue())->_processNextRequest();
            // Only the frame itself is wrapped. A missing mesh may cut it short, but the checks
            // below still run, and their faults are not swallowed.
            despiteMissingMesh([&] { mEngine.frame(seconds); });
            if (system)
                requireFinite(*system);
            for (Ogre::Renderable* renderable : mEngine.queue(camera))
            {
                inspect(*renderable, camera);
                ++queued;
            }
        }
    }

    void placeCamera(float distance) { mCameraNode->setPosition(0, 0, distance); }

    void requireEmpty() const
    {
        // The two children of the root are the node for the system and the one for the camera,
        // both made by the stage.
        require(node->numChildren() == 0 && scene->getRootSceneNode()->numChildren() == 2, "A node was left behind.");
        for (const auto& [type, factory] : mEngine.root().getMovableObjectFactories())
            require(scene->getMovableObjects(type).empty(), "An object was left behind: " + type);
    }

private:
    // Stands first because members are initialised in the order of their declaration: the scene
    // needs the engine, and the camera and nodes need the scene.
    Testing::Engine& mEngine;

public:
    Ogre::SceneManager* const scene = mEngine.root().createSceneManager();
    Ogre::Camera* const camera = scene->createCamera("Camera");
    Ogre::SceneNode* const node = scene->getRootSceneNode()->createChildSceneNode();
    /// Whose particles have to stay finite.
    ParticleSystem* system = nullptr;
    // Summed over all frames, so a renderable that is queued in three frames counts three times.
    std::size_t queued = 0;

private:
    Ogre::SceneNode* const mCameraNode = scene->getRootSceneNode()->createChildSceneNode();
};

} // namespace

void makeResourcesFor(const std::string& script)
{
    // The last triangle has no area.
    const Ogre::Vector3 a(0, 0, 0), b(9, 0, 0), c(0, 9, 0), d(0, 0, 9);
    // Every three corners make a triangle. The first three triangles are faces of a tetrahedron,
    // whose fourth face, through a, c and d, stays open.
    const std::vector<Ogre::Vector3> corners{a, c, b, a, b, d, b, c, d, a, a, b};

    std::istringstream words(script);
    // The step that sets the previous word also runs on continue, so it is the word just before,
    // even if that was skipped.
    for (std::string previous, word; words >> word; previous = word)
    {
        if (word.starts_with("Missing"))
            continue;
        // A mesh is known by its ending, wherever it stands, but a material only by the keyword
        // before it. Each is made once, however often the script names it.
        if (word.ends_with(".mesh") && !Ogre::MeshManager::getSingleton().resourceExists(word, Ogre::RGN_DEFAULT))
            Testing::makeMesh(word, corners);
        if (previous == Keyword::Material && !Ogre::MaterialManager::getSingleton().resourceExists(word))
            Testing::makeMaterial(word);
    }
}

std::size_t play(Testing::Engine& engine, const Ogre::String& templateName)
{
    ParticleSystemManager& manager = ParticleSystemManager::getSingleton();
    Stage stage(engine);
    ParticleSystem* system = manager.createParticleSystem("Played", templateName, stage.scene);
    stage.node->attachObject(system);
    stage.system = system;

    stage.placeCamera(500);
    despiteMissingMesh([&] { system->start(); });
    // The last of these frames has no length, so a division by the time step would show up as a
    // field that is not finite.
    stage.frames({0.1f, 0.25f, 0});

    // The node moves and turns between frames, so particles emitted before meet a changed parent.
    stage.node->translate(30, -10, 5);
    stage.node->yaw(Ogre::Degree(40));
    stage.frames({0.016f, 0.5f});

    stage.placeCamera(5000);
    system->pause();
    stage.frames({0.1f});
    system->resume();
    stage.frames({1, 10});

    // Out of sight.
    stage.placeCamera(-20000);
    // An OGRE camera looks along its negative z axis, so from here the system lies behind it. Its
    // particles are still checked after each frame.
    stage.frames({0.1f, 100, 0.1f});

    system->stop();
    stage.placeCamera(0);
    // Node and camera now share the origin, so the distance between them is 0 when the system
    // starts again.
    stage.node->setPosition(0, 0, 0);
    despiteMissingMesh([&] { system->start(); });
    stage.frames({0.25f, 100, 0.1f});

    system->stopFade();
    stage.frames({0.25f});
    // The text is dropped. This runs the writer on a system that has been played, whereas the
    // trial writes templates.
    manager.writeScript(system);

    manager.destroyParticleSystem(system, stage.scene);
    // The next frame would otherwise check the particles of a destroyed system.
    stage.system = nullptr;
    // One more frame runs without the system, so that anything still registered for it gets its
    // turn before the scene is checked.
    stage.frames({0.1f});
    stage.requireEmpty();
    // Has to come after requireEmpty, which still reads the scene and its nodes.
    engine.root().destroySceneManager(stage.scene);
    return stage.queued;
}

} // namespace Sparkfield::Fuzzing
