/*
 * Registers the class by its name, with an empty member list.
 */
#include "Managed/Game/SceneTag.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::SceneTag, Game::kGameImage, "", "SceneTag") {}
