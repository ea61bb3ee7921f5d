/*
 * Holds events and Game Center callbacks until the shell is ready to call into scripts. Simple
 * events are atomic flags, which merge repeats, while Game Center calls form a locked queue that
 * keeps each call with its value and order. Display changes do both: the managed list is rebuilt
 * at once and the update event is left pending for the next firing.
 */
#include "Classes/ShellPendingEvents.h"

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

#include "Classes/GameCenterCalls.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingStaticCalls.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

struct ManagedTarget {
    const char* className;
    const char* methodName;
};
// Indexed by event number, so entry order must follow the ShellPendingEvent values.
const ManagedTarget kPendingTargets[kPendingEventCount] = {
    {"Display", "FireDisplaysUpdated"},
    {"ADBannerView", "FireBannerWasClicked"},
    {"ADBannerView", "FireBannerWasLoaded"},
    {"ADInterstitialAd", "FireInterstitialWasLoaded"},
};

// A flag, not a count: an event raised three times before the next firing reaches scripts once.
std::atomic<bool> s_Pending[kPendingEventCount];

struct GameCenterCall {
    std::string name;
    int value;
};
Mutex s_GameCenterMutex;
std::deque<GameCenterCall> s_GameCenterCalls;

// Scripts without the class simply do not hear of the event.
void InvokeStatic(const char* className, const char* methodName, void** arguments) {
    if (!MonoManagerExists()) return;
    if (const ScriptMethod* method = FindStaticMethod(className, methodName)) {
        ScriptRef<ScriptObject> exception;
        InvokeStaticMethod(method, arguments, &exception);
    }
}

}}  // namespace ::ORVEX_FILE_ID

void RaiseShellPendingEvent(ShellPendingEvent event) {
    if (event >= 0 && event < kPendingEventCount) ORVEX_FILE_ID::s_Pending[event].store(true);
}

void FirePendingShellEvents() {
    using namespace ORVEX_FILE_ID;
    // The exchange clears the flag before the call, so an event raised again by its own handler is
    // not lost. It waits for the next firing, whereas one with a higher index still goes out in
    // this pass.
    for (int i = 0; i < kPendingEventCount; ++i)
        if (s_Pending[i].exchange(false)) InvokeStatic(kPendingTargets[i].className, kPendingTargets[i].methodName, nullptr);
}

void ShellUpdateDisplayList() {
    // Raised ahead of the early returns below, so the event is pending even when no list can be
    // built.
    RaiseShellPendingEvent(kPendingDisplaysUpdated);
    ScriptClass* pointerClass = GetCommonScriptingClasses().Class(kCommonIntPtr);
    if (!MonoManagerExists() || pointerClass == nullptr) return;
    std::vector<DeviceScreen*> connected;
    // Collected first because the managed array needs its final length. These are borrowed
    // pointers; the device model keeps ownership of the screens.
    for (const std::unique_ptr<DeviceScreen>& screen : GetDevice().Model().screens)
        if (OrvexIsDisplayAvailable(screen.get())) connected.push_back(screen.get());
    ScriptRef<ScriptArray> displays = CreateScriptingArray(pointerClass, static_cast<int32_t>(connected.size()));
    if (!displays) return;
    // The elements are IntPtr values, so each native pointer is written straight into the array's
    // storage without boxing.
    for (size_t i = 0; i < connected.size(); ++i)
        *static_cast<void**>(ScriptingArrayElementAddress(displays.Get(), static_cast<int32_t>(i), sizeof(void*))) =
            connected[i];
    void* arguments[] = {displays.Object()};
    ORVEX_FILE_ID::InvokeStatic("Display", "RecreateDisplayList", arguments);
}

void QueueGameCenterCallback(const std::string& name, int value) {
    Mutex::AutoLock lock(ORVEX_FILE_ID::s_GameCenterMutex);
    ORVEX_FILE_ID::s_GameCenterCalls.push_back({name, value});
}

void DeliverGameCenterCallback() {
    using namespace ORVEX_FILE_ID;
    GameCenterCall call;
    {
        Mutex::AutoLock lock(s_GameCenterMutex);
        // One callback goes out per call, oldest first: three queued callbacks take three calls.
        if (s_GameCenterCalls.empty()) return;
        call = s_GameCenterCalls.front();
        s_GameCenterCalls.pop_front();
    }
    // Called outside the lock: a callback may queue the next one.
    int32_t value = call.value;
    // The argument is passed by address, so it points at a local that lives until the call
    // returns.
    void* withValue[] = {&value};
    // kGameCenterNoValue is the marker for a callback without an argument and is never passed on
    // as a number.
    CallGameCenterPlatform(call.name.c_str(), call.value == kGameCenterNoValue ? nullptr : withValue);
}
