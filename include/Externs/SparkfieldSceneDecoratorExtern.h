#pragma once

#include "SparkfieldExtern.h"
#include "SparkfieldOwnedNode.h"
#include "SparkfieldTypeFamily.h"

#include <OgreMovableObject.h>

namespace Sparkfield
{

/// Shows a mesh on a child of the system's node, from the system's start or preparation until it stops. Changed
/// settings count from the next start.
///
/// The decorator takes the one listener slot of its node and of its entity, so that anyone may destroy either first. An
/// entity that someone else destroys while the decoration shows is made again at the next update.
class SPARKFIELD_EXPORT SceneDecoratorExtern : public Extern, private Ogre::MovableObject::Listener
{
public:
    static const PropertyTable& getPropertyTable();

    ~SceneDecoratorExtern() override { hide(); }

    const Ogre::String& getMeshName() const { return mMeshName; }
    void setMeshName(const Ogre::String& meshName) { mMeshName = meshName; }

    /// Once set, it replaces the mesh's own materials. In a clone, and so in a system made from a template, it is set.
    const Ogre::String& getMaterialName() const { return mMaterialName; }
    void setMaterialName(const Ogre::String& materialName);

    /// Scale and position are relative to the system's node.
    const Ogre::Vector3& getScale() const { return mScale; }
    void setScale(const Ogre::Vector3& scale) { mScale = scale; }
    const Ogre::Vector3& getPosition() const { return mPosition; }
    void setPosition(const Ogre::Vector3& position) { mPosition = position; }

    /// Makes the entity ahead of its use, if there is a scene to make it in. OGRE throws for an unknown mesh.
    void createEntity();
    void destroyEntity();

    void _prepare(ParticleTechnique*) override { show(); }
    void _unprepare(ParticleTechnique*) override { hide(); }
    void _notifyStart() override { show(); }
    void _notifyStop() override { hide(); }
    void _notifySystemAttached() override;
    void _preProcessParticles(ParticleTechnique*, float) override;
    void _interface(ParticleTechnique*, Particle*, float) override {}
    void copyAttributesTo(Extern* externObject) override;

private:
    void show();
    void hide();
    void objectDestroyed(Ogre::MovableObject*) override;

    Ogre::String mMeshName;
    Ogre::String mMaterialName = "BaseWhite";
    bool mMaterialNameSet = false;
    Ogre::Vector3 mScale{1, 1, 1};
    Ogre::Vector3 mPosition{0, 0, 0};

    OwnedNode mNode;
    Ogre::Entity* mEntity = nullptr;
    /// Whether the system was started or prepared since the mesh was last hidden, so that it shows on any node it gets.
    bool mDue = false;
    /// Whether the entity was put on a node since it was last hidden. Its node may be gone since.
    bool mShown = false;
    /// Whether someone else destroyed the entity, which has not been made again yet.
    bool mEntityLost = false;
    unsigned int mNodesMade = 0;
};

using SceneDecoratorExternTranslator = TypeTranslator<SceneDecoratorExtern>;
using SceneDecoratorExternWriter = TypeWriter<SceneDecoratorExtern>;
using SceneDecoratorExternFactory = TypeFactory<SceneDecoratorExtern, "SceneDecorator">;

} // namespace Sparkfield
