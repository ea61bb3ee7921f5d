/*
 * Filters swipes by speed and direction, stores the accepted one and reports it in three steps:
 * the typed event, the general message, then the message of its direction. The stored direction
 * and velocity are how listeners learn the details, as the event carries only the component.
 */
#include "Managed/Plugins/TBSwipe.h"

#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void TBSwipe::ctor() {
    ToolboxComponent::ctor();
    message = New<ToolboxMessage>("OnSwipe"_s);
    leftMessage = New<ToolboxMessage>("OnSwipeLeft"_s, false);
    rightMessage = New<ToolboxMessage>("OnSwipeRight"_s, false);
    upMessage = New<ToolboxMessage>("OnSwipeUp"_s, false);
    downMessage = New<ToolboxMessage>("OnSwipeDown"_s, false);
    // Every direction is accepted until switched off.
    swipeLeft = swipeRight = swipeUp = swipeDown = true;
}

// A value other than the four directions is refused. RaiseSwipe relies on this: the fallback in
// GetDirectionMessage is then reached from there only for a real down swipe.
bool TBSwipe::IsDirectionEnabled(SwipeDirection value) {
    switch (value) {
    case SwipeDirection::Right: return swipeRight;
    case SwipeDirection::Left: return swipeLeft;
    case SwipeDirection::Up: return swipeUp;
    case SwipeDirection::Down: return swipeDown;
    default: return false;
    }
}

ScriptRef<ToolboxMessage> TBSwipe::GetDirectionMessage(SwipeDirection value) {
    switch (value) {
    case SwipeDirection::Right: return rightMessage;
    case SwipeDirection::Left: return leftMessage;
    case SwipeDirection::Up: return upMessage;
    default: return downMessage;
    }
}

bool TBSwipe::RaiseSwipe(int32_t index, OrvexEngine::Vector2 startPosition, SwipeDirection swipeDirection, float speed) {
    // A speed equal to the minimum passes: with a minimum of 100, 99 is refused and 100 accepted.
    // A refused swipe leaves the finger, direction and velocity of the last accepted one in place.
    if (speed < minVelocity || !IsDirectionEnabled(swipeDirection)) return false;
    SetFinger(index, startPosition);
    direction = swipeDirection;
    velocity = speed;
    Announce(this, Swiped, ScriptRef<TBSwipe>(this));
    Send(message);
    // Uses the argument, not the field, so a handler that sets the direction does not change which
    // message goes out.
    Send(GetDirectionMessage(swipeDirection));
    return true;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TBSwipe, Plugins::kPluginsImage, "", "TBSwipe") {
    c.field(ORVEX_FIELD(Public, message)).field(ORVEX_FIELD(Public, leftMessage)).field(ORVEX_FIELD(Public, rightMessage))
     .field(ORVEX_FIELD(Public, upMessage)).field(ORVEX_FIELD(Public, downMessage))
     .event(ORVEX_EVENT_OF(Public, Swiped))
     .field(ORVEX_FIELD(Public, swipeLeft)).field(ORVEX_FIELD(Public, swipeRight)).field(ORVEX_FIELD(Public, swipeUp))
     .field(ORVEX_FIELD(Public, swipeDown)).field(ORVEX_FIELD(Public, minVelocity))
     .field(ORVEX_FIELD(Private, direction)).field(ORVEX_FIELD(Private, velocity))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, get_direction)).method(ORVEX_METHOD(Public, set_direction), {"value"})
     .method(ORVEX_METHOD(Public, get_velocity)).method(ORVEX_METHOD(Public, set_velocity), {"value"})
     .method(ORVEX_METHOD(Public, RaiseSwipe), {"index", "startPosition", "swipeDirection", "speed"})
     .method(ORVEX_METHOD(Public, IsDirectionEnabled), {"value"})
     .method(ORVEX_METHOD(Public, GetDirectionMessage), {"value"});
}
