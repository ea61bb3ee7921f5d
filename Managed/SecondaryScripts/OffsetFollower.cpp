/*
 * Records the offset to a target once at start, then places the object at the target's position
 * plus that offset every frame.
 */
#include "Managed/SecondaryScripts/OffsetFollower.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

// The target must be set by now. An object at (1, 2, -5) with its target at (1, 0, 0) keeps (0, 2,
// -5).
void OffsetFollower::Start() { offset = get_transform()->get_position() - target->get_position(); }

void OffsetFollower::Update() {
    // A destroyed target leaves it where it is.
    if (OrvexEngine::Object::op_Implicit(target)) get_transform()->set_position(target->get_position() + offset);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::OffsetFollower, SecondaryGame::kSecondaryScriptsImage, "", "OffsetFollower") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, offset))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update));
}
