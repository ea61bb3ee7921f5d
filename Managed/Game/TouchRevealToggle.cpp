/*
 * Polls the pointer each frame and swaps two looks to match. Start finds whatever was not
 * assigned, Update tracks one touch through touchOnObject and touchIgnored, PointerOnObject tests
 * the collider and Show does the swap. Both flags are cleared when the pointer is released, which
 * makes the next touch start afresh.
 */
#include "Managed/Game/TouchRevealToggle.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Touch.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <limits>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;

// Gives null when the parent or the named child is missing, which the later IsLive checks on the
// looks accept.
ScriptRef<GameObject> ChildObject(const ScriptRef<OrvexEngine::Transform>& parent, ScriptString* name) {
    if (!Game::IsLive(parent)) return nullptr;
    ScriptRef<OrvexEngine::Transform> child = parent->Find(ScriptRef<ScriptString>(name));
    return Game::IsLive(child) ? child->get_gameObject() : nullptr;
}

// The look and everything below it, with their renderers.
void SetLookShown(const ScriptRef<GameObject>& look, bool shown) {
    if (!Game::IsLive(look)) return;
    look->SetActive(shown);
    ScriptRef<OrvexEngine::Renderer> renderer = look->GetComponent<OrvexEngine::Renderer>();
    if (Game::IsLive(renderer)) renderer->set_enabled(shown);
    ScriptRef<OrvexEngine::Transform> transform = look->get_transform();
    // Children are switched one by one because SetActive on the parent leaves their own active
    // flags alone.
    for (int32_t i = 0; i < transform->get_childCount(); ++i) SetLookShown(transform->GetChild(i)->get_gameObject(), shown);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void TouchRevealToggle::Start() {
    // If either look is missing both are looked up, so a single assigned look is replaced as well.
    if (!IsLive(normalLook) || !IsLive(pressedLook)) {
        ScriptRef<OrvexEngine::Transform> parent = get_transform()->Find(Name<Names::kToggleParentName>());
        normalLook = ORVEX_FILE_ID::ChildObject(parent, Name<Names::kToggleNormalName>());
        pressedLook = ORVEX_FILE_ID::ChildObject(parent, Name<Names::kTogglePressedName>());
    }
    if (!IsLive(uiCamera))
        uiCamera = UIToolkit::UICamera::FindCameraForLayer(OrvexEngine::LayerMask::NameToLayer(Name<Names::kInterfaceLayerName>()));
    touchIgnored = false;
    touchOnObject = false;
}

// A touch that began off the object stays ignored until it ends, so sliding onto the object
// never presses it.
void TouchRevealToggle::Update() {
    // togglesEnabled is shared by all toggles, so clearing it brings each one back to its normal
    // look on its next update, even with a finger still down.
    if (!togglesEnabled || UIToolkit::UIButtonMessage::sendingBlocked || !PointerHeld()) {
        touchIgnored = false;
        touchOnObject = false;
        if (IsLive(normalLook) && !normalLook->get_activeSelf()) Show(normalLook, pressedLook);
        return;
    }
    if (touchIgnored) return;
    if (PointerOnObject()) {
        touchOnObject = true;
        Show(pressedLook, normalLook);
        return;
    }
    Show(normalLook, pressedLook);
    // A touch that began on the object may slide off and back on and press again; one that misses
    // at its first check is ignored until release.
    if (!touchOnObject) touchIgnored = true;
}

bool TouchRevealToggle::PointerHeld() {
    return OrvexEngine::Input::get_touchCount() > 0 || OrvexEngine::Input::GetMouseButton(0);
}

bool TouchRevealToggle::PointerOnObject() {
    ScriptRef<OrvexEngine::Collider> collider = GetComponent<OrvexEngine::Collider>();
    ScriptRef<OrvexEngine::Camera> camera = IsLive(uiCamera) ? uiCamera->get_cachedCamera() : nullptr;
    // With no collider or camera no touch can count as on the object, so the pressed look is not
    // shown.
    if (!IsLive(collider) || !IsLive(camera)) return false;
    OrvexEngine::Vector3 point = OrvexEngine::Input::get_mousePosition();
    // A touch takes precedence over the mouse position.
    if (OrvexEngine::Input::get_touchCount() > 0) {
        const OrvexEngine::Vector2 touch = OrvexEngine::Input::GetTouch(0).get_screenPosition();
        point = OrvexEngine::Vector3(touch.x, touch.y, 0.0f);
    }
    OrvexEngine::RaycastHit hit{};
    // Only this collider is tested, so objects in front of it do not block the press.
    return collider->Raycast(camera->ScreenPointToRay(point), hit, std::numeric_limits<float>::infinity());
}

void TouchRevealToggle::Show(const GameObjectRef& look, const GameObjectRef& other) {
    // An active look counts as already shown, which lets Update call this every frame without
    // walking the children again.
    if (!IsLive(look) || look->get_activeSelf()) return;
    ORVEX_FILE_ID::SetLookShown(look, true);
    ORVEX_FILE_ID::SetLookShown(other, false);
}

}  // namespace Game

ORVEX_REGISTER(Game::TouchRevealToggle, Game::kGameImage, "", "TouchRevealToggle") {
    c.field(ORVEX_FIELD(Public, normalLook)).field(ORVEX_FIELD(Public, pressedLook)).field(ORVEX_FIELD(Public, uiCamera))
     .field(ORVEX_FIELD(Public, touchIgnored)).field(ORVEX_FIELD(Public, touchOnObject)).field(ORVEX_FIELD(Public, togglesEnabled))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
