#include "Managed/Game/HUDController.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void HUDController::RaiseLevelFinished(bool completed) { RaiseEvent(LevelFinished, completed); }

}  // namespace Game

ORVEX_REGISTER(Game::HUDController, Game::kGameImage, "", "HUDController") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, LevelFinished)).event(ORVEX_STATIC_EVENT_OF(Public, GameResumed))
     .event(ORVEX_STATIC_EVENT_OF(Public, ResultsClosed)).event(ORVEX_STATIC_EVENT_OF(Public, LevelRestarting))
     .event(ORVEX_STATIC_EVENT_OF(Public, GamePaused)).event(ORVEX_STATIC_EVENT_OF(Public, OverlayOpened))
     .event(ORVEX_STATIC_EVENT_OF(Public, OverlayClosed)).event(ORVEX_STATIC_EVENT_OF(Public, ScreenTouched))
     .method(ORVEX_STATIC_METHOD(Public, RaiseLevelFinished), {"completed"});
}
