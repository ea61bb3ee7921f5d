/*
 * Checks how a layer chooses the order of the pieces it lays end to end over a distance. Entries
 * are added with a placement rule, then Sort loads and sorts them, and BuildSequence fills the
 * layer's sequence from the sorted groups. A change to an entry's placement settings has to be
 * followed by Sort before the next sequence or pick. Random picks use the engine's shared
 * generator, which the weight test seeds to foresee each draw.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformSequenceLayer.h"
#include "Managed/OrvexEngine/Random.h"
#include "Tests/Managed/MeshKit/PieceFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformPlacement;
using MeshKit::MeshDeformSequenceLayer;
using MeshKit::MeshDeformSequenceSource;
using EntryRef = ScriptRef<MeshDeformSequenceSource>;

class SequenceLayerTest : public PieceFixture {
protected:
    // The base sets up the scene and object first, since the layer is added to them. Axis 2 is z,
    // the direction in which a piece's length is measured.
    void SetUp() override {
        PieceFixture::SetUp();
        layer = AddBehaviour<MeshDeformSequenceLayer>(m_Scene, *object);
        layer->axis = 2;
    }
    // Each entry gets a source object of its own with a three-vertex mesh. The returned reference
    // is the one held by the layer, so a test can still change its interval, weight or position
    // before calling Sort.
    EntryRef Add(MeshDeformPlacement placement, float length = 1, int32_t submeshes = 1) {
        const EntryRef entry = Entry(PieceObject("piece", PieceMesh(3, length, submeshes)), placement);
        layer->sources->Add(entry);
        return entry;
    }
    // Loading comes before sorting, because it is the loaded entries that are put into the groups
    // the picks are made from. Disabled entries and those whose source object is gone drop out
    // here.
    void Sort() {
        layer->LoadSources();
        layer->SortSources();
    }
    // Gives the bare pointers, so that a whole sequence can be compared by identity in one check;
    // the layer's source list keeps the entries alive.
    std::vector<MeshDeformSequenceSource*> Sequence() const {
        std::vector<MeshDeformSequenceSource*> pieces;
        for (int32_t i = 0; i < layer->sequence->get_Count(); ++i) pieces.push_back(layer->sequence->get_Item(i).Get());
        return pieces;
    }
    ScriptRef<MeshDeformSequenceLayer> layer;
};

TEST_F(SequenceLayerTest, TheLargestDividingIntervalWinsAndRandomFillsTheRest) {
    const EntryRef two = Add(MeshDeformPlacement::EveryNth), three = Add(MeshDeformPlacement::EveryNth), random = Add(MeshDeformPlacement::Random);
    two->interval = 2;
    three->interval = 3;
    Sort();
    // Both 2 and 3 divide 0 and 6, and there the larger interval wins. Neither divides 1 or 5,
    // which are left to the random entry.
    const std::pair<int32_t, MeshDeformSequenceSource*> expected[] = {{0, three.Get()}, {1, nullptr}, {2, two.Get()}, {3, three.Get()},
                                                                      {4, two.Get()},   {5, nullptr}, {6, three.Get()}};
    for (const auto& [index, entry] : expected) EXPECT_EQ(layer->GetEveryNthSource(index).Get(), entry) << index;
    // Pieces are 1 long. After six the distance is 6, still short of 6.5, so a seventh is laid and
    // the sequence ends at 7.
    layer->BuildSequence(6.5f);
    EXPECT_EQ(Sequence(), (std::vector<MeshDeformSequenceSource*>{three.Get(), random.Get(), two.Get(), three.Get(), two.Get(), random.Get(),
                                                                   three.Get()}));
}

TEST_F(SequenceLayerTest, ANegativeIntervalIsNeverChosenAtAnyIndex) {
    const EntryRef minusOne = Add(MeshDeformPlacement::EveryNth), two = Add(MeshDeformPlacement::EveryNth);
    // -1 divides every index, so a plain remainder test would choose it everywhere. For the
    // smallest int32 that remainder is not even defined in C++, which is why the limit is among
    // the cases.
    minusOne->interval = -1;
    two->interval = 2;
    Sort();
    const std::pair<int32_t, MeshDeformSequenceSource*> expected[] = {
        {0, two.Get()}, {1, nullptr}, {-2, two.Get()}, {std::numeric_limits<int32_t>::min(), two.Get()}, {std::numeric_limits<int32_t>::max(), nullptr}};
    for (const auto& [index, entry] : expected) EXPECT_EQ(layer->GetEveryNthSource(index).Get(), entry) << index;
}

TEST_F(SequenceLayerTest, AnEntryAtAPositionComesOnceWhenTheDistancePassesIt) {
    Add(MeshDeformPlacement::Random, 0.4f);
    const EntryRef atHalf = Add(MeshDeformPlacement::AtPosition);
    atHalf->position = 0.5f;
    Sort();
    layer->BuildSequence(3);
    const std::vector<MeshDeformSequenceSource*> pieces = Sequence();
    ASSERT_GE(pieces.size(), 3u);
    // Pieces of 0.4 bring the distance to 0.4 and then 0.8. The position 0.5 is first passed at
    // 0.8, so the entry comes third, at index 2.
    EXPECT_EQ(pieces[2], atHalf.Get());
    EXPECT_EQ(std::count(pieces.begin(), pieces.end(), atHalf.Get()), 1);
    EXPECT_EQ(atHalf->useCount, 1);
}

TEST_F(SequenceLayerTest, RandomEntriesArePickedByTheirWeights) {
    const EntryRef light = Add(MeshDeformPlacement::Random), heavy = Add(MeshDeformPlacement::Random);
    heavy->weight = 3;
    Sort();
    // The weights 1 and 3 are summed in order, so the light entry covers targets from 0 to 1 and
    // the heavy one the rest up to 4.
    EXPECT_FLOAT_EQ(heavy->cumulativeWeight, 4);
    int32_t lights = 0;
    for (int32_t seed = 0; seed < 200; ++seed) {
        OrvexEngine::Random::set_seed(seed);
        const float target = OrvexEngine::Random::get_value() * 4;
        // Seeding again with the same value makes the pick use the very number that target was
        // worked out from.
        OrvexEngine::Random::set_seed(seed);
        const EntryRef picked = layer->GetRandomSource();
        EXPECT_EQ(picked.Get(), target < 1 ? light.Get() : heavy.Get()) << target;
        lights += picked.Get() == light.Get();
    }
    // A quarter of 200 seeds is 50; the wide bounds only make sure that both entries really occur.
    EXPECT_GT(lights, 20);
    EXPECT_LT(lights, 100);
    // A single entry is returned without a draw.
    heavy->enabled = false;
    Sort();
    OrvexEngine::Random::set_seed(7);
    layer->GetRandomSource();
    // Had the pick drawn a number, this would be the second value after the seed and would differ
    // from the first one read below.
    const float next = OrvexEngine::Random::get_value();
    OrvexEngine::Random::set_seed(7);
    EXPECT_EQ(OrvexEngine::Random::get_value(), next);
}

TEST_F(SequenceLayerTest, ZeroLengthPiecesWarnAtTheTwentyFirstAndTheEndStillComes) {
    Add(MeshDeformPlacement::Random, 0);
    const EntryRef end = Add(MeshDeformPlacement::End);
    Sort();
    layer->BuildSequence(5);
    // Pieces of no length never advance the distance, so the loop is cut after 21 of them. The end
    // piece follows at index 21, which makes 22.
    ASSERT_EQ(layer->sequence->get_Count(), 22);
    EXPECT_EQ(layer->sequence->get_Item(21).Get(), end.Get());
}

TEST_F(SequenceLayerTest, PiecesTooShortToAdvanceAHugeDistanceEndTheLoopAsZeroLengthOnes) {
    // A piece of no vertices, so that the vertex limit does not end the loop first.
    const ScriptRef<OrvexEngine::Mesh> empty = New<OrvexEngine::Mesh>();
    // Centre 0.25 and size 0.5 make the piece reach from 0 to 0.5 in z, so it has a length
    // although it has no vertices.
    empty->set_bounds(OrvexEngine::Bounds(Vector3(0, 0, 0.25f), Vector3(0, 0, 0.5f)));
    layer->sources->Add(Entry(PieceObject("piece", empty), MeshDeformPlacement::Random));
    const EntryRef end = Add(MeshDeformPlacement::End);
    Sort();
    // Some 2^24 pieces on, a piece no longer moves the running distance.
    layer->BuildSequence(1e30f);
    const int32_t n = layer->sequence->get_Count();
    // A float has 24 significant bits: once the sum reaches 2^23, adding 0.5 rounds back to the
    // same value. That takes 2^24 pieces of 0.5, well inside these bounds, and the distance of
    // 1e30 is never reached.
    EXPECT_GT(n, 1 << 22);
    EXPECT_LT(n, 1 << 26);
    EXPECT_EQ(layer->sequence->get_Item(n - 1).Get(), end.Get());
}

// Past the builder's vertex limit the builder refuses the layer: a longer sequence would only be
// sized, or overflow the sizes.
TEST_F(SequenceLayerTest, ALongSequenceStopsOnePiecePastTheVertexLimitAndTheEndStillComes) {
    const EntryRef start = Add(MeshDeformPlacement::Start);
    Add(MeshDeformPlacement::Random);
    const EntryRef end = Add(MeshDeformPlacement::End);
    Sort();
    // With pieces 1 long this distance would take about ten million of them, so it is the vertex
    // count that ends the loop.
    layer->BuildSequence(1e7f);
    // The start and 21,844 pieces of 3 vertices make 65,535; the piece after them passes it.
    ASSERT_EQ(layer->sequence->get_Count(), 1 + 21844 + 1 + 1);
    EXPECT_EQ(layer->sequence->get_Item(0).Get(), start.Get());
    EXPECT_EQ(layer->sequence->get_Item(21846).Get(), end.Get());
}

TEST_F(SequenceLayerTest, StartAndEndAloneStandWhateverTheLengthAndDisabledEntriesNever) {
    const EntryRef start = Add(MeshDeformPlacement::Start), end = Add(MeshDeformPlacement::End);
    const EntryRef disabled = Add(MeshDeformPlacement::Start);
    disabled->enabled = false;
    Sort();
    // The fixed pieces do not depend on the distance, not even on one that is negative or no
    // number, for which comparisons are false.
    for (const float length : {0.0f, -1.0f, 100.0f, std::nanf("")}) {
        layer->BuildSequence(length);
        EXPECT_EQ(Sequence(), (std::vector<MeshDeformSequenceSource*>{start.Get(), end.Get()})) << length;
    }
    disabled->enabled = true;
    start->enabled = false;
    // The entry is enabled again, but its source object is gone, so it still has to be left out.
    // With the first start disabled, only the end remains.
    OrvexEngine::Object::DestroyImmediate(disabled->sourceObject);
    Sort();
    layer->BuildSequence(1);
    EXPECT_EQ(Sequence(), (std::vector<MeshDeformSequenceSource*>{end.Get()}));
}

TEST_F(SequenceLayerTest, SubmeshesCountThroughTheSourcesInOrder) {
    // Nothing has been added or loaded yet, and the count must be 0 rather than a failure.
    EXPECT_EQ(layer->GetSubmeshCount(), 0);
    const EntryRef first = Add(MeshDeformPlacement::Random, 1, 2), second = Add(MeshDeformPlacement::Random, 1, 1);
    Sort();
    ASSERT_EQ(layer->GetSubmeshCount(), 3);
    // Submesh numbers run on through the entries: 0 and 1 are the first entry's, 2 is the second's
    // own number 0, and 3 is past the end and gives null. Comparing pointers shows that the
    // entries' own arrays are handed out.
    EXPECT_EQ(layer->GetTriangles(0).Get(), first->submeshes->get_Item(0)->triangles.Get());
    EXPECT_EQ(layer->GetTriangles(1).Get(), first->submeshes->get_Item(1)->triangles.Get());
    EXPECT_EQ(layer->GetTriangles(2).Get(), second->submeshes->get_Item(0)->triangles.Get());
    EXPECT_EQ(layer->GetTriangles(3).Get(), nullptr);
    // Loaded sources are not enough to build: this test gives the layer nothing but its axis and
    // entries.
    EXPECT_FALSE(layer->CanBuild());
}

}}  // namespace ::ORVEX_FILE_ID
