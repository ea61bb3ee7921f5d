#include "Runtime/Core/Settings/PlayerHooks.h"

#include <atomic>

namespace { namespace ORVEX_FILE_ID {
PlayerLoopHooks s_Hooks;
std::atomic<bool> s_IsWorldPlaying{false};
int s_FrameCount = 0;
}}  // namespace ::ORVEX_FILE_ID

PlayerLoopHooks& GetPlayerLoopHooks() { return ORVEX_FILE_ID::s_Hooks; }

bool IsWorldPlaying() { return ORVEX_FILE_ID::s_IsWorldPlaying.load(std::memory_order_relaxed); }
void SetIsWorldPlaying(bool playing) { ORVEX_FILE_ID::s_IsWorldPlaying.store(playing, std::memory_order_relaxed); }

int GetPlayerFrameCount() { return ORVEX_FILE_ID::s_FrameCount; }
void AdvancePlayerFrameCount() { ++ORVEX_FILE_ID::s_FrameCount; }
