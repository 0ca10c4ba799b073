#pragma once

#include <utility>

namespace Sparkfield
{

/// Gives a variable another value for as long as it lives, also when an exception ends that.
template <class Value>
class ScopedValue
{
public:
    ScopedValue(Value& variable, Value value) : mVariable(variable), mBefore(std::exchange(variable, value)) {}
    ~ScopedValue() { mVariable = mBefore; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& mVariable;
    Value mBefore;
};

/// Raises a flag for as long as it lives.
class ScopedFlag : ScopedValue<bool>
{
public:
    explicit ScopedFlag(bool& flag) : ScopedValue(flag, true) {}
};

} // namespace Sparkfield
