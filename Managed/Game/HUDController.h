// The head-up display in its least form: its level-finished event, the screen-state requests
// the game flow hears (results closed, paused, resumed, restarting) and its screen-touch event.
// The screens' issue builds the display.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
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
    // An overlay screen opened over the level, and closed again.
    ORVEX_STATIC_EVENT(OverlayOpened, System::Action<>);
    ORVEX_STATIC_EVENT(OverlayClosed, System::Action<>);
    // A touch's screen position, while the tutorial forwards touches.
    ORVEX_STATIC_EVENT(ScreenTouched, System::Action<OrvexEngine::Vector2>);

    static void RaiseLevelFinished(bool completed);
};

}  // namespace Game
