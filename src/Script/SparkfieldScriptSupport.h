#pragma once

#include "SparkfieldBuiltinScriptTranslatorManager.h"
#include "SparkfieldScriptSerializer.h"

namespace Sparkfield
{

/// The manager's script side. While it exists, OGRE's compiler reads our sections.
class ScriptSupport
{
public:
    ScriptSupport();
    ScriptSupport(const ScriptSupport&) = delete;
    ScriptSupport& operator=(const ScriptSupport&) = delete;
    ~ScriptSupport();

    ParticleScriptSerializer& getSerializer() { return mSerializer; }

private:
    BuiltinScriptTranslatorManager mTranslators;
    ParticleScriptSerializer mSerializer;
};

} // namespace Sparkfield
