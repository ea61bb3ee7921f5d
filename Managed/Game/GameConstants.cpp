#include "Managed/Game/GameConstants.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

GameConstants::Str GameConstants::get_LoadingScene() { return Name<Names::kLoadingScene>(); }
GameConstants::Str GameConstants::get_FirstPlayScene() { return Name<Names::kFirstPlayScene>(); }

}  // namespace Game

ORVEX_REGISTER(Game::GameConstants, Game::kGameImage, "", "GameConstants") {
    c.method(ORVEX_STATIC_METHOD(Public, get_LoadingScene)).method(ORVEX_STATIC_METHOD(Public, get_FirstPlayScene));
}
