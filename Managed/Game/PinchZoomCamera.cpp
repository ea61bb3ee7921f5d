/*
 * Turns pinch gestures into a zoom amount and applies it to the camera. While enabled it listens
 * to the static pinch event; each pinch goes through OnPinch to set_ZoomAmount, which clamps the
 * sum and works out the view from the defaults taken at Start. Since the view is derived from
 * those defaults and not from the last one, repeated pinches add up no error.
 */
#include "Managed/Game/PinchZoomCamera.h"

#include <algorithm>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using Plugins::TouchGestures;

void PinchZoomCamera::ctor() {
    zoomMethod = ZoomMethod::Position;
    zoomSpeed = 1.5f;
    maxZoomAmount = 50.0f;
}

void PinchZoomCamera::OnEnable() {
    // The event is static and outlives the camera, so OnDisable must remove the same target and
    // method again.
    TouchGestures::add_PinchMove(BindDelegate<TouchGestures::TwoPositionsValueHandler>(ScriptRef<PinchZoomCamera>(this), "OnPinch"));
}

void PinchZoomCamera::OnDisable() {
    TouchGestures::remove_PinchMove(BindDelegate<TouchGestures::TwoPositionsValueHandler>(ScriptRef<PinchZoomCamera>(this), "OnPinch"));
}

// Reads the lens in both zoom modes, so the object needs a camera even when zooming by position.
void PinchZoomCamera::SetDefaults() {
    defaultPosition = get_transform()->get_position();
    ScriptRef<OrvexEngine::Camera> lens = get_camera();
    defaultFieldOfView = lens->get_fieldOfView();
    defaultOrthographicSize = lens->get_orthographicSize();
}

void PinchZoomCamera::set_ZoomAmount(float value) {
    // The clamped value is what gets stored, so pinching on past a limit builds up no surplus that
    // must first be undone.
    zoomAmount = OrvexEngine::Mathf::Clamp(value, minZoomAmount, maxZoomAmount);
    if (zoomMethod == ZoomMethod::Position) {
        ScriptRef<OrvexEngine::Transform> own = get_transform();
        // Measured from the default position along the present view direction, so a move made
        // elsewhere is lost at the next zoom unless the default is updated as well.
        own->set_position(defaultPosition + zoomAmount * own->get_forward());
    } else if (zoomMethod == ZoomMethod::FieldOfView) {
        ScriptRef<OrvexEngine::Camera> lens = get_camera();
        // The floor of 0.1 keeps the size or angle positive: a default field of view of 60 and an
        // amount of 16 give 44, while a default size of 5 with the same amount gives 0.1.
        if (lens->get_orthographic()) lens->set_orthographicSize(std::max(defaultOrthographicSize - zoomAmount, 0.1f));
        else lens->set_fieldOfView(std::max(defaultFieldOfView - zoomAmount, 0.1f));
    }
}

// With speed 1.5, a delta of 4 takes an amount of 10 to 16; from 48 it would reach 54 and is held
// at 50, the default maximum.
void PinchZoomCamera::OnPinch(Vector2, Vector2, float delta) { set_ZoomAmount(zoomAmount + zoomSpeed * delta); }

}  // namespace Game

ORVEX_REGISTER(Game::PinchZoomCamera::ZoomMethod, Game::kGameImage, "", "ZoomMethod") {
    c.nestedIn<Game::PinchZoomCamera>().constant("Position", 0).constant("FieldOfView", 1);
}

ORVEX_REGISTER(Game::PinchZoomCamera, Game::kGameImage, "", "PinchZoomCamera") {
    c.field(ORVEX_FIELD(Public, zoomMethod)).field(ORVEX_FIELD(Public, zoomSpeed)).field(ORVEX_FIELD(Public, minZoomAmount))
     .field(ORVEX_FIELD(Public, maxZoomAmount)).field(ORVEX_FIELD(Private, defaultPosition)).field(ORVEX_FIELD(Private, defaultFieldOfView))
     .field(ORVEX_FIELD(Private, defaultOrthographicSize)).field(ORVEX_FIELD(Private, zoomAmount))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("DefaultPosition", ORVEX_METHOD(Public, get_DefaultPosition), ORVEX_METHOD(Public, set_DefaultPosition))
     .property("DefaultFieldOfView", ORVEX_METHOD(Public, get_DefaultFieldOfView), ORVEX_METHOD(Public, set_DefaultFieldOfView))
     .property("DefaultOrthographicSize", ORVEX_METHOD(Public, get_DefaultOrthographicSize),
               ORVEX_METHOD(Public, set_DefaultOrthographicSize))
     .property("ZoomAmount", ORVEX_METHOD(Public, get_ZoomAmount), ORVEX_METHOD(Public, set_ZoomAmount))
     .method(ORVEX_METHOD(Public, SetDefaults)).method(ORVEX_METHOD(Public, OnPinch), {"first", "second", "delta"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Start));
}
