/*
 * Registers the three word lists under the names by which the script runtime knows them.
 */
#include "Managed/Game/NameWordLists.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::NameWordLists, Game::kGameImage, "", "NameWordLists") {
    c.field(ORVEX_FIELD(Public, firstWordsA)).field(ORVEX_FIELD(Public, firstWordsB)).field(ORVEX_FIELD(Public, secondWords));
}
