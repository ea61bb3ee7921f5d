/*
 * Takes small procedural graphs through the whole pipeline and checks the pixels that come out. A
 * package is built in memory, written to bytes and pushed to a linker, where shuffled outputs are
 * created and sources selected. Linking then gives a block of data from which a handle is made,
 * and the handle renders the outputs asked for. The fixture's helpers follow that order: Push,
 * Shuffle, Link, Compute. The engine answers through plain callback functions, so their results
 * land in file-level variables, which the fixture clears around each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Platform/ProceduralKit/ProceduralPackage.h"

namespace { namespace ORVEX_FILE_ID {

// One call of the linker's rename callback. In the tests here kind is 0 for an output and 1 for an
// input.
struct Renamed {
    int kind;
    uint32_t from;
    uint32_t to;
};

std::vector<Renamed> s_Renamed;
// UIDs of finished outputs in arrival order, gathered over all the Compute calls of a test.
std::vector<uint32_t> s_Ready;
// The latest image of each output. The map owns the pixels: OnReady frees those it replaces and
// TearDown frees the rest.
std::map<uint32_t, PkGeneratedImage> s_Images;
int s_Shortages = 0;
int s_ImageRequests = 0;
// Where OnImageInput writes its answer. A test that uses an image input must set it before
// Compute; with null the callback fails the test.
PkImageRequest* s_ImageDescriptor = nullptr;
uint8_t s_ImagePixels[4 * 4 * 4];

void OnRenamed(PkLinkerHandle*, int kind, uint32_t from, uint32_t to) { s_Renamed.push_back({kind, from, to}); }
// aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up: 20
// bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
void* OnAllocate(size_t size, size_t alignment) { return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment); }
// Image pixels are also released with std::free directly, in OnReady and TearDown, so OnAllocate
// must keep handing out memory that std::free accepts.
void OnFree(void* pointer) { std::free(pointer); }
// Turns the output's index into its UID, then takes the image over from the handle. A failed
// ASSERT leaves this callback but not the running test.
void OnReady(PkHandle* handle, uint32_t index) {
    PkOutputDesc desc = {};
    ASSERT_EQ(PkHandleGetOutputDesc(handle, index, &desc), kPkOk);
    s_Ready.push_back(desc.uid);
    PkGeneratedImage image = {};
    ASSERT_EQ(PkHandleGetOutputImage(handle, 2, desc.uid, 1, &image), kPkOk);
    // A second Compute of the same output lands here, so any pointer a test still holds into the
    // earlier pixels becomes invalid.
    if (s_Images.count(desc.uid) != 0) std::free(s_Images[desc.uid].pixels);
    s_Images[desc.uid] = image;
}
void OnShortage(PkHandle* handle) {
    ++s_Shortages;
    PkHardResources resources = {};
    // Budget 0 lifts the limit set by the test: the shortage doesn't come back on the next
    // Compute.
    PkSetMemoryBudget(resources, 0);
    PkHandleSwitchResources(handle, 0, &resources, nullptr, 0);
}
void OnImageInput(PkHandle*, uint32_t, uint32_t, void*, PkImageRequest* request) {
    ++s_ImageRequests;
    ASSERT_NE(s_ImageDescriptor, nullptr);
    *s_ImageDescriptor = *request;
    // Must follow the copy of the whole request, which would otherwise overwrite these image
    // fields. The pixels belong to the test and are not freed.
    s_ImageDescriptor->image.pixels = s_ImagePixels;
    s_ImageDescriptor->image.width = 4;
    s_ImageDescriptor->image.height = 4;
    s_ImageDescriptor->image.format = kPkFormatRGBA8;
}

// Defaults run from opaque black to opaque white. The input, sources and factor keep the node's
// own defaults, and callers set them where the kind needs them.
ProceduralNode Node(uint8_t kind, std::array<float, 4> a = {0, 0, 0, 1}, std::array<float, 4> b = {1, 1, 1, 1},
                    float cells = 1.0f) {
    ProceduralNode node;
    node.kind = kind;
    node.colorA = a;
    node.colorB = b;
    node.cells = cells;
    return node;
}

// A graph of 4x4 pixels: a black-and-white checker of 2 cells (output 100) and seeded noise (101).
ProceduralPackage CheckerAndNoise() {
    ProceduralGraph graph;
    graph.name = "sample";
    // Sides are given as powers of two: {2, 2} means 4x4 texels.
    graph.inputs.push_back({1, "$outputsize", kPkInputInteger2, 0, 11, {2, 2, 0, 0}});
    graph.inputs.push_back({2, "$randomseed", kPkInputInteger1, 0, 1000, {5, 0, 0, 0}});
    graph.inputs.push_back({3, "tint", kPkInputFloat4, 0, 1, {1, 0, 0, 1}});
    graph.nodes.push_back(Node(kNodeChecker, {0, 0, 0, 1}, {1, 1, 1, 1}, 2));
    graph.nodes.push_back(Node(kNodeNoise, {0, 0, 0, 1}, {1, 1, 1, 1}, 2));
    ProceduralNode tint = Node(kNodeConstant);
    // An index into graph.inputs, not a UID: 2 is "tint", whose UID is 3. New inputs must go at
    // the end, or this reference and the indices pushed by the tests shift.
    tint.input = 2;
    graph.nodes.push_back(tint);
    // The first number is the output's UID and the last the index of the node it shows, so nodes
    // must keep their order too.
    graph.outputs.push_back({100, 1, 0});
    graph.outputs.push_back({101, 2, 1});
    graph.outputs.push_back({102, 3, 2});
    ProceduralPackage package;
    package.graphs.push_back(graph);
    return package;
}

PkShuffleDescriptor Plain(uint32_t uid) {
    PkShuffleDescriptor d = {};
    // Channel c reads channel c of the source. The zero scale and offset don't blacken the image,
    // because they count only when flag is set, and here it stays 0.
    for (uint32_t c = 0; c < 4; ++c) d.channels[c] = {uid, c, 0.0f, 0.0f};
    return d;
}

// Owns one engine context, one linker and, after Link, one handle. The handle is null until then,
// which is why TearDown tests it.
class ProceduralKitTest : public testing::Test {
protected:
    void SetUp() override {
        s_Renamed.clear();
        s_Ready.clear();
        s_Shortages = 0;
        s_ImageRequests = 0;
        s_ImageDescriptor = nullptr;
        ASSERT_EQ(PkContextCreate(&m_Context, this, kPkEngineVersion, 0), kPkOk);
        // The casts to void* hide the signatures from the compiler: a callback whose parameters
        // don't match what the engine calls still builds.
        PkContextSetCallback(m_Context, kPkCallbackAllocate, reinterpret_cast<void*>(&OnAllocate));
        PkContextSetCallback(m_Context, kPkCallbackFree, reinterpret_cast<void*>(&OnFree));
        PkContextSetCallback(m_Context, kPkCallbackOutputReady, reinterpret_cast<void*>(&OnReady));
        PkContextSetCallback(m_Context, kPkCallbackMemoryShortage, reinterpret_cast<void*>(&OnShortage));
        PkContextSetCallback(m_Context, kPkCallbackImageInput, reinterpret_cast<void*>(&OnImageInput));
        ASSERT_EQ(PkLinkerContextCreate(&m_LinkerContext, kPkLinkerVersion, kPkLinkerTarget), kPkOk);
        PkLinkerContextSetCallback(m_LinkerContext, kPkLinkerCallbackUIDRenamed, reinterpret_cast<void*>(&OnRenamed));
        ASSERT_EQ(PkLinkerHandleCreate(&m_Linker, m_LinkerContext), kPkOk);
    }
    void TearDown() override {
        // Handles go before the contexts they were made from.
        if (m_Handle != nullptr) PkHandleRelease(m_Handle);
        PkLinkerHandleRelease(m_Linker);
        PkLinkerContextRelease(m_LinkerContext);
        PkContextRelease(m_Context);
        for (auto& entry : s_Images) std::free(entry.second.pixels);
        s_Images.clear();
    }

    void Push(const ProceduralPackage& package) {
        const std::vector<uint8_t> bytes = WriteProceduralPackage(package);
        ASSERT_EQ(PkLinkerPushPackage(m_Linker, bytes.data(), bytes.size()), kPkOk);
    }
    // With mipmaps 0 the output gets its full chain, with 1 just the top level. Call it before
    // Link, since the handle knows the outputs that existed when it was linked. It uses EXPECT
    // because ASSERT can't be used in a function that returns a value.
    uint32_t Shuffle(const PkShuffleDescriptor& descriptor, int mipmaps = 0) {
        uint32_t uid = 0;
        EXPECT_EQ(PkLinkerCreateShuffledOutput(m_Linker, &uid, kPkFormatRGBA8, mipmaps, 2, &descriptor), kPkOk);
        return uid;
    }
    // Selects graph outputs; the shuffled ones made earlier come along without being selected.
    // Call it once per test: a second call would overwrite m_Handle without releasing it.
    void Link(std::initializer_list<uint32_t> selected) {
        for (uint32_t uid : selected) ASSERT_EQ(PkLinkerSelectOutputs(m_Linker, kPkSelectOne, uid), kPkOk);
        const void* data = nullptr;
        size_t size = 0;
        ASSERT_EQ(PkLinkerLink(m_Linker, &data, &size), kPkOk);
        // Rounds up to whole 32-bit words, which also gives the data their alignment: 10 bytes
        // take 3 words. The handle still gets the exact byte size.
        m_Linked.assign((size + 3) / 4, 0);
        std::memcpy(m_Linked.data(), data, size);
        ASSERT_EQ(PkHandleInit(&m_Handle, m_Context, m_Linked.data(), size, 0), kPkOk);
    }
    // When it returns, s_Images holds the results. The batch is ended so that the same handle can
    // be computed again with other inputs.
    void Compute(std::initializer_list<uint32_t> outputs) {
        std::vector<uint32_t> list(outputs);
        ASSERT_EQ(PkHandlePushOutputs(m_Handle, kPkPushOutputUIDs, list.data(), uint32_t(list.size()), 0), kPkOk);
        ASSERT_EQ(PkHandleStart(m_Handle, 0), kPkOk);
        PkHandleEndBatch(m_Handle);
    }
    // Addresses the top level, row by row with four bytes per texel: (2, 1) in an image 4 wide is
    // byte (4 + 2) * 4 = 24. A UID that was never rendered makes at() throw.
    static const uint8_t* Pixel(uint32_t uid, int x, int y) {
        const PkGeneratedImage& image = s_Images.at(uid);
        return image.pixels + (size_t(y) * image.width + size_t(x)) * 4;
    }

    PkContext* m_Context = nullptr;
    PkLinkerContext* m_LinkerContext = nullptr;
    PkLinkerHandle* m_Linker = nullptr;
    PkHandle* m_Handle = nullptr;
    std::vector<uint32_t> m_Linked;
};

TEST_F(ProceduralKitTest, ChecksVersions) {
    PkContext* context = nullptr;
    EXPECT_EQ(PkContextCreate(&context, nullptr, 0x10002, 0), kPkBadVersion);
    // A refused version creates nothing, so there is nothing to release.
    EXPECT_EQ(context, nullptr);
    PkLinkerContext* linker = nullptr;
    EXPECT_EQ(PkLinkerContextCreate(&linker, kPkLinkerVersion, 18), kPkBadVersion);
}

TEST_F(ProceduralKitTest, RendersTheCheckerWithItsFullMipChain) {
    Push(CheckerAndNoise());
    const uint32_t shuffled = Shuffle(Plain(100));
    Link({100});
    Compute({shuffled});
    ASSERT_EQ(s_Ready, std::vector<uint32_t>({shuffled}));
    const PkGeneratedImage& image = s_Images.at(shuffled);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 4);
    // The sides 4, 2 and 1 make three levels.
    EXPECT_EQ(image.mipCount, 3);
    // Two cells over four texels make cells of 2x2, so (0, 0) and (2, 2) fall in black cells and
    // (2, 0) in a white one.
    EXPECT_EQ(Pixel(shuffled, 0, 0)[0], 0);
    EXPECT_EQ(Pixel(shuffled, 2, 0)[0], 255);
    EXPECT_EQ(Pixel(shuffled, 2, 2)[0], 0);
    EXPECT_EQ(Pixel(shuffled, 3, 3)[3], 255);
    // Level 1 averages 2x2 blocks of one cell each; level 2 averages the whole checker.
    EXPECT_EQ(image.pixels[16 * 4 + 4], 255);
    // The levels lie one after another in one buffer: 16 texels, then 4, then 1. The last starts
    // at texel 20 and holds (0 + 255 + 255 + 0) / 4 = 127.5, rounded to 128.
    EXPECT_EQ(image.pixels[(16 + 4) * 4], 128);
}

TEST_F(ProceduralKitTest, ShufflesChannelsWithScaleAndOffset) {
    Push(CheckerAndNoise());
    PkShuffleDescriptor descriptor = Plain(102);
    // Makes the scales and offsets below count.
    descriptor.flag = 1;
    descriptor.channels[0] = {102, 0, 0.5f, 0.0f};   // red at half
    descriptor.channels[1] = {102, 0, 0.0f, 1.0f};   // constant one
    // A channel may come from another output than the rest, and its source is rendered although
    // Link selects 102 alone.
    descriptor.channels[2] = {100, 0, 1.0f, 0.0f};   // the checker's red
    descriptor.channels[3] = {102, 2, 1.0f, 0.25f};  // blue plus a quarter
    const uint32_t shuffled = Shuffle(descriptor, 1);
    Link({102});
    Compute({shuffled});
    // Texel (2, 0) lies in a white cell. With the tint at its default (1, 0, 0, 1) the channels
    // come to 0.5, 1, 1 and 0.25, which are the bytes 128, 255, 255 and 64.
    const uint8_t* p = Pixel(shuffled, 2, 0);
    EXPECT_EQ(p[0], 128);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 255);
    EXPECT_EQ(p[3], 64);
    EXPECT_EQ(s_Images.at(shuffled).mipCount, 1);
}

TEST_F(ProceduralKitTest, NoiseFollowsTheSeedInput) {
    Push(CheckerAndNoise());
    const uint32_t noise = Shuffle(Plain(101), 1);
    Link({101});
    Compute({noise});
    // Copied, because the next Compute frees these pixels. One level of 4x4 texels at four bytes
    // is 64 bytes.
    std::vector<uint8_t> first(s_Images.at(noise).pixels, s_Images.at(noise).pixels + 64);
    Compute({noise});
    EXPECT_EQ(std::vector<uint8_t>(s_Images.at(noise).pixels, s_Images.at(noise).pixels + 64), first);
    PkInputDesc desc = {};
    uint32_t seedIndex = 0;
    // Inputs are pushed by index but known by UID, so the seed's index is looked up. The loop ends
    // when the handle refuses an index past its last input.
    for (uint32_t i = 0; PkHandleGetInputDesc(m_Handle, i, &desc) == kPkOk; ++i)
        if (desc.uid == 2) seedIndex = i;
    const int32_t seed[4] = {6, 0, 0, 0};
    // The graph's default seed is 5, so pushing 6 must change the noise.
    ASSERT_EQ(PkHandlePushInput(m_Handle, 0, seedIndex, kPkInputInteger1, seed, 0), kPkOk);
    Compute({noise});
    EXPECT_NE(std::vector<uint8_t>(s_Images.at(noise).pixels, s_Images.at(noise).pixels + 64), first);
}

// The largest pushed integers are held as floats of 2^31: a seed there went through a conversion
// out of range, and so did a checker's cell for more cells than any int counts.
TEST_F(ProceduralKitTest, TheLargestSeedsAndCheckerCellsStillRender) {
    ProceduralPackage package = CheckerAndNoise();
    package.graphs[0].nodes[0].cells = 1e30f;
    Push(package);
    // A single level each, so that an image is exactly the 64 bytes copied below.
    const uint32_t checker = Shuffle(Plain(100), 1), noise = Shuffle(Plain(101), 1);
    Link({100, 101});
    PkInputDesc desc = {};
    uint32_t seedIndex = 0;
    for (uint32_t i = 0; PkHandleGetInputDesc(m_Handle, i, &desc) == kPkOk; ++i)
        if (desc.uid == 2) seedIndex = i;
    std::vector<std::vector<uint8_t>> noises;
    for (const int32_t value : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        const int32_t seed[4] = {value, 0, 0, 0};
        ASSERT_EQ(PkHandlePushInput(m_Handle, 0, seedIndex, kPkInputInteger1, seed, 0), kPkOk);
        Compute({checker, noise});
        noises.emplace_back(s_Images.at(noise).pixels, s_Images.at(noise).pixels + 64);
    }
    // Both seeds are held as the same float, so they draw the same noise.
    EXPECT_EQ(noises[0], noises[1]);
    // Cells finer than the texels leave every texel in the first colour.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(checker, x, y)[0], 0) << x << "," << y;
}

// Sides past the largest are drawn at the largest: the largest pushed integers, held as floats of
// 2^31, converted out of range and came out as the smallest side.
TEST_F(ProceduralKitTest, OutputSizesPastTheLargestAreDrawnAtTheLargest) {
    Push(CheckerAndNoise());
    const uint32_t checker = Shuffle(Plain(100), 1);
    Link({100});
    PkInputDesc desc = {};
    uint32_t sizeIndex = 0;
    for (uint32_t i = 0; PkHandleGetInputDesc(m_Handle, i, &desc) == kPkOk; ++i)
        if (desc.uid == 1) sizeIndex = i;
    for (const int32_t side : {kMaxOutputSizeLog2 + 1, std::numeric_limits<int32_t>::max()}) {
        // The second side stays at 2^1 = 2 texels: it keeps the large image small in memory and
        // shows that limiting one side leaves the other alone.
        const int32_t size[4] = {side, 1, 0, 0};
        ASSERT_EQ(PkHandlePushInput(m_Handle, 0, sizeIndex, kPkInputInteger2, size, 0), kPkOk);
        Compute({checker});
        EXPECT_EQ(s_Images.at(checker).width, 1u << kMaxOutputSizeLog2) << side;
        EXPECT_EQ(s_Images.at(checker).height, 2u) << side;
    }
}

// Blends that each mix the one before with itself: evaluated from the top, every level doubled the
// work, so a package of a few dozen of them never finished its first texel.
TEST_F(ProceduralKitTest, BlendsSharingTheirSourcesAreEachEvaluatedOncePerTexel) {
    ProceduralPackage package = CheckerAndNoise();
    ProceduralGraph& graph = package.graphs[0];
    const uint32_t first = uint32_t(graph.nodes.size());
    // n is also the index its node will have. Node 3 mixes the checker (0) and the noise (1), and
    // each later one takes its predecessor for both sources. Without sharing, node 4095 would
    // evaluate node 3 2^4092 times.
    for (uint32_t n = first; n < 4096; ++n) {
        ProceduralNode blend = Node(kNodeBlend);
        blend.sources[0] = n == first ? 0 : n - 1;
        blend.sources[1] = n == first ? 1 : n - 1;
        blend.factor = 0.25f;
        graph.nodes.push_back(blend);
    }
    graph.outputs.push_back({103, 4, 4095});
    Push(package);
    const uint32_t chain = Shuffle(Plain(103), 1), checker = Shuffle(Plain(100), 1), noise = Shuffle(Plain(101), 1);
    Link({103, 100, 101});
    Compute({chain, checker, noise});
    // The first blend mixes the checker and the noise by a quarter; the ones after it keep that.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // A white checker texel over noise of 100 gives 191.25 + 25 = 216.25, so 216. The
            // tolerance of 1 is there because both sources read here were already rounded to
            // bytes.
            const int expected = int(std::lround(Pixel(checker, x, y)[0] * 0.75f + Pixel(noise, x, y)[0] * 0.25f));
            EXPECT_NEAR(Pixel(chain, x, y)[0], expected, 1) << x << "," << y;
        }
}

TEST_F(ProceduralKitTest, InputPushesAreCheckedAndHintsCarryNoValue) {
    Push(CheckerAndNoise());
    const uint32_t tint = Shuffle(Plain(102), 1);
    Link({102});
    const float green[4] = {0, 1, 0, 1};
    // Index 2 is the tint, a Float4, so a Float3 is refused. Index 3 is one past the last of the
    // three inputs.
    EXPECT_EQ(PkHandlePushInput(m_Handle, 0, 2, kPkInputFloat3, green, 0), kPkTypeMismatch);
    EXPECT_EQ(PkHandlePushInput(m_Handle, 0, 3, kPkInputFloat4, green, 0), kPkIndexOutOfRange);
    EXPECT_EQ(PkHandlePushInput(m_Handle, kPkPushHint, 2, kPkInputFloat4, nullptr, 0), kPkOk);
    ASSERT_EQ(PkHandlePushInput(m_Handle, 0, 2, kPkInputFloat4, green, 0), kPkOk);
    Compute({tint});
    // The default tint is red, so green shows that the real push took effect after the refused
    // ones and the hint without a value.
    EXPECT_EQ(Pixel(tint, 1, 1)[0], 0);
    EXPECT_EQ(Pixel(tint, 1, 1)[1], 255);
}

TEST_F(ProceduralKitTest, ComputesOnlyThePushedOutputsAndRefusesUnknownOnes) {
    Push(CheckerAndNoise());
    const uint32_t checker = Shuffle(Plain(100));
    const uint32_t noise = Shuffle(Plain(101));
    Link({100, 101});
    const uint32_t unknown = 9999;
    EXPECT_EQ(PkHandlePushOutputs(m_Handle, kPkPushOutputUIDs, &unknown, 1, 0), kPkUnknownUID);
    // A hint names outputs without asking for them.
    EXPECT_EQ(PkHandlePushOutputs(m_Handle, kPkPushOutputUIDs | kPkPushHint, &checker, 1, 0), kPkOk);
    // Started without Compute, which would push outputs itself: with nothing but the hint, no
    // output may become ready.
    ASSERT_EQ(PkHandleStart(m_Handle, 0), kPkOk);
    EXPECT_TRUE(s_Ready.empty());
    Compute({noise});
    EXPECT_EQ(s_Ready, std::vector<uint32_t>({noise}));
}

TEST_F(ProceduralKitTest, RefusesOutputFormatsOtherThanRGBA8) {
    Push(CheckerAndNoise());
    const PkShuffleDescriptor descriptor = Plain(100);
    for (int format : {kPkFormatDXT1, kPkFormatPVRTC4, kPkFormatETC1, kPkFormatDXT5, kPkFormatRGB8}) {
        uint32_t uid = 0;
        EXPECT_EQ(PkLinkerCreateShuffledOutput(m_Linker, &uid, format, 0, 2, &descriptor), kPkUnsupportedFormat)
            << format;
    }
    uint32_t uid = 0;
    // An unknown source is refused when the output is created, before any link.
    PkShuffleDescriptor missing = Plain(555);
    EXPECT_EQ(PkLinkerCreateShuffledOutput(m_Linker, &uid, kPkFormatRGBA8, 0, 2, &missing), kPkUnknownUID);
    EXPECT_EQ(PkLinkerSelectOutputs(m_Linker, kPkSelectOne, 555), kPkUnknownUID);
}

TEST_F(ProceduralKitTest, ASecondCopyOfAPackageGetsNewUIDsAndReportsThem) {
    Push(CheckerAndNoise());
    EXPECT_TRUE(s_Renamed.empty());
    Push(CheckerAndNoise());
    // Three inputs and three outputs renamed, each once, to UIDs nobody had.
    ASSERT_EQ(s_Renamed.size(), 6u);
    std::vector<uint32_t> seen = {1, 2, 3, 100, 101, 102};
    for (const Renamed& r : s_Renamed) {
        // In this package UIDs from 100 up are outputs and the lower ones inputs.
        EXPECT_EQ(r.kind, r.from >= 100 ? 0 : 1);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), r.to), 0) << r.to;
        // New UIDs join the list, so a later rename to the same one is caught as well.
        seen.push_back(r.to);
    }
    // The three inputs are reported before the outputs, so entry 3 is the copy's UID for output
    // 100.
    const uint32_t secondChecker = s_Renamed[3].to;
    const uint32_t shuffled = Shuffle(Plain(secondChecker));
    Link({secondChecker});
    uint32_t inputs = 0;
    PkInputDesc desc = {};
    while (PkHandleGetInputDesc(m_Handle, inputs, &desc) == kPkOk) ++inputs;
    // The handle lists the inputs of both copies, although the selected output belongs to the
    // second.
    EXPECT_EQ(inputs, 6u);
    Compute({shuffled});
    EXPECT_EQ(Pixel(shuffled, 2, 0)[0], 255);
}

// A package holding the largest UID: the next free one was counted past it and wrapped to 0, the
// same for every rename after, so copies' inputs and the shuffled outputs shared one UID.
TEST_F(ProceduralKitTest, UIDsStayUniqueWhenAPackageHoldsTheLargestOne) {
    ProceduralPackage package = CheckerAndNoise();
    package.graphs[0].outputs[2].uid = std::numeric_limits<uint32_t>::max();
    Push(package);
    // The same package again, so all six of its UIDs clash, the largest included.
    Push(package);
    ASSERT_EQ(s_Renamed.size(), 6u);
    std::vector<uint32_t> seen = {1, 2, 3, 100, 101, std::numeric_limits<uint32_t>::max()};
    for (const Renamed& r : s_Renamed) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), r.to), 0) << r.from << " to " << r.to;
        EXPECT_NE(r.to, 0u) << r.from;
        seen.push_back(r.to);
    }
    // Shuffled outputs draw their UIDs from the same range as the renames, so they are checked
    // against the whole list.
    const uint32_t first = Shuffle(Plain(100)), second = Shuffle(Plain(s_Renamed[3].to));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), first), 0) << first;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), second), 0) << second;
    EXPECT_NE(first, second);
}

TEST_F(ProceduralKitTest, ConstantInputsLeaveTheHandleAndFixTheValue) {
    Push(CheckerAndNoise());
    const int32_t size[4] = {3, 1, 0, 0};
    // Must come before Link. The value is again in powers of two, so {3, 1} renders 8x2 texels.
    ASSERT_EQ(PkLinkerSetConstantInput(m_Linker, 1, size), kPkOk);
    EXPECT_EQ(PkLinkerSetConstantInput(m_Linker, 77, size), kPkUnknownUID);
    const uint32_t checker = Shuffle(Plain(100), 1);
    Link({100});
    PkInputDesc desc = {};
    ASSERT_EQ(PkHandleGetInputDesc(m_Handle, 0, &desc), kPkOk);
    // The fixed input is gone from the handle and those after it move down: index 0 is now the
    // seed.
    EXPECT_EQ(desc.uid, 2u);
    Compute({checker});
    EXPECT_EQ(s_Images.at(checker).width, 8);
    EXPECT_EQ(s_Images.at(checker).height, 2);
}

TEST_F(ProceduralKitTest, AsksForMoreMemoryWhenTheBudgetIsShort) {
    Push(CheckerAndNoise());
    const uint32_t checker = Shuffle(Plain(100));
    Link({100});
    PkHardResources resources = {};
    // 16 bytes can't hold even the top level, which takes 64.
    PkSetMemoryBudget(resources, 16);
    ASSERT_EQ(PkHandleSwitchResources(m_Handle, 0, &resources, nullptr, 0), kPkOk);
    Compute({checker});
    // OnShortage lifts the limit during the first Compute, which then still finishes its image,
    // and the second has no need to ask.
    EXPECT_EQ(s_Shortages, 1);
    EXPECT_EQ(s_Ready.size(), 1u);
    Compute({checker});
    EXPECT_EQ(s_Shortages, 1);
}

TEST_F(ProceduralKitTest, ImageInputsAreRequestedAndSampled) {
    ProceduralPackage package = CheckerAndNoise();
    package.graphs[0].inputs.push_back({4, "picture", kPkInputImage, 0, 1, {0, 0, 0, 0}});
    ProceduralNode image = Node(kNodeImage);
    // The index of the input added above, which is the fourth.
    image.input = 3;
    package.graphs[0].nodes.push_back(image);
    package.graphs[0].outputs.push_back({103, 4, 3});
    Push(package);
    const uint32_t picture = Shuffle(Plain(103), 1);
    Link({103});
    for (int i = 0; i < 16; ++i) {
        // Red tells which texel was read; the largest value, 15 * 16 = 240, still fits in a byte.
        s_ImagePixels[i * 4] = uint8_t(i * 16);
        s_ImagePixels[i * 4 + 1] = 7;
        s_ImagePixels[i * 4 + 2] = 9;
        s_ImagePixels[i * 4 + 3] = 255;
    }
    PkImageRequest descriptor = {};
    // The callback and the push below get the same address: the callback fills the descriptor that
    // the engine was given as the input's value. SetUp resets the pointer, so it isn't used after
    // this local is gone.
    s_ImageDescriptor = &descriptor;
    ASSERT_EQ(PkHandlePushInput(m_Handle, 0, 3, kPkInputImage, &descriptor, 0), kPkOk);
    Compute({picture});
    EXPECT_EQ(s_ImageRequests, 1);
    EXPECT_EQ(descriptor.width, 4u);
    EXPECT_EQ(descriptor.format, kPkFormatRGBA8);
    // Input and output are both 4x4, so texels map one to one: (1, 2) is texel 9, whose red is
    // 144.
    EXPECT_EQ(Pixel(picture, 1, 2)[0], (2 * 4 + 1) * 16);
    EXPECT_EQ(Pixel(picture, 1, 2)[1], 7);
}

TEST_F(ProceduralKitTest, RefusesLinkedDataThatDoesNotRead) {
    Push(CheckerAndNoise());
    Link({100});
    // Spoils a copy, since m_Handle was made from m_Linked and is still to be released.
    std::vector<uint32_t> spoilt = m_Linked;
    reinterpret_cast<uint8_t*>(spoilt.data())[0] ^= 0xFF;
    PkHandle* handle = nullptr;
    EXPECT_EQ(PkHandleInit(&handle, m_Context, spoilt.data(), spoilt.size() * 4, 0), kPkBadLinkedData);
    EXPECT_EQ(handle, nullptr);
}

TEST(ProceduralKitRecords, StoreImagesInTwelveBytesAndResourcesAtTheirOffsets) {
    PkGeneratedImage image = {};
    // An address that is only stored, not read through. The record leaves it out, so it comes back
    // null.
    image.pixels = reinterpret_cast<uint8_t*>(0x1234);
    // More than one byte can hold, so a width cut to 8 bits would show.
    image.width = 300;
    image.height = 2;
    image.format = kPkFormatRGBA8;
    image.mipCount = 9;
    uint8_t stored[kPkStoredImageSize];
    PkStoreImageRecord(image, stored);
    PkGeneratedImage back = {};
    PkLoadImageRecord(stored, back);
    EXPECT_EQ(back.pixels, nullptr);
    EXPECT_EQ(back.width, 300);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.mipCount, 9);
    PkHardResources resources = {};
    PkSetCoreUse(resources, 0, 9);
    PkSetCoreUse(resources, 31, 1);
    // Four different bytes make the order visible: the lowest, 1, lands at offset 68 and the
    // highest, 4, at 71. The core entries start at offset 4, one byte per core, so core 31 is at
    // 35.
    PkSetMemoryBudget(resources, 0x04030201u);
    EXPECT_EQ(resources.bytes[4], 9);
    EXPECT_EQ(resources.bytes[35], 1);
    EXPECT_EQ(resources.bytes[68], 1);
    EXPECT_EQ(resources.bytes[71], 4);
}

}}  // namespace ::ORVEX_FILE_ID
