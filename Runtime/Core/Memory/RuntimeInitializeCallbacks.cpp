#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Navigation, animation, 3-D physics, terrain, 2-D physics, audio and the immediate-mode GUI
// each register one pair, in that order. None of them has work to do at this point.
constexpr int kModuleCount = 7;

constinit RuntimeInitializeTable s_Table;

}}  // namespace ::ORVEX_FILE_ID

void RuntimeInitializeTable::Register(const RuntimeInitializeCallback& callback) {
    if (m_Count >= kCapacity) {
        ErrorString(FormatString("The runtime initialisation table is full (%d entries)", kCapacity));
        return;
    }
    m_Callbacks[m_Count++] = callback;
}

void RuntimeInitializeTable::Run() {
    using namespace ORVEX_FILE_ID;
    if (m_Count == 0) {
        for (int i = 0; i < kModuleCount; ++i) Register(RuntimeInitializeCallback{nullptr, nullptr});
    }
    for (int i = 0; i < m_Count; ++i) {
        if (m_Callbacks[i].initialize != nullptr) m_Callbacks[i].initialize();
    }
}

void RegisterRuntimeInitializeCallback(const RuntimeInitializeCallback& callback) {
    ORVEX_FILE_ID::s_Table.Register(callback);
}

void RunRuntimeInitializeCallbacks() { ORVEX_FILE_ID::s_Table.Run(); }
