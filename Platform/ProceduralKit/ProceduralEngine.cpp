// The engine: a kit handle reads a linked binary, takes input values and the list of outputs to
// make, and on start renders those outputs on the calling thread, handing each to the output-ready
// callback. Pixel buffers come from the allocation callback and pass to whoever takes the image.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Platform/ProceduralKit/ProceduralLinkedData.h"

using PkOutputReady = void (*)(PkHandle* handle, uint32_t outputIndex);
using PkMemoryShortage = void (*)(PkHandle* handle);
using PkAllocate = void* (*)(size_t size, size_t alignment);
using PkFree = void (*)(void* pointer);
using PkImageInput = void (*)(PkHandle* handle, uint32_t reserved, uint32_t inputIndex, void* unused,
                              PkImageRequest* request);

// A handle's input slot and output, by graph of the linked binary.
struct PkHandleInput {
    uint32_t graph = 0;
    // Index into that graph's own input list. The number callers use is this record's position in
    // PkHandle::inputs, which differs once constants are left out.
    uint32_t input = 0;
};

// One output the handle can render. Its position in PkHandle::outputs is the index that the
// output-ready callback and PkHandleGetOutputDesc use.
struct PkHandleOutput {
    uint32_t uid = 0;
    uint32_t graph = 0;
    uint32_t usage = 0;
    // Points into the handle's own linked.shuffled, so that vector must not grow or be reassigned
    // once the outputs are listed.
    const PkShuffledOutput* shuffled = nullptr;  // null for a graph output
};

// Callbacks are stored untyped and indexed directly by callback number, hence the one extra slot
// for the highest number. An unset slot stays null.
struct PkContext {
    void* userData = nullptr;
    void* callbacks[kPkCallbackMaxNumber + 1] = {};
};

namespace { namespace ORVEX_FILE_ID {

// A side's power of two, limited before the conversion: the largest integer inputs are floats past
// every int, and no number draws the smallest side.
int SideLog2(float value) {
    // Written as a negated test so that NaN also lands here, along with zero and negatives, and
    // gives a side of 1 texel.
    if (!(value > 0)) return 0;
    // The fraction is cut off, so 4.9 gives 4 and a side of 16.
    return value < float(kMaxOutputSizeLog2) ? int(value) : kMaxOutputSizeLog2;
}

// The seed the noise hashes: integers wrap into 32 bits, the largest of them being held as 2^31,
// past the signed range the conversion once went through.
uint32_t SeedOf(float value) { return std::fabs(value) < 9.2e18f ? uint32_t(int64_t(value)) : 0; }

// The checker cell of a coordinate; past any count a texture could show, cell 0.
int64_t CellOf(float x) { return std::fabs(x) < 9.2e18f ? int64_t(x) : 0; }

// Shared by all handles of the process. It is only a tally and orders no other memory, so relaxed
// access is enough.
std::atomic<uint64_t> s_ComputeCount{0};

using Color = std::array<float, 4>;

// The slot number is not checked here, so callers pass the named constants. T must match the
// signature the callback was registered with, and the result may be null.
template <class T>
T Callback(const PkContext& context, int number) {
    return reinterpret_cast<T>(context.callbacks[number]);
}

// Depends on nothing but its arguments, so a cell corner gets the same value from every texel that
// touches it. Unsigned arithmetic makes the overflow in the products well defined.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Linear per channel, alpha included: t 0 gives a, t 1 gives b. It does not limit t, which is left
// to the caller.
Color Mix(const Color& a, const Color& b, float t) {
    Color c;
    for (int i = 0; i < 4; ++i) c[i] = a[i] + (b[i] - a[i]) * t;
    return c;
}

// Rounding down rather than toward zero keeps negatives in range: -0.25 gives 0.75.
float Fraction(float v) { return v - std::floor(v); }

// Limits before scaling, so results outside 0 to 1 saturate instead of wrapping. It rounds to
// nearest: 0.5 becomes 127.5 and is stored as 128.
uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}}  // namespace ::ORVEX_FILE_ID

// State of one loaded binary. Init fills the lists once, pushes change values, images and pending,
// a start turns pending into finished, and taking an image or ending the batch empties finished.
struct PkHandle {
    // Not owned. A start reads its callbacks through this pointer, so the context must still exist
    // then, although releasing the handle no longer needs it.
    PkContext* context = nullptr;
    // Kept from the context: a handle may outlive it, and still frees the images it holds.
    PkFree release = nullptr;
    // Kept for the handle's whole life, because rendering reads the graphs from it and the
    // shuffled outputs point into it.
    PkLinkedData linked;
    // Only inputs that can still be pushed. Inputs the linked binary fixes as constants have no
    // entry.
    std::vector<PkHandleInput> inputs;
    std::vector<PkHandleOutput> outputs;
    // Current values per graph and input; image inputs keep the descriptor the engine pushed.
    std::vector<std::vector<ORVEX_FILE_ID::Color>> values;
    // Borrowed pointers, null until pushed. The descriptor and its pixels must stay alive for as
    // long as a start may sample them.
    std::vector<std::vector<const PkImageRequest*>> images;
    // Output UIDs queued for the next start, without duplicates.
    std::vector<uint32_t> pending;
    // Keyed by output UID, so there is at most one image per UID. The handle owns these pixel
    // buffers until PkHandleGetOutputImage hands them over.
    std::map<uint32_t, PkGeneratedImage> finished;
    // Starts as all zeros, which gives a budget of 0, and Render treats that as no limit.
    PkHardResources resources = {};

    const ProceduralGraph& Graph(uint32_t index) const { return linked.graphs.graphs[index]; }
    float Named(uint32_t graph, const char* name, int component, float fallback) const;
    // A node's colour at a texel; a blend mixes its sources' colours, already in `done`.
    ORVEX_FILE_ID::Color Evaluate(uint32_t graph, uint32_t node, float u, float v,
                                  const std::vector<ORVEX_FILE_ID::Color>& done) const;
    std::vector<uint32_t> NodesReached(uint32_t graph, uint32_t node) const;
    void RequestImages(uint32_t graph, int width, int height);
    bool Render(const PkHandleOutput& output);
};

// Searches by name and returns one component of the current value. Constants are found too, since
// values has an entry for each input of the graph. The fallback covers graphs that don't declare
// the name.
float PkHandle::Named(uint32_t graph, const char* name, int component, float fallback) const {
    const ProceduralGraph& g = Graph(graph);
    for (size_t i = 0; i < g.inputs.size(); ++i)
        if (g.inputs[i].name == name) return values[graph][i][component];
    return fallback;
}

// Computes a single node without recursion. For a blend, the caller must already have stored both
// source colours in done for this same texel, which the order from NodesReached ensures.
ORVEX_FILE_ID::Color PkHandle::Evaluate(uint32_t graph, uint32_t nodeIndex, float u, float v,
                                        const std::vector<ORVEX_FILE_ID::Color>& done) const {
    using namespace ORVEX_FILE_ID;
    const ProceduralNode& node = Graph(graph).nodes[nodeIndex];
    const bool hasInput = node.input != kNoReference;
    switch (node.kind) {
        case kNodeConstant:
            // A connected input replaces the node's own colour, so a pushed value takes effect at
            // the next start.
            return hasInput ? values[graph][node.input] : node.colorA;
        case kNodeGradient:
            return Mix(node.colorA, node.colorB, u);
        case kNodeChecker: {
            // Fewer than one cell would be meaningless, so 0 or a negative count gives one cell in
            // colorA.
            const float cells = std::max(1.0f, node.cells);
            const int64_t cx = CellOf(u * cells), cy = CellOf(v * cells);
            // Neighbouring cells differ in parity. With 4 cells, u 0.6 and v 0.1 fall in cell (2,
            // 0), whose even sum picks colorA; u 0.3 falls in (1, 0) and picks colorB.
            return ((cx + cy) & 1) == 0 ? node.colorA : node.colorB;
        }
        case kNodeNoise: {
            // The lower limit keeps the modulus below from being zero, and the upper one keeps the
            // cell coordinates small enough to convert.
            const float cells = std::clamp(node.cells, 1.0f, 4096.0f);
            const uint32_t seed = SeedOf(Named(graph, "$randomseed", 0, 0.0f));
            const float x = u * cells, y = v * cells;
            const uint32_t x0 = uint32_t(x), y0 = uint32_t(y);
            const float fx = x - float(x0), fy = y - float(y0);
            // Wraps the lattice so that the far edge reuses the corners of the near one. With 4
            // cells, the right corner of cell 3 is 4 % 4 = 0, so the noise tiles for whole cell
            // counts.
            auto corner = [&](uint32_t dx, uint32_t dy) {
                const uint32_t cx = (x0 + dx) % uint32_t(cells), cy = (y0 + dy) % uint32_t(cells);
                // Keeps 16 bits of the hash and scales them to 0 to 1, both ends included.
                return float(Hash(cx, cy, seed) & 0xFFFFu) / 65535.0f;
            };
            // Bilinear interpolation: along x on the upper and lower cell edges first, then along
            // y between the two results.
            const float top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx;
            const float bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx;
            return Mix(node.colorA, node.colorB, top + (bottom - top) * fy);
        }
        case kNodeBlend: {
            // The factor can come from an input, where any finite number may have been pushed, so
            // it is limited below to stay between the two sources.
            const float t = hasInput ? values[graph][node.input][0] : node.factor;
            return Mix(done[node.sources[0]], done[node.sources[1]], std::clamp(t, 0.0f, 1.0f));
        }
        case kNodeTime:
            // Runs from colorA to colorB and jumps back on each whole cycle. At time 2.5 with
            // factor 0.5 the product is 1.25, so the mix is 0.25.
            return Mix(node.colorA, node.colorB, Fraction(Named(graph, "$time", 0, 0.0f) * node.factor));
        case kNodeImage: {
            const PkImageRequest* image = images[graph][node.input];
            // An input nobody pushed, or an empty image, gives opaque black rather than failing
            // the render.
            if (image == nullptr || image->image.pixels == nullptr || image->image.width == 0 || image->image.height == 0)
                return {0, 0, 0, 1};
            const int w = image->image.width, h = image->image.height;
            // Nearest texel, without filtering. The limit to the last column and row guards
            // against u or v times the size rounding up to the full size.
            const int x = std::min(w - 1, int(u * float(w))), y = std::min(h - 1, int(v * float(h)));
            const int channels = image->image.format == kPkFormatRGBA8 ? 4 : image->image.format == kPkFormatRGB8 ? 3
                                 : image->image.format == kPkFormatL8  ? 1
                                                                        : 0;
            // Formats other than these three are not decoded and read as opaque black.
            if (channels == 0) return {0, 0, 0, 1};
            const uint8_t* p = image->image.pixels + (size_t(y) * size_t(w) + size_t(x)) * size_t(channels);
            // A single-channel image spreads its value over red, green and blue, with full alpha.
            if (channels == 1) return {p[0] / 255.0f, p[0] / 255.0f, p[0] / 255.0f, 1.0f};
            return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, channels == 4 ? p[3] / 255.0f : 1.0f};
        }
        default:
            return {0, 0, 0, 1};
    }
}

// The nodes a node reads, itself last, in their order in the graph: a blend's sources come before
// it, so that order evaluates each once, however many blends share it.
std::vector<uint32_t> PkHandle::NodesReached(uint32_t graph, uint32_t node) const {
    const std::vector<ProceduralNode>& nodes = Graph(graph).nodes;
    std::vector<bool> reached(nodes.size(), false);
    reached[node] = true;
    std::vector<uint32_t> order;
    // Walks down from the node itself. Because sources have lower indices, each one is marked
    // before the walk gets to it. If node 3 blends 2 and 0, and node 2 blends 0 and 1, the walk
    // lists 3, 2, 1, 0, with the shared node 0 listed once.
    for (uint32_t n = node + 1; n-- > 0;) {
        if (!reached[n]) continue;
        order.push_back(n);
        if (nodes[n].kind == kNodeBlend)
            for (uint32_t source : nodes[n].sources) reached[source] = true;
    }
    std::reverse(order.begin(), order.end());
    return order;
}

// Asks the image-input callback about each pushable image input of the graph, naming the size
// about to be rendered. The index passed is the handle's input index, the same one
// PkHandlePushInput takes.
void PkHandle::RequestImages(uint32_t graph, int width, int height) {
    using namespace ORVEX_FILE_ID;
    PkImageInput request = Callback<PkImageInput>(*context, kPkCallbackImageInput);
    if (request == nullptr) return;
    for (uint32_t index = 0; index < inputs.size(); ++index) {
        const PkHandleInput& input = inputs[index];
        if (input.graph != graph || Graph(graph).inputs[input.input].type != kPkInputImage) continue;
        PkImageRequest wanted = {};
        wanted.width = uint32_t(width);
        wanted.height = uint32_t(height);
        wanted.format = kPkFormatRGBA8;
        wanted.mipCount = 1;
        request(this, 0, index, nullptr, &wanted);
    }
}

// Renders one output with its whole mip chain into a single buffer and files it under the output's
// UID. It returns false, leaving finished untouched, when there is no allocation callback or the
// callback yields null.
bool PkHandle::Render(const PkHandleOutput& output) {
    using namespace ORVEX_FILE_ID;
    const uint32_t graph = output.graph;
    // The size input holds powers of two. Without it both sides use 4, which gives 16 x 16.
    const int sideX = SideLog2(Named(graph, "$outputsize", 0, 4.0f));
    const int sideY = SideLog2(Named(graph, "$outputsize", 1, 4.0f));
    const int width = 1 << sideX, height = 1 << sideY;
    // The longer side decides the chain length. Powers 4 and 2 give 5 levels: 16x4, 8x2, 4x1, 2x1
    // and 1x1.
    const int fullChain = std::max(sideX, sideY) + 1;
    // A shuffled output may ask for fewer levels, but never more than exist. With a full chain of
    // 5, a request for 3 gives 3, and 0 gives 5.
    const int mips = output.shuffled != nullptr && output.shuffled->mipmaps > 0 ? std::min(output.shuffled->mipmaps, fullChain)
                                                                               : fullChain;
    // Levels are packed one after another at 4 bytes a texel. A full 16x16 chain has 256 + 64 + 16
    // + 4 + 1 = 341 texels, so 1364 bytes.
    size_t bytes = 0;
    for (int level = 0; level < mips; ++level)
        bytes += size_t(std::max(1, width >> level)) * size_t(std::max(1, height >> level)) * 4;

    PkMemoryShortage shortage = Callback<PkMemoryShortage>(*context, kPkCallbackMemoryShortage);
    // The budget is read again on each round, because the callback may raise it through
    // PkHandleSwitchResources. After three calls the render goes ahead even if the budget is still
    // too small.
    for (int attempt = 0; attempt < 3 && shortage != nullptr; ++attempt) {
        const uint32_t budget = PkGetMemoryBudget(resources);
        if (budget == 0 || bytes <= budget) break;
        shortage(this);
    }
    PkAllocate allocate = Callback<PkAllocate>(*context, kPkCallbackAllocate);
    if (allocate == nullptr) return false;
    uint8_t* pixels = static_cast<uint8_t*>(allocate(bytes, 16));
    if (pixels == nullptr) return false;
    // Must come before any node is evaluated, so that an image pushed from inside the callback is
    // the one sampled below.
    RequestImages(graph, width, height);

    // Level 0: each destination channel from its source output's node (or the output's own).
    auto nodeOf = [&](uint32_t uid) {
        for (const ProceduralGraph& other : linked.graphs.graphs)
            for (const ProceduralOutput& o : other.outputs)
                if (o.uid == uid) return std::pair<uint32_t, uint32_t>(uint32_t(&other - linked.graphs.graphs.data()), o.node);
        return std::pair<uint32_t, uint32_t>(graph, 0);
    };
    // One distinct node that feeds at least one destination channel. The done list has a slot for
    // each node of its graph, so node indices address it directly, and it is reused from texel to
    // texel.
    struct Source {
        uint32_t graph, node;
        std::vector<uint32_t> order;
        std::vector<Color> done;
    };
    std::vector<Source> sources;
    // Holds indices rather than pointers or iterators, since adding a source can move the vector's
    // elements.
    int sourceOf[4];
    // Channels that read the same node share one source. A plain output therefore evaluates its
    // node once per texel instead of four times.
    for (int c = 0; c < 4; ++c) {
        // Named copies, not a structured binding: clang 14 cannot capture a binding in the lambda below.
        const std::pair<uint32_t, uint32_t> at =
            nodeOf(output.shuffled != nullptr ? output.shuffled->descriptor.channels[c].sourceUID : output.uid);
        const uint32_t graphIndex = at.first, node = at.second;
        auto same = std::find_if(sources.begin(), sources.end(),
                                 [&](const Source& s) { return s.graph == graphIndex && s.node == node; });
        if (same == sources.end())
            same = sources.insert(sources.end(), {graphIndex, node, NodesReached(graphIndex, node),
                                                  std::vector<Color>(Graph(graphIndex).nodes.size())});
        sourceOf[c] = int(same - sources.begin());
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples texel centres, so u and v stay inside 0 to 1. For a width of 4, u is 0.125,
            // 0.375, 0.625 and 0.875.
            const float u = (float(x) + 0.5f) / float(width), v = (float(y) + 0.5f) / float(height);
            // Finishes all sources for this texel before any channel is written, as the channels
            // may draw on different ones.
            for (Source& s : sources)
                for (uint32_t n : s.order) s.done[n] = Evaluate(s.graph, n, u, v, s.done);
            uint8_t* p = pixels + (size_t(y) * size_t(width) + size_t(x)) * 4;
            for (int c = 0; c < 4; ++c) {
                const Source& s = sources[sourceOf[c]];
                const Color& color = s.done[s.node];
                float value = color[c];
                if (output.shuffled != nullptr) {
                    const PkShuffleEntry& entry = output.shuffled->descriptor.channels[c];
                    // Picks a channel of the source colour, whose number ReadLinkedData has
                    // limited to 0 to 3.
                    value = color[entry.sourceChannel];
                    // Scale and offset work on the value before it is limited to a byte. With a =
                    // -1 and b = 1, 0.25 becomes 0.75, which inverts the channel.
                    if (output.shuffled->descriptor.flag == 1) value = entry.a * value + entry.b;
                }
                p[c] = ToByte(value);
            }
        }
    // The rest of the chain by 2x2 box filtering.
    uint8_t* previous = pixels;
    int pw = width, ph = height;
    // Each level is made from the bytes of the one before it, so levels must be built in order.
    for (int level = 1; level < mips; ++level) {
        const int w = std::max(1, pw >> 1), h = std::max(1, ph >> 1);
        uint8_t* current = previous + size_t(pw) * size_t(ph) * 4;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    // Once a side is down to 1 texel, both sample positions fall on it. A 4x1
                    // level averages each pair of columns twice over instead of reading past the
                    // row.
                    const int x0 = std::min(pw - 1, 2 * x), x1 = std::min(pw - 1, 2 * x + 1);
                    const int y0 = std::min(ph - 1, 2 * y), y1 = std::min(ph - 1, 2 * y + 1);
                    const int sum = previous[(size_t(y0) * pw + x0) * 4 + c] + previous[(size_t(y0) * pw + x1) * 4 + c] +
                                    previous[(size_t(y1) * pw + x0) * 4 + c] + previous[(size_t(y1) * pw + x1) * 4 + c];
                    // Adding 2 rounds to nearest: a sum of 6 gives 2, where plain division would
                    // give 1.
                    current[(size_t(y) * w + x) * 4 + c] = uint8_t((sum + 2) / 4);
                }
        previous = current;
        pw = w;
        ph = h;
    }
    PkGeneratedImage image = {};
    image.pixels = pixels;
    image.width = uint16_t(width);
    image.height = uint16_t(height);
    image.format = kPkFormatRGBA8;
    image.mipCount = uint8_t(mips);
    // An image of the same UID that nobody took is freed before its entry is overwritten, or its
    // buffer would be lost.
    auto old = finished.find(output.uid);
    if (old != finished.end() && release != nullptr) release(old->second.pixels);
    finished[output.uid] = image;
    return true;
}

void PkStoreImageRecord(const PkGeneratedImage& image, uint8_t out[kPkStoredImageSize]) {
    // Clearing first gives the pointer bytes and the last byte fixed values, so equal images store
    // equal records.
    std::memset(out, 0, kPkStoredImageSize);
    std::memcpy(out + 4, &image.width, 2);
    std::memcpy(out + 6, &image.height, 2);
    out[8] = image.format;
    out[9] = image.channelOrder;
    out[10] = image.mipCount;
}

void PkLoadImageRecord(const uint8_t in[kPkStoredImageSize], PkGeneratedImage& image) {
    // The reset leaves pixels null, so the caller has to attach a buffer itself.
    image = PkGeneratedImage();
    std::memcpy(&image.width, in + 4, 2);
    std::memcpy(&image.height, in + 6, 2);
    image.format = in[8];
    image.channelOrder = in[9];
    image.mipCount = in[10];
}

void PkSetCoreUse(PkHardResources& resources, int core, uint8_t use) {
    // Core numbers outside 0 to 31 are ignored, which keeps the write within the core bytes.
    if (core >= 0 && core < 32) resources.bytes[4 + core] = use;
}

// Copied bytewise because the resources are a plain byte array with no promise of alignment for an
// integer.
void PkSetMemoryBudget(PkHardResources& resources, uint32_t budget) { std::memcpy(resources.bytes + 68, &budget, 4); }

uint32_t PkGetMemoryBudget(const PkHardResources& resources) {
    uint32_t budget = 0;
    std::memcpy(&budget, resources.bytes + 68, 4);
    return budget;
}

int PkContextCreate(PkContext** context, void* userData, uint32_t version, int) {
    if (context == nullptr) return kPkInvalidArgument;
    *context = nullptr;
    // The version must match exactly. The caller's pointer has been cleared by now, so a failed
    // create leaves it null.
    if (version != kPkEngineVersion) return kPkBadVersion;
    *context = new (std::nothrow) PkContext;
    if (*context == nullptr) return kPkOutOfMemory;
    (*context)->userData = userData;
    return kPkOk;
}

int PkContextRelease(PkContext* context) {
    if (context == nullptr) return kPkInvalidArgument;
    delete context;
    return kPkOk;
}

void* PkContextGetUserData(const PkContext* context) { return context != nullptr ? context->userData : nullptr; }

// A handle copies the free callback when it is made, so that one must be set before PkHandleInit.
// The callbacks a start uses are looked up at that time and may be set later.
int PkContextSetCallback(PkContext* context, int number, void* function) {
    if (context == nullptr || number < 0 || number > kPkCallbackMaxNumber) return kPkInvalidArgument;
    context->callbacks[number] = function;
    return kPkOk;
}

// Parses the binary, gives each input its starting value, then lists the pushable inputs and the
// outputs. The handle is stored for the caller only at the end, so any failure leaves null there.
int PkHandleInit(PkHandle** handle, PkContext* context, const void* linkedData, size_t size, int) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr) return kPkInvalidArgument;
    *handle = nullptr;
    if (context == nullptr || linkedData == nullptr) return kPkInvalidArgument;
    // The data must start on a 4-byte boundary.
    if ((reinterpret_cast<uintptr_t>(linkedData) & 3) != 0) return kPkInvalidArgument;
    PkHandle* made = new (std::nothrow) PkHandle;
    if (made == nullptr) return kPkOutOfMemory;
    made->context = context;
    made->release = Callback<PkFree>(*context, kPkCallbackFree);
    if (!ReadLinkedData(static_cast<const uint8_t*>(linkedData), size, made->linked)) {
        delete made;
        return kPkBadLinkedData;
    }
    const std::vector<ProceduralGraph>& graphs = made->linked.graphs.graphs;
    made->values.resize(graphs.size());
    made->images.resize(graphs.size());
    for (uint32_t g = 0; g < graphs.size(); ++g) {
        made->images[g].assign(graphs[g].inputs.size(), nullptr);
        for (uint32_t i = 0; i < graphs[g].inputs.size(); ++i) {
            const ProceduralInput& input = graphs[g].inputs[i];
            // Added in step with i, so the constant below can overwrite the same entry by index.
            made->values[g].push_back(input.value);
            auto constant = std::find_if(made->linked.constants.begin(), made->linked.constants.end(),
                                         [&](const PkConstantInput& c) { return c.uid == input.uid; });
            // A constant replaces the default and skips the pushable list. If the second of three
            // inputs is constant, handle indices 0 and 1 mean graph inputs 0 and 2.
            if (constant != made->linked.constants.end()) {
                for (int k = 0; k < 4; ++k) made->values[g][i][k] = float(constant->values[k]);
                continue;
            }
            made->inputs.push_back({g, i});
        }
    }
    const std::vector<uint32_t>& selected = made->linked.selected;
    auto isSelected = [&](uint32_t uid) { return std::find(selected.begin(), selected.end(), uid) != selected.end(); };
    for (uint32_t g = 0; g < graphs.size(); ++g)
        for (const ProceduralOutput& output : graphs[g].outputs)
            if (isSelected(output.uid)) made->outputs.push_back({output.uid, g, output.usage, nullptr});
    // Shuffled outputs follow all graph outputs. Each belongs to the graph of its first channel's
    // source, which supplies its usage and size, and it is listed if it or any of its sources is
    // selected.
    for (const PkShuffledOutput& shuffled : made->linked.shuffled)
        for (uint32_t g = 0; g < graphs.size(); ++g)
            for (const ProceduralOutput& output : graphs[g].outputs)
                if (output.uid == shuffled.descriptor.channels[0].sourceUID &&
                    (isSelected(shuffled.uid) ||
                     std::any_of(std::begin(shuffled.descriptor.channels), std::end(shuffled.descriptor.channels),
                                 [&](const PkShuffleEntry& e) { return isSelected(e.sourceUID); })))
                    made->outputs.push_back({shuffled.uid, g, output.usage, &shuffled});
    *handle = made;
    return kPkOk;
}

int PkHandleRelease(PkHandle* handle) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr) return kPkInvalidArgument;
    // Frees images that were finished but never taken, through the free callback copied at init.
    for (auto& entry : handle->finished)
        if (handle->release != nullptr) handle->release(entry.second.pixels);
    delete handle;
    return kPkOk;
}

// Checks the index and type before anything else, so a hint push can test both without a value.
// The new value stays in force for later starts until it is replaced.
int PkHandlePushInput(PkHandle* handle, uint32_t flags, uint32_t inputIndex, int type, const void* value, int) {
    if (handle == nullptr) return kPkInvalidArgument;
    if (inputIndex >= handle->inputs.size()) return kPkIndexOutOfRange;
    const PkHandleInput& slot = handle->inputs[inputIndex];
    const ProceduralInput& input = handle->Graph(slot.graph).inputs[slot.input];
    if (input.type != type) return kPkTypeMismatch;
    if ((flags & kPkPushHint) != 0) return kPkOk;
    if (value == nullptr) return kPkInvalidArgument;
    if (type == kPkInputImage) {
        // Stores the pointer only, not the descriptor or the pixels behind it.
        handle->images[slot.graph][slot.input] = static_cast<const PkImageRequest*>(value);
        return kPkOk;
    }
    // The type codes have a gap: Float3 is 2 and gives 3 components, Integer1 gives 1, and
    // Integer3 is 9 and gives 9 - 6 = 3.
    const int components = type <= kPkInputFloat4 ? type + 1 : type == kPkInputInteger1 ? 1 : type - 6;
    auto& stored = handle->values[slot.graph][slot.input];
    for (int k = 0; k < components; ++k) {
        if (type <= kPkInputFloat4) {
            const float v = static_cast<const float*>(value)[k];
            // Infinity and NaN are refused here, so they never reach the node arithmetic through a
            // push.
            if (!std::isfinite(v)) return kPkInvalidArgument;
            stored[k] = v;
        } else {
            // Integers share the float storage, so magnitudes above 2^24 may be rounded.
            stored[k] = float(static_cast<const int32_t*>(value)[k]);
        }
    }
    return kPkOk;
}

int PkHandlePushOutputs(PkHandle* handle, uint32_t flags, const uint32_t* uids, uint32_t count, int) {
    if (handle == nullptr || (uids == nullptr && count != 0)) return kPkInvalidArgument;
    if ((flags & kPkPushOutputUIDs) == 0) return kPkInvalidArgument;
    // Checks the whole list before queuing anything, so one unknown UID leaves pending as it was.
    for (uint32_t i = 0; i < count; ++i)
        if (std::none_of(handle->outputs.begin(), handle->outputs.end(),
                         [&](const PkHandleOutput& o) { return o.uid == uids[i]; }))
            return kPkUnknownUID;
    if ((flags & kPkPushHint) != 0) return kPkOk;
    // Skips UIDs already queued, so pushing an output twice renders it once.
    for (uint32_t i = 0; i < count; ++i)
        if (std::find(handle->pending.begin(), handle->pending.end(), uids[i]) == handle->pending.end())
            handle->pending.push_back(uids[i]);
    return kPkOk;
}

int PkHandleStart(PkHandle* handle, int) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr) return kPkInvalidArgument;
    std::vector<uint32_t> pending;
    // Takes the queue before any callback can run. Outputs pushed from inside a callback wait for
    // the next start.
    pending.swap(handle->pending);
    if (!pending.empty()) s_ComputeCount.fetch_add(1, std::memory_order_relaxed);
    PkOutputReady ready = Callback<PkOutputReady>(*handle->context, kPkCallbackOutputReady);
    int result = kPkOk;
    // Renders in the order of the handle's output list, not in the order of the pushes.
    for (uint32_t index = 0; index < handle->outputs.size(); ++index) {
        const PkHandleOutput& output = handle->outputs[index];
        if (std::find(pending.begin(), pending.end(), output.uid) == pending.end()) continue;
        if (!handle->Render(output)) {
            // One failed output does not stop the others. The error is still returned at the end,
            // and the failed output has to be pushed again.
            result = kPkOutOfMemory;
            continue;
        }
        // The image is already in finished, so the callback can take it right away with
        // PkHandleGetOutputImage.
        if (ready != nullptr) ready(handle, index);
    }
    return result;
}

int PkHandleEndBatch(PkHandle* handle) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr) return kPkInvalidArgument;
    // Images nobody took are dropped with the batch.
    for (auto& entry : handle->finished)
        if (handle->release != nullptr) handle->release(entry.second.pixels);
    handle->finished.clear();
    return kPkOk;
}

int PkHandleSwitchResources(PkHandle* handle, int, const PkHardResources* resources, void*, int) {
    if (handle == nullptr || resources == nullptr) return kPkInvalidArgument;
    // Copied, so the caller's structure need not outlive the call. The new budget applies from the
    // next check in Render.
    handle->resources = *resources;
    return kPkOk;
}

int PkHandleGetOutputImage(PkHandle* handle, int mode, uint32_t uid, int count, PkGeneratedImage* image) {
    if (handle == nullptr || image == nullptr || mode != 2 || count != 1) return kPkInvalidArgument;
    auto found = handle->finished.find(uid);
    if (found == handle->finished.end()) return kPkNotReady;
    *image = found->second;
    // Removes the entry without freeing the pixels, since they now belong to the caller. A second
    // request for the same UID answers kPkNotReady until it is rendered again.
    handle->finished.erase(found);
    return kPkOk;
}

// Takes the same index the output-ready callback receives, so a callback can turn it into the UID
// needed to fetch the image.
int PkHandleGetOutputDesc(PkHandle* handle, uint32_t outputIndex, PkOutputDesc* desc) {
    if (handle == nullptr || desc == nullptr) return kPkInvalidArgument;
    if (outputIndex >= handle->outputs.size()) return kPkIndexOutOfRange;
    desc->uid = handle->outputs[outputIndex].uid;
    desc->usage = handle->outputs[outputIndex].usage;
    desc->format = kPkFormatRGBA8;
    return kPkOk;
}

int PkHandleGetInputDesc(PkHandle* handle, uint32_t inputIndex, PkInputDesc* desc) {
    if (handle == nullptr || desc == nullptr) return kPkInvalidArgument;
    if (inputIndex >= handle->inputs.size()) return kPkIndexOutOfRange;
    const PkHandleInput& slot = handle->inputs[inputIndex];
    desc->uid = handle->Graph(slot.graph).inputs[slot.input].uid;
    desc->type = handle->Graph(slot.graph).inputs[slot.input].type;
    return kPkOk;
}

uint64_t PkGetComputeCount() { return ORVEX_FILE_ID::s_ComputeCount.load(std::memory_order_relaxed); }
