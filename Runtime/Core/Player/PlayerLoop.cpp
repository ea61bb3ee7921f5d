/*
 * Runs one frame of the player from start to finish: device check, clock and loading, input, fixed
 * steps, script updates and animation, rendering, presenting and cleanup. Optional modules such as
 * physics, animation and canvas take part through a shared table of hooks, and a missing hook is
 * passed over. PlayerState carries the re-entry guard and the present flags between PlayerLoop,
 * RenderFrame and the present functions. The order of the steps matters, since later ones read
 * what earlier ones in the same frame produced.
 */
#include "Runtime/Core/Player/PlayerLoop.h"

#include <chrono>
#include <cmath>

#include "Classes/InputEventQueue.h"
#include "Classes/InputManager.h"
#include "Classes/SendMessageQueue.h"
#include "Classes/ShellPendingEvents.h"
#include "Platform/Http/HttpRequest.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RendererSceneFrame.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/IAudio.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/ScreenCursorState.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingStaticCalls.h"
#include "Runtime/Particles/ParticleUpdate.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/PreloadManager.h"
#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Runtime/Shaders/InvalidatedMaterials.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

// A reference rather than a copy, so hooks installed after start-up are picked up.
PlayerLoopHooks& s_Hooks = GetPlayerLoopHooks();
PlayerLoopTimings s_Timings;
const bool s_IsPlaying = true;  // nothing in the player clears it

// Passed to the render buffer manager each frame, so temporary textures are not dropped at once; a
// level load passes 0 instead.
constexpr int kTemporaryTextureFrames = 15;
// Time scales closer to zero than this count as paused: 0.0000005 does, 0.01 does not.
constexpr float kMinimumTimeScale = 1e-6f;

uint64_t Ticks() {
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Runs `step` and adds its duration to `field`.
template <class Step>
void Timed(uint64_t& field, Step step) {
    const uint64_t start = Ticks();
    step();
    // Added, not assigned, because a field can be timed several times in a frame, as with repeated
    // fixed steps or the normal and late behaviour updates.
    field += Ticks() - start;
}

void CallHook(PlayerLoopHook hook) {
    if (hook != nullptr) hook();
}

// Without a device (logic-only runs) every device step is skipped and the state counts as valid.
bool DeviceStateValid() { return !IsGfxDevice() || GetGfxDevice().IsDeviceUsable(); }
bool DeviceRecovers() { return !IsGfxDevice() || GetGfxDevice().TryRecoverDevice(); }
// Both devices present at the end of their frame.
bool DevicePresentsAtFrameEnd() { return true; }
void ResetDeviceFrameStats() {
    if (IsGfxDevice()) GetGfxDevice().ResetFrameStats();
}

void UpdateDelayedCalls(int modeMask) {
    if (DelayedCallManager* delayed = GetDelayedCallManagerPtr())
        Timed(s_Timings.delayedCalls, [&] { delayed->Update(modeMask); });
}

void RunManagerFrameHook(int slot) {
    // The slot must hold a GameManager, as the cast is not checked at run time. An empty slot is
    // skipped.
    if (Object* manager = GetManagerPtrFromContext(slot)) static_cast<GameManager*>(manager)->ManagerFrameHook();
}

void RunFixedSteps(TimeManager& time) {
    IAudio* audio = GetAudioModule();
    int steps = 0;
    // A frame may run no step, one or several, depending on how often the time manager reports
    // another one due.
    while (s_IsPlaying && time.StepFixedTime()) {
        // Poses are restored once, ahead of the first step, so the simulation does not start from
        // the interpolated ones shown on screen. A frame without steps leaves them alone.
        if (steps == 0) CallHook(s_Hooks.PhysicsRestorePoses);
        ++steps;
        if (audio != nullptr) audio->FixedUpdate();
        Timed(s_Timings.fixedBehaviourUpdate, [] { GetFixedBehaviourManager().Update(); });
        Timed(s_Timings.animation, [] {
            CallHook(s_Hooks.AnimatorFixedPass1);
            CallHook(s_Hooks.LegacyAnimationUpdate);
        });
        // Physics follows the scripts and the first animation pass, so what they change takes
        // effect within the same step. The second animator pass then works on the simulated
        // result.
        Timed(s_Timings.physics, [] {
            CallHook(s_Hooks.PhysicsFixedStep);
            CallHook(s_Hooks.Physics2DFixedStep);
        });
        CallHook(s_Hooks.AnimatorFixedPass2);
        UpdateDelayedCalls(DelayedCallManager::kRunFixedFrameRate);
    }
    s_Timings.fixedStepCount = steps;
}

void SendMouseEventsToScripts() {
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    // Projects whose build settings say no script uses mouse events avoid the method lookup and
    // the call.
    if (!s_IsPlaying || build == nullptr || !build->usesOnMouseEvents) return;
    const ScriptMethod* method = FindStaticMethod("SendMouseEvents", "DoSendMouseEvents");
    if (method == nullptr) return;
    int32_t inputUsed = GetGUIManager().GetMouseUsed() ? 1 : 0;
    int32_t one = 1;
    // The call takes the addresses of its arguments, so both integers must stay alive until it
    // returns.
    void* arguments[] = {&inputUsed, &one};
    ScriptRef<ScriptObject> ignored;
    InvokeStaticMethod(method, arguments, &ignored);
}

// The mouse is on the screen when it lies within [0, width] x [0, height].
void UpdateMouseInsideScreen(const InputManager* input) {
    ScreenManager* screen = TryGetScreenManager();
    // Without a screen or input manager the previous answer stays in force.
    if (screen == nullptr || input == nullptr) return;
    const float x = input->mousePosition[0], y = input->mousePosition[1];
    SetMouseInsideScreen(x >= 0 && x <= float(screen->GetWidth()) && y >= 0 && y <= float(screen->GetHeight()));
}

}}  // namespace ::ORVEX_FILE_ID

const PlayerLoopTimings& GetPlayerLoopTimings() { return ORVEX_FILE_ID::s_Timings; }
bool IsPlaying() { return ORVEX_FILE_ID::s_IsPlaying; }

// Returns false only when the frame is skipped because the device could not be recovered. A
// recursive call is logged and returns true without doing anything.
bool PlayerLoop() {
    using namespace ORVEX_FILE_ID;
    PlayerState& state = GetPlayerState();
    if (state.inPlayerLoop) {
        DebugStringToConsole("PlayerLoop called recursively!", 0, __FILE__, __LINE__, kLogModeError);
        return true;
    }
    // Guards against being entered again from a script or hook during the frame. It is cleared by
    // hand on each way out below, so a new early return must clear it too, or later frames would
    // be refused as recursive.
    state.inPlayerLoop = true;
    if (!DeviceStateValid()) {
        state.frameNeedsPresent = false;
        if (!DeviceRecovers()) {
            DebugStringToConsole("Skipped frame because GfxDevice is in invalid state (device lost)", 0, __FILE__,
                                 __LINE__, kLogModeLog);
            state.inPlayerLoop = false;
            return false;
        }
    }
    const LevelLoadingServices& loading = GetLevelLoadingServices();
    if (loading.proceduralMainThreadStep != nullptr) loading.proceduralMainThreadStep();
    InputManager* input = GetInputManagerPtr();
    UpdateMouseInsideScreen(input);
    const bool presentsImmediately = DevicePresentsAtFrameEnd();
    if (!presentsImmediately) {
        if (state.frameNeedsPresent) PlayerPresentFrame();
        ResetDeviceFrameStats();
    }

    TimeManager* time = GetTimeManagerPtr();
    // The clock moves first, so that input processing and the updates below work with this frame's
    // time.
    if (time != nullptr) time->Update();
    PollHttpRequests();
    UpdateWebStreams();
    PreloadManagerInstance().FrameUpdate();
    RendererSceneBeginFrame();
    if (RenderBufferManager* buffers = GetRenderBufferManagerPtr()) buffers->GarbageCollect(kTemporaryTextureFrames);
    ExpireTextMeshGenerators();
    CallHook(s_Hooks.CanvasPrepare);

    if (s_IsPlaying && input != nullptr) input->ProcessInput(time != nullptr ? time->GetDeltaTime() : 0.0f);
    UpdateDelayedCalls(DelayedCallManager::kRunStartupFrame);
    // Physics gets a call of its own while time stands still, before the fixed steps are
    // considered.
    if (time != nullptr && std::fabs(time->GetTimeScale()) < kMinimumTimeScale) CallHook(s_Hooks.PhysicsPausedUpdate);
    FirePendingShellEvents();
    if (time != nullptr) RunFixedSteps(*time);
    else s_Timings.fixedStepCount = 0;
    if (s_IsPlaying) {
        CallHook(s_Hooks.PhysicsInterpolate);
        CallHook(s_Hooks.Physics2DInterpolate);
    }

    // Sampled before GUI events and scripts can change it, for the comparison near the end of the
    // frame.
    const bool textFieldInputBefore = input != nullptr && input->textFieldInput;
    GetGUIManager().ProcessQueuedEvents();
    // Follows the GUI's event processing because it passes on whether the GUI has already used the
    // mouse.
    SendMouseEventsToScripts();
    CallHook(s_Hooks.NavigationUpdate);
    Timed(s_Timings.behaviourUpdate, [] { GetBehaviourManager().Update(); });
    UpdateDelayedCalls(DelayedCallManager::kRunDynamicFrameRate);
    if (s_IsPlaying) {
        Timed(s_Timings.animation, [] {
            CallHook(s_Hooks.AnimatorPass1);
            CallHook(s_Hooks.LegacyAnimationUpdate);
            CallHook(s_Hooks.AnimatorPass2);
        });
        RunManagerFrameHook(kNetworkManagerIndex);
        RunManagerFrameHook(kMasterServerInterfaceIndex);
    }
    // Opens a particle update that is closed further down, after the late behaviours, emitters and
    // cloth. The two calls have to stay paired and in this order.
    ParticleSystemBeginUpdateAll();
    // Late behaviours run after animation, so they can read or override the animated poses. Their
    // time is added to that of the normal update.
    Timed(s_Timings.behaviourUpdate, [] { GetLateBehaviourManager().Update(); });
    // Same mode as after the normal update: delayed calls also get a turn after the late
    // behaviours.
    UpdateDelayedCalls(DelayedCallManager::kRunDynamicFrameRate);
    IAudio* audio = GetAudioModule();
    if (audio != nullptr) audio->Update();
    ParticleEmitterUpdateAll();
    // The device state is asked again before cloth, skinning and video textures, since it may be
    // lost in the middle of a frame.
    if (s_IsPlaying && DeviceStateValid()) CallHook(s_Hooks.ClothUpdate);
    ParticleSystemEndUpdateAll();
    UpdateChangedRendererNodes();
    if (DeviceStateValid()) Timed(s_Timings.skinning, [] { UpdateAllSkinnedMeshes(); });
    GetSendMessageQueue().Deliver();
    GetUpdateManager().Update();
    if (audio != nullptr && DeviceStateValid()) audio->UpdateVideoTextures();
    CallHook(s_Hooks.CanvasBeforeRender);

    Timed(s_Timings.render, [&] {
        // Passing false leaves ending and presenting the frame to this block, so the end-of-frame
        // calls run after drawing but while the device's frame is still open.
        RenderFrame(false);
        if (DelayedCallManager* delayed = GetDelayedCallManagerPtr()) delayed->Update(DelayedCallManager::kEndOfFrame);
        if (IsGfxDevice()) GetGfxDevice().EndFrame();
        PlayerPresentAfterRender(presentsImmediately);
    });
    ClearIntermediateRenderers();
    ScreenManager* screen = TryGetScreenManager();
    // Screen changes wait until the frame is out. Clearing the flags drops any pending present and
    // makes the next rendered frame present at once.
    if (screen != nullptr && screen->ApplyPendingRequests()) {
        state.frameNeedsPresent = false;
        state.presentedSinceScreenChange = false;
    }
    // Per-frame input is cleared this late so that updates and rendering see the same state.
    if (input != nullptr) input->ClearFrameInput();
    ClearEvents();
    AdvancePlayerFrameCount();
    FlushInvalidatedMaterials();
    // Shaders whose programs failed this frame switch to the default one once, outside any render.
    Shader::ApplyQueuedFallbacks();
    // A text field took over input during this frame, so the input state is reset and keys held at
    // that moment do not stay down. A field that was already active causes no reset.
    if (input != nullptr && !textFieldInputBefore && input->textFieldInput) input->ResetInput();
    GetMemoryManager().FrameMaintenance(false);
    // Placed after the updates and rendering, when the script calls they made have returned.
    ScriptSafePoint();
    DeliverGameCenterCallback();
    if (presentsImmediately) ResetDeviceFrameStats();
    state.inPlayerLoop = false;
    return true;
}

// With present set, the function ends and shows the frame itself; otherwise the caller must do
// both, as PlayerLoop does. If the device cannot be recovered it returns before drawing and does
// not mark a frame as waiting.
void RenderFrame(bool present) {
    using namespace ORVEX_FILE_ID;
    PlayerState& state = GetPlayerState();
    if (IsGfxDevice()) {
        GfxDevice& device = GetGfxDevice();
        // A frame may already be open, and it must not be begun twice.
        if (!device.IsInsideFrame()) device.BeginFrame();
        while (!device.IsDeviceUsable()) {
            if (!device.TryRecoverDevice()) {
                DebugStringToConsole("Skipped rendering frame because GfxDevice is in invalid state (device lost)", 0,
                                     __FILE__, __LINE__, kLogModeLog);
                return;
            }
        }
    }
    RenderManager& render = GetRenderManager();
    // Offscreen cameras come first so that their textures are ready for the cameras that show
    // them. The canvas overlay and then the GUI are drawn last, on top.
    render.RenderOffscreenCameras();
    render.RenderCameras();
    CallHook(s_Hooks.CanvasRenderOverlay);
    GetGUIManager().Repaint();
    state.frameNeedsPresent = true;
    if (!present) return;
    if (IsGfxDevice()) {
        GetGfxDevice().EndFrame();
        GetGfxDevice().PresentFrame();
    }
    state.frameNeedsPresent = false;
}

// Also starts the timings from zero, so durations add up from one present to the next.
void PlayerPresentFrame() {
    if (IsGfxDevice()) GetGfxDevice().PresentFrame();
    GetPlayerState().frameNeedsPresent = false;
    ORVEX_FILE_ID::s_Timings = PlayerLoopTimings();
}

void PlayerPresentAfterRender(bool presentsImmediately) {
    PlayerState& state = GetPlayerState();
    // When not presenting immediately, the first frame after a screen change is still shown at
    // once; later ones stay marked as waiting.
    if (presentsImmediately || !state.presentedSinceScreenChange) PlayerPresentFrame();
    state.presentedSinceScreenChange = true;
}
