/*
 * Stores animated values and parameters in typed arrays, one array per kind, and addresses them
 * through a description whose entries carry a type code and an index within that kind. Creation
 * counts the entries of a description, then allocates one array per kind from the caller's
 * allocator, and the matching destroy call must get the same allocator. Plain copies and mask
 * operations work by position within a kind and stop at the shorter side, while gather and scatter
 * go through two descriptions and an index map. Masks are arrays of one-byte flags, so they are
 * combined eight at a time as 64-bit words. Per-thread scratch arrays and masks share one block of
 * storage that is laid out again when the shape or the counts change.
 */
#include "Runtime/Animator/ValueArray.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// The position of a name is its public index: GetValueNameID(12) gives the hash of "Result".
// Inserting or reordering names shifts the IDs behind existing indices, and the assertion below
// catches a changed count but not a changed order.
constexpr const char* kValueNames[] = {
    "T", "Q", "S", "A", "B", "C", "D", "E", "X", "Y", "Z", "W", "Result", "Min", "Max", "Value", "MinMin", "MinMax",
    "MaxMin", "MaxMax", "In", "Out", "RangeA", "RangeB", "RangeC", "RangeD", "RangeE", "WeightA", "WeightB",
    "WeightC", "WeightD", "WeightE", "OutA", "OutB", "OutC", "OutD", "OutE", "Num", "Den", "Rem", "DampTime",
    "DeltaTime", "PreviousValue", "GravityWeight", "SrcRefX", "DstRefX", "SrcPivotX", "DstPivotX", "RefWeight",
    "PivotWeight", "XI", "XO", "Condition", "StateTime", "StateSpeed", "StateExitTime", "DoTransition",
    "NextStateStartTime", "TransitionDuration", "TransitionOffset", "TransitionStartTime", "StateMachineWeight",
    "TransitionTime", "BlendWeight", "StateWeight", "StabilizeFeet", "RootX", "LeftFoot.WeightT",
    "LeftFoot.WeightR", "RightFoot.WeightT", "RightFoot.WeightR", "ComputeSource", "LookAt", "LeftFootX",
    "RightFootX", "LeftFootSpeedT", "LeftFootSpeedQ", "RightFootSpeedT", "RightFootSpeedQ", "LeftFootStableT",
    "LeftFootStableQ", "RightFootStableT", "RightFootStableQ", "RootSpeedT", "RootSpeedQ", "RootStableT",
    "RootStableQ", "LeftFootProjX", "RightFootProjX", "PlantFeet", "LeftFootSafeX", "RightFootSafeX", "PositionX",
    "PositionY", "PositionZ", "QuaternionX", "QuaternionY", "QuaternionZ", "QuaternionW", "ScaleX", "ScaleY",
    "ScaleZ", "DynamicCurve",
};
constexpr int kValueNameCount = int(sizeof(kValueNames) / sizeof(kValueNames[0]));
static_assert(kValueNameCount == 103);

struct ValueNameTable {
    uint32_t ids[kValueNameCount];
    ValueNameTable() {
        // Hashing happens in the constructor, so the function-local static in GetValueNameID pays
        // for it once and later lookups are plain array reads.
        for (int i = 0; i < kValueNameCount; ++i) ids[i] = NameHash(kValueNames[i], std::strlen(kValueNames[i]));
    }
};

template <class T>
void AllocateArray(BlobArray<T>& array, uint32_t count, memory::Allocator& allocator, const T& initial) {
    // The alignment comes from the serialization traits of the array type, so arrays made here
    // follow the same alignment as those traits prescribe for blobs.
    T* elements = memory::ConstructArray<T>(allocator, count, SerializeTraits<BlobArray<T>>::Alignment());
    for (uint32_t i = 0; i < count; ++i) elements[i] = initial;
    array.Set(elements, count);
}

template <class T>
void FreeArray(BlobArray<T>& array, memory::Allocator& allocator) {
    memory::Free(allocator, array.begin());
    // Pointer and count are cleared together, so the array reads as empty rather than pointing at
    // freed memory.
    array.Set(nullptr, 0);
}

template <class T>
void CopyPrefix(const BlobArray<T>& source, BlobArray<T>& destination) {
    // When the destination is longer, its tail keeps the old values: copying 3 floats into an
    // array of 5 leaves floats 3 and 4 as they were.
    std::copy_n(source.begin(), std::min(source.m_Count, destination.m_Count), destination.begin());
}

template <class T>
void CopyMasked(const BlobArray<T>& source, BlobArray<T>& destination, const BlobArray<bool>& mask) {
    // A missing flag counts as not set, since the shortest of the three arrays bounds the loop. An
    // empty mask section therefore copies nothing.
    const uint32_t count = std::min({source.m_Count, destination.m_Count, mask.m_Count});
    // The restrict qualifiers promise that source, destination and mask do not overlap where
    // values are written; passing one array as both source and destination breaks that promise.
    const T* __restrict from = source.begin();
    T* __restrict to = destination.begin();
    const bool* __restrict present = mask.begin();
    // Masks are often empty or sparse: eight clear flags are skipped with one test.
    for (uint32_t first = 0; first < count; first += 8) {
        const uint32_t last = std::min(first + 8, count);
        // The word test reads eight flags at once, so it is limited to full groups. With 19
        // values, flags 0-7 and 8-15 get the test, and 16-18 go straight to the loop, which keeps
        // the read inside the array.
        if (last - first == 8) {
            uint64_t flags;
            std::memcpy(&flags, present + first, sizeof(flags));
            if (flags == 0) continue;
        }
        for (uint32_t i = first; i < last; ++i)
            if (present[i]) to[i] = from[i];
    }
}

// Every flag array of a mask but the booleans'.
template <class Visit>
void ForEachFlagSection(ValueArrayMask& mask, Visit visit) {
    visit(mask.m_IntValues);
    visit(mask.m_FloatValues);
    visit(mask.m_PositionValues);
    visit(mask.m_QuaternionValues);
    visit(mask.m_ScaleValues);
}
template <class Visit>
void ForEachFlagSectionPair(ValueArrayMask& destination, const ValueArrayMask& source, Visit visit) {
    visit(destination.m_IntValues, source.m_IntValues);
    visit(destination.m_FloatValues, source.m_FloatValues);
    visit(destination.m_PositionValues, source.m_PositionValues);
    visit(destination.m_QuaternionValues, source.m_QuaternionValues);
    visit(destination.m_ScaleValues, source.m_ScaleValues);
}
// Flags are 0 or 1 bytes: they combine eight at a time as words, then one by one; `combine`
// takes and gives words.
constexpr uint64_t kEveryFlag = 0x0101010101010101ull;

template <class Combine>
void CombineFlags(uint8_t* out, const uint8_t* in, uint32_t count, Combine combine) {
    // The combiner must treat each byte on its own, with no carry between bytes, because the same
    // function serves whole words and single flags. With 10 flags, the first eight pass through as
    // one word and flags 8 and 9 follow singly.
    uint32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t to, from;
        // Both words are loaded into locals before the store, so `in` may be the same array as
        // `out`, which the in-place inversion relies on. Going through memcpy also avoids
        // alignment demands on the flags.
        std::memcpy(&to, out + i, 8);
        std::memcpy(&from, in + i, 8);
        to = combine(to, from);
        std::memcpy(out + i, &to, 8);
    }
    // A single flag is widened to a word and the result cut back to its low byte, so whatever the
    // combiner puts in the upper seven bytes is dropped.
    for (; i < count; ++i) out[i] = uint8_t(combine(uint64_t(out[i]), uint64_t(in[i])));
}

template <class Combine>
void CombineMasks(ValueArrayMask& destination, const ValueArrayMask& source, Combine combine) {
    ForEachFlagSectionPair(destination, source, [&](BlobArray<bool>& to, const BlobArray<bool>& from) {
        // Flags past the shorter section keep their destination value under each operation, and
        // the boolean section is not visited at all.
        CombineFlags(reinterpret_cast<uint8_t*>(to.begin()), reinterpret_cast<const uint8_t*>(from.begin()), std::min(to.m_Count, from.m_Count),
                     combine);
    });
}

void CopyValue(const ValueConstant& from, const ValueArray& source, const ValueConstant& to, ValueArray& destination) {
    // Type codes must match exactly. A boolean and a trigger live in the same array, yet a copy
    // from one to the other is skipped here.
    if (from.m_Type != to.m_Type) return;
    switch (from.m_Type) {
        case kBoolType:
        // The two indices are independent: an entry at index 4 of the source's booleans may land
        // at index 0 of the destination's. Neither is checked against the array's count, so both
        // descriptions must fit their arrays.
        case kTriggerType: destination.m_BoolValues[to.m_Index] = source.m_BoolValues[from.m_Index]; break;
        case kInt32Type: destination.m_IntValues[to.m_Index] = source.m_IntValues[from.m_Index]; break;
        case kFloatType: destination.m_FloatValues[to.m_Index] = source.m_FloatValues[from.m_Index]; break;
        case kPositionType: destination.m_PositionValues[to.m_Index] = source.m_PositionValues[from.m_Index]; break;
        case kQuaternionType: destination.m_QuaternionValues[to.m_Index] = source.m_QuaternionValues[from.m_Index]; break;
        case kScaleType: destination.m_ScaleValues[to.m_Index] = source.m_ScaleValues[from.m_Index]; break;
        default: break;
    }
}

// The thread's scratch set: its records and one block of storage, laid anew only when the
// shape or the counts change, grown only when the block is too small.
struct ScratchSet {
    // These counts and the two below describe the current layout and are compared on each request;
    // they start at zero, so the first request with a non-zero count lays the set out.
    uint32_t sections[6] = {};  // bools, ints, floats, positions, rotations, scales
    uint32_t arrayCount = 0, maskCount = 0;
    std::unique_ptr<ValueArray[]> arrays;
    std::unique_ptr<ValueArrayMask[]> masks;
    // The pointer arrays hold addresses of the records above, and are what callers receive. They
    // must be rebuilt whenever the records are reallocated.
    std::unique_ptr<ValueArray*[]> arrayPointers;
    std::unique_ptr<ValueArrayMask*[]> maskPointers;
    // One capacity covers records and pointers of both sorts, so it is the larger of the two
    // counts ever needed.
    uint32_t recordCapacity = 0;
    // Elements of float4 rather than bytes let the layout count in whole float4 units, with each
    // section starting on an element boundary.
    std::vector<float4> storage;
};

// Hands out 16-byte-aligned spans of the storage.
struct ScratchCursor {
    float4* next;
    template <class T>
    void Lay(BlobArray<T>& array, uint32_t count) {
        array.Set(reinterpret_cast<T*>(next), count);
        // The size is rounded up to whole float4 elements: 5 floats take 20 bytes and advance by 2
        // elements. A count of zero advances by nothing, so that empty section shares its address
        // with the next one.
        next += (size_t(count) * sizeof(T) + sizeof(float4) - 1) / sizeof(float4);
    }
};

// Uses the same rounding as ScratchCursor::Lay. The two must stay in step, or the computed total
// no longer covers the spans handed out.
size_t Float4Span(size_t bytes) { return (bytes + sizeof(float4) - 1) / sizeof(float4); }

// The sections a mask shares with a value array, from the ints on.
template <class Record>
void LayFlaggedSections(ScratchCursor& cursor, Record& record, const uint32_t* sections) {
    // The same order of sections serves both records; the element type of the record decides the
    // span, so a count of 8 ints takes 2 elements in an array and 1 in a mask.
    cursor.Lay(record.m_IntValues, sections[1]);
    cursor.Lay(record.m_FloatValues, sections[2]);
    cursor.Lay(record.m_PositionValues, sections[3]);
    cursor.Lay(record.m_QuaternionValues, sections[4]);
    cursor.Lay(record.m_ScaleValues, sections[5]);
}

void LayScratch(ScratchSet& set, const uint32_t* sections, uint32_t arrayCount, uint32_t maskCount) {
    std::copy_n(sections, 6, set.sections);
    set.arrayCount = arrayCount;
    set.maskCount = maskCount;
    const uint32_t records = std::max(arrayCount, maskCount);
    // Records are replaced rather than copied when more are needed, since the loops below set
    // their sections again in full.
    if (records > set.recordCapacity) {
        set.arrays = std::make_unique<ValueArray[]>(records);
        set.masks = std::make_unique<ValueArrayMask[]>(records);
        set.arrayPointers = std::make_unique<ValueArray*[]>(records);
        set.maskPointers = std::make_unique<ValueArrayMask*[]>(records);
        set.recordCapacity = records;
    }
    // Positions, rotations and scales are float4 themselves, so their counts are already spans.
    // For 3 bools, 5 floats and 2 each of positions, rotations and scales, an array takes 1 + 0 +
    // 2 + 6 = 9 elements.
    const size_t arraySpan = Float4Span(sections[0]) + Float4Span(sections[1] * sizeof(int32_t)) +
                             Float4Span(sections[2] * sizeof(float)) + sections[3] + sections[4] + sections[5];
    size_t maskSpan = 0;
    // Starts at 1 because scratch masks get no boolean flags. In the example above a mask takes 0
    // + 1 + 1 + 1 + 1 = 4 elements, so two arrays and one mask need 22.
    for (int k = 1; k < 6; ++k) maskSpan += Float4Span(sections[k]);
    const size_t total = arraySpan * arrayCount + maskSpan * maskCount;
    // Growing may move the block, which invalidates the sections laid before. The cursor is
    // therefore created after this line and each record in use is laid again from the start.
    if (set.storage.size() < total) set.storage.resize(total);
    ScratchCursor cursor{set.storage.data()};
    for (uint32_t i = 0; i < arrayCount; ++i) {
        ValueArray& values = set.arrays[i];
        cursor.Lay(values.m_BoolValues, sections[0]);
        LayFlaggedSections(cursor, values, sections);
        set.arrayPointers[i] = &values;
    }
    for (uint32_t i = 0; i < maskCount; ++i) {
        ValueArrayMask& mask = set.masks[i];
        LayFlaggedSections(cursor, mask, sections);
        set.maskPointers[i] = &mask;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

ValueArrayScratch ThreadValueArrayScratch(const ValueArray& shape, uint32_t arrayCount, uint32_t maskCount) {
    using namespace ORVEX_FILE_ID;
    // Being thread-local, the set needs no lock, but two users on one thread share it: a nested
    // request can overwrite or move the arrays that the outer one still holds.
    thread_local ScratchSet set;
    const uint32_t sections[6] = {shape.m_BoolValues.m_Count,     shape.m_IntValues.m_Count,        shape.m_FloatValues.m_Count,
                                  shape.m_PositionValues.m_Count, shape.m_QuaternionValues.m_Count, shape.m_ScaleValues.m_Count};
    // An unchanged shape with unchanged counts returns the earlier layout as it stands, values of
    // the previous use included. Going from 3 arrays to 2 lays the set out again but allocates
    // nothing.
    if (!std::equal(sections, sections + 6, set.sections) || arrayCount != set.arrayCount || maskCount != set.maskCount)
        LayScratch(set, sections, arrayCount, maskCount);
    return {set.arrayPointers.get(), set.maskPointers.get()};
}

// Booleans and triggers share one counter because they share one array, so their indices run on
// together. The const overload casts constness away to call this, so it must not modify the counts
// itself.
uint32_t* ValueCounts::Of(uint32_t type) {
    switch (type) {
        case kBoolType:
        case kTriggerType: return &bools;
        case kInt32Type: return &ints;
        case kFloatType: return &floats;
        case kPositionType: return &positions;
        case kQuaternionType: return &quaternions;
        case kScaleType: return &scales;
        default: return nullptr;
    }
}

ValueCounts CountValues(const ValueArrayConstant& description) {
    ValueCounts counts;
    // Counting looks at types and not at the stored indices. Arrays sized from the result fit the
    // description only if the indices of each kind run from 0 to its count minus one.
    for (const ValueConstant& value : description.m_ValueArray)
        if (uint32_t* count = counts.Of(value.m_Type)) ++*count;
    return counts;
}

ValueArrayConstant* CreateValueArrayConstant(uint32_t type, uint32_t count, memory::Allocator& allocator) {
    auto* description = memory::Construct<ValueArrayConstant>(allocator);
    description->m_ValueArray.Set(memory::ConstructArray<ValueConstant>(allocator, count), count);
    for (uint32_t i = 0; i < count; ++i) {
        description->m_ValueArray[i].m_Type = type;
        // With a single type, an entry's position in the description is also its index within the
        // kind. The IDs are not assigned here.
        description->m_ValueArray[i].m_Index = i;
    }
    return description;
}

ValueArrayConstant* CreateValueArrayConstantFromTypes(const uint32_t* types, uint32_t count, memory::Allocator& allocator) {
    auto* description = memory::Construct<ValueArrayConstant>(allocator);
    description->m_ValueArray.Set(memory::ConstructArray<ValueConstant>(allocator, count), count);
    ValueCounts counts;
    for (uint32_t i = 0; i < count; ++i) {
        ValueConstant& value = description->m_ValueArray[i];
        value.m_Type = types[i];
        // Each kind numbers its own entries in order of appearance: float, bool, float, trigger
        // get the indices 0, 0, 1, 1. A type without storage takes no number and leaves the other
        // counters alone.
        if (uint32_t* kind = counts.Of(types[i])) value.m_Index = (*kind)++;
    }
    return description;
}

ValueArrayConstant* CopyValueArrayConstant(const ValueArrayConstant& description, uint32_t count, memory::Allocator& allocator) {
    auto* copy = memory::Construct<ValueArrayConstant>(allocator);
    copy->m_ValueArray.Set(memory::ConstructArray<ValueConstant>(allocator, count), count);
    // Copies the first `count` entries with type, index and ID, so `count` must not exceed the
    // number of entries in the source description.
    std::copy_n(description.m_ValueArray.begin(), count, copy->m_ValueArray.begin());
    return copy;
}

void DestroyValueArrayConstant(ValueArrayConstant* description, memory::Allocator& allocator) {
    if (description == nullptr) return;
    // The entries go first, because their address is read from the record that the next line
    // frees.
    memory::Free(allocator, description->m_ValueArray.begin());
    memory::Free(allocator, description);
}

int32_t FindValueIndex(const ValueArrayConstant* description, uint32_t id) {
    if (description == nullptr) return -1;
    // A linear scan that gives the position in the description. To reach the value itself, the
    // entry's m_Type and m_Index still have to be followed into the typed array.
    for (uint32_t i = 0; i < description->m_ValueArray.m_Count; ++i)
        if (description->m_ValueArray[i].m_ID == id) return int32_t(i);
    return -1;
}

ValueArray* CreateValueArray(const ValueArrayConstant& description, memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    const ValueCounts counts = CountValues(description);
    auto* values = memory::Construct<ValueArray>(allocator);
    AllocateArray(values->m_BoolValues, counts.bools, allocator, false);
    AllocateArray(values->m_IntValues, counts.ints, allocator, 0);
    AllocateArray(values->m_FloatValues, counts.floats, allocator, 0.0f);
    AllocateArray(values->m_PositionValues, counts.positions, allocator, float4{});
    // Fresh values are neutral: the identity rotation here, zero for positions, one in each scale
    // component. An all-zero rotation or scale would not leave a transform unchanged.
    AllocateArray(values->m_QuaternionValues, counts.quaternions, allocator, float4{0.0f, 0.0f, 0.0f, 1.0f});
    AllocateArray(values->m_ScaleValues, counts.scales, allocator, float4{1.0f, 1.0f, 1.0f, 1.0f});
    return values;
}

void DestroyValueArray(ValueArray* values, memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    if (values == nullptr) return;
    FreeArray(values->m_BoolValues, allocator);
    FreeArray(values->m_IntValues, allocator);
    FreeArray(values->m_FloatValues, allocator);
    FreeArray(values->m_PositionValues, allocator);
    FreeArray(values->m_QuaternionValues, allocator);
    FreeArray(values->m_ScaleValues, allocator);
    memory::Free(allocator, values);
}

void CopyValueArray(const ValueArray& source, ValueArray& destination) {
    using namespace ORVEX_FILE_ID;
    // Values are matched by kind and index, without regard to IDs. For two differently ordered
    // descriptions, GatherValues or ScatterValues is the right route.
    CopyPrefix(source.m_BoolValues, destination.m_BoolValues);
    CopyPrefix(source.m_IntValues, destination.m_IntValues);
    CopyPrefix(source.m_FloatValues, destination.m_FloatValues);
    CopyPrefix(source.m_PositionValues, destination.m_PositionValues);
    CopyPrefix(source.m_QuaternionValues, destination.m_QuaternionValues);
    CopyPrefix(source.m_ScaleValues, destination.m_ScaleValues);
}

void CopyValueArrayMasked(const ValueArray& source, ValueArray& destination, const ValueArrayMask& mask) {
    using namespace ORVEX_FILE_ID;
    // With a mask from CreateValueArrayMask the boolean section is empty, so this line copies no
    // booleans or triggers.
    CopyMasked(source.m_BoolValues, destination.m_BoolValues, mask.m_BoolValues);
    CopyMasked(source.m_IntValues, destination.m_IntValues, mask.m_IntValues);
    CopyMasked(source.m_FloatValues, destination.m_FloatValues, mask.m_FloatValues);
    CopyMasked(source.m_PositionValues, destination.m_PositionValues, mask.m_PositionValues);
    CopyMasked(source.m_QuaternionValues, destination.m_QuaternionValues, mask.m_QuaternionValues);
    CopyMasked(source.m_ScaleValues, destination.m_ScaleValues, mask.m_ScaleValues);
}

ValueArrayMask* CreateValueArrayMask(const ValueArrayConstant& description, memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    const ValueCounts counts = CountValues(description);
    auto* mask = memory::Construct<ValueArrayMask>(allocator);
    // Flags start cleared, so a new mask selects nothing until it is set or combined with another.
    AllocateArray(mask->m_IntValues, counts.ints, allocator, false);
    AllocateArray(mask->m_FloatValues, counts.floats, allocator, false);
    AllocateArray(mask->m_PositionValues, counts.positions, allocator, false);
    AllocateArray(mask->m_QuaternionValues, counts.quaternions, allocator, false);
    AllocateArray(mask->m_ScaleValues, counts.scales, allocator, false);
    return mask;
}

void DestroyValueArrayMask(ValueArrayMask* mask, memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    if (mask == nullptr) return;
    // The boolean flags are released separately because ForEachFlagSection leaves them out.
    FreeArray(mask->m_BoolValues, allocator);
    ForEachFlagSection(*mask, [&](BlobArray<bool>& flags) { FreeArray(flags, allocator); });
    memory::Free(allocator, mask);
}

void SetValueArrayMask(ValueArrayMask& mask, bool flag) {
    ORVEX_FILE_ID::ForEachFlagSection(mask, [&](BlobArray<bool>& flags) { std::fill(flags.begin(), flags.end(), flag); });
}

void CopyValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source) {
    ORVEX_FILE_ID::CombineMasks(destination, source, [](uint64_t, uint64_t from) { return from; });
}

void OrValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source) {
    ORVEX_FILE_ID::CombineMasks(destination, source, [](uint64_t to, uint64_t from) { return to | from; });
}

void AndValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source) {
    // Flags beyond the source's count are kept, not cleared: with 5 destination flags and 3 source
    // flags, the last two stay as they were.
    ORVEX_FILE_ID::CombineMasks(destination, source, [](uint64_t to, uint64_t from) { return to & from; });
}

void InvertValueArrayMask(ValueArrayMask& mask) { CopyInvertedValueArrayMask(mask, mask); }

void CopyInvertedValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source) {
    using namespace ORVEX_FILE_ID;
    // Flipping the low bit of each byte turns 1 into 0 and 0 into 1. A bitwise complement would
    // give 0xFE and 0xFF, which are not valid bool bytes.
    CombineMasks(destination, source, [](uint64_t, uint64_t from) { return from ^ kEveryFlag; });
}

void GatherValues(const ValueArrayConstant& sourceDescription, const ValueArray& source,
                  const ValueArrayConstant& destinationDescription, ValueArray& destination, const int32_t* map) {
    // The map has one element per destination entry, so one source entry may feed several
    // destinations. Other than -1, an element must be a valid source position, as it is not
    // range-checked.
    for (uint32_t i = 0; i < destinationDescription.m_ValueArray.m_Count; ++i)
        if (map[i] != -1)
            ORVEX_FILE_ID::CopyValue(sourceDescription.m_ValueArray[uint32_t(map[i])], source,
                                     destinationDescription.m_ValueArray[i], destination);
}

void ScatterValues(const ValueArrayConstant& sourceDescription, const ValueArray& source,
                   const ValueArrayConstant& destinationDescription, ValueArray& destination, const int32_t* map) {
    // Here the map is indexed by source entry. If two entries name the same destination, the later
    // one overwrites the earlier.
    for (uint32_t i = 0; i < sourceDescription.m_ValueArray.m_Count; ++i)
        if (map[i] != -1)
            ORVEX_FILE_ID::CopyValue(sourceDescription.m_ValueArray[i], source,
                                     destinationDescription.m_ValueArray[uint32_t(map[i])], destination);
}

uint32_t GetValueNameID(int index) {
    // The language guarantees that this static is initialised once even when several threads
    // arrive together. The index must lie in 0 to 102; it is not checked.
    static const ORVEX_FILE_ID::ValueNameTable table;
    return table.ids[index];
}

}  // namespace kinemar
