// The operations behind the rows of the script-field classification, one per row and transfer
// kind. A row without an operation for a kind (the value rows in the remap kind) gives null, and
// its field is then not part of that kind's list.
#pragma once
#include <cstdint>

#include "Runtime/Mono/ScriptFieldCommands.h"

class BinaryReadTransfer;
class BinaryWriteTransfer;
class ReferenceRemapTransfer;
class TypeTreeTransfer;

enum class ScriptFieldRow : uint8_t {
    None,
    Array,
    // Values.
    Byte,
    Int,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    Quaternion,
    Matrix4x4,
    Bounds,
    Color,
    Color32,
    LayerMask,
    // Engine wrapper classes.
    AnimationCurve,
    Gradient,
    RectOffset,
    GUIStyle,
    Reference,
    Nested,
};

inline bool IsValueRow(ScriptFieldRow row) { return row >= ScriptFieldRow::Byte && row <= ScriptFieldRow::LayerMask; }
inline bool IsWrapperRow(ScriptFieldRow row) {
    return row >= ScriptFieldRow::AnimationCurve && row <= ScriptFieldRow::GUIStyle;
}

// The serialized layout of a value row (null for the other rows).
const ScriptValueLayout* GetValueLayout(ScriptFieldRow row);
// Single fields of the value, wrapper and reference rows.
ScriptFieldOperation GetFieldOperation(ScriptFieldRow row, uint16_t kind);
// Elements of arrays and lists of the value, wrapper, reference and nested rows.
ScriptFieldElementOperation GetElementOperation(ScriptFieldRow row, uint16_t kind);
ScriptFieldOperation GetArrayFieldOperation(uint16_t kind);
ScriptFieldOperation GetNestedFieldOperation(uint16_t kind);
ScriptFieldOperation GetCallbackOperation(uint16_t kind);
// The least bytes a single value of the row takes in binary form.
uint32_t GetRowMinimumReadSize(ScriptFieldRow row);

// The same per group of rows (null or 0 for a row outside the group).
ScriptFieldOperation GetValueFieldOperation(ScriptFieldRow row, uint16_t kind);
ScriptFieldElementOperation GetValueElementOperation(ScriptFieldRow row, uint16_t kind);
uint32_t GetValueMinimumReadSize(ScriptFieldRow row);
ScriptFieldOperation GetReferenceFieldOperation(uint16_t kind);
ScriptFieldElementOperation GetReferenceElementOperation(uint16_t kind);
ScriptFieldOperation GetWrapperFieldOperation(ScriptFieldRow row, uint16_t kind);
ScriptFieldElementOperation GetWrapperElementOperation(ScriptFieldRow row, uint16_t kind);
uint32_t GetWrapperMinimumReadSize(ScriptFieldRow row);
ScriptFieldElementOperation GetNestedElementOperation(uint16_t kind);

// The operation of a row struct for a kind: the struct offers any of
//     static void Write(BinaryWriteTransfer&, const ScriptFieldCommand&, ScriptFieldRun&);
//     static void Read(BinaryReadTransfer&, ...);  Remap(ReferenceRemapTransfer&, ...);  Describe(TypeTreeTransfer&, ...);
// (element rows take the array slot as a fourth argument); a missing one gives null.
template <class Row>
ScriptFieldOperation OperationOf(uint16_t kind) {
    switch (kind) {
        case kScriptFieldWrite:
            if constexpr (requires(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Write(t, c, r); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Write(*static_cast<BinaryWriteTransfer*>(r.transfer), c, r); };
            break;
        case kScriptFieldRead:
            if constexpr (requires(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Read(t, c, r); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Read(*static_cast<BinaryReadTransfer*>(r.transfer), c, r); };
            break;
        case kScriptFieldRemap:
            if constexpr (requires(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Remap(t, c, r); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Remap(*static_cast<ReferenceRemapTransfer*>(r.transfer), c, r); };
            break;
        case kScriptFieldTypeTree:
            if constexpr (requires(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Describe(t, c, r); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r) { Row::Describe(*static_cast<TypeTreeTransfer*>(r.transfer), c, r); };
            break;
    }
    return nullptr;
}

template <class Row>
ScriptFieldElementOperation ElementOperationOf(uint16_t kind) {
    using S = ScriptArraySlot;
    switch (kind) {
        case kScriptFieldWrite:
            if constexpr (requires(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Write(t, c, r, s); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Write(*static_cast<BinaryWriteTransfer*>(r.transfer), c, r, s); };
            break;
        case kScriptFieldRead:
            if constexpr (requires(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Read(t, c, r, s); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Read(*static_cast<BinaryReadTransfer*>(r.transfer), c, r, s); };
            break;
        case kScriptFieldRemap:
            if constexpr (requires(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Remap(t, c, r, s); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Remap(*static_cast<ReferenceRemapTransfer*>(r.transfer), c, r, s); };
            break;
        case kScriptFieldTypeTree:
            if constexpr (requires(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Describe(t, c, r, s); })
                return [](const ScriptFieldCommand& c, ScriptFieldRun& r, S& s) { Row::Describe(*static_cast<TypeTreeTransfer*>(r.transfer), c, r, s); };
            break;
    }
    return nullptr;
}

// Helpers the operations share.
// The address of the command's field in the run's instance, or null without an instance.
inline char* CommandFieldAddress(const ScriptFieldCommand& command, const ScriptFieldRun& run) {
    return run.instance.FieldAddress(*command.field);
}
// A new object of the class with its default constructor run (a failure is logged).
ScriptRef<ScriptObject> CreateConstructedObject(ScriptClass* klass);
// Element counts read from a stream: refused (logged, the stream marked corrupt, 0 returned)
// when the elements cannot fit in the bytes left, or, for elements that read nothing, when the
// count exceeds kMaxEmptyElementCount.
constexpr uint32_t kMaxEmptyElementCount = 1u << 16;
uint32_t ReadElementCount(BinaryReadTransfer& transfer, uint32_t minimumElementSize);
// The array to read `count` elements into: the slot's when its count matches, else a new one of
// the element class, put into the slot.
void PrepareSlotForRead(const ScriptFieldCommand& command, ScriptArraySlot& slot, int32_t count);
