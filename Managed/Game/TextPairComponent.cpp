/*
 * Gives the two texts their defaults when the component is constructed and registers all five
 * fields with the script runtime.
 */
#include "Managed/Game/TextPairComponent.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

void Game::TextPairComponent::ctor() {
    firstText = "First"_s;
    secondText = "Second"_s;
}

ORVEX_REGISTER(Game::TextPairComponent, Game::kGameImage, "", "TextPairComponent") {
    // The three values are registered too, though the constructor gives them no default.
    c.field(ORVEX_FIELD(Public, firstText)).field(ORVEX_FIELD(Public, secondText)).field(ORVEX_FIELD(Public, firstValue))
     .field(ORVEX_FIELD(Public, secondValue)).field(ORVEX_FIELD(Public, thirdValue))
     .ctor(ORVEX_METHOD(Public, ctor));
}
