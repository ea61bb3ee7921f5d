#include "Runtime/Core/Objects/SupportedMessageInputs.h"

#include <atomic>

#include "Runtime/Core/Objects/Object.h"

namespace { namespace ORVEX_FILE_ID {

// Starts at 1 so that a stamp is never 0, the mark of a mask not computed.
std::atomic<uint64_t> s_InputChanges{1};

}}  // namespace ::ORVEX_FILE_ID

void NoteSupportedMessageInputsChanged() { ORVEX_FILE_ID::s_InputChanges.fetch_add(1, std::memory_order_acq_rel); }

// Both counts only grow, so their sum changes whenever either does.
uint64_t GetSupportedMessageInputsStamp() {
    return ORVEX_FILE_ID::s_InputChanges.load(std::memory_order_acquire) + Object::GetDestroyedObjectCount();
}
