#include "Managed/Game/ComboObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ComboObjective::SetParameter(const Str& node) { target = ParseParameter(node); }

void ComboObjective::Subscribe() {
    Orvex::Script::AddHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::ComboChanged,
                              BindDelegate<LevelManager::ComboCallback>(this, "OnGameEvent"));
}

void ComboObjective::Unsubscribe() {
    Orvex::Script::RemoveHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::ComboChanged,
                                 BindDelegate<LevelManager::ComboCallback>(this, "OnGameEvent"));
}

void ComboObjective::OnGameEvent(int32_t, int32_t kills) {
    if (kills == target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::ComboObjective, Game::kGameImage, "", "ComboObjective") {
    c.field(ORVEX_FIELD(Public, target))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, OnGameEvent), {"level", "kills"});
}
