/*
 * Creates the built-in GLSL programs on demand and binds them to material passes. A program is
 * looked up by name and shared by the passes that use it, so its source and defines are settled
 * once, while the parameters are set for each pass. The function given to createMaterial receives
 * the new pass and is a place from which attach can be called.
 */
#include "Shaders/SparkfieldShaders.h"

#include "SparkfieldSystemManager.h"

#include <OgreHighLevelGpuProgram.h>
#include <OgreHighLevelGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>

namespace Sparkfield::Shaders
{

namespace
{

struct Program
{
    const char* name;
    Ogre::GpuProgramType type;
    // Comes from an included text that has to be a string constant, as the initialisers are
    // constexpr.
    const char* source;
};

constexpr Program DEPTH_MAP_VERTEX{
    "Sparkfield_DepthMapVP",
    Ogre::GPT_VERTEX_PROGRAM,
#include "DepthMap.vert.inc"
};
constexpr Program DEPTH_MAP_FRAGMENT{
    "Sparkfield_DepthMapFP",
    Ogre::GPT_FRAGMENT_PROGRAM,
#include "DepthMap.frag.inc"
};
constexpr Program SOFT_VERTEX{
    "Sparkfield_SoftVP",
    Ogre::GPT_VERTEX_PROGRAM,
#include "Soft.vert.inc"
};
constexpr Program SOFT_FRAGMENT{
    "Sparkfield_SoftFP",
    Ogre::GPT_FRAGMENT_PROGRAM,
#include "Soft.frag.inc"
};

constexpr const char* LANGUAGE = "glsl";

Ogre::String preprocessorDefines()
{
    const bool fixedFunction =
        Ogre::Root::getSingleton().getRenderSystem()->getCapabilities()->hasCapability(Ogre::RSC_FIXED_FUNCTION);
    // The cast to int and the added .0 make the depth a float literal for GLSL, as 1000 would
    // become 1000.0. A fraction would be cut off.
    return "WHITE_DEPTH=" + std::to_string(int(ParticleSystemManager::WHITE_DEPTH)) + ".0" +
           (fixedFunction ? ",FIXED_FUNCTION=1" : "");
}

void use(const Program& wanted, Ogre::Pass& pass)
{
    auto& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    Ogre::HighLevelGpuProgramPtr program = programs.getByName(wanted.name, Ogre::RGN_DEFAULT);
    // Source and defines have to be set before load, which compiles with them. A program found by
    // name keeps those it was made with.
    if (!program)
    {
        program = programs.createProgram(wanted.name, Ogre::RGN_DEFAULT, LANGUAGE, wanted.type);
        program->setSource(wanted.source);
        program->setParameter("preprocessor_defines", preprocessorDefines());
    }
    program->load();
    pass.setGpuProgram(wanted.type, program);
}

} // namespace

bool areSupported()
{
    return Ogre::Root::getSingleton().getRenderSystem() &&
           Ogre::HighLevelGpuProgramManager::getSingleton().isLanguageSupported(LANGUAGE);
}

void attach(Programs programs, Ogre::Pass& pass, float depthScale)
{
    // The programs come first, because a pass has vertex parameters only once it has a vertex
    // program.
    use(programs == Programs::Soft ? SOFT_VERTEX : DEPTH_MAP_VERTEX, pass);
    use(programs == Programs::Soft ? SOFT_FRAGMENT : DEPTH_MAP_FRAGMENT, pass);

    Ogre::GpuProgramParameters& vertex = *pass.getVertexProgramParameters();
    vertex.setNamedAutoConstant("worldViewProj", Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
    vertex.setNamedAutoConstant("worldView", Ogre::GpuProgramParameters::ACT_WORLDVIEW_MATRIX);
    vertex.setNamedAutoConstant("depthRange", Ogre::GpuProgramParameters::ACT_SCENE_DEPTH_RANGE);
    vertex.setNamedConstant("depthScale", depthScale);
}

Ogre::MaterialPtr createMaterial(const Ogre::String& name, const Ogre::String& group,
                                 const std::function<void(Ogre::Pass&)>& setUp)
{
    auto& materials = Ogre::MaterialManager::getSingleton();
    // This call stays outside the try, so when the name is already taken, the catch below cannot
    // remove the material that holds it.
    Ogre::MaterialPtr material = materials.create(name, group);
    try
    {
        setUp(*material->getTechnique(0)->getPass(0));
        material->load();
    }
    catch (...)
    {
        materials.remove(material);
        throw;
    }
    return material;
}

} // namespace Sparkfield::Shaders
