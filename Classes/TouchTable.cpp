#include "Classes/TouchTable.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceTouch.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kEnded = 3;
constexpr int kCancelled = 4;

struct TouchSlot {
    Touch touch;
    const DeviceTouch* identity;
    uint32_t frame;
    float timestamp;
    int32_t pendingEndPhase;
};

struct TouchTableState {
    TouchSlot slots[kMaxTouches];
    std::atomic<uint32_t> frame{0};  // read by the accelerometer's thread
    std::vector<const DeviceView*> ignoredViews;
    std::vector<const DeviceView*> mainCoordinateViews;
    const DeviceView* mainView = nullptr;
    int screenWidth = 0, screenHeight = 0;
    std::function<void()> mouseEmulation, controllerPoll, clearAcceleration;
};

TouchTableState& State() {
    static TouchTableState state;
    return state;
}

bool IsFinished(int phase) { return phase == kEnded || phase == kCancelled; }

bool Contains(const std::vector<const DeviceView*>& views, const DeviceView* view) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

void Remove(std::vector<const DeviceView*>& views, const DeviceView* view) {
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

void ClearSlots() {
    TouchTableState& s = State();
    for (int i = 0; i < kMaxTouches; ++i) {
        std::memset(&s.slots[i], 0, sizeof(TouchSlot));
        s.slots[i].touch.fingerId = i;
        s.slots[i].touch.phase = kCancelled;
    }
    if (s.clearAcceleration) s.clearAcceleration();
}

void ResetSlot(TouchSlot& slot, int phase) {
    slot.touch.positionDelta[0] = slot.touch.positionDelta[1] = 0;
    slot.touch.timeDelta = 0;
    slot.touch.tapCount = 0;
    slot.touch.phase = phase;
    slot.pendingEndPhase = 0;
}

TouchSlot* FindSlot(const DeviceTouch* touch, uint32_t frame) {
    for (TouchSlot& slot : State().slots) {
        if (slot.identity != touch || IsFinished(slot.pendingEndPhase)) continue;
        if (slot.frame < frame || (slot.frame == frame && !IsFinished(slot.touch.phase))) return &slot;
    }
    for (TouchSlot& slot : State().slots) {
        if (!slot.identity) {
            slot.identity = touch;
            return &slot;
        }
    }
    return nullptr;
}

void MergePhase(TouchSlot& slot, const DeviceTouch& touch, uint32_t frame) {
    const int p = touch.phase;
    if (p == 0) {
        slot.timestamp = static_cast<float>(touch.timestamp);
        ResetSlot(slot, 0);
    } else if (slot.frame < frame) {
        ResetSlot(slot, p);
    } else if (IsFinished(p)) {
        if (slot.touch.phase == 0) slot.pendingEndPhase = p;
        else slot.touch.phase = p;
    } else if (p == 1 && slot.touch.phase == 2) {
        slot.touch.phase = 1;
    }
}

void ApplyTouch(const DeviceTouch& touch, uint32_t frame) {
    TouchTableState& s = State();
    if (Contains(s.ignoredViews, touch.view)) return;
    TouchSlot* slot = FindSlot(&touch, frame);
    if (!slot) return;
    MergePhase(*slot, touch, frame);
    const DeviceView* view = Contains(s.mainCoordinateViews, touch.view) ? s.mainView : touch.view;
    float position[2], previous[2];
    TouchToScreenPoint(touch.x, touch.y, view, position);
    TouchToScreenPoint(touch.previousX, touch.previousY, view, previous);
    Touch& t = slot->touch;
    t.position[0] = position[0];
    t.position[1] = position[1];
    t.rawPosition[0] = touch.x;
    t.rawPosition[1] = touch.y;
    t.positionDelta[0] += position[0] - previous[0];
    t.positionDelta[1] += position[1] - previous[1];
    t.tapCount = touch.tapCount;
    const float stamp = static_cast<float>(touch.timestamp);
    t.timeDelta += std::max(0.0f, stamp - slot->timestamp);
    slot->frame = frame;
    slot->timestamp = std::max(0.0f, stamp);
    t.timeDelta = std::max(0.0f, t.timeDelta);
}

bool IsReported(const TouchSlot& slot) { return slot.identity && slot.frame + 1 == State().frame; }

}}  // namespace ::ORVEX_FILE_ID

void UpdateTouches(const std::vector<const DeviceTouch*>& touches, const std::vector<const DeviceTouch*>& allTouches) {
    using namespace ORVEX_FILE_ID;
    TouchTableState& s = State();
    const uint32_t frame = s.frame;
    for (TouchSlot& slot : s.slots) {
        if (slot.frame < frame && slot.identity && IsFinished(slot.touch.phase)) slot.identity = nullptr;
    }
    for (const DeviceTouch* touch : touches) {
        if (touch) ApplyTouch(*touch, frame);
    }
    for (TouchSlot& slot : s.slots) {
        if (!slot.identity || IsFinished(slot.touch.phase) || IsFinished(slot.pendingEndPhase)) continue;
        if (std::find(allTouches.begin(), allTouches.end(), slot.identity) != allTouches.end()) continue;
        slot.touch.phase = kCancelled;
        ErrorString("Stale touch detected!");
    }
}

void AdvanceTouchFrame() {
    using namespace ORVEX_FILE_ID;
    TouchTableState& s = State();
    const uint32_t frame = s.frame;
    for (TouchSlot& slot : s.slots) {
        if (!slot.identity || slot.frame >= frame || IsFinished(slot.touch.phase)) continue;
        if (IsFinished(slot.pendingEndPhase)) {
            slot.touch.phase = slot.pendingEndPhase;
            slot.pendingEndPhase = 0;
        } else {
            slot.touch.phase = 2;
        }
        slot.touch.positionDelta[0] = slot.touch.positionDelta[1] = 0;
        slot.frame = frame;
    }
    s.frame = frame + 1;
    if (s.mouseEmulation) s.mouseEmulation();
    if (s.controllerPoll) s.controllerPoll();
}

void InitTouchTable() {
    ORVEX_FILE_ID::State().frame = 1;
    ORVEX_FILE_ID::ClearSlots();
}

void ResetTouchTable() { ORVEX_FILE_ID::ClearSlots(); }

uint32_t GetTouchFrameCounter() { return ORVEX_FILE_ID::State().frame; }

unsigned GetActiveTouchCount() {
    using namespace ORVEX_FILE_ID;
    unsigned count = 0;
    for (const TouchSlot& slot : State().slots) count += slot.identity && !IsFinished(slot.touch.phase);
    return count;
}

unsigned GetTouchCount() {
    using namespace ORVEX_FILE_ID;
    unsigned count = 0;
    for (const TouchSlot& slot : State().slots) count += IsReported(slot);
    return count;
}

int GetTouch(unsigned index, Touch* touch) {
    using namespace ORVEX_FILE_ID;
    for (const TouchSlot& slot : State().slots) {
        if (!IsReported(slot)) continue;
        if (index-- == 0) {
            if (touch) *touch = slot.touch;
            return 1;
        }
    }
    return 0;
}

void SetViewTouchProcessing(const DeviceView* view, int mode) {
    using namespace ORVEX_FILE_ID;
    ForgetViewTouchProcessing(view);
    if (mode == 1) State().mainCoordinateViews.push_back(view);
    else if (mode == 0) State().ignoredViews.push_back(view);
}

void ForgetViewTouchProcessing(const DeviceView* view) {
    using namespace ORVEX_FILE_ID;
    Remove(State().ignoredViews, view);
    Remove(State().mainCoordinateViews, view);
}

void SetTouchMainView(const DeviceView* mainView) { ORVEX_FILE_ID::State().mainView = mainView; }

void SetTouchScreenSize(int screenWidth, int screenHeight) {
    ORVEX_FILE_ID::TouchTableState& s = ORVEX_FILE_ID::State();
    s.screenWidth = screenWidth;
    s.screenHeight = screenHeight;
}

void SetTouchCoordinateSpace(const DeviceView* mainView, int screenWidth, int screenHeight) {
    SetTouchMainView(mainView);
    SetTouchScreenSize(screenWidth, screenHeight);
}

int GetTouchScreenHeight() { return ORVEX_FILE_ID::State().screenHeight; }

float* TouchToScreenPoint(float x, float y, const DeviceView* view, float out[2]) {
    const ORVEX_FILE_ID::TouchTableState& s = ORVEX_FILE_ID::State();
    // A touch's location is in the view's own coordinates, which a turned view's frame is not.
    const float w = view ? view->bounds.width : 0.0f;
    const float h = view ? view->bounds.height : 0.0f;
    // A view without size maps everything to the origin rather than dividing by zero.
    out[0] = w > 0 ? x / w * static_cast<float>(s.screenWidth) : 0.0f;
    out[1] = h > 0 ? (1.0f - y / h) * static_cast<float>(s.screenHeight) : 0.0f;
    return out;
}

void SetTouchFrameHooks(std::function<void()> mouseEmulation, std::function<void()> controllerPoll) {
    ORVEX_FILE_ID::State().mouseEmulation = std::move(mouseEmulation);
    ORVEX_FILE_ID::State().controllerPoll = std::move(controllerPoll);
}

void SetTouchTableResetHook(std::function<void()> clearAccelerationSamples) {
    ORVEX_FILE_ID::State().clearAcceleration = std::move(clearAccelerationSamples);
}
