/*
 * Makes its profile the current look when the player enters its trigger. At start the zone takes
 * the blender from its parent object, and without one it logs a message and disables itself. On
 * entry it switches the blender's object groups, sets the static current zone and puts its texture
 * on the zone materials, while the blender's own frame update does the gradual change. The gizmo
 * methods draw the trigger's bounds.
 */
#include "Managed/SecondaryScripts/EnvironmentZone.h"

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/EnvironmentBlender.h"
#include "Managed/SecondaryScripts/EnvironmentProfile.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

using OrvexEngine::GameObject;
using SecondaryScripts::LateBinding;

void EnvironmentZone::findBlender() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Transform> parent = get_transform()->get_parent();
    // Only the direct parent is searched. A zone without a parent keeps a blender assigned by
    // hand, while a parent's answer replaces it, even when that is null.
    if (OrvexEngine::Object::op_Implicit(parent)) blender = script_cast<EnvironmentBlender>(parent->GetComponent<EnvironmentBlender>());
    if (OrvexEngine::Object::op_Implicit(blender)) return;
    ScriptRef<ScriptString> text =
        LateBinding::Concat(LateBinding::Concat("The environment zone "_s, get_gameObject()->get_name()), " has no blender on its parent"_s);
    // The transform goes along as the message's context object.
    OrvexEngine::Debug::Log(text, ScriptRef<OrvexEngine::Object>(get_transform()));
    // Disabling does not stop other code from calling activate, which is why that method tests the
    // blender again.
    set_enabled(false);
}

void EnvironmentZone::drawBounds(float alpha) {
    ORVEX_FRAME();
    // A zone without a parent draws nothing.
    if (!OrvexEngine::Object::op_Implicit(get_transform()->get_parent())) return;
    const OrvexEngine::Bounds bounds = get_collider()->get_bounds();
    // The caller picks the opacity: 0.15 for the normal view and 0.75 for a selected zone.
    OrvexEngine::Gizmos::set_color(OrvexEngine::Color{0.5f, 0.9f, 1, alpha});
    OrvexEngine::Gizmos::DrawCube(bounds.get_center(), bounds.get_size());
}

void EnvironmentZone::drawGizmo() { drawBounds(0.15f); }

void EnvironmentZone::drawSelectedGizmo() { drawBounds(0.75f); }

void EnvironmentZone::onTriggerEntered(const ScriptRef<OrvexEngine::Collider>& other) {
    ORVEX_FRAME();
    // The test is by tag, so each collider on an object tagged as the player can activate the
    // zone.
    if (other->get_tag()->Equals("Player")) activate();
}

void EnvironmentZone::activate() {
    ORVEX_FRAME();
    // A zone that found no blender switched itself off and changes nothing.
    if (!OrvexEngine::Object::op_Implicit(blender)) return;
    // The live flag is the one the last blend took over. When it equals this profile's flag, the
    // groups are left alone and neither is walked.
    if (blender->liveProfile->showObjects != profile->showObjects) {
        for (const auto& group : {blender->groupB, blender->groupA})
            for (int32_t i = 0; group && i < group->GetLength(); ++i) {
                // A member destroyed since the groups were found is passed by; it stopped the zone's entry.
                ScriptRef<GameObject> member = group->Get(i);
                // The groups were collected once in the blender's Awake, so members may have been
                // destroyed by now.
                if (OrvexEngine::Object::op_Implicit(member)) member->SetActive(profile->showObjects);
            }
    }
    // This stands before the early return below, so a blender without zone materials still changes
    // zone. The next blend starts moving towards this profile.
    EnvironmentBlender::currentZone = this;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> materials = blender->zoneMaterials;
    if (!materials || materials->GetLength() == 0) return;
    // A zone without a texture of its own shows the blender's default, so the previous zone's
    // texture does not stay on the materials.
    ScriptRef<OrvexEngine::Texture> texture = OrvexEngine::Object::op_Implicit(zoneTexture) ? zoneTexture : blender->defaultZoneTexture;
    for (int32_t i = 0; i < materials->GetLength(); ++i)
        materials->Get(i)->SetTexture(ScriptString::FromUtf8(EnvironmentBlender::kZoneTextureProperty), texture);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::EnvironmentZone, SecondaryGame::kSecondaryScriptsImage, "", "EnvironmentZone") {
    c.field(ORVEX_FIELD(Public, profile)).field(ORVEX_FIELD(Public, zoneTexture)).field(ORVEX_FIELD(Public, blender))
     .method(ORVEX_METHOD(Public, findBlender)).method(ORVEX_METHOD(Public, drawGizmo)).method(ORVEX_METHOD(Public, drawSelectedGizmo))
     .method(ORVEX_METHOD(Public, onTriggerEntered), {"other"}).method(ORVEX_METHOD(Public, activate)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDrawGizmos)).method(ORVEX_METHOD(Private, OnDrawGizmosSelected))
     .method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
