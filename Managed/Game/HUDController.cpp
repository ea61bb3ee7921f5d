#include "Managed/Game/HUDController.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void HUDController::RaiseLevelFinished(bool completed) { RaiseEvent(LevelFinished, completed); }

void HUDController::SetHudMode(int32_t mode) {
    if (mode != hudMode) {
        if (mode == kPlayMode) RaiseEvent(OverlayClosed);
        else if (mode != 6 && mode != 7) RaiseEvent(OverlayOpened);
    }
    hudMode = mode;
}

}  // namespace Game

ORVEX_REGISTER(Game::HUDController, Game::kGameImage, "", "HUDController") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, LevelFinished)).event(ORVEX_STATIC_EVENT_OF(Public, GameResumed))
     .event(ORVEX_STATIC_EVENT_OF(Public, ResultsClosed)).event(ORVEX_STATIC_EVENT_OF(Public, LevelRestarting))
     .event(ORVEX_STATIC_EVENT_OF(Public, GamePaused)).event(ORVEX_STATIC_EVENT_OF(Public, ScreenTouched))
     .event(ORVEX_STATIC_EVENT_OF(Public, Tapped))
     .event(ORVEX_STATIC_EVENT_OF(Public, FireTapped)).event(ORVEX_STATIC_EVENT_OF(Public, FireButtonDown))
     .event(ORVEX_STATIC_EVENT_OF(Public, FireButtonUp)).event(ORVEX_STATIC_EVENT_OF(Public, FireReleased))
     .event(ORVEX_STATIC_EVENT_OF(Public, AimPointSelected)).event(ORVEX_STATIC_EVENT_OF(Public, WorldTouched))
     .event(ORVEX_STATIC_EVENT_OF(Public, OverlayOpened)).event(ORVEX_STATIC_EVENT_OF(Public, OverlayClosed))
     .event(ORVEX_STATIC_EVENT_OF(Public, Respawned))
     .event(ORVEX_STATIC_EVENT_OF(Public, LevelCompleteShown)).field(ORVEX_FIELD(Private, hudMode))
     .method(ORVEX_STATIC_METHOD(Public, RaiseLevelFinished), {"completed"})
     .method(ORVEX_STATIC_METHOD(Public, SetHudMode), {"mode"});
}
