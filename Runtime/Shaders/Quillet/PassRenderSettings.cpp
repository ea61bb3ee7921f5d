/*
 * Keeps both settings in process-wide atomics, so any thread may read or write them. Relaxed
 * ordering keeps each value whole but doesn't order other memory, so a setter can't publish
 * further data.
 */
#include "Runtime/Shaders/Quillet/PassRenderSettings.h"

#include <atomic>

namespace { namespace ORVEX_FILE_ID {

std::atomic<bool> s_PassStencil{true};
std::atomic<int> s_SceneFogMode{0};

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

bool IsPassStencilEnabled() { return ORVEX_FILE_ID::s_PassStencil.load(std::memory_order_relaxed); }
void SetPassStencilEnabled(bool enabled) { ORVEX_FILE_ID::s_PassStencil.store(enabled, std::memory_order_relaxed); }
int GetSceneFogMode() { return ORVEX_FILE_ID::s_SceneFogMode.load(std::memory_order_relaxed); }
void SetSceneFogMode(int mode) { ORVEX_FILE_ID::s_SceneFogMode.store(mode, std::memory_order_relaxed); }

}  // namespace Quillet
