// The engine's one frame: time, the fixed-step loop, the behaviour lists and delayed calls at
// their fixed points, every subsystem's per-frame work in a fixed order, rendering and present.
// Subsystems that start later attach their work through the hook table.
#pragma once
#include <cstdint>

#include "Runtime/Core/Settings/PlayerHooks.h"

// Monotonic-clock ticks accumulated per step; zeroed by every present.
struct PlayerLoopTimings {
    uint64_t fixedBehaviourUpdate = 0;
    uint64_t physics = 0;
    uint64_t behaviourUpdate = 0;
    uint64_t delayedCalls = 0;
    uint64_t skinning = 0;
    uint64_t animation = 0;
    uint64_t render = 0;
    int32_t fixedStepCount = 0;
};

const PlayerLoopTimings& GetPlayerLoopTimings();

// False when the frame was skipped for an invalid device state. Main thread only.
bool PlayerLoop();
void RenderFrame(bool present);
void PlayerPresentFrame();
void PlayerPresentAfterRender(bool presentsImmediately);

bool IsPlaying();
