/*
 * Sets its object's position on each Update from three curves, one per axis, evaluated at the same
 * moment. The position is replaced, not added to, so other movement of the object is lost at the
 * next Update.
 */
#include "Managed/Game/CurvePositionAnimator.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Keeps references to all three curves, which must be set before the first Update because it
// evaluates every one of them.
void CurvePositionAnimator::SetCurves(const Curve& x, const Curve& y, const Curve& z) {
    curveX = x;
    curveY = y;
    curveZ = z;
}

void CurvePositionAnimator::Update() {
    const float time = OrvexEngine::Time::get_time();
    get_transform()->set_position(OrvexEngine::Vector3(curveX->Evaluate(time), curveY->Evaluate(time), curveZ->Evaluate(time)));
}

}  // namespace Game

ORVEX_REGISTER(Game::CurvePositionAnimator, Game::kGameImage, "", "CurvePositionAnimator") {
    c.field(ORVEX_FIELD(Public, curveX)).field(ORVEX_FIELD(Public, curveY)).field(ORVEX_FIELD(Public, curveZ))
     .method(ORVEX_METHOD(Public, SetCurves), {"x", "y", "z"}).method(ORVEX_METHOD(Private, Update));
}
