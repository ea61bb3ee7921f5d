#include "Platform/ProceduralKit/ProceduralPackage.h"

#include <cmath>
#include <cstring>

#include "Platform/ProceduralKit/ProceduralKit.h"

namespace { namespace ORVEX_FILE_ID {

constexpr char kMagic[4] = {'O', 'P', 'K', 'G'};
// Bounds that keep a hostile package from asking for unbounded memory.
constexpr uint32_t kMaxGraphs = 256;
constexpr uint32_t kMaxItems = 4096;
constexpr uint32_t kMaxTextLength = 1024;

bool IsKnownInputType(uint32_t type) { return type <= kPkInputImage || (type >= kPkInputInteger2 && type <= kPkInputInteger4); }

bool Fail(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
    return false;
}

void WriteColor(PkByteWriter& out, const std::array<float, 4>& color) {
    for (float c : color) out.F32(c);
}

bool ReadColor(PkByteReader& in, std::array<float, 4>& color) {
    for (float& c : color)
        if (!in.F32(c) || !std::isfinite(c)) return false;
    return true;
}

bool ReadGraph(PkByteReader& in, ProceduralGraph& graph, std::string* error) {
    uint32_t inputCount = 0, outputCount = 0, nodeCount = 0;
    if (!in.Text(graph.name) || !in.U32(inputCount) || !in.U32(outputCount) || !in.U32(nodeCount))
        return Fail(error, "truncated graph header");
    if (inputCount > kMaxItems || outputCount > kMaxItems || nodeCount > kMaxItems || nodeCount == 0)
        return Fail(error, "graph counts out of range");
    graph.inputs.resize(inputCount);
    for (ProceduralInput& input : graph.inputs) {
        uint32_t type = 0;
        if (!in.U32(input.uid) || !in.Text(input.name) || !in.U32(type) || !in.F32(input.minimum) ||
            !in.F32(input.maximum) || !ReadColor(in, input.value))
            return Fail(error, "truncated input");
        if (!IsKnownInputType(type)) return Fail(error, "unknown input type");
        input.type = int(type);
    }
    graph.nodes.resize(nodeCount);
    for (uint32_t n = 0; n < nodeCount; ++n) {
        ProceduralNode& node = graph.nodes[n];
        if (!in.U8(node.kind) || !in.U32(node.sources[0]) || !in.U32(node.sources[1]) || !in.U32(node.input) ||
            !ReadColor(in, node.colorA) || !ReadColor(in, node.colorB) || !in.F32(node.cells) || !in.F32(node.factor))
            return Fail(error, "truncated node");
        if (node.kind >= kNodeKindCount) return Fail(error, "unknown node kind");
        if (!std::isfinite(node.cells) || !std::isfinite(node.factor)) return Fail(error, "node value not finite");
        const bool blend = node.kind == kNodeBlend;
        for (uint32_t source : node.sources)
            if (blend ? source >= n : source != kNoReference) return Fail(error, "node source out of order");
        if (node.input != kNoReference && node.input >= inputCount) return Fail(error, "node input out of range");
        if (node.kind == kNodeImage &&
            (node.input == kNoReference || graph.inputs[node.input].type != kPkInputImage))
            return Fail(error, "image node without an image input");
    }
    graph.outputs.resize(outputCount);
    for (ProceduralOutput& output : graph.outputs) {
        if (!in.U32(output.uid) || !in.U32(output.usage) || !in.U32(output.node)) return Fail(error, "truncated output");
        if (output.node >= nodeCount) return Fail(error, "output node out of range");
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

void PkByteWriter::U32(uint32_t value) {
    for (int i = 0; i < 4; ++i) m_Bytes.push_back(uint8_t(value >> (8 * i)));
}

void PkByteWriter::F32(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    U32(bits);
}

void PkByteWriter::Text(const std::string& text) {
    U32(uint32_t(text.size()));
    Bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool PkByteReader::U8(uint8_t& value) {
    if (Remaining() < 1) return false;
    value = m_Data[m_Offset++];
    return true;
}

bool PkByteReader::U32(uint32_t& value) {
    if (Remaining() < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t(m_Data[m_Offset + i]) << (8 * i);
    m_Offset += 4;
    return true;
}

bool PkByteReader::F32(float& value) {
    uint32_t bits = 0;
    if (!U32(bits)) return false;
    std::memcpy(&value, &bits, 4);
    return true;
}

bool PkByteReader::Text(std::string& text) {
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    if (!U32(length) || length > ORVEX_FILE_ID::kMaxTextLength || !Bytes(length, bytes)) return false;
    text.assign(reinterpret_cast<const char*>(bytes), length);
    return true;
}

bool PkByteReader::Bytes(size_t size, const uint8_t*& data) {
    if (Remaining() < size) return false;
    data = m_Data + m_Offset;
    m_Offset += size;
    return true;
}

std::vector<uint8_t> WriteProceduralPackage(const ProceduralPackage& package) {
    using namespace ORVEX_FILE_ID;
    PkByteWriter out;
    out.Bytes(reinterpret_cast<const uint8_t*>(kMagic), 4);
    out.U32(kProceduralPackageVersion);
    out.U32(uint32_t(package.graphs.size()));
    for (const ProceduralGraph& graph : package.graphs) {
        out.Text(graph.name);
        out.U32(uint32_t(graph.inputs.size()));
        out.U32(uint32_t(graph.outputs.size()));
        out.U32(uint32_t(graph.nodes.size()));
        for (const ProceduralInput& input : graph.inputs) {
            out.U32(input.uid);
            out.Text(input.name);
            out.U32(uint32_t(input.type));
            out.F32(input.minimum);
            out.F32(input.maximum);
            WriteColor(out, input.value);
        }
        for (const ProceduralNode& node : graph.nodes) {
            out.U8(node.kind);
            out.U32(node.sources[0]);
            out.U32(node.sources[1]);
            out.U32(node.input);
            WriteColor(out, node.colorA);
            WriteColor(out, node.colorB);
            out.F32(node.cells);
            out.F32(node.factor);
        }
        for (const ProceduralOutput& output : graph.outputs) {
            out.U32(output.uid);
            out.U32(output.usage);
            out.U32(output.node);
        }
    }
    return std::move(out.Result());
}

bool ReadProceduralPackage(const uint8_t* data, size_t size, ProceduralPackage& package, std::string* error) {
    using namespace ORVEX_FILE_ID;
    package.graphs.clear();
    PkByteReader in(data, size);
    const uint8_t* magic = nullptr;
    uint32_t version = 0, graphCount = 0;
    if (!in.Bytes(4, magic) || std::memcmp(magic, kMagic, 4) != 0) return Fail(error, "not a graph package");
    if (!in.U32(version) || version != kProceduralPackageVersion) return Fail(error, "unknown package version");
    if (!in.U32(graphCount) || graphCount > kMaxGraphs) return Fail(error, "graph count out of range");
    package.graphs.resize(graphCount);
    for (ProceduralGraph& graph : package.graphs)
        if (!ReadGraph(in, graph, error)) return false;
    if (in.Remaining() != 0) return Fail(error, "bytes after the last graph");
    return true;
}
