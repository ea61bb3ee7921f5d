#include "Managed/Game/GameUIManager.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void GameUIManager::RaiseLevelCompleted(bool completed) { RaiseEvent(LevelCompleted, completed); }

}  // namespace Game

ORVEX_REGISTER(Game::GameUIManager, Game::kGameImage, "", "GameUIManager") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, LevelCompleted))
     .method(ORVEX_STATIC_METHOD(Public, RaiseLevelCompleted), {"completed"});
}
