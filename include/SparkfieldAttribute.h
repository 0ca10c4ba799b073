#pragma once

#include "SparkfieldDynamicAttribute.h"
#include "SparkfieldPurity.h"

#include <memory>

namespace Sparkfield
{

/// Owns the dynamic attribute of one property, and knows whether the property was set. A copy holds a clone.
class SPARKFIELD_EXPORT Attribute
{
public:
    /// Holds a fixed default, and is not set.
    explicit Attribute(float defaultValue = 0) { hold(new DynamicAttributeFixed(defaultValue)); }
    Attribute(const Attribute& other) { *this = other; }
    Attribute& operator=(const Attribute& other);

    /// May be null.
    DynamicAttribute* get() const { return mAttribute.get(); }

    /// Takes the attribute over and marks the property set. Null and the attribute already held are both fine.
    void set(DynamicAttribute* attribute)
    {
        hold(attribute);
        mSet = true;
    }

    bool isSet() const { return mSet; }
    void markSet(bool set) { mSet = set; }

    /// Whether `at` gives the same value for every x, without drawing a random number.
    bool isConstant() const { return mFixed || !mAttribute; }

    /// Of `at`. Unknown for an attribute of a host's own class.
    Purity getPurity() const { return mPurity; }

    /// The value at x; `whenNull` without an attribute.
    float at(float x, float whenNull = 0) const
    {
        return mFixed ? mFixed->DynamicAttributeFixed::getValue()
                      : DynamicAttributeHelper::calculate(mAttribute.get(), x, whenNull);
    }

private:
    void hold(DynamicAttribute* attribute);

    std::unique_ptr<DynamicAttribute> mAttribute;
    /// The same attribute when it is a plain fixed one, which then needs no virtual call.
    DynamicAttributeFixed* mFixed = nullptr;
    Purity mPurity = Purity::Pure;
    bool mSet = false;
};

} // namespace Sparkfield
