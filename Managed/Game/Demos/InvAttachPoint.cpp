/*
 * Swaps the one prefab copy held under this transform when a different prefab is asked for, and
 * hands the copy back so that InvEquipmentSet can tint it.
 */
#include "Managed/Game/Demos/InvAttachPoint.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

ScriptRef<OrvexEngine::GameObject> InvAttachPoint::Attach(const ScriptRef<OrvexEngine::GameObject>& prefab) {
    // Compared by reference, so equipping a second item that shares the prefab keeps the copy
    // already shown.
    if (prefab.Get() == currentPrefab.Get()) return instance;
    currentPrefab = prefab;
    if (IsLive(instance)) Destroy(instance);
    // With no live prefab the result may still refer to the copy just destroyed, so callers test
    // it with IsLive.
    if (!IsLive(prefab)) return instance;
    ScriptRef<OrvexEngine::Transform> point = get_transform();
    instance = as_cast<OrvexEngine::GameObject>(Instantiate(prefab, point->get_position(), point->get_rotation()));
    if (!instance) return instance;
    ScriptRef<OrvexEngine::Transform> copy = instance->get_transform();
    // The parent is set first because the local values below are measured against it.
    copy->set_parent(point);
    copy->set_localPosition(OrvexEngine::Vector3(0, 0, 0));
    copy->set_localRotation(OrvexEngine::Quaternion::get_identity());
    copy->set_localScale(OrvexEngine::Vector3(1, 1, 1));
    return instance;
}

}  // namespace Game

ORVEX_REGISTER(Game::InvAttachPoint, Game::kGameImage, "", "InvAttachPoint") {
    c.field(ORVEX_FIELD(Public, currentPrefab)).field(ORVEX_FIELD(Public, instance)).field(ORVEX_FIELD(Public, slot))
     .method(ORVEX_METHOD(Public, Attach), {"prefab"});
}
