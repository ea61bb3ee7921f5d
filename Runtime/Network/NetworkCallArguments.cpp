/*
 * Turns remote-call arguments into bits and back. WriteCallArgument puts out one argument at a
 * time, and DecodeCallArguments reads them in the same order, led only by the type list it is
 * given, since no type tag travels in the stream. Decoded values lie in a CallArgumentScratch that
 * owns their memory, so the pointers in DecodedCallArgument die with it. A change to how a type is
 * written needs the same change in its read path, or each argument after it is read from the wrong
 * bit.
 */
#include "Runtime/Network/NetworkCallArguments.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/StringCompressor.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/StatePacker.h"

namespace { namespace ORVEX_FILE_ID {

// Small values share a block of this size, while a larger request, such as an array of 5000 bytes,
// gets a block of exactly its own size.
constexpr size_t kMinimumBlock = 1024;

// The managed value layouts the decoded values are written in.
static_assert(sizeof(NetworkViewID) == 12 && sizeof(Vector3f) == 12 && sizeof(Quaternionf) == 16);
// The message info is copied out whole, so the size alone is not enough: two fields swapped within
// the same 24 bytes would hand scripts wrong values with no error.
static_assert(sizeof(NetworkMessageInfo) == 24 && offsetof(NetworkMessageInfo, sender) == 8 && offsetof(NetworkMessageInfo, viewID) == 12);

// Copies the bytes and never runs a destructor, so T has to be a plain, trivially copyable type.
template <class T>
T* Place(CallArgumentScratch& scratch, const T& value) {
    void* memory = scratch.Allocate(sizeof(T), alignof(T));
    std::memcpy(memory, &value, sizeof(T));
    return static_cast<T*>(memory);
}

// A value of the managed layout at `value`, through the packer (floats with their maximum delta).
template <class T, class... MaxDelta>
void WriteValue(StatePacker& packer, const void* value, MaxDelta... maxDelta) {
    // Serialize works in both directions and takes a reference it may write to, so the const
    // source is copied to a local first.
    T copy{};
    std::memcpy(static_cast<void*>(&copy), value, sizeof(T));
    packer.Serialize(copy, maxDelta...);
}

// A value is placed even when the bits ran out. ReadOne asks ReadSucceeded() afterwards and drops
// the result then.
template <class T, class... MaxDelta>
T* ReadValue(StatePacker& packer, CallArgumentScratch& scratch, MaxDelta... maxDelta) {
    T value{};
    packer.Serialize(value, maxDelta...);
    return Place(scratch, value);
}

bool ReadArray(CallArgumentType type, StatePacker& packer, CallArgumentScratch& scratch, DecodedCallArgument& out) {
    const int elementSize = CallArrayElementSize(type);
    int32_t count = 0;
    packer.Serialize(count);
    if (!packer.ReadSucceeded() || count < 0) return false;
    // Reckoned in 64 bits so that a huge count cannot wrap to a small number. Three Vector3 need 3
    // * 12 * 8 = 288 bits.
    const uint64_t bits = uint64_t(count) * uint64_t(elementSize) * 8u;
    // Has to come before Allocate: a few bytes claiming two billion elements would otherwise
    // reserve the memory for them. It also keeps the int product count * elementSize below within
    // the bytes that are left.
    if (bits > packer.GetStream().GetNumberOfUnreadBits()) return false;
    // An empty array still asks for one byte, so its value is a real address and not null.
    auto* bytes = static_cast<uint8_t*>(scratch.Allocate(std::max<size_t>(size_t(count) * size_t(elementSize), 1), 16));
    packer.Serialize(bytes, count * elementSize);
    if (!packer.ReadSucceeded()) return false;
    // A managed bool holds 0 or 1 only.
    if (type == CallArgumentType::kBoolArray)
        for (int32_t i = 0; i < count; ++i) bytes[i] = bytes[i] != 0 ? 1 : 0;
    out.value = bytes;
    out.count = count;
    return true;
}

bool ReadString(NetKit::BitStream& stream, CallArgumentScratch& scratch, DecodedCallArgument& out) {
    std::string text;
    // Text that does not decode is no failure: the argument becomes null and the remaining
    // arguments are still read.
    if (!NetKit::DecodeString(text, kMaxCallStringCharacters, stream)) {
        out.value = nullptr;
        out.count = 0;
        return true;
    }
    // The terminator is copied but not counted: "abc" takes 4 bytes and has count 3.
    auto* copy = static_cast<char*>(scratch.Allocate(text.size() + 1, 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    out.value = copy;
    out.count = int32_t(text.size());
    return true;
}

bool ReadOne(CallArgumentType type, StatePacker& packer, const NetworkMessageInfo& info, CallArgumentScratch& scratch,
             DecodedCallArgument& out) {
    out.type = type;
    switch (type) {
        case CallArgumentType::kBool: out.value = ReadValue<bool>(packer, scratch); break;
        case CallArgumentType::kInt:
        case CallArgumentType::kPlayer: out.value = ReadValue<int32_t>(packer, scratch); break;
        case CallArgumentType::kFloat: out.value = ReadValue<float>(packer, scratch, 0.0f); break;
        case CallArgumentType::kViewID: out.value = ReadValue<NetworkViewID>(packer, scratch); break;
        case CallArgumentType::kVector3: out.value = ReadValue<Vector3f>(packer, scratch, 0.0f); break;
        case CallArgumentType::kQuaternion: out.value = ReadValue<Quaternionf>(packer, scratch, 0.0f); break;
        // Uses no bits of the stream, just as WriteCallArgument writes none for it.
        case CallArgumentType::kMessageInfo: out.value = Place(scratch, info); break;
        case CallArgumentType::kString: return ReadString(packer.GetStream(), scratch, out);
        // Must not fall to the default: with an element size of 0, ReadArray's bound would let any
        // count pass.
        case CallArgumentType::kUnsupported: return false;
        default: return ReadArray(type, packer, scratch, out);
    }
    return packer.ReadSucceeded();
}

}}  // namespace ::ORVEX_FILE_ID

// The 0 doubles as the test for "not an array", which callers use to choose between the array path
// and the single-value path.
int CallArrayElementSize(CallArgumentType type) {
    switch (type) {
        case CallArgumentType::kBoolArray:
        case CallArgumentType::kByteArray: return 1;
        case CallArgumentType::kIntArray:
        case CallArgumentType::kFloatArray:
        case CallArgumentType::kPlayerArray: return 4;
        case CallArgumentType::kViewIDArray:
        case CallArgumentType::kVector3Array: return 12;
        case CallArgumentType::kQuaternionArray: return 16;
        default: return 0;
    }
}

CallArgumentScratch::~CallArgumentScratch() {
    for (const Block& block : m_Blocks) ORVEX_FREE(kMemNetwork, block.data);
}

void* CallArgumentScratch::Allocate(size_t size, size_t alignment) {
    if (!m_Blocks.empty()) {
        Block& block = m_Blocks.back();
        // Rounds up to the next multiple of the alignment: with 5 bytes used and alignment 4, (5 +
        // 3) / 4 * 4 = 8.
        const size_t start = (block.used + alignment - 1) / alignment * alignment;
        if (start + size <= block.size) {
            block.used = start + size;
            return block.data + start;
        }
    }
    // Blocks come 16-byte aligned, which covers every value's alignment.
    const size_t blockSize = std::max(size, ORVEX_FILE_ID::kMinimumBlock);
    auto* data = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemNetwork, blockSize, 16));
    // From now on only this block is filled, and the rest of the one before stays unused. Growing
    // the vector moves the records but not the memory they point to, so values handed out earlier
    // stay where they are.
    m_Blocks.push_back({data, blockSize, size});
    return data;
}

void WriteCallArgument(NetKit::BitStream& stream, CallArgumentType type, const void* value, int32_t count) {
    using ORVEX_FILE_ID::WriteValue;
    StatePacker packer(stream, false);
    switch (type) {
        case CallArgumentType::kBool: {
            // Read as a byte because a bool object holding anything but 0 or 1 is undefined. Any
            // nonzero byte is sent as true.
            bool flag = *static_cast<const uint8_t*>(value) != 0;
            packer.Serialize(flag);
            break;
        }
        case CallArgumentType::kInt:
        case CallArgumentType::kPlayer: WriteValue<int32_t>(packer, value); break;
        case CallArgumentType::kFloat: WriteValue<float>(packer, value, 0.0f); break;
        case CallArgumentType::kViewID: WriteValue<NetworkViewID>(packer, value); break;
        case CallArgumentType::kVector3: WriteValue<Vector3f>(packer, value, 0.0f); break;
        case CallArgumentType::kQuaternion: WriteValue<Quaternionf>(packer, value, 0.0f); break;
        case CallArgumentType::kString:
            // The length comes from count, so the text needs no terminator.
            NetKit::EncodeString(std::string_view(static_cast<const char*>(value), size_t(count)), kMaxCallStringCharacters, stream);
            break;
        case CallArgumentType::kMessageInfo:
        case CallArgumentType::kUnsupported: break;
        default: {
            int32_t elements = count;
            packer.Serialize(elements);
            stream.WriteBytes(value, size_t(count) * size_t(CallArrayElementSize(type)));
            break;
        }
    }
}

// Stops at the first argument that fails and leaves the later entries of out untouched. Bits left
// over after the last type are not an error.
bool DecodeCallArguments(const CallArgumentType* types, int typeCount, NetKit::BitStream& stream, const NetworkMessageInfo& info,
                         CallArgumentScratch& scratch, DecodedCallArgument* out) {
    StatePacker packer(stream, true);
    for (int i = 0; i < typeCount; ++i)
        if (!ORVEX_FILE_ID::ReadOne(types[i], packer, info, scratch, out[i])) return false;
    return true;
}
