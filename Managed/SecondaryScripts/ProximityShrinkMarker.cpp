/*
 * Drives a ground marker's size and tint from the horizontal distance between the spot where it
 * stood at setup and a target. Setup stores that spot, the starting scale and the renderer's
 * material, then switches the component off; the visibility callbacks switch it on and off, and
 * the update does its work in between. Size and tint are worked out afresh from the stored values
 * on each update, so no error builds up from frame to frame.
 */
#include "Managed/SecondaryScripts/ProximityShrinkMarker.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void ProximityShrinkMarker::ctor() {
    minimum = 0.2f;
    maximum = 0.5f;
    tint = OrvexEngine::Color(1, 1, 1, 1);
}

void ProximityShrinkMarker::setUp() {
    // A target set in the scene is kept; the tagged object is looked up just when the field is
    // empty.
    if (!target) target = OrvexEngine::GameObject::FindWithTag("Player"_s)->get_transform();
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    homePosition = own->get_position();
    homeScale = own->get_localScale();
    markerMaterial = get_renderer()->get_material();
    // Off until OnBecameVisible arrives, so a marker out of view costs no updates.
    set_enabled(false);
}

// Unit size times `minimum` at the target, full size from about 2.857 units away.
void ProximityShrinkMarker::updateMarker() {
    OrvexEngine::Vector3 away = homePosition - target->get_position();
    // Height is dropped, so a jumping target doesn't change the marker.
    away.y = 0;
    const float r = away.get_magnitude();
    // With minimum 0.2 and a home scale of 1, a distance of 1 gives 0.2 + 0.35 * 0.8 = 0.48.
    get_transform()->set_localScale(OrvexEngine::Vector3::Lerp(OrvexEngine::Vector3::get_one() * minimum, homeScale,
                                                               OrvexEngine::Mathf::Clamp01(r * 0.35f)));
    // With the limits from ctor the factor stays at 0.2 up to 2 units, grows to 0.5 at 5 units and
    // stays there.
    markerMaterial->SetColor("_TintColor"_s, tint * OrvexEngine::Mathf::Clamp(r * 0.1f, minimum, maximum));
}

void ProximityShrinkMarker::DrawArea(float alpha) {
    OrvexEngine::Gizmos::set_color(tint);
    OrvexEngine::Gizmos::set_color(OrvexEngine::Color(tint.r, tint.g, tint.b, alpha));
    OrvexEngine::Gizmos::set_matrix(get_transform()->get_localToWorldMatrix());
    OrvexEngine::Gizmos::DrawCube(OrvexEngine::Vector3(0, 0, 0), OrvexEngine::Vector3(5, 0, 5));
    // Put back to identity so that later gizmos aren't placed in this object's space.
    OrvexEngine::Gizmos::set_matrix(OrvexEngine::Matrix4x4::get_identity());
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ProximityShrinkMarker, SecondaryGame::kSecondaryScriptsImage, "", "ProximityShrinkMarker") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, markerMaterial))
     .field(ORVEX_FIELD(Public, homePosition)).field(ORVEX_FIELD(Public, homeScale))
     .field(ORVEX_FIELD(Public, minimum)).field(ORVEX_FIELD(Public, maximum)).field(ORVEX_FIELD(Public, tint))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, setUp))
     .method(ORVEX_METHOD(Public, drawGizmo)).method(ORVEX_METHOD(Public, drawSelectedGizmo))
     .method(ORVEX_METHOD(Public, enableWhenShown)).method(ORVEX_METHOD(Public, disableWhenHidden))
     .method(ORVEX_METHOD(Public, updateMarker)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, OnDrawGizmos)).method(ORVEX_METHOD(Private, OnDrawGizmosSelected))
     .method(ORVEX_METHOD(Private, OnBecameVisible)).method(ORVEX_METHOD(Private, OnBecameInvisible))
     .method(ORVEX_METHOD(Private, Update));
}
