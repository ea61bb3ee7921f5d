/*
 * Ties a managed object to a native property block through a pointer kept in one of its fields.
 * Attaching stores a new block there, finding reads it, and releasing empties the field and drops
 * one reference. All three share one slot lookup, which gives null for a null object or a class
 * without the field.
 */
#include "Runtime/Shaders/ScriptPropertyBlock.h"

#include <atomic>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"

namespace { namespace ORVEX_FILE_ID {

struct CountedBlock {
    MaterialPropertyBlock block{kMemDefault};
    std::atomic<int> references{1};
};

CountedBlock** Slot(ScriptObject* managedBlock) {
    ScriptField* field = managedBlock != nullptr ? managedBlock->GetClass()->FindField("m_Ptr") : nullptr;
    return field != nullptr ? static_cast<CountedBlock**>(FieldAddress(managedBlock, *field)) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void AttachScriptPropertyBlock(ScriptObject* managedBlock) {
    using ORVEX_FILE_ID::CountedBlock;
    CountedBlock** slot = ORVEX_FILE_ID::Slot(managedBlock);
    if (slot != nullptr) *slot = ORVEX_NEW(CountedBlock, kMemDefault)();
}

void ReleaseScriptPropertyBlock(ScriptObject* managedBlock) {
    using ORVEX_FILE_ID::CountedBlock;
    CountedBlock** slot = ORVEX_FILE_ID::Slot(managedBlock);
    // The slot is emptied below, so a second release of the same object stops here.
    if (slot == nullptr || *slot == nullptr) return;
    CountedBlock* counted = *slot;
    *slot = nullptr;
    // fetch_sub returns the count before the drop: 1 means this was the last reference, while 2
    // leaves the block alive.
    if (counted->references.fetch_sub(1, std::memory_order_acq_rel) == 1) ORVEX_DELETE(counted, kMemDefault);
}

MaterialPropertyBlock* FindScriptPropertyBlock(ScriptObject* managedBlock) {
    ORVEX_FILE_ID::CountedBlock** slot = ORVEX_FILE_ID::Slot(managedBlock);
    return slot != nullptr && *slot != nullptr ? &(*slot)->block : nullptr;
}
