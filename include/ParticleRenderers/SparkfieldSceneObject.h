#pragma once

#include "SparkfieldOwnedNode.h"

#include <OgreMovableObject.h>

#include <functional>

namespace Sparkfield
{

class ParticleRenderer;

/// A scene node and the OGRE object on it, both made by a renderer. They are destroyed with their holder, unless OGRE
/// or the host got there first. Then the renderer that made the object asks to be prepared again, which makes it anew.
///
/// The object shows while it is visible, not concealed, and still on its node. It starts out hidden.
class SPARKFIELD_EXPORT SceneObject final : private Ogre::MovableObject::Listener
{
public:
    SceneObject() = default;
    explicit SceneObject(ParticleRenderer* maker) : mMaker(maker) {}
    ~SceneObject() override { reset(); }

    /// The renderer that makes the object again once someone else has destroyed it; null for none.
    void setMaker(ParticleRenderer* maker) { mMaker = maker; }

    /// Destroys what is held, and takes the given node.
    void reset(Ogre::SceneNode* node = nullptr);
    /// Takes the object, and its one listener slot, and hangs it on the node.
    void attach(Ogre::MovableObject* object);
    /// Hands the object to the caller; null when it is gone.
    Ogre::MovableObject* releaseObject();
    /// Hangs the node under another parent. False when it could not, and when someone else has destroyed the object.
    bool moveUnder(Ogre::SceneNode* parent) { return mNode.moveUnder(parent) && !mObjectLost; }

    /// Each is null once it is gone.
    Ogre::SceneNode* getNode() const { return mNode.get(); }
    Ogre::MovableObject* getObject() const { return mObject; }
    bool isIntact() const { return mNode && mObject && mObject->isAttached(); }

    bool isVisible() const { return mVisible; }
    void setVisible(bool visible);
    /// Hides the object for a while without forgetting whether it is visible.
    void setConcealed(bool concealed);

    /// Called when someone else has destroyed the object.
    std::function<void()> onObjectLost;

private:
    void showOrHide();
    void objectDetached(Ogre::MovableObject*) override { showOrHide(); }
    void objectDestroyed(Ogre::MovableObject*) override;

    OwnedNode mNode;
    Ogre::MovableObject* mObject = nullptr;
    ParticleRenderer* mMaker = nullptr;
    bool mObjectLost = false;
    bool mVisible = false;
    bool mConcealed = false;
};

} // namespace Sparkfield
