#pragma once

#include "SparkfieldCameraDependency.h"
#include "SparkfieldParticle.h"
#include "SparkfieldPropertyTable.h"

// What the tables of several kinds of section have in common.
namespace Sparkfield::SharedRows
{

/// The last line decides both the current state and the one that a start returns to.
Property enabled(bool byDefault);
Property position(const Ogre::Vector3& byDefault);

const Words<Particle::ParticleType>& particleTypes();

/// Like Property::choice, except that an unknown word changes nothing and is no error, as effects have it.
template <class Get, class Set, class When>
Property quietChoice(Property::Keywords keywords, Get get, Set set, const Words<Detail::ValueOf<Get>>& words, When when)
{
    const auto read = [set, words](IElement& element, const PropertyReader& in)
    {
        Ogre::String word;
        if (!in.read(word))
            return false;
        if (Detail::ValueOf<Get> value{}; words.find(word, value))
            Detail::call(set, element, value);
        return true;
    };
    const auto write = [get, words, when](const IElement& element, const PropertyWriter& out)
    {
        const auto value = Detail::call(get, element);
        if (Detail::isWritten(when, element, value))
            out.write(words.wordFor(value));
    };
    return Property::custom(keywords, read, write).withWords(words.all());
}

/// Scripts give a distance, while the dependency that is read or written here holds its square.
CameraDependency readCameraDependency(Ogre::ScriptCompiler* compiler, const Property::Node& node);
/// Writes nothing for null.
void writeCameraDependency(const PropertyWriter& out, std::string_view property, const CameraDependency* dependency);

} // namespace Sparkfield::SharedRows
