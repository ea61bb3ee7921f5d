// Turns the device layer's input events into shell input: touches to the main view's handlers (one
// platform touch object per finger), keys into the input manager's key state, accelerometer
// samples to the motion manager, controller states to the controller framework, typing and the
// keyboard's buttons to the on-screen keyboard.
#pragma once

struct DeviceEvent;
struct DeviceView;

// The view that scripted touches land on (the main view). From the first call on, a resign of the
// app cancels the fingers down, and touches are refused until the app is active again.
void SetDeviceInputView(const DeviceView* view);
void HandleDeviceInputEvent(const DeviceEvent& event);
// Forgets every finger and controller (start-up and tests).
void ResetDeviceInput();
