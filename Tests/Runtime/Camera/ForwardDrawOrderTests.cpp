// The order of the forward loop's draws: each sort key decides where all the keys before it are
// equal, opaque draws front to back after the state keys, transparent ones back to front before.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "Runtime/Camera/RenderLoops/ForwardRenderLoop.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// The inputs of one MakeForwardDrawKey call apart from the object index, which the tests pass
// separately to control ties. passIndex starts at 1 so that a case can step below it as well as
// above it.
struct Draw {
    RenderObjectData object;
    int passIndex = 1;
    bool firstPass = false;
};

// `change` makes a copy of the base draw differ in one key; whether it then goes first.
struct OrderCase {
    const char* what;
    // Held as std::function because some cases capture a lower-ID shader or material, while the
    // others capture nothing.
    std::function<void(Draw&)> change;
    // The expected answers for the changed draw against the base draw. They differ only where
    // distance decides, since opaque and transparent draws run through it in opposite directions.
    bool opaqueFirst;
    bool transparentFirst;
};

class ForwardDrawOrderTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexTest::StartShaderAssets();
        // Slots 0 and 1 are shaders, 2 and 3 materials. The order of creation is not relied on to
        // give ascending instance IDs, hence the swap within each pair below.
        for (int i = 0; i < 4; ++i) m_Objects[i] = Object::Produce(i < 2 ? kClassShader : kClassMaterial, 0, kMemShader, kCreateDefault);
        // Each pair in ascending instance ID.
        for (int i : {0, 2})
            if (m_Objects[i]->GetInstanceID() > m_Objects[i + 1]->GetInstanceID()) std::swap(m_Objects[i], m_Objects[i + 1]);
        // The base takes the higher ID of each pair, which leaves slots 0 and 2 free to act as the
        // lower shader and the lower material in the cases.
        m_Base.object.shader = static_cast<Shader*>(m_Objects[1]);
        m_Base.object.material = static_cast<Material*>(m_Objects[3]);
        m_Base.object.queue = 2000;
        m_Base.object.lightmapIndex = 3;
        m_Base.object.materialIndex = 1;
        // Distances are signed so that a greater value is nearer: against this -4, the cases use
        // -1 as nearer and -9 as farther.
        m_Base.object.sortDistance = -4.0f;
        m_Base.object.sortingKey = SortingKey(1, 2);
    }
    void TearDown() override {
        for (Object* object : m_Objects) Object::DestroySingleObject(object);
    }

    // Packs the layer into the low 16 bits and the order into the high 16. Going through uint16_t
    // keeps a negative layer out of the order's bits: (-1, 2) gives 0x0002FFFF, where plain sign
    // extension would give 0xFFFFFFFF. The base (1, 2) is 0x00020001, the smaller integer, yet
    // layer -1 must sort first, so the packed value cannot be compared as it stands.
    static int32_t SortingKey(int16_t layer, int16_t order) { return int32_t(uint32_t(uint16_t(order)) << 16 | uint16_t(layer)); }
    static ForwardDrawKey Key(const Draw& draw, int index) {
        return MakeForwardDrawKey(draw.object, index, draw.passIndex, draw.firstPass);
    }

    Object* m_Objects[4] = {};
    Draw m_Base;
};

TEST_F(ForwardDrawOrderTest, EachKeyDecidesWhereTheKeysBeforeItAreEqual) {
    Shader* lowShader = static_cast<Shader*>(m_Objects[0]);
    Material* lowMaterial = static_cast<Material*>(m_Objects[2]);
    // Single-key cases come first, then combinations that show rank. A nearer draw with a lower
    // shader ID still goes later among transparent draws, because distance outranks the shader
    // there. A nearer draw in queue 2001 goes later in both orders, because the queue outranks
    // distance. Lightmap index 255 sorts behind the base's 3.
    const OrderCase cases[] = {
        {"lower sorting layer", [](Draw& d) { d.object.sortingKey = SortingKey(-1, 2); }, true, true},
        {"lower sorting order", [](Draw& d) { d.object.sortingKey = SortingKey(1, -3); }, true, true},
        {"higher sorting order", [](Draw& d) { d.object.sortingKey = SortingKey(1, 3); }, false, false},
        {"lower queue", [](Draw& d) { d.object.queue = 1999; }, true, true},
        {"first pass", [](Draw& d) { d.firstPass = true; }, true, true},
        {"lower lightmap", [](Draw& d) { d.object.lightmapIndex = 2; }, true, true},
        {"no lightmap", [](Draw& d) { d.object.lightmapIndex = 255; }, false, false},
        {"higher static batch", [](Draw& d) { d.object.staticBatchIndex = 7; }, true, true},
        {"lower material slot", [](Draw& d) { d.object.materialIndex = 0; }, true, true},
        {"lower shader ID", [&](Draw& d) { d.object.shader = lowShader; }, true, true},
        {"lower material ID", [&](Draw& d) { d.object.material = lowMaterial; }, true, true},
        {"lower pass index", [](Draw& d) { d.passIndex = 0; }, true, true},
        {"nearer", [](Draw& d) { d.object.sortDistance = -1.0f; }, true, false},
        {"farther", [](Draw& d) { d.object.sortDistance = -9.0f; }, false, true},
        {"farther with a later shader", [](Draw& d) { d.object.sortDistance = -9.0f; d.passIndex = 2; }, false, true},
        {"nearer with an earlier shader", [&](Draw& d) { d.object.sortDistance = -1.0f; d.object.shader = lowShader; }, true, false},
        {"nearer in a later queue", [](Draw& d) { d.object.sortDistance = -1.0f; d.object.queue = 2001; }, false, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so changes never add up from one case to the next.
        Draw changed = m_Base;
        c.change(changed);
        // The changed draw gets the later object index. If its key were ignored, the tie would go
        // to the base, so a case that expects it first cannot pass through the tie-break.
        const ForwardDrawKey a = Key(changed, 1), b = Key(m_Base, 0);
        EXPECT_EQ(OpaqueDrawLess(a, b), c.opaqueFirst);
        // The swapped call must give the opposite answer: two different draws are never
        // equivalent, and never each before the other.
        EXPECT_EQ(OpaqueDrawLess(b, a), !c.opaqueFirst);
        EXPECT_EQ(TransparentDrawLess(a, b), c.transparentFirst);
        EXPECT_EQ(TransparentDrawLess(b, a), !c.transparentFirst);
    }
}

TEST_F(ForwardDrawOrderTest, TheMaterialSlotCountsOnlyOutsideStaticBatchesAndTiesGoToTheEarlierObject) {
    Draw batched = m_Base, other = m_Base;
    // With both draws in static batch 5, the lower material slot given to the second one must not
    // count. Outside a batch slot 0 would win over slot 1; here the earlier object index decides.
    batched.object.staticBatchIndex = other.object.staticBatchIndex = 5;
    other.object.materialIndex = 0;
    EXPECT_TRUE(OpaqueDrawLess(Key(batched, 0), Key(other, 1)));
    EXPECT_FALSE(OpaqueDrawLess(Key(other, 1), Key(batched, 0)));
    EXPECT_TRUE(TransparentDrawLess(Key(batched, 0), Key(other, 1)));
    // A key is not less than itself, which std::sort requires of its comparison.
    EXPECT_FALSE(OpaqueDrawLess(Key(m_Base, 3), Key(m_Base, 3)));
}

// A draw without a shader still has a place: it is not looked into, and the order stays strict.
TEST_F(ForwardDrawOrderTest, ADrawWithoutAShaderSortsWithoutBeingLookedInto) {
    Draw unshaded = m_Base;
    unshaded.object.shader = nullptr;
    const ForwardDrawKey a = Key(unshaded, 1), b = Key(m_Base, 0);
    // Which of the two goes first is left open; the check is only that exactly one of them does.
    EXPECT_NE(OpaqueDrawLess(a, b), OpaqueDrawLess(b, a));
    EXPECT_NE(TransparentDrawLess(a, b), TransparentDrawLess(b, a));
}

// Many draws, several to a group and with equal and signed-zero distances, listed in object order.
std::vector<ForwardDrawKey> ManyDrawKeys(std::mt19937& random) {
    // Gives 0 to count - 1.
    auto pick = [&](int count) { return int(random() % uint32_t(count)); };
    // -0.0f and 0.0f compare equal although their bits differ, so an ordering that works on the
    // bits of a float has to treat them as a tie. The repeated 1.5f makes exact ties more
    // frequent.
    const float distances[] = {-3.0f, -0.0f, 0.0f, 1.5f, 1.5f, 8.0f};
    std::vector<ForwardDrawKey> keys(600);
    for (size_t i = 0; i < keys.size(); ++i) {
        ForwardDrawKey& key = keys[i];
        // Neighbours mostly share their keys, as a scene's renderers do.
        if (i > 0 && pick(4) != 0) {
            key = keys[i - 1];
        } else {
            // The packed keys are written directly from a few small values, so many draws tie on
            // them and the later keys get to decide.
            key.layerKey = uint64_t(pick(3)) << 16;
            key.batchKey = uint64_t(pick(3)) << 63 | uint64_t(pick(2)) << 7;
            key.shadingKey = uint64_t(pick(3)) << 32 | uint64_t(pick(2));
        }
        // These three are set for copied keys too, so draws within a group still differ in pass,
        // distance and object.
        key.passIndex = pick(2);
        key.sortDistance = distances[pick(6)];
        key.objectIndex = int(i);
    }
    return keys;
}

// Sorts indices with the pairwise comparisons and expects OrderForwardDraws to return the same
// permutation. No two keys may tie completely: std::sort is not stable, so the expected order
// would then not be unique.
void ExpectOrderFollowsComparisons(const std::vector<ForwardDrawKey>& keys) {
    for (bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "opaque" : "transparent");
        std::vector<uint32_t> expected(keys.size());
        std::iota(expected.begin(), expected.end(), 0u);
        std::sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
            return opaque ? OpaqueDrawLess(keys[a], keys[b]) : TransparentDrawLess(keys[a], keys[b]);
        });
        std::vector<uint32_t> order;
        OrderForwardDraws(keys.data(), keys.size(), opaque, order);
        EXPECT_EQ(order, expected);
    }
}

// The loop's ordering of many draws is the order of the comparisons above.
TEST(ForwardDrawOrder, OrderingManyDrawsFollowsTheComparisons) {
    std::mt19937 random(7);
    const std::vector<ForwardDrawKey> keys = ManyDrawKeys(random);
    ExpectOrderFollowsComparisons(keys);
    // Starts with stale entries to show that ordering zero draws empties the output instead of
    // leaving it as it was.
    std::vector<uint32_t> none = {1, 2};
    OrderForwardDraws(keys.data(), 0, true, none);
    EXPECT_TRUE(none.empty());
}

// Draws listed out of object order, an object's later passes beside its first, order the same way.
TEST(ForwardDrawOrder, OrderingDrawsListedOutOfObjectOrderFollowsTheComparisons) {
    std::mt19937 random(11);
    std::vector<ForwardDrawKey> keys = ManyDrawKeys(random);
    // Draws 1, 4, 7 and so on join the object of the draw before them, one pass later. Draws 0, 3,
    // 6 are never changed, so no chain forms, and the differing pass index keeps the two keys of
    // an object distinct.
    for (size_t i = 1; i < keys.size(); i += 3) {
        keys[i].objectIndex = keys[i - 1].objectIndex;
        keys[i].passIndex = keys[i - 1].passIndex + 1;
    }
    // After the shuffle the position in the list says nothing about the object index, so ties
    // settled by position would give a wrong order.
    std::shuffle(keys.begin(), keys.end(), random);
    ExpectOrderFollowsComparisons(keys);
}

}}  // namespace ::ORVEX_FILE_ID
