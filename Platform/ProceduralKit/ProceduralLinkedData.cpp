/*
 * Turns linked data into one byte block and back. The writer puts down a marker and version, the
 * graph package with its length, then constants, shuffled outputs and selected UIDs, each list led
 * by its count. The reader takes the fields in exactly that order, so a change on one side needs
 * the same change on the other, and a new version number if old blocks no longer fit.
 */
#include "Platform/ProceduralKit/ProceduralLinkedData.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr char kMagic[4] = {'O', 'P', 'K', 'L'};
constexpr uint32_t kVersion = 1;
// Limits each list before it is resized, so a damaged count cannot demand a huge allocation.
constexpr uint32_t kMaxItems = 1u << 16;

}}  // namespace ::ORVEX_FILE_ID

std::vector<uint8_t> WriteLinkedData(const PkLinkedData& linked) {
    using namespace ORVEX_FILE_ID;
    PkByteWriter out;
    out.Bytes(reinterpret_cast<const uint8_t*>(kMagic), 4);
    out.U32(kVersion);
    const std::vector<uint8_t> graphs = WriteProceduralPackage(linked.graphs);
    // The length lets the reader hand the package parser exactly its own bytes.
    out.U32(uint32_t(graphs.size()));
    out.Bytes(graphs.data(), graphs.size());
    out.U32(uint32_t(linked.constants.size()));
    for (const PkConstantInput& constant : linked.constants) {
        out.U32(constant.uid);
        for (int32_t v : constant.values) out.U32(uint32_t(v));
    }
    out.U32(uint32_t(linked.shuffled.size()));
    for (const PkShuffledOutput& output : linked.shuffled) {
        out.U32(output.uid);
        out.U32(uint32_t(output.format));
        out.U32(uint32_t(output.mipmaps));
        for (const PkShuffleEntry& entry : output.descriptor.channels) {
            out.U32(entry.sourceUID);
            out.U32(entry.sourceChannel);
            out.F32(entry.a);
            out.F32(entry.b);
        }
        out.U32(output.descriptor.flag);
    }
    out.U32(uint32_t(linked.selected.size()));
    for (uint32_t uid : linked.selected) out.U32(uid);
    return std::move(out.Result());
}

// On false, linked may be partly filled and should be dropped, as PkHandleInit does.
bool ReadLinkedData(const uint8_t* data, size_t size, PkLinkedData& linked) {
    using namespace ORVEX_FILE_ID;
    linked = PkLinkedData();
    PkByteReader in(data, size);
    const uint8_t* bytes = nullptr;
    uint32_t version = 0, graphSize = 0, count = 0;
    if (!in.Bytes(4, bytes) || std::memcmp(bytes, kMagic, 4) != 0 || !in.U32(version) || version != kVersion) return false;
    if (!in.U32(graphSize) || !in.Bytes(graphSize, bytes) || !ReadProceduralPackage(bytes, graphSize, linked.graphs, nullptr))
        return false;
    if (!in.U32(count) || count > kMaxItems) return false;
    linked.constants.resize(count);
    for (PkConstantInput& constant : linked.constants) {
        if (!in.U32(constant.uid)) return false;
        for (int32_t& v : constant.values) {
            uint32_t bits = 0;
            if (!in.U32(bits)) return false;
            // Restores the sign: -1 travels as 0xFFFFFFFF.
            v = int32_t(bits);
        }
    }
    if (!in.U32(count) || count > kMaxItems) return false;
    linked.shuffled.resize(count);
    for (PkShuffledOutput& output : linked.shuffled) {
        uint32_t format = 0, mipmaps = 0;
        if (!in.U32(output.uid) || !in.U32(format) || !in.U32(mipmaps)) return false;
        output.format = int(format);
        output.mipmaps = int(mipmaps);
        // A source channel above 3 is refused because the engine uses it to index a four-part
        // colour.
        for (PkShuffleEntry& entry : output.descriptor.channels)
            if (!in.U32(entry.sourceUID) || !in.U32(entry.sourceChannel) || entry.sourceChannel > 3 || !in.F32(entry.a) ||
                !in.F32(entry.b))
                return false;
        if (!in.U32(output.descriptor.flag)) return false;
    }
    if (!in.U32(count) || count > kMaxItems) return false;
    linked.selected.resize(count);
    for (uint32_t& uid : linked.selected)
        if (!in.U32(uid)) return false;
    // Leftover bytes mean the block doesn't match this layout, so it is refused.
    return in.Remaining() == 0;
}
