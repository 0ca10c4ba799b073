/*
 * Owns a scene node, listens to it and moves it between parents of the same scene manager, and
 * places nodes by world position.
 */
#include "SparkfieldOwnedNode.h"

#include "SparkfieldMath.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <utility>

namespace Sparkfield
{

void OwnedNode::reset(Ogre::SceneNode* node)
{
    if (Ogre::SceneNode* old = std::exchange(mNode, node))
    {
        // The listener goes first, so that destroying the old node is not reported to this object,
        // which may already hold the new one.
        old->setListener(nullptr);
        old->getCreator()->destroySceneNode(old);
    }
    if (mNode)
        mNode->setListener(this);
}

bool OwnedNode::moveUnder(Ogre::SceneNode* parent)
{
    // A parent from another scene manager is refused and the node stays where it was. A null
    // parent just detaches it.
    if (!mNode || (parent && parent->getCreator() != mNode->getCreator()))
        return false;
    if (mNode->getParent() == parent)
        return true;

    if (Ogre::Node* old = mNode->getParent())
        old->removeChild(mNode);
    if (parent)
        parent->addChild(mNode);
    return true;
}

bool placeInWorld(Ogre::Node& node, const Ogre::Vector3& position)
{
    // A parent scaled to 0 has no inverse, so the local position needs a test of its own.
    Ogre::Node* parent = node.getParent();
    const Ogre::Vector3 local = parent ? parent->convertWorldToLocalPosition(position) : position;
    if (!isPlaceable(position) || !isPlaceable(local))
        return false;

    node.setPosition(local);
    return true;
}

} // namespace Sparkfield
