#pragma once

#include "SparkfieldDynamicAttribute.h"

namespace Sparkfield
{

/// Makes, clones and destroys dynamic attributes.
class SPARKFIELD_EXPORT DynamicAttributeFactory
{
public:
    /// A new attribute with the defaults of its kind; null for an unknown kind.
    static DynamicAttribute* createDynamicAttribute(DynamicAttribute::DynamicAttributeType type);
    /// Null for null, and for an unknown kind.
    static DynamicAttribute* cloneDynamicAttribute(DynamicAttribute* source);
    static void destroyDynamicAttribute(DynamicAttribute* attribute) { delete attribute; }

    /// The value that a copy of the attribute has at 0; 0 for null.
    static float _getDefaultValue(const DynamicAttribute* attribute);

private:
    template <class T>
    static DynamicAttribute* _instantiateAttribute()
    {
        return new T();
    }
};

} // namespace Sparkfield
