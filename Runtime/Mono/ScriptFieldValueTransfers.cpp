// Script fields of one-byte values, 32-bit integers, floats, doubles, strings, enums and the ten
// engine value classes, as single fields and as array or list elements. Except for the matrix,
// the managed layouts match the serialized order, so values move straight between the stream and
// the field's memory.
#include <cstring>
#include <string>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Serialize/TransferFunctions.h"

// How one fixed-size value looks in memory and in the stream. The same entry serves single fields
// and array elements, so size is also the step from one element to the next.
struct ScriptValueLayout {
    uint32_t size;
    // The address may be null, as it is for array elements.
    void (*describe)(TypeTreeTransfer& transfer, const char* name, char* address, uint32_t metaFlags);
    // One-byte values are followed by alignment to 4.
    bool alignAfter;
    // The matrix keeps its floats column by column and is serialized row by row.
    bool rowByRow;
};

namespace { namespace ORVEX_FILE_ID {

// Combined with the field's own flags on vector, quaternion and color nodes, and used alone on the
// two vectors inside a bounds node. Rect nodes go without it.
constexpr uint32_t kVectorNodeFlag = 0x200000;
constexpr uint32_t kBitFieldFlags = 0x400001;

// Keeps null as null. Plain addition would turn a missing address into a small number that looks
// like a real one, such as 12 for the extent of a bounds value.
char* Offset(char* address, uint32_t bytes) { return address ? address + bytes : nullptr; }

// A node without children, so its byte size has to be set by hand.
void DescribeLeaf(TypeTreeTransfer& t, const char* name, const char* type, char* address, uint32_t metaFlags, int32_t size) {
    t.BeginTransfer(name, type, address, metaFlags);
    t.SetCurrentByteSize(size);
    t.EndTransfer();
}

// N is taken from the list of child names, so the names alone decide how many floats are
// described. The list must cover the whole layout: four names for a 16-byte value.
template <size_t N>
void DescribeFloats(TypeTreeTransfer& t, const char* name, const char* type, char* address, uint32_t metaFlags,
                    const char* const (&children)[N], uint32_t childFlags = 0, int version = 1) {
    t.BeginTransfer(name, type, address, metaFlags);
    if (version != 1) t.SetVersion(version);
    // Floats lie 4 bytes apart, so "z" (i = 2) is at offset 8.
    for (size_t i = 0; i < N; ++i) DescribeLeaf(t, children[i], "float", Offset(address, uint32_t(4 * i)), childFlags, 4);
    t.EndTransfer();
}

constexpr const char* kXY[] = {"x", "y"};
constexpr const char* kXYZ[] = {"x", "y", "z"};
constexpr const char* kXYZW[] = {"x", "y", "z", "w"};
constexpr const char* kRect[] = {"x", "y", "width", "height"};
constexpr const char* kRGBA[] = {"r", "g", "b", "a"};

void DescribeByte(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeLeaf(t, n, "UInt8", a, m, 1); }
void DescribeInt(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeLeaf(t, n, "int", a, m, 4); }
void DescribeFloat(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeLeaf(t, n, "float", a, m, 4); }
void DescribeDouble(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeLeaf(t, n, "double", a, m, 8); }
void DescribeVector2(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeFloats(t, n, "Vector2f", a, m | kVectorNodeFlag, kXY); }
void DescribeVector3(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeFloats(t, n, "Vector3f", a, m | kVectorNodeFlag, kXYZ); }
void DescribeVector4(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeFloats(t, n, "Vector4f", a, m | kVectorNodeFlag, kXYZW); }
void DescribeQuaternion(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeFloats(t, n, "Quaternionf", a, m | kVectorNodeFlag, kXYZW); }
// Unlike the other float groups, a rect carries version 2 and no vector flag.
void DescribeRect(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeFloats(t, n, "Rectf", a, m, kRect, 0, 2); }
void DescribeColor(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribeFloats(t, n, "ColorRGBA", a, m | kVectorNodeFlag, kRGBA, 1); }

// Names follow the serialized order, row by row, while addresses follow memory, column by column.
// For "e01" r is 0 and c is 1, so the offset is 4 * (0 + 4 * 1) = 16; "e10" is at offset 4.
void DescribeMatrix(TypeTreeTransfer& t, const char* name, char* address, uint32_t metaFlags) {
    static const char* const kNames[16] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
                                           "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};
    t.BeginTransfer(name, "Matrix4x4f", address, metaFlags);
    for (uint32_t r = 0; r < 4; ++r)
        for (uint32_t c = 0; c < 4; ++c) DescribeLeaf(t, kNames[4 * r + c], "float", Offset(address, 4 * (r + 4 * c)), 0, 4);
    t.EndTransfer();
}

void DescribeBounds(TypeTreeTransfer& t, const char* name, char* address, uint32_t metaFlags) {
    t.BeginTransfer(name, "AABB", address, metaFlags);
    DescribeFloats(t, "m_Center", "Vector3f", address, kVectorNodeFlag, kXYZ);
    // The extent follows the three floats of the center, at 3 * 4 = 12 bytes.
    DescribeFloats(t, "m_Extent", "Vector3f", Offset(address, 12), kVectorNodeFlag, kXYZ);
    t.EndTransfer();
}

// A value kept in a single 32-bit integer. The only child has the same address as its parent,
// since it covers the whole value.
void DescribePacked(TypeTreeTransfer& t, const char* name, const char* type, const char* child, char* address,
                    uint32_t metaFlags, uint32_t childFlags) {
    t.BeginTransfer(name, type, address, metaFlags);
    t.SetVersion(2);
    DescribeLeaf(t, child, "unsigned int", address, childFlags, 4);
    t.EndTransfer();
}
// Shares the type name "ColorRGBA" with the float color; version 2 and the single "rgba" child
// tell the two apart.
void DescribeColor32(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribePacked(t, n, "ColorRGBA", "rgba", a, m, 1); }
void DescribeLayerMask(TypeTreeTransfer& t, const char* n, char* a, uint32_t m) { DescribePacked(t, n, "BitField", "m_Bits", a, m, kBitFieldFlags); }

// The two flags at the end are alignAfter, set only for bytes, and rowByRow, set only for the
// matrix. Each size must equal the sum of the leaves its describe function emits, as with bounds:
// 2 vectors * 3 floats * 4 bytes = 24. Otherwise the type tree no longer matches the data.
constexpr ScriptValueLayout kByte{1, &DescribeByte, true, false};
constexpr ScriptValueLayout kInt{4, &DescribeInt, false, false};
constexpr ScriptValueLayout kFloat{4, &DescribeFloat, false, false};
constexpr ScriptValueLayout kDouble{8, &DescribeDouble, false, false};
constexpr ScriptValueLayout kVector2{8, &DescribeVector2, false, false};
constexpr ScriptValueLayout kVector3{12, &DescribeVector3, false, false};
constexpr ScriptValueLayout kVector4{16, &DescribeVector4, false, false};
constexpr ScriptValueLayout kRectLayout{16, &DescribeRect, false, false};
constexpr ScriptValueLayout kQuaternion{16, &DescribeQuaternion, false, false};
constexpr ScriptValueLayout kMatrix{64, &DescribeMatrix, false, true};
constexpr ScriptValueLayout kBounds{24, &DescribeBounds, false, false};
constexpr ScriptValueLayout kColor{16, &DescribeColor, false, false};
constexpr ScriptValueLayout kColor32{4, &DescribeColor32, false, false};
constexpr ScriptValueLayout kLayerMask{4, &DescribeLayerMask, false, false};

// A boolean holds only 0 or 1, whatever byte arrived.
void NormalizeBooleans(const ScriptFieldCommand& command, char* values, uint32_t count) {
    // Plain byte fields lack this flag and keep their value; with it, a byte of 7 becomes 1. The
    // loop steps by single bytes, so it fits only the one-byte layout.
    if ((command.metaFlags & MetaIntegerAsBool) == 0) return;
    for (uint32_t i = 0; i < count; ++i) values[i] = values[i] != 0 ? 1 : 0;
}

// Writes count values that lie next to each other. Alignment comes once after the whole block and
// not after each value: 5 bytes are followed by 3 bytes of padding if the block began aligned.
void WriteValues(BinaryWriteTransfer& t, const ScriptValueLayout& layout, const char* values, uint32_t count) {
    if (!layout.rowByRow) {
        // An empty array arrives with a null pointer, so nothing may be read from it.
        if (count != 0) t.WriteDirect(values, size_t(count) * layout.size);
    } else {
        // The loops visit the stream order and compute the memory position. The second float
        // written (r = 0, c = 1) is taken from offset 16, and the second matrix of an array starts
        // at 64.
        for (uint32_t i = 0; i < count; ++i)
            for (uint32_t r = 0; r < 4; ++r)
                for (uint32_t c = 0; c < 4; ++c) t.WriteDirect(values + i * layout.size + 4 * (r + 4 * c), 4);
    }
    if (layout.alignAfter) t.Align();
}

// The counterpart of WriteValues. Both must visit the values in the same order and align at the
// same point, or everything after this field is read from the wrong position.
void ReadValues(BinaryReadTransfer& t, const ScriptFieldCommand& command, char* values, uint32_t count) {
    const ScriptValueLayout& layout = *command.value;
    if (!layout.rowByRow) {
        if (count != 0) t.ReadDirect(values, size_t(count) * layout.size);
    } else {
        for (uint32_t i = 0; i < count; ++i)
            for (uint32_t r = 0; r < 4; ++r)
                for (uint32_t c = 0; c < 4; ++c) t.ReadDirect(values + i * layout.size + 4 * (r + 4 * c), 4);
    }
    if (layout.alignAfter) {
        // Booleans can only occur in the one-byte layout, which is also the one that aligns, so
        // the normalization sits in this branch.
        NormalizeBooleans(command, values, count);
        t.Align();
    }
}

// Opens two nodes, the vector and the array inside it. EndVector must follow to close both.
void BeginVector(TypeTreeTransfer& t, const ScriptFieldCommand& command, const ScriptFieldRun& run) {
    t.BeginTransfer(command.field->name.c_str(), "vector", CommandFieldAddress(command, run), command.metaFlags);
    t.BeginArray("Array", "Array", 0);
}

void EndVector(TypeTreeTransfer& t, bool alignAfterArray) {
    t.EndArrayTransfer();
    // The alignment belongs after the array but inside the vector node, which is why it stands
    // between the two closing calls.
    if (alignAfterArray) t.Align();
    t.EndTransfer();
}

// Single fields of fixed layout, handled as a block of one value. There is no Remap because these
// values hold no references, so the lookup gives null for that kind.
struct ValueField {
    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        WriteValues(t, *c.value, CommandFieldAddress(c, r), 1);
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ReadValues(t, c, CommandFieldAddress(c, r), 1);
    }
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        c.value->describe(t, c.field->name.c_str(), CommandFieldAddress(c, r), c.metaFlags);
        // Records the same alignment point that WriteValues and ReadValues produce after a single
        // byte.
        if (c.value->alignAfter) t.Align();
    }
};

// Arrays and lists of fixed-layout values: a 32-bit count, then the values as one block.
struct ValueElements {
    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        // A null array is stored as count 0 and so returns from Read as an empty array.
        const uint32_t count = s.array ? uint32_t(s.count) : 0;
        t.GetCursor().Write(count);
        WriteValues(t, *c.value, count != 0 ? s.array->Data() : nullptr, count);
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        // The count is checked against the layout size before anything is allocated. A Vector3
        // array of 100 elements needs 1200 bytes left in the stream.
        const uint32_t count = ReadElementCount(t, c.value->size);
        PrepareSlotForRead(c, s, int32_t(count));
        // ReadValues is called for a count of 0 as well, because a byte array still has its
        // alignment step, just as WriteValues performs it.
        if (s.array) ReadValues(t, c, s.array->Data(), count);
    }
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, ScriptArraySlot&) {
        BeginVector(t, c, r);
        c.value->describe(t, "data", nullptr, 0);
        // For bytes the alignment is recorded once for the array and not inside "data", as the
        // elements lie in the stream without gaps.
        EndVector(t, c.value->alignAfter);
    }
};

// A string: "Array" (meta flags 1) of "char", then an alignment point.
void DescribeString(TypeTreeTransfer& t, const char* name, char* address, uint32_t metaFlags) {
    t.BeginTransfer(name, "string", address, metaFlags);
    t.BeginArray("Array", "Array", 1);
    DescribeLeaf(t, "data", "char", nullptr, 0, 1);
    t.EndArrayTransfer();
    t.Align();
    t.EndTransfer();
}

// The cast is unchecked, so callers may pass only the contents of string fields or string arrays.
std::string TextOf(ScriptObject* string) { return ScriptingStringToCpp(static_cast<ScriptString*>(string)); }

// A managed string field holds a reference and not the characters, so its memory cannot be moved
// directly as ValueField does. The text is converted through std::string in both directions.
struct StringField {
    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        std::string text = TextOf(LoadReferenceField(r.instance.Owner(), *c.field).Object());
        t.Transfer(text, "data");
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        std::string text;
        t.Transfer(text, "data");
        // The field gets a new string object; the one it held before is not modified, so other
        // holders of it see no change.
        StoreReferenceField(r.instance.Owner(), *c.field, CreateScriptingStringFromStdString(text).Object());
    }
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        DescribeString(t, c.field->name.c_str(), CommandFieldAddress(c, r), c.metaFlags);
    }
};

// Strings vary in length, so elements are transferred one at a time after the count and not as one
// block.
struct StringElements {
    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand&, ScriptFieldRun&, ScriptArraySlot& s) {
        const uint32_t count = s.array ? uint32_t(s.count) : 0;
        t.GetCursor().Write(count);
        for (uint32_t i = 0; i < count; ++i) {
            std::string text = TextOf(s.array->GetReference(int32_t(i)).Object());
            t.Transfer(text, "data");
        }
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        // Even an empty string takes 4 bytes, so a count of 10 needs at least 40 bytes left.
        const uint32_t count = ReadElementCount(t, 4);
        PrepareSlotForRead(c, s, int32_t(count));
        // The slot's array is tested here because creating one may have left it null; no strings
        // are then read.
        for (uint32_t i = 0; s.array && i < count; ++i) {
            std::string text;
            t.Transfer(text, "data");
            s.array->SetReference(int32_t(i), CreateScriptingStringFromStdString(text));
        }
    }
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, ScriptArraySlot&) {
        BeginVector(t, c, r);
        DescribeString(t, "data", nullptr, 0);
        // No alignment for the array itself, because each string already ends with its own
        // alignment point.
        EndVector(t, false);
    }
};

}}  // namespace ::ORVEX_FILE_ID

// String gives null although it counts as a value row, since its size is not fixed. Code that
// handles all value rows has to test for String before asking here.
const ScriptValueLayout* GetValueLayout(ScriptFieldRow row) {
    using namespace ORVEX_FILE_ID;
    switch (row) {
        case ScriptFieldRow::Byte: return &kByte;
        case ScriptFieldRow::Int: return &kInt;
        case ScriptFieldRow::Float: return &kFloat;
        case ScriptFieldRow::Double: return &kDouble;
        case ScriptFieldRow::Vector2: return &kVector2;
        case ScriptFieldRow::Vector3: return &kVector3;
        case ScriptFieldRow::Vector4: return &kVector4;
        case ScriptFieldRow::Rect: return &kRectLayout;
        case ScriptFieldRow::Quaternion: return &kQuaternion;
        case ScriptFieldRow::Matrix4x4: return &kMatrix;
        case ScriptFieldRow::Bounds: return &kBounds;
        case ScriptFieldRow::Color: return &kColor;
        case ScriptFieldRow::Color32: return &kColor32;
        case ScriptFieldRow::LayerMask: return &kLayerMask;
        default: return nullptr;
    }
}

// String is picked out first because it has no layout. The other value rows share ValueField,
// which finds the row's details through the command's value pointer, so that pointer must be set
// for them.
ScriptFieldOperation GetValueFieldOperation(ScriptFieldRow row, uint16_t kind) {
    using namespace ORVEX_FILE_ID;
    if (row == ScriptFieldRow::String) return OperationOf<StringField>(kind);
    return GetValueLayout(row) ? OperationOf<ValueField>(kind) : nullptr;
}

// Makes the same split as GetValueFieldOperation, with the element versions of the two structs.
ScriptFieldElementOperation GetValueElementOperation(ScriptFieldRow row, uint16_t kind) {
    using namespace ORVEX_FILE_ID;
    if (row == ScriptFieldRow::String) return ElementOperationOf<StringElements>(kind);
    return GetValueLayout(row) ? ElementOperationOf<ValueElements>(kind) : nullptr;
}

// Alignment is not counted: a byte gives 1 even though a single byte field is padded to 4 in the
// stream. The result is a lower bound, not the exact space a field takes.
uint32_t GetValueMinimumReadSize(ScriptFieldRow row) {
    if (row == ScriptFieldRow::String) return 4;
    const ScriptValueLayout* layout = GetValueLayout(row);
    return layout ? layout->size : 0;
}
