/*
 * Checks the TerrainData asset on its own: the exact bytes it is written to, how it reads damaged
 * ones, whom it notifies, and what its consistency check removes. Write and Read pass an asset
 * through the binary transfer, and FillDetails gives it a small known content, so tests can work
 * out the offset of a field and overwrite it. Read does the transfer alone, without FinishLoad, so
 * the refusals logged there come from the transfer itself. The last two tests do call FinishLoad,
 * with a log callback that destroys the asset while it loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Assets come from Object::Produce and so have to go through DestroySingleObject; the default
// deleter of unique_ptr would call plain delete.
struct TerrainDataDeleter {
    void operator()(TerrainData* data) const { Object::DestroySingleObject(data); }
};
using TerrainPtr = std::unique_ptr<TerrainData, TerrainDataDeleter>;

TerrainPtr MakeTerrainData() {
    return TerrainPtr(static_cast<TerrainData*>(Object::Produce(kClassTerrainData, 0, kMemBaseObject, kCreateDefault)));
}

dynamic_array<uint8_t> Write(TerrainData& data) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.GetCursor().Init(writer);
    data.VirtualRedirectTransfer(transfer);
    transfer.GetCursor().FinishWriting();
    return bytes;
}

// Reads from a copy into a newly made asset, so a test can use the same bytes again and values
// found in the result come from the bytes or the defaults.
TerrainPtr Read(const dynamic_array<uint8_t>& bytes) {
    TerrainPtr data = MakeTerrainData();
    dynamic_array<uint8_t> copy(bytes);
    MemoryCacheReader reader(copy);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, copy.size());
    data->VirtualRedirectTransfer(transfer);
    return data;
}

// Copies the four bytes out, so the offset need not be aligned. The word is taken in the host's
// byte order.
int32_t WordAt(const dynamic_array<uint8_t>& bytes, size_t offset) {
    int32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

// One patch with three layers of one sample cell each, three detail prototypes and no trees.
void FillDetails(TerrainData& data) {
    // A name of one letter takes 4 bytes of length, 1 of text and 3 of padding: the 8 that the
    // offsets in the tests start from.
    data.SetName("t");
    DetailDatabase& details = data.GetDetailDatabase();
    details.GetDetailPrototypes().resize(3);
    details.GetDetailPrototypes()[1].renderMode = 0;
    details.SetPatchGrid(1, 1);
    DetailPatch& patch = details.GetPatches()[0];
    patch.bounds = AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6));
    // The two lists need the same length, and an index has to stay below the three prototypes; a
    // read refuses the details otherwise.
    patch.layerIndices = {0, 2, 1};
    patch.numberOfObjects = {7, 8, 9};
}

}}  // namespace ::ORVEX_FILE_ID

TEST(TerrainData, ByteListsArePaddedAndEmptyTreeListsKeepTheirCounts) {
    using namespace ORVEX_FILE_ID;
    TerrainPtr data = MakeTerrainData();
    FillDetails(*data);
    const dynamic_array<uint8_t> bytes = Write(*data);
    // Name 8; splats 16; details: patch list 4 + bounds 24 + two 3-byte lists of 4 + 3 + 1, three
    // prototypes of 84, then 52 bytes of settings and lists; empty heightmap 44.
    EXPECT_EQ(bytes.size(), 8u + 16u + (4u + 24u + 8u + 8u + 4u + 3u * 84u + 52u) + 44u);
    // Offset 59: the patch's list has its count at 52 and its three bytes at 56 to 58.
    EXPECT_EQ(bytes[8 + 16 + 4 + 24 + 4 + 3], 0);  // the padding after layerIndices
    // Comes to 364. The three words read from here are the last 12 of the 52 bytes of settings and
    // lists, and the heightmap starts right after them at 376.
    const size_t treeCounts = 8 + 16 + (4 + 24 + 16) + (4 + 3 * 84) + 4 + 4 + 4 + 16 + 12;
    EXPECT_EQ(WordAt(bytes, treeCounts), 0);
    EXPECT_EQ(WordAt(bytes, treeCounts + 4), 0);
    EXPECT_EQ(WordAt(bytes, treeCounts + 8), 0);  // m_PreloadTextureAtlasData
}

TEST(TerrainData, AWrittenAssetReadsBackByteForByte) {
    using namespace ORVEX_FILE_ID;
    TerrainPtr data = MakeTerrainData();
    FillDetails(*data);
    std::vector<int16_t> heights(17 * 17);
    // Gives each sample a value of its own, so a shifted or swapped sample would show. The
    // largest, 288 * 37 = 10656, fits an int16_t.
    for (size_t i = 0; i < heights.size(); ++i) heights[i] = int16_t(i * 37);
    data->GetHeightmap().SetHeights(0, heights, Vector3f(2, 30, 4));
    data->GetSplatDatabase().GetSplatPrototypes().resize(2);
    data->GetSplatDatabase().GetSplatPrototypes()[1].tileOffset = Vector2f(3, 4);
    data->GetTreeCatalog().GetPrototypes().resize(1);
    TreeInstance tree;
    tree.position = Vector3f(0.5f, 0, 0.25f);
    tree.color = ColorRGBA32(1, 2, 3, 4);
    data->GetTreeCatalog().GetInstances().push_back(tree);
    const dynamic_array<uint8_t> bytes = Write(*data);
    TerrainPtr copy = Read(bytes);
    const dynamic_array<uint8_t> again = Write(*copy);
    ASSERT_EQ(again.size(), bytes.size());
    // Equal bytes alone would not show a field that is neither written nor read, so the checks
    // below look at values too: some that were set above and some defaults, such as the bend
    // factor of 1 and the tile size of 15.
    EXPECT_EQ(std::memcmp(again.data(), bytes.data(), bytes.size()), 0);
    EXPECT_EQ(copy->GetHeightmap().GetHeights(), heights);
    EXPECT_EQ(copy->GetHeightmap().GetScale().y, 30.0f);
    EXPECT_EQ(copy->GetDetailDatabase().GetPatches()[0].layerIndices, (std::vector<uint8_t>{0, 2, 1}));
    EXPECT_EQ(copy->GetDetailDatabase().GetDetailPrototypes()[1].renderMode, 0);
    EXPECT_EQ(copy->GetTreeCatalog().GetInstances()[0].color, ColorRGBA32(1, 2, 3, 4));
    EXPECT_EQ(copy->GetTreeCatalog().GetPrototypes()[0].bendFactor, 1.0f);
    EXPECT_EQ(copy->GetSplatDatabase().GetSplatPrototypes()[1].tileSize.x, 15.0f);
    // The heights' padding: 289 samples take 578 bytes and two of padding.
    EXPECT_EQ(bytes.size() % 4, 0u);
}

TEST(TerrainData, CountsThatDoNotFitAreRefusedWithALog) {
    using namespace ORVEX_FILE_ID;
    TerrainPtr data = MakeTerrainData();
    FillDetails(*data);
    data->GetHeightmap().SetHeights(0, std::vector<int16_t>(17 * 17, 100), Vector3f(1, 1, 1));
    const dynamic_array<uint8_t> bytes = Write(*data);
    // Counted from the end, because the heightmap closes the asset: the width, a second word, the
    // level count at width + 8, and 12 more bytes.
    const size_t width = bytes.size() - 12 - 4 - 4 - 4;
    struct Case {
        size_t offset;
        int32_t value;
        bool heightmapKept;
        bool detailsKept;
    };
    // Offset 56, the first of the three layer bytes; their count is the word before it.
    const size_t layerIndices = 8 + 16 + 4 + 24 + 4;
    // Level count 0 goes with 17 samples a side and 1 with 33, so changing just the width or just
    // the level count makes them disagree. In 0x00000703 the lowest byte comes first, which makes
    // the first layer 3, one past the last prototype, 2. With a count of 2 the padded list still
    // takes 4 bytes, so the rest is read from the right place and the heightmap is kept.
    for (const Case& c : {Case{width, 33, false, true},           // the grid is not the levels' square
                          Case{width + 8, 1, false, true},        // one level more than the samples give
                          Case{width + 8, 40, false, true},       // 2^40
                          Case{layerIndices, 0x00000703, true, false},  // a layer beyond the prototypes
                          Case{layerIndices - 4, 2, true, false}}) {    // two layers, three counts
        dynamic_array<uint8_t> changed(bytes);
        std::memcpy(changed.data() + c.offset, &c.value, 4);
        OrvexTest::LogCapture log;
        TerrainPtr read = Read(changed);
        // One refusal, one line: the damaged part is dropped as a whole, and the other part of the
        // asset has to read normally.
        ASSERT_EQ(log.Get().size(), 1u) << c.offset;
        EXPECT_EQ(read->GetHeightmap().GetHeights().empty(), !c.heightmapKept) << c.offset;
        EXPECT_EQ(read->GetDetailDatabase().GetPatches().empty(), !c.detailsKept) << c.offset;
        // Reads of a refused grid stay inside it.
        EXPECT_EQ(read->GetHeightmap().GetSampleHeight(5, 5), c.heightmapKept ? 100.0f / 32766.0f : 0.0f);
    }
    // Weight textures and a base map too large to make (the resolutions follow the two list counts).
    for (const size_t offset : {size_t(8 + 8), size_t(8 + 12)}) {
        dynamic_array<uint8_t> changed(bytes);
        const int32_t huge = 1 << 20;
        std::memcpy(changed.data() + offset, &huge, 4);
        OrvexTest::LogCapture log;
        TerrainPtr read = Read(changed);
        ASSERT_EQ(log.Get().size(), 1u) << offset;
        EXPECT_EQ(read->GetSplatDatabase().GetAlphamapResolution(), 512);
        EXPECT_EQ(read->GetSplatDatabase().GetBaseMapResolution(), 512);
        EXPECT_FALSE(read->GetHeightmap().GetHeights().empty());
    }
}

TEST(TerrainData, UsersThatNoLongerExistAreSkipped) {
    using namespace ORVEX_FILE_ID;
    TerrainPtr data = MakeTerrainData();
    GameObject* live = CreateGameObjectWithHideFlags("live", true, 0, "Transform", nullptr);
    GameObject* gone = CreateGameObjectWithHideFlags("gone", true, 0, "Transform", nullptr);
    data->AddUser(live->GetInstanceID());
    data->AddUser(gone->GetInstanceID());
    // The asset keeps users by instance id, so the entry of a destroyed object stays in its list
    // and has to be skipped when the notice goes out, without a log line.
    DestroyObjectHighLevel(gone);
    OrvexTest::LogCapture log;
    data->NotifyUsers(kTerrainTreeInstancesChanged);
    EXPECT_TRUE(log.Get().empty());
    DestroyObjectHighLevel(live);
}

TEST(TerrainData, TheConsistencyCheckDropsTreesOfMissingPrototypesAndKeepsTheOthersInside) {
    using namespace ORVEX_FILE_ID;
    TerrainPtr data = MakeTerrainData();
    TreeCatalog& trees = data->GetTreeCatalog();
    trees.GetPrototypes().resize(2);
    TreeInstance kept, five, negative, outside, noNumber;
    five.index = 5;
    negative.index = -1;
    outside.index = 1;
    outside.position = Vector3f(1.2f, -0.1f, 0.5f);
    noNumber.position = Vector3f(NAN, 0.25f, -NAN);
    // Index 5 appears twice, and -1 comes after it. The log still has one line per bad index,
    // lowest first, so trees are reported by prototype rather than one by one. The three trees
    // left keep their order: `kept`, `outside`, `noNumber`.
    trees.GetInstances() = {five, kept, five, negative, outside, noNumber};
    OrvexTest::LogCapture log;
    data->CheckConsistency();
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "Tree removed: invalid prototype index -1");
    EXPECT_EQ(log.Get()[1].message, "Tree removed: invalid prototype index 5");
    ASSERT_EQ(trees.GetInstances().size(), 3u);
    EXPECT_EQ(trees.GetInstances()[0].index, 0);
    const Vector3f& position = trees.GetInstances()[1].position;
    // Each coordinate is held to the range 0 to 1 by itself: 1.2 becomes 1, -0.1 becomes 0, and
    // 0.5 stays as it is.
    EXPECT_EQ(position.x, 1.0f);
    EXPECT_EQ(position.y, 0.0f);
    EXPECT_EQ(position.z, 0.5f);
    // A position that is no number is no place on the terrain: it lands on its edge.
    EXPECT_EQ(trees.GetInstances()[2].position, Vector3f(0.0f, 0.25f, 0.0f));
}

namespace { namespace ORVEX_FILE_ID {

// A script told of a line the asset's load writes (a tree prefab missing, a layer without its
// texture) may destroy the asset the line names.
TerrainData* s_DataDestroyedOnMissingTree = nullptr;
// Picks the log line that sets off the destruction. The two tests below share it, and the one that
// changes it puts this text back.
const char* s_DestroyingLine = "A tree couldn't be loaded";

// The pointer is cleared before the destruction, so a further matching line, logged during it or
// by the rest of the load, finds nothing to destroy.
void DestroyDataOnMissingTree(const char* message, const char*, int) {
    if (s_DataDestroyedOnMissingTree == nullptr || std::string(message).find(s_DestroyingLine) == std::string::npos)
        return;
    TerrainData* data = s_DataDestroyedOnMissingTree;
    s_DataDestroyedOnMissingTree = nullptr;
    DestroyObjectHighLevel(data, true);
}

}}  // namespace ::ORVEX_FILE_ID

// The asset goes at its first missing prefab: its load ends there, and its users are not told of
// trees it no longer has.
TEST(TerrainData, AnAssetDestroyedOverAMissingTreePrefabEndsItsLoad) {
    using namespace ORVEX_FILE_ID;
    TerrainPtr data = MakeTerrainData();
    data->GetHeightmap().SetHeights(0, std::vector<int16_t>(17 * 17, 100), Vector3f(1, 1, 1));
    // Three prototypes without a prefab could give three lines. A count of one at the end shows
    // that the load stopped at the first instead of reading on in the destroyed asset.
    data->GetTreeCatalog().GetPrototypes().resize(3);
    GameObject* user = CreateGameObjectWithHideFlags("user", true, 0, "Transform", nullptr);
    data->AddUser(user->GetInstanceID());
    const int id = data->GetInstanceID();
    OrvexTest::LogCapture log;
    // The callback destroys the asset, so the unique_ptr gives it up first; otherwise it would be
    // destroyed again at the end of the test. From here on it is reached by id.
    s_DataDestroyedOnMissingTree = data.release();
    SetScriptLogCallback(&DestroyDataOnMissingTree, false);
    Object::IDToPointer(id)->FinishLoad(0);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DataDestroyedOnMissingTree, nullptr);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    int missing = 0;
    for (const OrvexTest::LoggedMessage& line : log.Get())
        missing += line.message.find("A tree couldn't be loaded") != std::string::npos;
    EXPECT_EQ(missing, 1);
    DestroyObjectHighLevel(user);
}

// The asset goes at the base map's first missing layer texture, as its load makes the base map:
// the base map's making and the load read it no more, and every line is still told.
TEST(TerrainData, AnAssetDestroyedOverAMissingLayerTextureEndsItsLoad) {
    using namespace ORVEX_FILE_ID;
    TerrainPtr data = MakeTerrainData();
    data->GetHeightmap().SetHeights(0, std::vector<int16_t>(17 * 17, 100), Vector3f(1, 1, 1));
    SplatDatabase& splats = data->GetSplatDatabase();
    // Two layers, neither with a texture: the first one's line destroys the asset, and the second
    // still has to be dealt with after that.
    splats.GetSplatPrototypes().resize(2);
    splats.SetAlphamapResolution(4);
    splats.SetBaseMapResolution(4);
    const int id = data->GetInstanceID();
    OrvexTest::LogCapture log;
    s_DataDestroyedOnMissingTree = data.release();
    s_DestroyingLine = "Terrain splat 0 is null.";
    SetScriptLogCallback(&DestroyDataOnMissingTree, false);
    Object::IDToPointer(id)->FinishLoad(0);
    SetScriptLogCallback(nullptr, false);
    s_DestroyingLine = "A tree couldn't be loaded";
    EXPECT_EQ(s_DataDestroyedOnMissingTree, nullptr);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    std::vector<std::string> nulls;
    for (const OrvexTest::LoggedMessage& line : log.Get())
        if (line.message.find(" is null.") != std::string::npos) nulls.push_back(line.message);
    // Unlike the tree prefabs above, where the lines stop with the asset, both layers are
    // reported, in order. The base map must therefore finish its messages without going back to
    // the asset.
    EXPECT_EQ(nulls, (std::vector<std::string>{"Terrain splat 0 is null.", "Terrain splat 1 is null."}));
}
