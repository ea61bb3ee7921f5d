/*
 * Holds pose values and runs no per-frame code.
 */
#include "Managed/Game/SpawnedPose.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// An all-zero quaternion is no rotation, so identity is the starting value.
void Game::SpawnedPose::ctor() { Rotation = OrvexEngine::Quaternion::get_identity(); }

ORVEX_REGISTER(Game::SpawnedPose, Game::kGameImage, "", "SpawnedPose") {
    c.field(ORVEX_FIELD(Public, Angle)).field(ORVEX_FIELD(Public, Rotation)).ctor(ORVEX_METHOD(Public, ctor));
}
