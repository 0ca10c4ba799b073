#pragma once

#include "SparkfieldDynamicAttribute.h"
#include "SparkfieldSectionWriters.h"

namespace Sparkfield
{

/// Makes, clones, destroys and writes dynamic attributes.
class SPARKFIELD_EXPORT DynamicAttributeFactory : public ScriptWriter
{
public:
    /// A new attribute with the defaults of its kind; null for an unknown kind.
    static DynamicAttribute* createDynamicAttribute(DynamicAttribute::DynamicAttributeType type);
    /// Null for null, and for an unknown kind.
    static DynamicAttribute* cloneDynamicAttribute(DynamicAttribute* source);
    static void destroyDynamicAttribute(DynamicAttribute* attribute) { delete attribute; }

    /// The value that a copy of the attribute has at 0; 0 for null.
    static float _getDefaultValue(const DynamicAttribute* attribute);

    void write(ParticleScriptSerializer* serializer, const IElement* element) override
    {
        mWriter.write(serializer, element);
    }

private:
    template <class T>
    static DynamicAttribute* _instantiateAttribute()
    {
        return new T();
    }

    DynamicAttributeWriter mWriter;
};

} // namespace Sparkfield
