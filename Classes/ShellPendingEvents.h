// Events that platform callbacks raise between frames and the player loop hands to managed
// code once per frame: four pending flags, and the queue of Game Center callbacks.
#pragma once
#include <string>

enum ShellPendingEvent {
    kPendingDisplaysUpdated,
    kPendingBannerClicked,
    kPendingBannerLoaded,
    kPendingInterstitialLoaded,
    kPendingEventCount,
};

// Any thread.
void RaiseShellPendingEvent(ShellPendingEvent event);
// Invokes the managed static method of each raised flag once and clears it.
void FirePendingShellEvents();

// The platform's displays changed: raises the displays-changed flag and hands the managed
// display list the screens that have a display connection, in the platform's order.
void ShellUpdateDisplayList();

// -1000 means "no integer".
constexpr int kGameCenterNoValue = -1000;
void QueueGameCenterCallback(const std::string& name, int value);
// At most one queued callback per call.
void DeliverGameCenterCallback();
