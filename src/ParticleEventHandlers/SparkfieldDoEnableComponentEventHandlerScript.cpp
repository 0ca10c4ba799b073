/*
 * Turns the handler's one script line, made of a component word, a component name and an on/off
 * flag, into a custom property with its own reader and writer.
 */
#include "ParticleEventHandlers/SparkfieldDoEnableComponentEventHandler.h"

#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

const PropertyTable& DoEnableComponentEventHandler::getPropertyTable()
{
    using T = DoEnableComponentEventHandler;
    // Static because the reader and writer below use it without capturing it, and both live on in
    // the table after this call has returned.
    static const Words<ComponentType> words{{Keyword::EmitterComponent, COMPONENT_EMITTER},
                                            {Keyword::AffectorComponent, COMPONENT_AFFECTOR},
                                            {Keyword::ObserverComponent, COMPONENT_OBSERVER},
                                            {Keyword::TechniqueComponent, COMPONENT_TECHNIQUE}};

    const auto read = [](T& handler, const PropertyReader& in)
    {
        // The values go into locals first, so a line with the wrong number of values or an
        // unreadable one returns false with the handler unchanged.
        Ogre::String word;
        Ogre::String name;
        bool enabled = false;
        if (!in.expectExactly(3) || !in.get(0, word) || !in.get(1, name) || !in.expectAt(2, enabled))
            return false;

        words.find(word, handler.mComponentType); // An unknown word keeps the type, and is no error.
        handler.mComponentName = name;
        handler.mComponentEnabled = enabled;
        return true;
    };
    const auto write = [](const T& handler, const PropertyWriter& out)
    { out.write(words.wordFor(handler.mComponentType), handler.mComponentName, handler.mComponentEnabled); };

    static const PropertyTable table{Property::custom({Keyword::EnableComponent}, read, write).withWords(words.all())};
    return table;
}

} // namespace Sparkfield
