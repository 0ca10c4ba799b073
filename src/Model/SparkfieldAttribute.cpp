#include "SparkfieldAttribute.h"

#include "SparkfieldDynamicAttributeFactory.h"

#include <typeinfo>

namespace Sparkfield
{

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
    if (attribute != mAttribute.get())
        mAttribute.reset(attribute);

    const bool fixed = attribute && typeid(*attribute) == typeid(DynamicAttributeFixed);
    mFixed = fixed ? static_cast<DynamicAttributeFixed*>(attribute) : nullptr;
}

} // namespace Sparkfield
