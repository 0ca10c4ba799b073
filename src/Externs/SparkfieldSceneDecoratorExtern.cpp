#include "Externs/SparkfieldSceneDecoratorExtern.h"

#include "Model/SparkfieldUniqueName.h"
#include "SparkfieldMath.h"
#include "SparkfieldSystem.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <string>
#include <utility>

namespace Sparkfield
{

void SceneDecoratorExtern::setMaterialName(const Ogre::String& materialName)
{
    mMaterialName = materialName;
    mMaterialNameSet = true;
}

void SceneDecoratorExtern::createEntity()
{
    const ParticleSystem* system = _getParentSystem();
    Ogre::SceneManager* scene = system ? system->getSceneManager() : nullptr;
    if (mEntity || !scene)
        return;

    const Ogre::String& anyGroup = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
    const Ogre::String name =
        freeObjectName(*scene, Ogre::EntityFactory::FACTORY_TYPE_NAME, uniqueName(mMeshName, this));
    mEntity = scene->createEntity(name, mMeshName, anyGroup);
    mEntity->setListener(this);
    if (mMaterialNameSet)
        mEntity->setMaterialName(mMaterialName, anyGroup);
}

void SceneDecoratorExtern::destroyEntity()
{
    if (Ogre::Entity* entity = std::exchange(mEntity, nullptr))
    {
        entity->setListener(nullptr);
        entity->_getManager()->destroyEntity(entity);
    }
}

void SceneDecoratorExtern::show()
{
    // A system that hangs nowhere shows the mesh once it is put on a node.
    mDue = true;
    const ParticleSystem* system = _getParentSystem();
    Ogre::SceneNode* parent = system ? system->getParentSceneNode() : nullptr;
    if (mMeshName.empty() || !parent)
        return;
    mEntityLost = false; // Tried once for each loss, so that a mesh that can no longer be loaded throws only once.

    // A node that is gone may have gone with its scene. Either way the entity remembers the lights of the old scene, so
    // it goes too.
    if (mShown && !mNode.moveUnder(parent))
    {
        destroyEntity();
        mNode.reset();
    }
    createEntity();
    if (!mNode)
        mNode.reset(makeChildNode(*parent, uniqueName("Sparkfield", this) + std::to_string(mNodesMade++)));
    if (mEntity && !mEntity->isAttached())
        mNode->attachObject(mEntity);
    mShown = true;

    if (isPlaceable(mScale))
        mNode->setScale(mScale);
    if (isPlaceable(mPosition))
        mNode->setPosition(mPosition);
}

void SceneDecoratorExtern::_notifySystemAttached()
{
    const ParticleSystem* system = _getParentSystem();
    if (mShown ? !mNode.moveUnder(system ? system->getParentSceneNode() : nullptr) : mDue)
        show();
}

void SceneDecoratorExtern::hide()
{
    destroyEntity();
    mNode.reset();
    mDue = false;
    mShown = false;
    mEntityLost = false;
}

void SceneDecoratorExtern::objectDestroyed(Ogre::MovableObject*)
{
    // OGRE may be walking its list of entities, so the next update makes the entity again.
    mEntity = nullptr;
    mEntityLost = true;
}

void SceneDecoratorExtern::_preProcessParticles(ParticleTechnique*, float)
{
    if (mEntityLost && mShown)
        show();
}

void SceneDecoratorExtern::copyAttributesTo(Extern* externObject)
{
    Extern::copyAttributesTo(externObject);
    auto* target = static_cast<SceneDecoratorExtern*>(externObject);
    target->setMaterialName(mMaterialName);
    target->mMeshName = mMeshName;
    target->mScale = mScale;
    target->mPosition = mPosition;
}

} // namespace Sparkfield
