#pragma once

namespace Sparkfield
{

/// What the work on one particle involves besides that particle and the worker's own state. Several pieces of work
/// together have the largest of their values.
enum class Purity
{
    /// Nothing.
    Pure,
    /// OGRE's random numbers, which come from one sequence for all.
    DrawsRandomNumbers,
    /// Perhaps other particles, or a host that may change anything at all.
    Unknown
};

} // namespace Sparkfield
