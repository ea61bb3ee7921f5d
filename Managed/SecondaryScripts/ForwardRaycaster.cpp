/*
 * Keeps one raycast result up to date: Awake stores the transform, and each Update casts from its
 * position along its forward direction. Readers get the result of the latest Update.
 */
#include "Managed/SecondaryScripts/ForwardRaycaster.h"

#include <cmath>

#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void ForwardRaycaster::Awake() { cachedTransform = get_transform(); }

void ForwardRaycaster::Update() {
    // Clearing first means that a miss cannot leave the previous frame's hit in place.
    lastHit = OrvexEngine::RaycastHit{};
    // The range is unlimited, and only the engine's default raycast layers are tested.
    OrvexEngine::Physics::Raycast(cachedTransform->get_position(), cachedTransform->get_forward(), lastHit, INFINITY,
                                  OrvexEngine::Physics::kDefaultRaycastLayers);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ForwardRaycaster, SecondaryGame::kSecondaryScriptsImage, "", "ForwardRaycaster") {
    c.field(ORVEX_FIELD(Public, lastHit)).field(ORVEX_FIELD(Public, cachedTransform))
     .method(ORVEX_METHOD(Public, hitInfo)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update));
}
