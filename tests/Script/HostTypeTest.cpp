/*
 * Adds script types from outside the library and checks that scripts can create, read, write and
 * run them. A type can describe its keywords in a property table, inherit them from a built-in
 * type, or bring a translator and a writer of its own. Each test registers its factories first, as
 * a script can name a type only from then on. The factories are locals passed by address, so the
 * effects are defined and used while they are in scope.
 */
#include "Script/ScriptFixture.h"
#include "support/Probes.h"

#include "Externs/SparkfieldGravityExtern.h"
#include "ParticleAffectors/SparkfieldScaleAffector.h"

namespace Sparkfield::Testing
{

namespace
{

using testing::HasSubstr;

/// Described by a table, with keywords that the library does not know.
class DragAffector : public ParticleAffector
{
public:
    static const PropertyTable& getPropertyTable()
    {
        // Built at the first call and shared by every DragAffector. The first row answers to two
        // keywords, and reportedAs gives the name used in errors whichever of them the script has:
        // a bad drag_strength line is reported as drag.
        static const PropertyTable table{
            Property::attribute(
                {"drag", "drag_strength"}, [](const DragAffector& self) { return self.mDrag.get(); },
                [](DragAffector& self, DynamicAttribute* drag) { self.mDrag.set(drag); }, 1.0f)
                .reportedAs("drag"),
            Property::value(
                {"cone"}, &DragAffector::mCone, [](DragAffector& self, Ogre::Radian cone) { self.mCone = cone; },
                Ogre::Radian(0)),
        };
        return table;
    }

    void _affect(ParticleTechnique*, Particle*, float) override {}
    Ogre::Radian getCone() const { return mCone; }

private:
    // The table repeats these initial values as its defaults, 1 and 0, so both places have to
    // change together.
    Attribute mDrag{1};
    Ogre::Radian mCone{0};
};

/// Has two IElement bases, and borrows the rows of its affector half.
struct DragExtern : Attachable, DragAffector
{
    static const PropertyTable& getPropertyTable()
    {
        // Puts the rows common to externs before the borrowed one. The row still works on a
        // DragAffector, which is the second base here, and writtenAs changes the keyword for this
        // type alone: the affector writes drag, the extern drag_strength.
        static const PropertyTable table{CommonProperties::attachable(),
                                         {DragAffector::getPropertyTable().row("drag").writtenAs("drag_strength")}};
        return table;
    }
};

/// Read and written by hand.
struct RingEmitter : ParticleEmitter
{
    int rings = 1;
};

struct RingEmitterTranslator : ScriptTranslator
{
    bool translateChildProperty(Ogre::ScriptCompiler* compiler, const Ogre::AbstractNodePtr& node) override
    {
        auto* property = static_cast<Ogre::PropertyAbstractNode*>(node.get());
        // any_cast needs the exact type that was stored, which is the base pointer. Only then can
        // it be cast down to RingEmitter, the type that this translator is registered with.
        auto* emitter = static_cast<RingEmitter*>(Ogre::any_cast<ParticleEmitter*>(node->parent->context));
        if (property->name != "rings")
            return false;
        if (passValidateProperty(compiler, property, "rings", ValidationType::Integer))
            getInt(property->values.front(), &emitter->rings);
        // True means that the keyword is known, even if its value was refused. Returning false
        // there would add an unknown-token error to the one already reported; false above leaves
        // the other keywords to the rest of the compiler.
        return true;
    }
};

struct RingEmitterWriter : ParticleEmitterWriter
{
    void write(ParticleScriptSerializer* serializer, const IElement* element) override
    {
        writeOpening(serializer, element);
        // The common lines come first and the type's own line after them, all between the opening
        // and the closing brace. The expected text has mass before rings for this reason.
        ParticleEmitterWriter::write(serializer, element);
        serializer->writeLine("rings", serializer->toString(static_cast<const RingEmitter*>(element)->rings), 12, -1);
        writeClosing(serializer);
    }
};

/// Takes the keywords and the copying from its base, and makes particles heavier instead of wider.
struct FatteningAffector : ScaleAffector
{
    void _affect(ParticleTechnique*, Particle* particle, float timeElapsed) override
    {
        particle->mass += _calculateScale(getDynScaleX(), particle) * timeElapsed;
    }
};

struct LiftExtern : GravityExtern
{
    // Overwrites the direction instead of adding to it, so the result does not depend on how many
    // frames it acted in.
    void _affect(ParticleTechnique*, Particle* particle, float) override { particle->direction = {0, getGravity(), 0}; }
};

using HostTypeTest = ScriptTest;

TEST_F(HostTypeTest, WithATable)
{
    // Both factories use the name Drag, since affectors and externs are looked up separately.
    TypeFactory<DragAffector, "Drag"> affectors;
    TypeFactory<DragExtern, "Drag"> externs;
    manager().addAffectorFactory(&affectors);
    manager().addExternFactory(&externs);

    // Keywords stand in the order in which they are written, so that the same text serves as input
    // and as expectation.
    const std::string body = "affector Drag { mass_affector 2\n drag dyn_random { min 1\n max 2\n }\n cone 90\n }\n"
                             "extern Drag { distance_threshold 5\n drag_strength 3\n }";
    const ParticleTechnique* read = define(inTechnique(body))->getTechnique(0);
    // The script gives the cone in degrees and the field holds radians, so 90 becomes half of pi.
    EXPECT_FLOAT_EQ(static_cast<DragAffector*>(read->getAffector(0))->getCone().valueRadians(), Ogre::Math::HALF_PI);
    EXPECT_THAT(collapsed(written()), HasSubstr(collapsed(body)));

    EXPECT_THAT(compile(inTechnique("affector Drag { drag_strength 1 2\n cone wide\n nonsense 1\n }")),
                testing::ElementsAre(ScriptError{2, 1, "SF Compiler: drag must have 1 argument(s)."},
                                     ScriptError{7, 2, "SF Compiler: wide is not a valid Real"},
                                     ScriptError{9, 3, "SF Compiler: token \"nonsense\" is not recognized"}));
}

TEST_F(HostTypeTest, DerivedFromABuiltInType)
{
    TypeFactory<FatteningAffector, "Fattening"> affectors;
    TypeFactory<LiftExtern, "Lift"> externs;
    manager().addAffectorFactory(&affectors);
    manager().addExternFactory(&externs);

    playTechnique(burst(3, "time_to_live 9") + "affector Fattening { x_scale 4\n }\n extern Lift { gravity 7\n }");
    update(0.5f, 2);
    // The cast reaches the movable half of the extern, which a scene node can attach.
    node->attachObject(static_cast<LiftExtern*>(technique()->getExtern(0)));
    update(0.5f);

    // Three frames of 0.5 add 4 * 1.5 = 6 to the initial mass of 1.
    EXPECT_FLOAT_EQ(particle(2).mass, 1 + 4 * 1.5f);
    EXPECT_THAT(particle(2).direction, Near(0, 7, 0));
}

TEST_F(HostTypeTest, WithATranslatorAndAWriterOfItsOwn)
{
    TypeFactory<RingEmitter, "Ring", RingEmitterTranslator, RingEmitterWriter> factory;
    manager().addEmitterFactory(&factory);

    EXPECT_THAT(compile(inTechnique("emitter Ring halo { rings -3\n rings many\n rings 2.5\n mass 2\n spokes 3\n }")),
                testing::ElementsAre(ScriptError{7, 2, "SF Compiler: many is not a valid int"},
                                     ScriptError{7, 3, "SF Compiler: 2.5 is not a valid int"},
                                     ScriptError{9, 5, "SF Compiler: token \"spokes\" is not recognized"}));
    // Compared without collapsing the spaces, so indentation and column widths count here as well.
    EXPECT_THAT(written(), HasSubstr(R"(
        emitter                                 Ring halo
        {
            mass                                2
            rings                               -3
        }
)"));
}

} // namespace

} // namespace Sparkfield::Testing
