#pragma once

#include "SparkfieldExport.h"

#include <OgreNode.h>

namespace Sparkfield
{

/// A scene node that the library made. It is destroyed with its holder, unless OGRE or the host got there first.
///
/// The holder takes the node's one listener slot.
class SPARKFIELD_EXPORT OwnedNode final : private Ogre::Node::Listener
{
public:
    OwnedNode() = default;
    explicit OwnedNode(Ogre::SceneNode* node) { reset(node); }
    OwnedNode(const OwnedNode&) = delete;
    OwnedNode& operator=(const OwnedNode&) = delete;
    ~OwnedNode() override { reset(); }

    /// Destroys the node held, if it still exists, and takes the given one.
    void reset(Ogre::SceneNode* node = nullptr);

    /// Hangs the node under another parent; null takes it out of the scene. False, and no move, when the node is gone
    /// or the parent is of another scene: there it would go by its own scene's list of lights, which may be stale.
    bool moveUnder(Ogre::SceneNode* parent);

    /// Null once the node is gone.
    Ogre::SceneNode* get() const { return mNode; }
    Ogre::SceneNode* operator->() const { return mNode; }
    explicit operator bool() const { return mNode != nullptr; }

private:
    void nodeDestroyed(const Ogre::Node*) override { mNode = nullptr; }

    Ogre::SceneNode* mNode = nullptr;
};

/// Moves a node to a place in the world. False, and no move, when OGRE could not take the result.
SPARKFIELD_EXPORT bool placeInWorld(Ogre::Node& node, const Ogre::Vector3& position);

} // namespace Sparkfield
