/*
 * Runs an object's own transfer function, through VirtualRedirectTransfer, against a memory
 * writer, a memory reader or a type-tree builder. A state copy chains them: trees compare script
 * layouts, the write fills a temporary buffer and the read applies it to the destination. Failures
 * are reported through ErrorString and not returned, so callers get no result to test.
 */
#include "Runtime/Serialize/TransferUtility.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/Serialize/TypeTree.h"

void WriteObjectToBuffer(Object& object, dynamic_array<uint8_t>& buffer, uint32_t flags) {
    buffer.clear();
    MemoryCacheWriter writer(buffer);
    BinaryWriteTransfer transfer;
    transfer.SetFlagsAndTargetPlatform(flags, kTargetPlatformMemory);
    transfer.GetCursor().Init(writer);
    object.VirtualRedirectTransfer(transfer);
    // Read before FinishWriting, which resets the cursor. FinishWriting then runs ahead of the
    // size comparison, so buffer.size() is taken after the writer has completed.
    const size_t position = transfer.GetCursor().GetPosition();
    if (!transfer.GetCursor().FinishWriting() || position != buffer.size()) {
        ErrorString("Error while writing serialized data.");
    }
}

void ReadObjectFromBuffer(Object& object, const dynamic_array<uint8_t>& buffer, uint32_t flags) {
    MemoryCacheReader reader(buffer);
    BinaryReadTransfer transfer;
    transfer.SetFlags(flags);
    transfer.GetCursor().Init(reader, 0, buffer.size());
    object.VirtualRedirectTransfer(transfer);
    // Checked after the transfer, so the object has already been read into when this reports.
    if (transfer.GetCursor().End() > buffer.size()) ErrorString("Error while reading serialized data.");
}

void CopySerializedState(Object& source, Object& destination) {
    if (source.GetClassID() != destination.GetClassID()) {
        ErrorString("Source and Destination Types do not match");
        return;
    }
    // For script objects an equal class ID is not taken as proof of equal fields. The trees use
    // the same flag as the copy below, so they describe the fields that it will move.
    if (source.IsScriptObject()) {
        TypeTree sourceTree;
        TypeTree destinationTree;
        BuildTypeTree(source, sourceTree, TransferSkipOwnerReference);
        BuildTypeTree(destination, destinationTree, TransferSkipOwnerReference);
        if (!IsSameLayout(sourceTree, destinationTree)) {
            ErrorString("Source and Destination Types do not match");
            return;
        }
    }
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    // Both directions need the same flags: if only one left out the owner reference, the reader
    // would take the fields after it from the wrong bytes.
    WriteObjectToBuffer(source, buffer, TransferSkipOwnerReference);
    ReadObjectFromBuffer(destination, buffer, TransferSkipOwnerReference);
    destination.FinishLoad(kAwakeFromInstantiate);
}

void BuildTypeTree(Object& object, TypeTree& tree, uint32_t flags) {
    // Needed because BeginTransfer does not reset the root's children, version or offset, and
    // EndTransfer relies on the root having no father.
    tree.Clear();
    const RTTI* rtti = Object::ClassIDToRTTI(object.GetClassID());
    // A size of 0 makes the object's range empty, so no field records an offset. A negative size
    // must not reach the cast, which would turn it into a huge range.
    const size_t size = rtti != nullptr && rtti->size > 0 ? static_cast<size_t>(rtti->size) : 0;
    TypeTreeTransfer transfer(tree, flags, &object, size);
    transfer.BeginTransfer("Base", Object::GetClassName(&object).c_str(), &object, 0);
    object.VirtualRedirectTransfer(transfer);
    transfer.EndTransfer();
}
