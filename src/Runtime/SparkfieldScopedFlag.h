#pragma once

#include <utility>

namespace Sparkfield
{

/// Raises a flag for as long as it lives, also when an exception ends that.
class ScopedFlag
{
public:
    explicit ScopedFlag(bool& flag) : mFlag(flag), mBefore(std::exchange(flag, true)) {}
    ~ScopedFlag() { mFlag = mBefore; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& mFlag;
    bool mBefore;
};

} // namespace Sparkfield
