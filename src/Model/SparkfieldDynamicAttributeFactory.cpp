/*
 * Creates dynamic attributes by type and clones them by having the source copy its values into a
 * new object of the same type. The raw pointers handed out belong to the caller.
 */
#include "SparkfieldDynamicAttributeFactory.h"

#include <memory>

namespace Sparkfield
{

DynamicAttribute* DynamicAttributeFactory::createDynamicAttribute(DynamicAttribute::DynamicAttributeType type)
{
    using Type = DynamicAttribute::DynamicAttributeType;
    switch (type)
    {
    case Type::Fixed:
        return _instantiateAttribute<DynamicAttributeFixed>();
    case Type::Random:
        return _instantiateAttribute<DynamicAttributeRandom>();
    case Type::Curved:
        return _instantiateAttribute<DynamicAttributeCurved>();
    case Type::Oscillate:
        return _instantiateAttribute<DynamicAttributeOscillate>();
    }
    return nullptr;
}

DynamicAttribute* DynamicAttributeFactory::cloneDynamicAttribute(DynamicAttribute* source)
{
    // A null source, or a type the switch doesn't know, gives a null clone and so a null result.
    std::unique_ptr<DynamicAttribute> clone(source ? createDynamicAttribute(source->getType()) : nullptr);
    if (clone)
        source->copyAttributesTo(clone.get());
    return clone.release();
}

float DynamicAttributeFactory::_getDefaultValue(const DynamicAttribute* attribute)
{
    // Cloning only reads its source.
    const std::unique_ptr<DynamicAttribute> copy(cloneDynamicAttribute(const_cast<DynamicAttribute*>(attribute)));
    // Calculates at 0 on a throwaway copy, so that whatever the calculation changes is not changed
    // in the given attribute.
    return DynamicAttributeHelper::calculate(copy.get(), 0);
}

} // namespace Sparkfield
