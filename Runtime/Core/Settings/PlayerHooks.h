// What the player shares with the subsystems below it: whether the world is playing, the loop's
// frame count, and the table of per-frame work that subsystems starting later attach. The player
// sets and runs them; the subsystems only read the state and fill their own hook entries.
#pragma once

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

// Each subsystem writes its own entries once, at its initialisation.
PlayerLoopHooks& GetPlayerLoopHooks();

// True while the player runs its scenes. Script calls that only make sense in a running game
// (Destroy) refuse otherwise. Start-up sets it once the first scene runs.
bool IsWorldPlaying();
void SetIsWorldPlaying(bool playing);

// Incremented once per loop pass.
int GetPlayerFrameCount();
void AdvancePlayerFrameCount();
