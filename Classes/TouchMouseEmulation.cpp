#include "Classes/TouchMouseEmulation.h"

#include <cfloat>

#include "Classes/InputEventQueue.h"
#include "Classes/InputManager.h"
#include "Classes/TouchTable.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMouseButtonKey = 323;

struct EmulationState {
    unsigned previousActive = 0;
    float previousAverage[2] = {0, 0};
    bool buttonWasDown[2] = {false, false};
};

EmulationState& State() {
    static EmulationState state;
    return state;
}

// The largest tap count among the frame's touches, at least 1.
int ClickCount() {
    int count = 1;
    Touch touch;
    for (unsigned i = 0; i < GetTouchCount(); ++i)
        if (GetTouch(i, &touch) && touch.tapCount > count) count = touch.tapCount;
    return count;
}

void QueueMouseEvent(const InputManager& input, uint32_t type, int button, int clickCount) {
    InputEvent event;
    event.type = type;
    event.mousePosition[0] = input.mousePosition[0];
    event.mousePosition[1] = static_cast<float>(GetTouchScreenHeight()) - input.mousePosition[1];
    event.delta[0] = input.mouseDelta[0];
    event.delta[1] = input.mouseDelta[1];
    event.button = button;
    event.pressure = 1.0f;
    event.clickCount = clickCount;
    PushEvent(event);
}

// A move when the frame's touches moved the mouse (a drag while a button stays down), then a
// down or up for each button that changed; every up is followed by a second one far outside
// the screen.
void QueueMouseEvents(const InputManager& input, EmulationState& s, const bool down[2], bool hadTouches) {
    const int clicks = ClickCount();
    const float* d = input.mouseDelta;
    if (hadTouches && d[0] * d[0] + d[1] * d[1] + d[2] * d[2] > 1e-6f) {
        uint32_t type = kInputEventMouseMove;
        int button = 0;
        if (down[0] && s.buttonWasDown[0]) type = kInputEventMouseDrag;
        if (down[1] && s.buttonWasDown[1]) {
            type = kInputEventMouseDrag;
            button = 1;
        }
        QueueMouseEvent(input, type, button, clicks);
    }
    for (int b = 0; b < 2; ++b) {
        if (down[b] == s.buttonWasDown[b]) continue;
        QueueMouseEvent(input, down[b] ? kInputEventMouseDown : kInputEventMouseUp, b, clicks);
        if (!down[b]) {
            InputEvent away;
            away.type = kInputEventMouseUp;
            away.mousePosition[0] = away.mousePosition[1] = FLT_MAX;
            away.button = b;
            away.pressure = 1.0f;
            away.clickCount = clicks;
            PushEvent(away);
        }
        s.buttonWasDown[b] = down[b];
    }
}

}}  // namespace ::ORVEX_FILE_ID

void EmulateMouseFromTouches(InputManager& input) {
    using namespace ORVEX_FILE_ID;
    EmulationState& s = State();
    const unsigned active = GetActiveTouchCount();
    for (unsigned i = 0; i < 3; ++i) {
        const bool down = active > i;
        if (input.simulateMouseWithTouches && (down || s.previousActive > i))
            input.SetKeyState(kMouseButtonKey + static_cast<int>(i), down);
    }
    s.previousActive = active;
    const bool down[2] = {active > 0, active > 1};

    const unsigned count = GetTouchCount();
    if (count == 0) {
        QueueMouseEvents(input, s, down, false);
        return;
    }
    float sum[2] = {0, 0};
    Touch touch;
    for (unsigned i = 0; i < count; ++i) {
        if (!GetTouch(i, &touch)) continue;
        sum[0] += touch.position[0];
        sum[1] += touch.position[1];
    }
    const float average[2] = {sum[0] / static_cast<float>(count), sum[1] / static_cast<float>(count)};
    input.mousePosition[0] = average[0];
    input.mousePosition[1] = average[1];
    input.mouseDelta[0] = average[0] - s.previousAverage[0];
    input.mouseDelta[1] = average[1] - s.previousAverage[1];
    input.mouseDelta[2] = 0;
    s.previousAverage[0] = average[0];
    s.previousAverage[1] = average[1];
    QueueMouseEvents(input, s, down, true);
}

void ResetTouchMouseEmulation() { ORVEX_FILE_ID::State() = ORVEX_FILE_ID::EmulationState(); }
