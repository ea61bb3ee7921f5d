/*
 * Copies the source's world rotation, then composes the offset onto the resulting local rotation,
 * so the two writes must stay in this order.
 */
#include "Managed/SecondaryScripts/RotationFollower.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void RotationFollower::LateUpdate() {
    if (!OrvexEngine::Object::op_Implicit(rotationSource)) return;   // nothing to follow, rather than an error every frame
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    own->set_rotation(rotationSource->get_rotation());
    // The offset doesn't build up over frames, because the line above overwrites the previous
    // result first: an offset of 90 degrees about y stays at 90.
    own->set_localRotation(own->get_localRotation() * OrvexEngine::Quaternion::Euler(eulerOffset));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::RotationFollower, SecondaryGame::kSecondaryScriptsImage, "", "RotationFollower") {
    c.field(ORVEX_FIELD(Public, rotationSource)).field(ORVEX_FIELD(Public, eulerOffset))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, LateUpdate));
}
