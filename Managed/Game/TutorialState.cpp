/*
 * Registers the tutorial's two shared state fields with the script runtime; it holds no logic.
 */
#include "Managed/Game/TutorialState.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::TutorialState, Game::kGameImage, "", "TutorialState") {
    c.field(ORVEX_FIELD(Public, forwardTouches)).field(ORVEX_FIELD(Public, forwardCount));
}
