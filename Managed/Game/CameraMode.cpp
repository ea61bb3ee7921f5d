/*
 * Supplies the defaults, key zoom and input shaping that camera modes share. CameraRig calls
 * UpdateMode, then UpdateZoom, and afterwards reads the field of view through its getter.
 * UpdateZoom either shifts targetFieldOfView or, with dollyZoom on, derives fieldOfView from
 * viewWidth and the distance to FocusPoint. ApplyInputCurves rewrites the two values it is given
 * in place.
 */
#include "Managed/Game/CameraMode.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

// The keys span 0 to 1, the same range in which Through evaluates its curve, so input at the limit
// comes out at the limit.
ScriptRef<OrvexEngine::AnimationCurve> StraightCurve() {
    auto keys = ScriptArrayOf<OrvexEngine::Keyframe>::Create(2);
    (*keys)[0] = OrvexEngine::Keyframe(0, 0);
    (*keys)[1] = OrvexEngine::Keyframe(1, 1);
    return New<OrvexEngine::AnimationCurve>(keys);
}

// The curve's response to a value within the limit, with the value's sign.
float Through(OrvexEngine::AnimationCurve& curve, float value, float limit) {
    // Returns before the division by limit below, which would otherwise be by zero.
    if (limit == 0.0f) return 0.0f;
    value = OrvexEngine::Mathf::Clamp(value, -limit, limit);
    const float sign = value < 0.0f ? -1.0f : 1.0f;
    // The curve sees only the size of the input, so one curve serves both directions. With the
    // default curve and limit 2, an input of -5 is clamped to -2, evaluated at 1, and comes out as
    // -2.
    return curve.Evaluate(std::fabs(value) / limit) * sign * limit;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::KeyCode;

void CameraMode::ctor() {
    // Each axis gets its own curve object, so reshaping one leaves the other alone.
    inputCurveX = ORVEX_FILE_ID::StraightCurve();
    inputCurveY = ORVEX_FILE_ID::StraightCurve();
    activationKey = KeyCode::F1;
    transitionEase = 12;
    transitionTime = 2.0f;
    viewWidth = 1.0f;
    maxFieldOfView = 65.0f;
    minFieldOfView = 5.0f;
    inputLimit = Vector3(1, 1, 0);
}

void CameraMode::UpdateZoom() {
    const float dt = OrvexEngine::Time::get_deltaTime();
    if (dollyZoom) {
        if (Input::GetKey(KeyCode::Equals)) viewWidth += dt * 1.0f;
        if (Input::GetKey(KeyCode::Minus)) viewWidth -= dt * 1.0f;
        viewWidth = OrvexEngine::Mathf::Clamp(viewWidth, 0.1f, 10.0f);
        // Measured from the position that UpdateMode has already set for this frame.
        const float distance = OrvexEngine::Vector3::Distance(position, FocusPoint());
        // Twice the arctangent of half the width over the distance, in degrees (114.59156 is 360 /
        // pi): width 10 at distance 5 gives 90. With atan2 a distance of 0 needs no division and
        // gives 180.
        fieldOfView = 114.59156f * std::atan2(viewWidth * 0.5f, distance);
    } else {
        // Only the target moves here, by 10 degrees for each second a key is held; fieldOfView is
        // left as it was.
        if (Input::GetKey(KeyCode::Equals)) targetFieldOfView += dt * 10.0f;
        if (Input::GetKey(KeyCode::Minus)) targetFieldOfView -= dt * 10.0f;
    }
    targetFieldOfView = OrvexEngine::Mathf::Clamp(targetFieldOfView, minFieldOfView, maxFieldOfView);
}

// True only in the frame the key goes down, so holding it makes one request.
bool CameraMode::ActivationRequested() { return Input::GetKeyDown(activationKey); }

ScriptRef<ScriptString> CameraMode::DisplayName() { return "Camera mode"_s; }

void CameraMode::ApplyInputCurves(float& x, float& y) {
    x = ORVEX_FILE_ID::Through(*inputCurveX, x, inputLimit.x);
    y = ORVEX_FILE_ID::Through(*inputCurveY, y, inputLimit.y);
}

}  // namespace Game

ORVEX_REGISTER(Game::CameraMode, Game::kGameImage, "", "CameraMode") {
    c.field(ORVEX_FIELD(Public, inputCurveX)).field(ORVEX_FIELD(Public, inputCurveY)).field(ORVEX_FIELD(Public, activationKey))
     .field(ORVEX_FIELD(Public, targetPosition)).field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, targetEuler))
     .field(ORVEX_FIELD(Public, euler)).field(ORVEX_FIELD(Public, targetFieldOfView)).field(ORVEX_FIELD(Public, fieldOfView))
     .field(ORVEX_FIELD(Public, transitionEase)).field(ORVEX_FIELD(Public, transitionTime)).field(ORVEX_FIELD(Public, dollyZoom))
     .field(ORVEX_FIELD(Public, viewWidth)).field(ORVEX_FIELD(Public, maxFieldOfView)).field(ORVEX_FIELD(Public, minFieldOfView))
     .field(ORVEX_FIELD(Public, inputLimit)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, UpdateZoom)).method(ORVEX_METHOD(Public, FocusPoint)).method(ORVEX_METHOD(Public, GetTransitionTime))
     .method(ORVEX_METHOD(Public, GetTransitionEase)).method(ORVEX_METHOD(Public, GetFieldOfView)).method(ORVEX_METHOD(Public, GetEuler))
     .method(ORVEX_METHOD(Public, GetPosition)).method(ORVEX_METHOD(Public, UpdateMode), {"rig"})
     .method(ORVEX_METHOD(Public, CanActivate)).method(ORVEX_METHOD(Public, Attach), {"rig"})
     .method(ORVEX_METHOD(Public, TakeOver), {"previous"}).method(ORVEX_METHOD(Public, Deactivate))
     .method(ORVEX_METHOD(Public, ActivationRequested)).method(ORVEX_METHOD(Public, DisplayName))
     .method(ORVEX_METHOD(Public, ApplyInputCurves), {"x", "y"});
}
