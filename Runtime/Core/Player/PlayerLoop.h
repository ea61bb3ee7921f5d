// The engine's one frame: time, the fixed-step loop, the behaviour lists and delayed calls at
// their fixed points, every subsystem's per-frame work in a fixed order, rendering and present.
// Subsystems that start later attach their work through the hook table.
#pragma once
#include <cstdint>

using PlayerLoopHook = void (*)();

struct PlayerLoopHooks {
    PlayerLoopHook AnimatorFixedPass2 = nullptr;
    PlayerLoopHook AnimatorPass2 = nullptr;
    PlayerLoopHook AnimatorPass1 = nullptr;
    PlayerLoopHook AnimatorFixedPass1 = nullptr;
    PlayerLoopHook PhysicsFixedStep = nullptr;
    PlayerLoopHook PhysicsInterpolate = nullptr;
    PlayerLoopHook PhysicsPausedUpdate = nullptr;
    PlayerLoopHook ClothUpdate = nullptr;
    PlayerLoopHook PhysicsRestorePoses = nullptr;
    PlayerLoopHook Physics2DInterpolate = nullptr;
    PlayerLoopHook Physics2DFixedStep = nullptr;
    PlayerLoopHook NavigationUpdate = nullptr;
    PlayerLoopHook LegacyAnimationUpdateCopy = nullptr;
    PlayerLoopHook LegacyAnimationUpdate = nullptr;
    PlayerLoopHook CanvasBeforeRender = nullptr;
    PlayerLoopHook CanvasRenderOverlay = nullptr;
    PlayerLoopHook CanvasPrepare = nullptr;
};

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

// Each subsystem writes its own entries once, at its initialisation.
PlayerLoopHooks& GetPlayerLoopHooks();
const PlayerLoopTimings& GetPlayerLoopTimings();

// False when the frame was skipped for an invalid device state. Main thread only.
bool PlayerLoop();
void RenderFrame(bool present);
void PlayerPresentFrame();
void PlayerPresentAfterRender(bool presentsImmediately);

bool IsPlaying();
// Incremented once per loop pass.
int GetPlayerFrameCount();
