#pragma once

namespace Sparkfield
{
class ParticleSystem;
}

namespace Sparkfield::Fuzzing
{

/// Cuts down whatever a template asks for in memory and in steps of time. A large request is slow, but it is no fault.
void limit(ParticleSystem& system);

} // namespace Sparkfield::Fuzzing
