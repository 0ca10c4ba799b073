/*
 * Owns one dynamic attribute and sorts it by its class as it comes in, so that later users need
 * not ask again. Everything passes through hold, which keeps the direct pointer to a fixed value
 * and the purity in step with the attribute. Assignment clones, so two holders do not share one.
 */
#include "SparkfieldAttribute.h"

#include "SparkfieldDynamicAttributeFactory.h"

#include <typeinfo>

namespace Sparkfield
{

namespace
{

// Compares exact classes, so a class derived from one of these counts as unknown: its override
// could do anything.
Purity purityOf(const DynamicAttribute& attribute)
{
    const std::type_info& type = typeid(attribute);
    if (type == typeid(DynamicAttributeFixed) || type == typeid(DynamicAttributeCurved) ||
        type == typeid(DynamicAttributeOscillate))
        return Purity::Pure;
    return type == typeid(DynamicAttributeRandom) ? Purity::DrawsRandomNumbers : Purity::Unknown;
}

} // namespace

Attribute& Attribute::operator=(const Attribute& other)
{
    if (this != &other)
    {
        hold(DynamicAttributeFactory::cloneDynamicAttribute(other.get()));
        mSet = other.mSet;
    }
    return *this;
}

void Attribute::hold(DynamicAttribute* attribute)
{
    // Resetting to the pointer already held would delete the attribute and keep a dangling
    // pointer.
    if (attribute != mAttribute.get())
        mAttribute.reset(attribute);

    const bool fixed = attribute && typeid(*attribute) == typeid(DynamicAttributeFixed);
    mFixed = fixed ? static_cast<DynamicAttributeFixed*>(attribute) : nullptr;
    mPurity = attribute ? purityOf(*attribute) : Purity::Pure;
}

} // namespace Sparkfield
