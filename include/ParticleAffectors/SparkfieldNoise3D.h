#pragma once

#include "SparkfieldExport.h"

#include <OgreVector.h>

#include <array>
#include <cstdint>

namespace Sparkfield
{

/// Octaves of Perlin's improved noise, each made non-negative. There is no seed: equal parameters give equal noise.
class SPARKFIELD_EXPORT Noise3D
{
public:
    struct Parameters
    {
        unsigned short octaves = 2;
        /// Of the first octave. Each further one has twice the frequency, and `persistence` times the amplitude.
        double frequency = 1;
        double amplitude = 1;
        double persistence = 1;
    };

    /// The published table, which decides the gradient at each point of the lattice.
    static const std::array<std::uint8_t, 256> PERMUTATION;

    Noise3D() = default;
    explicit Noise3D(const Parameters& parameters) : mParameters(parameters) {}
    virtual ~Noise3D() = default;

    void initialise(unsigned short octaves, double frequency, double amplitude, double persistence)
    {
        mParameters = {octaves, frequency, amplitude, persistence};
    }

    /// The sum of the octaves.
    double noise(double x, double y, double z) const;
    double noise(const Ogre::Vector3& position) const { return noise(position.x, position.y, position.z); }

    /// Saves the unit square at z = 0.5 as "noise2img.png" in the working directory, which needs one of OGRE's codec
    /// plug-ins. Values above 1 wrap round. Does nothing for a size of 0 or above 23,170.
    void noise2img(unsigned short size) const;

    /// One octave; 0 where a coordinate is not finite.
    static double _noise(double x, double y, double z);
    static double _fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static double _lerp(double t, double a, double b) { return a + t * (b - a); }
    /// The dot product of (x, y, z) with the gradient that the low four bits of `hash` choose.
    static double _grad(int hash, double x, double y, double z);

private:
    Parameters mParameters;
};

} // namespace Sparkfield
