#include "ParticleRenderers/SparkfieldSceneObject.h"

#include "SparkfieldRenderer.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <utility>

namespace Sparkfield
{

void SceneObject::reset(Ogre::SceneNode* node)
{
    if (Ogre::MovableObject* object = releaseObject())
        object->_getManager()->destroyMovableObject(object);
    mNode.reset(node);
    mObjectLost = mVisible = mConcealed = false;
}

void SceneObject::attach(Ogre::MovableObject* object)
{
    mObject = object;
    mObject->setListener(this);
    mNode->attachObject(mObject);
    showOrHide();
}

Ogre::MovableObject* SceneObject::releaseObject()
{
    if (mObject)
        mObject->setListener(nullptr);
    return std::exchange(mObject, nullptr);
}

void SceneObject::setVisible(bool visible)
{
    mVisible = visible;
    showOrHide();
}

void SceneObject::setConcealed(bool concealed)
{
    mConcealed = concealed;
    showOrHide();
}

void SceneObject::showOrHide()
{
    if (!mObject)
        return;

    // Without the flags, a host's SceneNode::setVisible(true) would bring out every idle object below that node.
    const bool shown = mVisible && !mConcealed && mObject->isAttached();
    mObject->setVisibilityFlags(shown ? Ogre::MovableObject::getDefaultVisibilityFlags() : 0);
    mObject->setVisible(shown);
}

void SceneObject::objectDestroyed(Ogre::MovableObject*)
{
    mObject = nullptr;
    mObjectLost = true;
    // OGRE may be walking its list of this type's objects, where nothing may be made or destroyed. So the renderer
    // only takes a note here, and makes its objects again at its next update.
    if (mMaker)
        mMaker->_requestPreparation();
    if (onObjectLost)
        onObjectLost();
}

} // namespace Sparkfield
