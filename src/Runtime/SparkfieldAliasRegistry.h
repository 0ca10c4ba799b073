#pragma once

#include "SparkfieldIAlias.h"

#include <map>
#include <vector>

namespace Sparkfield
{

/// Owns the components that scripts define once and reuse by name.
class AliasRegistry
{
public:
    void add(IAlias* alias);
    IAlias* get(const Ogre::String& name) const;
    void destroy(IAlias* alias);
    /// Always ends empty; raises afterwards if an alias was of no known type.
    void destroyAll();

    std::map<Ogre::String, IAlias*>& byName() { return mByName; }

private:
    void forget(IAlias* alias);

    std::map<Ogre::String, IAlias*> mByName;
    /// A translator may still be filling an alias that a nested one has replaced.
    std::vector<IAlias*> mReplaced;
};

} // namespace Sparkfield
