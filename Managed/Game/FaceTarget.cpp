/*
 * Turns the object straight at the target's current position on each Update, so a moving target is
 * followed with no smoothing.
 */
#include "Managed/Game/FaceTarget.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void FaceTarget::Update() {
    if (IsLive(target)) get_transform()->LookAt(target);
}

}  // namespace Game

ORVEX_REGISTER(Game::FaceTarget, Game::kGameImage, "", "FaceTarget") {
    c.field(ORVEX_FIELD(Public, target)).method(ORVEX_METHOD(Private, Update));
}
