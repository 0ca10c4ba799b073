#pragma once

#include "SparkfieldExport.h"

namespace Sparkfield
{

/// What a renderer hangs on a particle. The renderer owns it.
class SPARKFIELD_EXPORT IVisualData
{
public:
    virtual ~IVisualData() = default;

    /// Called with false when the particle expires.
    virtual void setVisible(bool visible) = 0;
};

} // namespace Sparkfield
