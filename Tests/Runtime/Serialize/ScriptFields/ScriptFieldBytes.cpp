/*
 * Runs the field transfer of one script object against a memory buffer, once with a writing and
 * once with a reading transfer. Both directions take the class from the object passed in, so that
 * class decides the layout that is written or expected.
 */
#include "Tests/Runtime/Serialize/ScriptFields/ScriptFieldBytes.h"

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Mono/ScriptFieldTransfer.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace OrvexTest {

bool WriteScriptFieldBytes(ScriptObject* object, std::vector<uint8_t>& bytes) {
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    MemoryCacheWriter writer(buffer);
    BinaryWriteTransfer transfer;
    transfer.GetCursor().Init(writer);
    TransferScriptFields(transfer, object, object->GetClass(), nullptr);
    const bool finished = transfer.GetCursor().FinishWriting();
    // Copied after FinishWriting has ended the cursor's work, and also when it answers false, so
    // the caller may then hold incomplete bytes.
    bytes.assign(buffer.begin(), buffer.end());
    return finished;
}

ScriptFieldRead ReadScriptFieldBytes(ScriptObject* object, const uint8_t* data, size_t size) {
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    buffer.assign(data, data + size);
    MemoryCacheReader reader(buffer);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, buffer.size());
    TransferScriptFields(transfer, object, object->GetClass(), nullptr);
    return ScriptFieldRead{transfer.GetCursor().End() <= buffer.size(), transfer.GetCursor().IsCorrupt()};
}

}  // namespace OrvexTest
