#pragma once

#include <cstddef>

// What a type's header needs in order to name its translator, writer and factory without including any script code.
// Whoever creates one of the three includes SparkfieldTypeFactory.h.
namespace Sparkfield
{

class PropertyTable;

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal
{
    constexpr Literal(const char (&literal)[Size])
    {
        for (std::size_t i = 0; i < Size; ++i)
            text[i] = literal[i];
    }

    char text[Size]{};
};

template <class T>
class TypeTranslator;

template <class T>
class TypeWriter;

template <class T, Literal TypeName, class Translator = TypeTranslator<T>, class Writer = TypeWriter<T>>
class TypeFactory;

template <class T, Literal TypeName, Literal FactoryName>
class DummyAffectorFactory;

} // namespace Sparkfield
