/*
 * Registers three reference fields and an empty Start with the script runtime, and has no logic of
 * its own.
 */
#include "Managed/Game/ReferenceHolder.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::ReferenceHolder::Start() {}

ORVEX_REGISTER(Game::ReferenceHolder, Game::kGameImage, "", "ReferenceHolder") {
    c.field(ORVEX_FIELD(Public, first)).field(ORVEX_FIELD(Public, second)).field(ORVEX_FIELD(Public, third))
     .method(ORVEX_METHOD(Private, Start));
}
