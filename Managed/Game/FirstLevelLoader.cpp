/*
 * Start discards what LoadLevelAsync returns, so this script neither tracks the load's progress
 * nor controls when the new level takes over.
 */
#include "Managed/Game/FirstLevelLoader.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void FirstLevelLoader::Start() { OrvexEngine::Application::LoadLevelAsync(1); }

}  // namespace Game

ORVEX_REGISTER(Game::FirstLevelLoader, Game::kGameImage, "", "FirstLevelLoader") { c.method(ORVEX_METHOD(Private, Start)); }
