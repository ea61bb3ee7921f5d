#include "Managed/Game/EmptyBehaviour.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::EmptyBehaviour::Start() {}
void Game::EmptyBehaviour::Update() {}

ORVEX_REGISTER(Game::EmptyBehaviour, Game::kGameImage, "", "EmptyBehaviour") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
