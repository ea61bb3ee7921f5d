/*
 * Picks the operation for a row and transfer kind by asking the group that owns the row, and holds
 * the helpers that the reading operations share. The range tests on the row come first, so a group
 * lookup is asked only about its own rows, and a null from it is handed on unchanged. An array
 * read takes its count through ReadElementCount and passes the accepted count to
 * PrepareSlotForRead, so no array is allocated for a refused size.
 */
#include "Runtime/Mono/ScriptFieldOperations.h"

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Serialize/BinaryReadTransfer.h"

// Nested and Array give null here because their single-field operations come from
// GetNestedFieldOperation and GetArrayFieldOperation, which take no row.
ScriptFieldOperation GetFieldOperation(ScriptFieldRow row, uint16_t kind) {
    if (IsValueRow(row)) return GetValueFieldOperation(row, kind);
    if (IsWrapperRow(row)) return GetWrapperFieldOperation(row, kind);
    return row == ScriptFieldRow::Reference ? GetReferenceFieldOperation(kind) : nullptr;
}

ScriptFieldElementOperation GetElementOperation(ScriptFieldRow row, uint16_t kind) {
    if (IsValueRow(row)) return GetValueElementOperation(row, kind);
    if (IsWrapperRow(row)) return GetWrapperElementOperation(row, kind);
    if (row == ScriptFieldRow::Reference) return GetReferenceElementOperation(kind);
    return row == ScriptFieldRow::Nested ? GetNestedElementOperation(kind) : nullptr;
}

// The 8 for a reference has to agree with the size that ReferenceElements passes to
// ReadElementCount.
uint32_t GetRowMinimumReadSize(ScriptFieldRow row) {
    if (IsValueRow(row)) return GetValueMinimumReadSize(row);
    if (IsWrapperRow(row)) return GetWrapperMinimumReadSize(row);
    return row == ScriptFieldRow::Reference ? 8 : 0;
}

ScriptRef<ScriptObject> CreateConstructedObject(ScriptClass* klass) {
    ScriptRef<ScriptObject> object = CreateScriptingObject(klass);
    // The object is returned whatever the constructor did, so callers get an instance even after a
    // logged failure.
    RunDefaultConstructorAndLog(object.Object());
    return object;
}

uint32_t ReadElementCount(BinaryReadTransfer& transfer, uint32_t minimumElementSize) {
    uint32_t count = 0;
    transfer.GetCursor().Read(count);
    if (minimumElementSize != 0) return transfer.AcceptArrayCount(count, minimumElementSize) ? count : 0;
    // With a minimum of 0 the bytes left say nothing about the count, so a fixed cap applies:
    // 65536 is accepted, 65537 is refused.
    if (count <= kMaxEmptyElementCount) return count;
    // A stream that is already corrupt keeps its first message.
    if (!transfer.GetCursor().IsCorrupt())
        transfer.GetCursor().MarkCorrupt(
            FormatString("Array of %u elements that read no data exceeds %u", count, kMaxEmptyElementCount).c_str());
    return 0;
}

void PrepareSlotForRead(const ScriptFieldCommand& command, ScriptArraySlot& slot, int32_t count) {
    // A null array fails this test even for a count of 0, so after a read the slot has an empty
    // array and not null.
    if (slot.array && slot.count == count) return;
    slot.array = ScriptArray::Create(command.targetClass, count);
    slot.count = count;
}
