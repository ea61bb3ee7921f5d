/*
 * Subscribes one object to the gesture library's events and unsubscribes it again, both from a
 * single list. OnEnable and OnDisable differ just in the flag they give to Hook, which picks the
 * add or remove accessor for each event. The handlers are bound by name, so the list in Hook, the
 * methods in the header and the registration table have to change together. An event added here
 * also needs an "On" method and an entry in the table.
 */
#include "Managed/Game/GestureListenerTemplate.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GestureEventHooks.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void GestureListenerTemplate::OnEnable() { Hook(true); }

// Removal binds new delegates, so it depends on the same owner and method names as the
// subscription, not on stored delegate objects.
void GestureListenerTemplate::OnDisable() { Hook(false); }

// Using one list for both directions keeps them in step: an event that is added cannot be
// forgotten on removal.
void GestureListenerTemplate::Hook(bool add) {
    // The hook template deduces the owner's type from a ScriptRef, which a raw this pointer would
    // not allow.
    const ScriptRef<GestureListenerTemplate> self(this);
    // The macro builds its names from the event: with add false, this line passes a delegate for
    // "OnFingerDown" to remove_FingerDown.
    ORVEX_HOOK_GESTURE(add, self, FingerDown);
    ORVEX_HOOK_GESTURE(add, self, FingerStationaryBegin);
    ORVEX_HOOK_GESTURE(add, self, FingerStationary);
    ORVEX_HOOK_GESTURE(add, self, FingerStationaryEnd);
    ORVEX_HOOK_GESTURE(add, self, FingerMoveBegin);
    ORVEX_HOOK_GESTURE(add, self, FingerMove);
    ORVEX_HOOK_GESTURE(add, self, FingerMoveEnd);
    ORVEX_HOOK_GESTURE(add, self, FingerUp);
    ORVEX_HOOK_GESTURE(add, self, FingerLongPress);
    ORVEX_HOOK_GESTURE(add, self, FingerTap);
    ORVEX_HOOK_GESTURE(add, self, FingerSwipe);
    ORVEX_HOOK_GESTURE(add, self, FingerDragBegin);
    ORVEX_HOOK_GESTURE(add, self, FingerDragMove);
    ORVEX_HOOK_GESTURE(add, self, FingerDragEnd);
    // The handlers from here on take no finger index; they report positions for the gesture as a
    // whole.
    ORVEX_HOOK_GESTURE(add, self, LongPress);
    ORVEX_HOOK_GESTURE(add, self, Tap);
    ORVEX_HOOK_GESTURE(add, self, Swipe);
    ORVEX_HOOK_GESTURE(add, self, DragBegin);
    ORVEX_HOOK_GESTURE(add, self, DragMove);
    ORVEX_HOOK_GESTURE(add, self, DragEnd);
    ORVEX_HOOK_GESTURE(add, self, PinchBegin);
    ORVEX_HOOK_GESTURE(add, self, PinchMove);
    ORVEX_HOOK_GESTURE(add, self, PinchEnd);
    ORVEX_HOOK_GESTURE(add, self, RotationBegin);
    ORVEX_HOOK_GESTURE(add, self, RotationMove);
    ORVEX_HOOK_GESTURE(add, self, RotationEnd);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerLongPress);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerTap);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerSwipe);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerDragBegin);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerDragMove);
    ORVEX_HOOK_GESTURE(add, self, TwoFingerDragEnd);
}

}  // namespace Game

ORVEX_REGISTER(Game::GestureListenerTemplate, Game::kGameImage, "", "GestureListenerTemplate") {
    using P = std::initializer_list<const char*>;
    // Parameter names shared by handlers of the same shape; a list has to match its handler in
    // count and order. RotationEnd takes twoValue because it carries a float, while PinchEnd takes
    // two. The lists are named locals, so their backing arrays last through the whole chain below.
    const P finger = {"fingerIndex", "position"}, fingerTime = {"fingerIndex", "position", "seconds"};
    const P fingerTwo = {"fingerIndex", "position", "other"}, two = {"position1", "position2"};
    const P twoValue = {"position1", "position2", "value"}, swipe = {"startPosition", "direction", "velocity"};
    const P tap = {"position", "tapCount"}, one = {"position"};
    c.method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnFingerDown), finger).method(ORVEX_METHOD(Public, OnFingerStationaryBegin), finger)
     .method(ORVEX_METHOD(Public, OnFingerStationary), fingerTime).method(ORVEX_METHOD(Public, OnFingerStationaryEnd), fingerTime)
     .method(ORVEX_METHOD(Public, OnFingerMoveBegin), finger).method(ORVEX_METHOD(Public, OnFingerMove), finger)
     .method(ORVEX_METHOD(Public, OnFingerMoveEnd), finger).method(ORVEX_METHOD(Public, OnFingerUp), fingerTime)
     .method(ORVEX_METHOD(Public, OnFingerLongPress), finger)
     .method(ORVEX_METHOD(Public, OnFingerTap), {"fingerIndex", "position", "tapCount"})
     .method(ORVEX_METHOD(Public, OnFingerSwipe), {"fingerIndex", "startPosition", "direction", "velocity"})
     .method(ORVEX_METHOD(Public, OnFingerDragBegin), fingerTwo).method(ORVEX_METHOD(Public, OnFingerDragMove), fingerTwo)
     .method(ORVEX_METHOD(Public, OnFingerDragEnd), finger)
     .method(ORVEX_METHOD(Public, OnLongPress), one).method(ORVEX_METHOD(Public, OnTap), tap)
     .method(ORVEX_METHOD(Public, OnSwipe), swipe).method(ORVEX_METHOD(Public, OnDragBegin), two)
     .method(ORVEX_METHOD(Public, OnDragMove), two).method(ORVEX_METHOD(Public, OnDragEnd), one)
     .method(ORVEX_METHOD(Public, OnPinchBegin), two).method(ORVEX_METHOD(Public, OnPinchMove), twoValue)
     .method(ORVEX_METHOD(Public, OnPinchEnd), two).method(ORVEX_METHOD(Public, OnRotationBegin), two)
     .method(ORVEX_METHOD(Public, OnRotationMove), twoValue).method(ORVEX_METHOD(Public, OnRotationEnd), twoValue)
     .method(ORVEX_METHOD(Public, OnTwoFingerLongPress), one).method(ORVEX_METHOD(Public, OnTwoFingerTap), tap)
     .method(ORVEX_METHOD(Public, OnTwoFingerSwipe), swipe).method(ORVEX_METHOD(Public, OnTwoFingerDragBegin), two)
     .method(ORVEX_METHOD(Public, OnTwoFingerDragMove), two).method(ORVEX_METHOD(Public, OnTwoFingerDragEnd), one);
}
