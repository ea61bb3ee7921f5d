/*
 * Begin takes the camera's present field of view as the start, and Apply writes a weighted mix of
 * both ends to the camera. Reads and writes go through one cached camera reference. The object
 * needs a camera, because the result of the lookup is used without a check.
 */
#include "Managed/UIToolkit/TweenFieldOfView.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void TweenFieldOfView::ctor() { UITweener::ctor(); }

ScriptRef<OrvexEngine::Camera> TweenFieldOfView::get_cachedCamera() {
    // Looked up on first use, so Begin can read the field of view without any earlier setup call.
    if (!mCam) mCam = get_camera();
    return mCam;
}

float TweenFieldOfView::get_fov() { return get_cachedCamera()->get_fieldOfView(); }

void TweenFieldOfView::set_fov(float value) { get_cachedCamera()->set_fieldOfView(value); }

// From 60 to 40, a value of 0.5 gives 50 and an overshooting 1.1 gives 38.
void TweenFieldOfView::Apply(float value, bool) { set_fov(from * (1.0f - value) + to * value); }

ScriptRef<TweenFieldOfView> TweenFieldOfView::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float to) {
    ScriptRef<TweenFieldOfView> comp = UITweener::Begin<TweenFieldOfView>(go, duration);
    comp->from = comp->get_fov();
    comp->to = to;
    comp->JumpToEndWhenInstant();
    return comp;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenFieldOfView, UIToolkit::kUIToolkitImage, "", "TweenFieldOfView") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Private, mCam))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_cachedCamera))
     .method(ORVEX_METHOD(Public, get_fov)).method(ORVEX_METHOD(Public, set_fov), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "to"});
}
