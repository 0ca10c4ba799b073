/*
 * Ties the mesh, material, scale and position of the scene decorator to script keywords through
 * its getters and setters, in one table built on first use.
 */
#include "Externs/SparkfieldSceneDecoratorExtern.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SceneDecoratorExtern::getPropertyTable()
{
    using T = SceneDecoratorExtern;
    // Setting a material through its setter also marks it as set, and from then on createEntity
    // applies the name, even an empty one.
    static const PropertyTable table{
        Property::value({Keyword::MeshName, Keyword::SceneMeshName}, &T::getMeshName, &T::setMeshName, ""),
        Property::value({Keyword::Material, Keyword::SceneMaterialName}, &T::getMaterialName, &T::setMaterialName, ""),
        Property::value({Keyword::SceneNodeScale}, &T::getScale, &T::setScale, Ogre::Vector3::UNIT_SCALE),
        Property::value({Keyword::SceneNodePosition}, &T::getPosition, &T::setPosition, Ogre::Vector3::ZERO),
    };
    return table;
}

} // namespace Sparkfield
