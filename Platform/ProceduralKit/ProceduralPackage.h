// The graph package of the procedural texture kit: named graphs of nodes, each graph with its
// inputs (UID, name, type, range, default) and outputs (UID, usage, the node that makes it).
// Little-endian: "OPKG", version 1, the graph count, then each graph. The reader checks every
// count, index and kind, so a package that reads is safe to compute.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum ProceduralNodeKind : uint8_t {
    kNodeConstant = 0,  // colour A, or the input's value when the node names one
    kNodeGradient = 1,  // colour A at the left edge to colour B at the right
    kNodeChecker = 2,   // `cells` squares per side, A where x + y is even
    kNodeNoise = 3,     // value noise on a `cells` grid, seeded by "$randomseed", from A to B
    kNodeBlend = 4,     // first and second source mixed by `factor`, or by the input's first scalar
    kNodeTime = 5,      // from A to B by the fraction of "$time" x `factor`
    kNodeImage = 6,     // the image input's pixels
    kNodeKindCount = 7,
};

constexpr uint32_t kNoReference = 0xFFFFFFFFu;

struct ProceduralNode {
    uint8_t kind = kNodeConstant;
    uint32_t sources[2] = {kNoReference, kNoReference};  // node indices, each below this node's own
    uint32_t input = kNoReference;                        // input index
    std::array<float, 4> colorA = {0, 0, 0, 1};
    std::array<float, 4> colorB = {1, 1, 1, 1};
    float cells = 1.0f;
    float factor = 0.5f;
};

struct ProceduralInput {
    uint32_t uid = 0;
    std::string name;
    int type = 0;  // PkInputType
    float minimum = 0.0f;
    float maximum = 1.0f;
    std::array<float, 4> value = {0, 0, 0, 0};
};

struct ProceduralOutput {
    uint32_t uid = 0;
    uint32_t usage = 0;
    uint32_t node = 0;
};

struct ProceduralGraph {
    std::string name;
    std::vector<ProceduralInput> inputs;
    std::vector<ProceduralOutput> outputs;
    std::vector<ProceduralNode> nodes;
};

struct ProceduralPackage {
    std::vector<ProceduralGraph> graphs;
};

constexpr uint32_t kProceduralPackageVersion = 1;
// Largest side exponent of "$outputsize": 2^11 pixels.
constexpr int kMaxOutputSizeLog2 = 11;

std::vector<uint8_t> WriteProceduralPackage(const ProceduralPackage& package);
// False, with `error` naming the fault, for anything that is not a whole, consistent package.
bool ReadProceduralPackage(const uint8_t* data, size_t size, ProceduralPackage& package, std::string* error);

// Little-endian field access shared by the package and the linked binary.
class PkByteWriter {
public:
    void U8(uint8_t value) { m_Bytes.push_back(value); }
    void U32(uint32_t value);
    void F32(float value);
    void Text(const std::string& text);
    void Bytes(const uint8_t* data, size_t size) { m_Bytes.insert(m_Bytes.end(), data, data + size); }
    std::vector<uint8_t>& Result() { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

class PkByteReader {
public:
    PkByteReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    bool U8(uint8_t& value);
    bool U32(uint32_t& value);
    bool F32(float& value);
    bool Text(std::string& text);
    // A view of the next `size` bytes.
    bool Bytes(size_t size, const uint8_t*& data);
    size_t Remaining() const { return m_Size - m_Offset; }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Offset = 0;
};
