/*
 * Independent handlers with no state of their own: two change the preferences, save and quit, and
 * the third adds coins through LevelManager while the game runs on.
 */
#include "Managed/Game/AppResetControls.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr int32_t kAddedCurrency = 1000;
}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::PlayerPrefs;

void AppResetControls::EraseAndQuit() {
    // Also removes the first-launch and returning-player keys, so the next start logs FirstLaunch
    // again and takes introSeen from the configuration alone.
    PlayerPrefs::DeleteAll();
    // Written out before quitting so that the erasure doesn't depend on how the application ends.
    PlayerPrefs::Save();
    OrvexEngine::Application::Quit();
}

void AppResetControls::AddCurrency() { LevelManager::AddCoinsEx(ORVEX_FILE_ID::kAddedCurrency, false, true); }

void AppResetControls::MarkFirstRunAndQuit() {
    // With the key already present nothing happens at all, not even the quit.
    if (PlayerPrefs::HasKey(Name<Names::kFirstLaunchKey>())) return;
    PlayerPrefs::SetInt(Name<Names::kFirstLaunchKey>(), 1);
    PlayerPrefs::Save();
    OrvexEngine::Application::Quit();
}

}  // namespace Game

ORVEX_REGISTER(Game::AppResetControls, Game::kGameImage, "", "AppResetControls") {
    c.method(ORVEX_METHOD(Public, EraseAndQuit)).method(ORVEX_METHOD(Public, AddCurrency)).method(ORVEX_METHOD(Public, MarkFirstRunAndQuit));
}
