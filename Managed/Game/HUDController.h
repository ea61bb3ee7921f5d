// The head-up display in its least form: its level-finished event, the screen-state requests
// the game flow hears (results closed, paused, resumed, restarting), its screen-touch event, the
// fire button's events, the overlay events of its mode and the vehicle's respawn.
// The screens' issue builds the display.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class HUDController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HUDController);
public:
    // Raised with whether the level was completed.
    ORVEX_STATIC_EVENT(LevelFinished, System::Action<bool>);
    ORVEX_STATIC_EVENT(GameResumed, System::Action<>);
    // The results screen finished without the level won: the next wave is asked for.
    ORVEX_STATIC_EVENT(ResultsClosed, System::Action<>);
    ORVEX_STATIC_EVENT(LevelRestarting, System::Action<>);
    ORVEX_STATIC_EVENT(GamePaused, System::Action<>);
    // A touch's screen position, while the tutorial forwards touches.
    ORVEX_STATIC_EVENT(ScreenTouched, System::Action<OrvexEngine::Vector2>);
    // A tap's screen position (pixels, origin bottom-left).
    ORVEX_STATIC_EVENT(Tapped, System::Action<float, float>);

    ORVEX_STATIC_EVENT(FireTapped, System::Action<>);
    ORVEX_STATIC_EVENT(FireButtonDown, System::Action<>);
    ORVEX_STATIC_EVENT(FireButtonUp, System::Action<>);
    ORVEX_STATIC_EVENT(FireReleased, System::Action<>);
    // Nothing raises it: aiming follows the vehicle's rig.
    ORVEX_STATIC_EVENT(AimPointSelected, System::Action<OrvexEngine::Vector3>);
    ORVEX_STATIC_EVENT(WorldTouched, System::Action<OrvexEngine::Vector3>);
    ORVEX_STATIC_EVENT(OverlayOpened, System::Action<>);
    ORVEX_STATIC_EVENT(OverlayClosed, System::Action<>);
    ORVEX_STATIC_EVENT(Respawned, System::Action<>);
    // The level-complete panel is showing.
    ORVEX_STATIC_EVENT(LevelCompleteShown, System::Action<>);

    // The display's current mode: 4 is play with no overlay open.
    static constexpr int32_t kPlayMode = 4;
    static inline int32_t hudMode;

    static void RaiseLevelFinished(bool completed);
    // A changed mode closes the overlay (play) or opens one (any mode but 6 and 7, whose screens
    // handle themselves).
    static void SetHudMode(int32_t mode);
};

}  // namespace Game
