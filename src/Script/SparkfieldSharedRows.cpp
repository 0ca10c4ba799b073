/*
 * Builds the property rows for the enabled state and the position, the word list for particle
 * types, and the conversion of camera dependencies that section tables share. The two row builders
 * pair a getter with a setter that fills a current and an original value at once. Reading a camera
 * dependency squares its threshold and writing takes the root, so the two have to change together.
 */
#include "Script/SparkfieldSharedRows.h"

#include "SparkfieldCommonProperties.h"
#include "SparkfieldSectionTranslators.h"

#include <cmath>

namespace Sparkfield::SharedRows
{

Property enabled(bool byDefault)
{
    const auto set = [](Particle& particle, bool enabled)
    {
        particle.setEnabled(enabled);
        particle._setOriginalEnabled(enabled);
    };
    // Reads the original state, so what gets written is the state at a start and not one that
    // changed while running.
    return Property::value({Keyword::Enabled}, &Particle::_getOriginalEnabled, set, byDefault);
}

Property position(const Ogre::Vector3& byDefault)
{
    const auto set = [](Particle& particle, const Ogre::Vector3& position)
    { particle.position = particle.originalPosition = position; };
    return Property::value({Keyword::Position}, &Particle::position, set, byDefault);
}

const Words<Particle::ParticleType>& particleTypes()
{
    using Type = Particle::ParticleType;
    static const Words<Type> words{{Keyword::VisualParticle, Type::Visual},
                                   {Keyword::TechniqueParticle, Type::Technique},
                                   {Keyword::EmitterParticle, Type::Emitter},
                                   {Keyword::AffectorParticle, Type::Affector},
                                   {Keyword::SystemParticle, Type::System}};
    return words;
}

CameraDependency readCameraDependency(Ogre::ScriptCompiler* compiler, const Property::Node& node)
{
    CameraDependency dependency;
    // The context points at a local variable, so it is reset before the function returns.
    node->context = &dependency;
    CameraDependencyTranslator().translate(compiler, node);
    node->context.reset();
    // A scripted 30 leaves here as 900, and writeCameraDependency turns 900 into 30 again.
    return {dependency.getThreshold() * dependency.getThreshold(), dependency.isIncrease()};
}

void writeCameraDependency(const PropertyWriter& out, std::string_view property, const CameraDependency* dependency)
{
    if (dependency)
        out.writeSection(property, CommonProperties::cameraDependency(),
                         CameraDependency(std::sqrt(dependency->getThreshold()), dependency->isIncrease()));
}

} // namespace Sparkfield::SharedRows
