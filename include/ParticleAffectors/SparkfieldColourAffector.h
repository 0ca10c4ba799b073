#pragma once

#include "ParticleAffectors/SparkfieldAgeTable.h"
#include "SparkfieldAffector.h"
#include "SparkfieldTypeFamily.h"

#include <OgreColourValue.h>

namespace Sparkfield
{

/// Colours visual particles by their age. Colours are not clamped to 0 to 1, and before the first entry they are
/// extrapolated, but both the table's colours and those given to particles are held within the world's limit.
class SPARKFIELD_EXPORT ColourAffector : public ParticleAffector
{
public:
    enum class ColourOperation
    {
        /// The table's colour times the particle's colour at emission.
        Multiply,
        Set
    };

    using ColourMap = AgeTable<Ogre::ColourValue>;

    static constexpr ColourOperation DEFAULT_COLOUR_OPERATION = ColourOperation::Set;

    static const PropertyTable& getPropertyTable();

    /// The time is a share of the particle's life. An entry of the same time is replaced.
    void addColour(float time, const Ogre::ColourValue& colour);
    const ColourMap& getTimeAndColour() const { return mColours; }
    void clearColourMap() { mColours.clear(); }

    const ColourOperation& getColourOperation() const { return mColourOperation; }
    void setColourOperation(const ColourOperation& colourOperation) { mColourOperation = colourOperation; }

    /// The entry to interpolate from. There must be at least one.
    ColourMap::const_iterator _findNearestColourMapIterator(float time) const { return mColours.findNearest(time); }

    void _affect(ParticleTechnique* technique, Particle* particle, float timeElapsed) override;
    BlockPass _getBlockPass() const override;
    void copyAttributesTo(ParticleAffector* affector) override;

private:
    static void affectBlock(ParticleAffector& affector, ParticleTechnique* technique, ParticleBlock block,
                            float timeElapsed);

    ColourMap mColours;
    ColourOperation mColourOperation = DEFAULT_COLOUR_OPERATION;
};

using ColourAffectorTranslator = TypeTranslator<ColourAffector>;
using ColourAffectorWriter = TypeWriter<ColourAffector>;
using ColourAffectorFactory = TypeFactory<ColourAffector, "Colour">;

} // namespace Sparkfield
