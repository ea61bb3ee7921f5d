/*
 * Begin reads the camera's present size as the start, and Apply writes a weighted mix of both ends
 * back to it. Both go through one cached camera reference, fetched on first use. The object needs
 * a camera, because the lookup's result is used without a check.
 */
#include "Managed/UIToolkit/TweenOrthographicSize.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void TweenOrthographicSize::ctor() { UITweener::ctor(); }

ScriptRef<OrvexEngine::Camera> TweenOrthographicSize::get_cachedCamera() {
    if (!mCam) mCam = get_camera();
    return mCam;
}

float TweenOrthographicSize::get_orthoSize() { return get_cachedCamera()->get_orthographicSize(); }

void TweenOrthographicSize::set_orthoSize(float value) { get_cachedCamera()->set_orthographicSize(value); }

// From 5 to 10, a value of 0.5 gives 7.5 and an overshooting 1.1 gives 10.5, as the weights always
// add up to 1.
void TweenOrthographicSize::Apply(float value, bool) { set_orthoSize(from * (1.0f - value) + to * value); }

ScriptRef<TweenOrthographicSize> TweenOrthographicSize::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float to) {
    ScriptRef<TweenOrthographicSize> comp = UITweener::Begin<TweenOrthographicSize>(go, duration);
    comp->from = comp->get_orthoSize();
    comp->to = to;
    // Left until both ends are known: an instant tween goes to its final size from here.
    comp->JumpToEndWhenInstant();
    return comp;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenOrthographicSize, UIToolkit::kUIToolkitImage, "", "TweenOrthographicSize") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Private, mCam))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_cachedCamera))
     .method(ORVEX_METHOD(Public, get_orthoSize)).method(ORVEX_METHOD(Public, set_orthoSize), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "to"});
}
