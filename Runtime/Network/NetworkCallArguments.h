// The arguments of an arrived remote call, decoded by the declared parameter types of the method
// it names. The values come out in their managed layouts, in scratch memory that lives as long as
// the call; every count is bounded by the bits that arrived.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace NetKit {
class BitStream;
}
struct NetworkMessageInfo;

enum class CallArgumentType : uint8_t {
    kBool, kInt, kFloat, kString, kPlayer, kViewID, kVector3, kQuaternion, kMessageInfo,
    kBoolArray, kByteArray, kIntArray, kFloatArray, kPlayerArray, kViewIDArray, kVector3Array, kQuaternionArray,
    kUnsupported,
};

// A string argument travels with at most this many characters, its terminator counted.
constexpr int kMaxCallStringCharacters = 4096;

// The bytes one element of an array type takes in memory and on the wire; 0 for other types.
int CallArrayElementSize(CallArgumentType type);

// Blocks of at least 1024 bytes from the engine allocator, handed out with the value's alignment
// and all released together.
class CallArgumentScratch {
public:
    CallArgumentScratch() = default;
    ~CallArgumentScratch();
    CallArgumentScratch(const CallArgumentScratch&) = delete;
    CallArgumentScratch& operator=(const CallArgumentScratch&) = delete;

    void* Allocate(size_t size, size_t alignment);

private:
    struct Block {
        uint8_t* data;
        size_t size;
        size_t used;
    };
    std::vector<Block> m_Blocks;
};

struct DecodedCallArgument {
    CallArgumentType type = CallArgumentType::kUnsupported;
    // The value; a string's UTF-8 text (null when it did not decode); an array's elements.
    void* value = nullptr;
    // Array elements or string bytes.
    int32_t count = 0;
};

// Writes one argument as a call carries it: a value at `value`, a string's UTF-8 bytes, or an
// array's `count` elements. Nothing for the message info, which is filled on arrival.
void WriteCallArgument(NetKit::BitStream& stream, CallArgumentType type, const void* value, int32_t count);

// One argument per type, in order; false when a type is unsupported, a read ran out of bits, or an
// array's count is negative or more than the bits left could hold (before anything is made of it).
bool DecodeCallArguments(const CallArgumentType* types, int typeCount, NetKit::BitStream& stream, const NetworkMessageInfo& info,
                         CallArgumentScratch& scratch, DecodedCallArgument* out);
