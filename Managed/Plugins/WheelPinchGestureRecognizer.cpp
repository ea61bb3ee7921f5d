/*
 * Turns movement of an input axis into a pinch gesture located at the mouse. CanBegin waits for
 * the axis to move, Begin announces the start and a first update, and UpdateActive then announces
 * further updates until the axis has been quiet long enough. endTime carries the quiet deadline
 * from one call to the next, and each movement pushes it forward.
 */
#include "Managed/Plugins/WheelPinchGestureRecognizer.h"

#include <cmath>

#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kBeginThreshold = 0.0001f;
// Higher than the begin threshold: an axis value of 0.0005 can start a pinch but does not prolong
// one.
constexpr float kQuietThreshold = 0.001f;
// How long a quiet wheel keeps the pinch going.
constexpr float kQuietSeconds = 0.1f;

// Every entry: the arrays hold two positions, or one per finger of a larger finger count.
void Fill(const ScriptRef<Plugins::FingerPairGestureRecognizer::Positions>& positions, OrvexEngine::Vector2 point) {
    for (int32_t i = 0; i < positions->GetLength(); ++i) (*positions)[i] = point;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Input;
using OrvexEngine::Time;

void WheelPinchGestureRecognizer::ctor() {
    PinchGestureRecognizer::ctor();
    axisName = "Mouse ScrollWheel"_s;
    fingerCount = 2;
}

void WheelPinchGestureRecognizer::PlaceAtMouse(bool starts) {
    const OrvexEngine::Vector3 mouse = Input::get_mousePosition();
    const OrvexEngine::Vector2 point(mouse.x, mouse.y);
    ORVEX_FILE_ID::Fill(get_positions(), point);
    if (starts) ORVEX_FILE_ID::Fill(get_startPositions(), point);
}

// The hook is asked first, and the axis is not read when it refuses.
bool WheelPinchGestureRecognizer::CanBegin(const ScriptRef<IFingerList>& touches) {
    return PassesCanBeginHook(touches) && std::fabs(Input::GetAxis(axisName)) >= ORVEX_FILE_ID::kBeginThreshold;
}

void WheelPinchGestureRecognizer::Begin(const ScriptRef<IFingerList>&) {
    PlaceAtMouse(true);
    // Listeners of PinchStarted see a delta of zero; the movement that began the pinch reaches
    // them through the PinchUpdated that follows in the same call.
    delta = 0.0f;
    Announce(this, PinchStarted, ScriptRef<PinchGestureRecognizer>(this));
    delta = deltaScale * Input::GetAxis(axisName);
    endTime = Time::get_time() + ORVEX_FILE_ID::kQuietSeconds;
    Announce(this, PinchUpdated, ScriptRef<PinchGestureRecognizer>(this));
}

RecognizerStatus WheelPinchGestureRecognizer::UpdateActive(const ScriptRef<IFingerList>&) {
    const float value = Input::GetAxis(axisName);
    const float now = Time::get_time();
    // A quiet axis sends no update and leaves endTime alone. After a last movement at 2.0 seconds
    // the pinch stays active until about 2.1, and the first quiet update from then on finishes it.
    if (std::fabs(value) < ORVEX_FILE_ID::kQuietThreshold) {
        if (now < endTime) return RecognizerStatus::Active;
        Announce(this, PinchFinished, ScriptRef<PinchGestureRecognizer>(this));
        return RecognizerStatus::Completed;
    }
    endTime = now + ORVEX_FILE_ID::kQuietSeconds;
    // The start positions are left as Begin set them.
    PlaceAtMouse(false);
    delta = deltaScale * value;
    Announce(this, PinchUpdated, ScriptRef<PinchGestureRecognizer>(this));
    return RecognizerStatus::Active;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::WheelPinchGestureRecognizer, Plugins::kPluginsImage, "", "WheelPinchGestureRecognizer") {
    c.field(ORVEX_FIELD(Public, axisName)).field(ORVEX_FIELD(Public, fingerCount)).field(ORVEX_FIELD(Private, endTime))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, get_RequiredFingerCount))
     .method(ORVEX_METHOD(Protected, CanBegin), {"touches"}).method(ORVEX_METHOD(Protected, Begin), {"touches"})
     .method(ORVEX_METHOD(Protected, UpdateActive), {"touches"});
}
