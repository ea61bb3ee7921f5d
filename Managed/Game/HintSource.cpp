/*
 * Registers the static show-hint event with the script runtime; no hint is stored here.
 */
#include "Managed/Game/HintSource.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/HintRecord.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::HintSource, Game::kGameImage, "", "HintSource") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, ShowHint));
}
