// The per-frame touch records that scripts read, built from the platform's touch events.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

struct DeviceTouch;
struct DeviceView;

// 40 bytes, copied byte for byte by the managed touch value type.
struct Touch {
    int32_t fingerId;
    float position[2];       // screen pixels, bottom-left origin
    float rawPosition[2];    // view points, top-left origin
    float positionDelta[2];  // screen pixels, over the frame
    float timeDelta;
    int32_t tapCount;
    int32_t phase;
};
static_assert(sizeof(Touch) == 40, "the managed side copies 40 bytes");

constexpr int kMaxTouches = 16;

void UpdateTouches(const std::vector<const DeviceTouch*>& touches, const std::vector<const DeviceTouch*>& allTouches);
void AdvanceTouchFrame();
void InitTouchTable();
void ResetTouchTable();
// The touch frame being collected; any thread.
uint32_t GetTouchFrameCounter();
unsigned GetActiveTouchCount();
unsigned GetTouchCount();
int GetTouch(unsigned index, Touch* touch);

// Mode 1: the view's touches use the main view's coordinates; mode 0: ignored; else default.
void SetViewTouchProcessing(const DeviceView* view, int mode);
void ForgetViewTouchProcessing(const DeviceView* view);

// The main view and the screen manager's current size in pixels, for the coordinate conversion:
// the main view tells its own, the screen state its size whenever it changes.
void SetTouchMainView(const DeviceView* mainView);
void SetTouchScreenSize(int screenWidth, int screenHeight);
// Both at once.
void SetTouchCoordinateSpace(const DeviceView* mainView, int screenWidth, int screenHeight);
int GetTouchScreenHeight();
float* TouchToScreenPoint(float x, float y, const DeviceView* view, float out[2]);

// Run at the end of AdvanceTouchFrame: the mouse emulation, then the game-controller poll.
void SetTouchFrameHooks(std::function<void()> mouseEmulation, std::function<void()> controllerPoll);
// Run by InitTouchTable and ResetTouchTable to clear the acceleration samples.
void SetTouchTableResetHook(std::function<void()> clearAccelerationSamples);
