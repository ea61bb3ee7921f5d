// Marks a component busy while it hands a message on: a message can come back to the component on
// its way (a receiver that is the component's own object, or one that sends back), and what the
// component would hand on again then must go no further, or the pair recurses without end.
#pragma once

namespace UIToolkit {

class UIReentryGuard {
public:
    explicit UIReentryGuard(bool& busy) : mBusy(busy), mWasBusy(busy) { mBusy = true; }
    ~UIReentryGuard() { mBusy = mWasBusy; }
    UIReentryGuard(const UIReentryGuard&) = delete;
    UIReentryGuard& operator=(const UIReentryGuard&) = delete;

private:
    bool& mBusy;
    bool mWasBusy;  // a nested guard leaves the outer one busy
};

}  // namespace UIToolkit
