/*
 * Builds the script property for an observer member of type Threshold, so that observers share one
 * way to read and write a comparison and its value.
 */
#pragma once

#include "ParticleObservers/SparkfieldThreshold.h"
#include "SparkfieldPropertyTable.h"

namespace Sparkfield
{

/// The line "<keyword> <comparison> <value>", written when the threshold is set.
template <class Observer, class Value>
Property thresholdProperty(std::string_view keyword, Threshold<Value> Observer::*member)
{
    // A local captured by value, because the reader and writer are kept in the property after this
    // call has returned.
    const Words<ComparisionOperator> words{{Keyword::GreaterThan, ComparisionOperator::GreaterThan},
                                           {Keyword::LessThan, ComparisionOperator::LessThan},
                                           {Keyword::Equals, ComparisionOperator::Equals}};

    const auto read = [member, words](Observer& observer, const PropertyReader& in)
    {
        // Both parts are read into locals first, so a faulty line leaves the comparison and the
        // value as they were.
        Ogre::String word;
        Value value{};
        if (!in.expectExactly(2) || !in.get(0, word) || !in.expectAt(1, value))
            return false;

        Threshold<Value>& threshold = observer.*member;
        words.find(word, threshold.compare); // An unknown word keeps the comparison, and is no error.
        threshold.set(value);
        return true;
    };
    const auto write = [member, words](const Observer& observer, const PropertyWriter& out)
    {
        // A threshold that was never set writes nothing, so no line with a meaningless value
        // appears.
        if (const Threshold<Value>& threshold = observer.*member; threshold.isSet)
            out.write(words.wordFor(threshold.compare), threshold.value);
    };
    return Property::custom({keyword}, read, write).withWords(words.all());
}

} // namespace Sparkfield
