/*
 * Gives a component an alias name and a tag for its kind, so that code holding only the base can
 * tell kinds apart without a cast.
 */
#pragma once

#include "SparkfieldExport.h"

#include <OgrePrerequisites.h>

#include <utility>

namespace Sparkfield
{

/// Whatever may stand in an `alias` section, for `use_alias` lines to copy.
class SPARKFIELD_EXPORT IAlias
{
public:
    enum class AliasType
    {
        Undefined,
        Technique,
        Renderer,
        Emitter,
        Affector,
        Observer,
        Extern,
        EventHandler,
        Behaviour
    };

    explicit IAlias(AliasType aliasType = AliasType::Undefined) : mAliasType(aliasType) {}
    // Virtual, so that deleting through an `IAlias` pointer also runs the derived destructor.
    virtual ~IAlias() = default;

    const Ogre::String& getAliasName() const { return mAliasName; }
    // Taken by value, so a temporary is moved in rather than copied.
    void setAliasName(Ogre::String aliasName) { mAliasName = std::move(aliasName); }

    AliasType getAliasType() const { return mAliasType; }
    void setAliasType(AliasType aliasType) { mAliasType = aliasType; }

private:
    Ogre::String mAliasName;
    AliasType mAliasType;
};

} // namespace Sparkfield
