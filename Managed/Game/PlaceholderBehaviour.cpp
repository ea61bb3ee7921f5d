/*
 * Registers three public data fields and two empty event methods, so the runtime can find them by
 * name although they do nothing.
 */
#include "Managed/Game/PlaceholderBehaviour.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::PlaceholderBehaviour::Start() {}
void Game::PlaceholderBehaviour::Update() {}

ORVEX_REGISTER(Game::PlaceholderBehaviour, Game::kGameImage, "", "PlaceholderBehaviour") {
    c.field(ORVEX_FIELD(Public, reference)).field(ORVEX_FIELD(Public, firstValue)).field(ORVEX_FIELD(Public, secondValue))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
