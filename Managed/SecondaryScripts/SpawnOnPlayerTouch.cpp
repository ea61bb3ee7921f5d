/*
 * A trigger entry goes straight to onTouched, which filters by tag and clones the prefab at this
 * object's position and rotation.
 */
#include "Managed/SecondaryScripts/SpawnOnPlayerTouch.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

void SpawnOnPlayerTouch::onTouched(const ScriptRef<OrvexEngine::Collider>& other) {
    // The tag is read from the touching collider's own object, so a child collider of the player
    // has to carry the tag itself to count.
    if (!other->get_gameObject()->CompareTag("Player"_s)) return;
    ScriptRef<OrvexEngine::Transform> here = get_transform();
    // The copy is not kept and the count is not limited: two entries make two copies.
    as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(prefab, here->get_position(), here->get_rotation()));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SpawnOnPlayerTouch, SecondaryGame::kSecondaryScriptsImage, "", "SpawnOnPlayerTouch") {
    c.field(ORVEX_FIELD(Public, prefab)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, onTouched), {"other"})
     .method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
