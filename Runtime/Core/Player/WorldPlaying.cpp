#include "Runtime/Core/Player/WorldPlaying.h"

#include <atomic>

namespace { namespace ORVEX_FILE_ID {
std::atomic<bool> s_IsWorldPlaying{false};
}}  // namespace ::ORVEX_FILE_ID

bool IsWorldPlaying() { return ORVEX_FILE_ID::s_IsWorldPlaying.load(std::memory_order_relaxed); }
void SetIsWorldPlaying(bool playing) { ORVEX_FILE_ID::s_IsWorldPlaying.store(playing, std::memory_order_relaxed); }
