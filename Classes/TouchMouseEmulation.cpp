#include "Classes/TouchMouseEmulation.h"

#include "Classes/InputManager.h"
#include "Classes/TouchTable.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMouseButtonKey = 323;

struct EmulationState {
    unsigned previousActive = 0;
    float previousAverage[2] = {0, 0};
};

EmulationState& State() {
    static EmulationState state;
    return state;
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

    const unsigned count = GetTouchCount();
    if (count == 0) return;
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
}

void ResetTouchMouseEmulation() { ORVEX_FILE_ID::State() = ORVEX_FILE_ID::EmulationState(); }
