/*
 * Moves the effect to a given transform's position and clears its rotation; it is placed once and
 * not parented, so it does not follow later movement.
 */
#include "Managed/Game/EffectSnap.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EffectSnap::SnapTo(const ScriptRef<OrvexEngine::Transform>& t) {
    get_transform()->set_position(t->get_position());
    get_transform()->set_rotation(OrvexEngine::Quaternion::get_identity());
}

}  // namespace Game

ORVEX_REGISTER(Game::EffectSnap, Game::kGameImage, "", "EffectSnap") { c.method(ORVEX_METHOD(Public, SnapTo), {"t"}); }
