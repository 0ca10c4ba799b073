/*
 * Checks what the billboard, box and sphere renderers hand to OGRE's render queue, without drawing
 * a picture. playWith starts a technique with the renderer under test and add puts in particles by
 * hand; queue then gives the renderables on offer, and drawn turns their vertex counts back into
 * particles. The tests follow the batch through changes of visibility, quota, node, material and
 * queue group, and one counts the heap allocations of a running system.
 */
#include "Batches.h"
#include "support/Fixture.h"
#include "support/Probes.h"
#include "support/RoundTrip.h"

#include "ParticleRenderers/SparkfieldBeamRenderer.h"
#include "ParticleRenderers/SparkfieldBillboardRenderer.h"
#include "ParticleRenderers/SparkfieldBoxRenderer.h"
#include "ParticleRenderers/SparkfieldEntityRenderer.h"
#include "ParticleRenderers/SparkfieldLightRenderer.h"
#include "ParticleRenderers/SparkfieldRibbonTrailRenderer.h"
#include "ParticleRenderers/SparkfieldSphereRenderer.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

#include <type_traits>

namespace Sparkfield::Testing
{

namespace
{

/// A copy would free the same objects, buffers and records twice.
template <class... Types>
constexpr bool noneCanBeCopied = ((!std::is_copy_constructible_v<Types> && !std::is_copy_assignable_v<Types>)&&...);
// Construction and assignment by copy must both be impossible for each type, or the build itself
// fails.
static_assert(noneCanBeCopied<BillboardRenderer, BoxRenderer, SphereRenderer, LightRenderer, EntityRenderer,
                              RibbonTrailRenderer, BeamRenderer, BoxSet, SphereSet, ParticleBillboardSet>);

const RoundTripRows boxRows{"renderer Box", {{"render_queue_group 200\n sorting true"}}};
const RoundTripRows sphereRows{"renderer Sphere", {{"sorting true"}}};

struct Kind
{
    std::string type;
    std::size_t verticesPerParticle;
};

// PrintToStringParamName builds the test names from this output, so it has to be a plain word.
void PrintTo(const Kind& kind, std::ostream* stream)
{
    *stream << kind.type;
}

/// What the billboard, box and sphere renderers have in common.
class SetRendererTest : public EffectTest, public testing::WithParamInterface<Kind>
{
protected:
    void playWith(const std::string& techniqueLines, std::size_t particleCount)
    {
        playTechnique(techniqueLines + "\n renderer " + GetParam().type + "\n{\n}");
        step(0.01f, 2);
        add(particleCount);
    }

    void add(std::size_t particleCount)
    {
        for (std::size_t i = 0; i < particleCount; ++i)
            addParticle(technique(), {0, 0, 0});
        step(0.01f);
    }

    // Adds up the vertices of all queued batches: 48 from the box renderer make 48 / 16 = 3
    // particles. An empty queue gives 0.
    std::size_t drawn()
    {
        std::size_t vertices = 0;
        for (Ogre::Renderable* batch : queue())
            vertices += operationOf(*batch).vertexData->vertexCount;
        return vertices / GetParam().verticesPerParticle;
    }

    // The queued renderable is the set itself, which is a movable object too. Something has to be
    // queued, since at throws on an empty list.
    Ogre::MovableObject& set() { return dynamic_cast<Ogre::MovableObject&>(*queue().at(0)); }
};

} // namespace

// A billboard has its four corners, a box 16 vertices that its six faces partly share, and a
// sphere 17 rows of 17, which is 289.
INSTANTIATE_TEST_SUITE_P(, SetRendererTest, testing::Values(Kind{"Billboard", 4}, Kind{"Box", 16}, Kind{"Sphere", 289}),
                         testing::PrintToStringParamName());

TEST_P(SetRendererTest, QueuesOnlyWhileVisibleAndWithParticles)
{
    playWith("", 0);
    EXPECT_TRUE(queue().empty());
    add(3);
    EXPECT_EQ(drawn(), 3u);
    technique()->getRenderer()->setVisible(false);
    EXPECT_TRUE(queue().empty());

    system->stop();
    EXPECT_TRUE(queue().empty());
    // Nothing here calls setVisible(true): starting the system again shows the renderer that was
    // hidden above. The three old particles are gone, so the two new ones are all that is drawn.
    system->start();
    step(0.01f);
    add(2);
    EXPECT_EQ(drawn(), 2u);
}

TEST_P(SetRendererTest, DrawsTheWholeOfAQuotaThatChangesWhileRunning)
{
    playWith("visual_particle_quota 0", 0);
    EXPECT_TRUE(queue().empty());

    for (const std::size_t quota : {2, 5})
    {
        technique()->setVisualParticleQuota(quota);
        step(0.01f);
        add(quota - particles().size());
        EXPECT_EQ(drawn(), quota);
    }

    // The pool does not shrink, so a renderer that comes later still has five to draw.
    technique()->setVisualParticleQuota(1);
    technique()->setRenderer(GetParam().type);
    step(0.01f);
    EXPECT_EQ(drawn(), 5u);
}

TEST_P(SetRendererTest, FollowsItsSystemFromNodeToNode)
{
    playWith("", 2);
    const Ogre::MovableObject& batch = set();
    EXPECT_EQ(batch.getParentNode(), node);
    // The system is the one object attached to the node. The set has the node as its parent
    // without being counted there, so it has to be told when that node goes.
    EXPECT_EQ(node->numAttachedObjects(), 1u);

    scene->destroySceneNode(node);
    EXPECT_EQ(batch.getParentNode(), nullptr);
    step(0.01f);

    node = scene->getRootSceneNode()->createChildSceneNode();
    node->attachObject(system);
    step(0.01f, 2);
    EXPECT_EQ(batch.getParentNode(), node);
    EXPECT_EQ(drawn(), 2u);

    // Told of a node that is not the system's, the set takes it, but goes back before it is queued.
    technique()->getRenderer()->_notifyAttached(scene->getRootSceneNode()->createChildSceneNode());
    EXPECT_NE(batch.getParentNode(), node);
    EXPECT_EQ(drawn(), 2u);
    EXPECT_EQ(batch.getParentNode(), node);
}

TEST_P(SetRendererTest, OutlivesItsTechniqueAndScene)
{
    playWith("", 1);
    EXPECT_EQ(drawn(), 1u);
    ParticleRenderer* removed = technique()->getRenderer();
    technique()->removeRenderer(removed);
    technique()->setRenderer(GetParam().type);
    step(0.01f);
    EXPECT_EQ(drawn(), 1u);

    ParticleTechnique* systemless = manager().createTechnique();
    removed->_prepare(nullptr);
    EXPECT_FALSE(removed->isRendererInitialised());
    removed->_prepare(systemless);
    EXPECT_TRUE(removed->isRendererInitialised());
    manager().destroyTechnique(systemless);

    // clearScene destroys the node that was just handed over, so the renderer must not go back to
    // it when it is destroyed in turn.
    removed->_notifyAttached(node);
    scene->clearScene();
    manager().destroyRenderer(removed);
}

TEST_P(SetRendererTest, LimitsTheQueueGroupForOgreOnly)
{
    playWith("", 1);
    EXPECT_EQ(set().getRenderQueueGroup(), 50);
    // The renderer reports the group it was given, while the set stops at 105, the highest that
    // OGRE takes.
    technique()->setRenderQueueGroup(200);
    EXPECT_EQ(technique()->getRenderer()->getRenderQueueGroup(), 200);
    EXPECT_EQ(set().getRenderQueueGroup(), 105);

    // Preparation hands the group to the set once more.
    manager().destroyParticleSystem(system, scene);
    playTechnique("renderer " + GetParam().type + "\n{\n render_queue_group 106\n}");
    step(0.01f, 2);
    add(1);
    EXPECT_EQ(technique()->getRenderer()->getRenderQueueGroup(), 106);
    EXPECT_EQ(set().getRenderQueueGroup(), 105);
}

TEST_P(SetRendererTest, DrawsNothingWhileToldOfAQuotaOfNone)
{
    playWith("", 3);
    ParticleRenderer* renderer = technique()->getRenderer();
    // Only the renderer hears of this quota. The technique keeps its three particles, of which a
    // quota of 2 draws two.
    renderer->_notifyParticleQuota(0);
    EXPECT_TRUE(queue().empty());
    renderer->_notifyParticleQuota(2);
    EXPECT_EQ(drawn(), 2u);
}

TEST_P(SetRendererTest, UsesTheMaterialThatTheTechniqueMeans)
{
    Ogre::ResourceGroupManager::getSingleton().createResourceGroup("Elsewhere", false);
    // The script names Late before that material exists, and it is then made in another resource
    // group, so the name cannot be settled while the script is read.
    define(inTechnique("renderer " + GetParam().type + "\n{\n}\n material Late"));
    const Ogre::MaterialPtr late = Ogre::MaterialManager::getSingleton().create("Late", "Elsewhere");
    create("Test")->start();
    step(0.01f, 2);
    add(1);
    EXPECT_EQ(queue().at(0)->getMaterial(), late);

    technique()->setMaterialName("Unknown");
    EXPECT_EQ(queue().at(0)->getMaterial()->getName(), "Unknown");
    technique()->setMaterialName("");
    EXPECT_EQ(queue().at(0)->getMaterial()->getName(), "BaseWhite");
}

TEST_P(SetRendererTest, AWholeSteadyFrameAllocatesNoMoreThanOgreDoesToQueueTheBatch)
{
    // With a life of one second, particles die as fast as they come after 20 steps of 0.05. The 31
    // steps before the counting starts go well past that point.
    playWith(section("emitter Point", "emission_rate 400\n time_to_live 1") +
                 section("affector Scale", "xyz_scale 1\n exclude_emitter Other"),
             0);
    technique()->getRenderer()->setSorted(true);
    update(0.05f);
    Ogre::Renderable* batch = queue().at(0);
    update(0.05f, 30);

    // Without a render system the queue cannot take anything.
    struct Refusal : Ogre::RenderQueue::RenderableListener
    {
        bool renderableQueued(Ogre::Renderable*, Ogre::uint8, Ogre::ushort, Ogre::Technique**,
                              Ogre::RenderQueue*) override
        {
            ++offers;
            return false;
        }
        int offers = 0;
    } refusal;
    Ogre::RenderQueue renderQueue;
    renderQueue.setRenderableListener(&refusal);

    const AllocationCounter heap;
    renderQueue.addRenderable(batch);
    const std::size_t ogres = heap.count();
    for (int frame = 0; frame < 30; ++frame)
    {
        update(0.05f);
        system->_notifyCurrentCamera(camera);
        system->_updateRenderQueue(&renderQueue);
    }
    // One direct call measures what OGRE allocates to take a batch. With the 30 frames that makes
    // 31 offers, so equality leaves no allocation for updating, sorting or filling.
    EXPECT_EQ(heap.count(), 31 * ogres);
    EXPECT_EQ(refusal.offers, 31);
}

using BoxRendererTest = EffectTest;

TEST_F(BoxRendererTest, SpinsTheTextureAtTheFirstSpeedOfTheFirstParticle)
{
    const Ogre::TextureUnitState* unit = makeMaterial("Spun")->getTechnique(0)->getPass(0)->createTextureUnitState();
    playTechnique("material Spun\n renderer Box\n{\n}");
    step(0.01f, 2);
    addParticle(technique(), {0, 0, 0}).zRotationSpeed = 0.5f;
    addParticle(technique(), {0, 0, 0}).zRotationSpeed = 7;
    step(0.01f);
    queue();
    EXPECT_TRUE(unit->getEffects().empty());

    // The speed is read at the next queueing after this call: 0.5 from the first particle, not 7
    // from the second. Setting the particle to 2 later leaves the running effect as it is.
    technique()->getRenderer()->_notifyParticleZRotated();
    queue();
    particle().zRotationSpeed = 2;
    queue();
    ASSERT_EQ(unit->getEffects().size(), 1u);
    EXPECT_EQ(unit->getEffects().begin()->second.arg1, 0.5f);
}

} // namespace Sparkfield::Testing
