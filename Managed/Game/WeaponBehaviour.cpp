#include "Managed/Game/WeaponBehaviour.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::WeaponBehaviour, Game::kGameImage, "", "WeaponBehaviour") {}
