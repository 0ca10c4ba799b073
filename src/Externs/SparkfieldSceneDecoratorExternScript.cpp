#include "Externs/SparkfieldSceneDecoratorExtern.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& SceneDecoratorExtern::getPropertyTable()
{
    using Self = SceneDecoratorExtern;
    static const PropertyTable table{
        Property::value({Keyword::MeshName, Keyword::SceneMeshName}, &Self::getMeshName, &Self::setMeshName, ""),
        Property::value({Keyword::Material, Keyword::SceneMaterialName}, &Self::getMaterialName, &Self::setMaterialName,
                        ""),
        Property::value({Keyword::SceneNodeScale}, &Self::getScale, &Self::setScale, Ogre::Vector3::UNIT_SCALE),
        Property::value({Keyword::SceneNodePosition}, &Self::getPosition, &Self::setPosition, Ogre::Vector3::ZERO),
    };
    return table;
}

} // namespace Sparkfield
