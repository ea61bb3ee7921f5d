/*
 * Connects one object's handlers to the gesture library's static events, or disconnects them,
 * through a single routine with a flag. The macro above that routine writes the same steps for
 * each event: take the handler type from the event, bind the method whose name is "on" plus the
 * event's name, then add or remove it. The registration at the end lists those handlers with their
 * parameter names. An event therefore has to be kept in step in three places: the Hook list, the
 * handler's declaration and its registration.
 */
#include "Managed/SecondaryScripts/GestureEventListener.h"

#include <type_traits>

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

// Adds or removes the listener's "on<Event>" handler on one static event of the gesture library.
#define ORVEX_LISTEN_TO(Event)                                                                              \
    do {                                                                                                    \
        using Handler = std::remove_cvref_t<decltype(*::Plugins::TouchGestures::Event)>;                    \
        ScriptRef<Handler> handler = BindDelegate<Handler>(self, "on" #Event);                             \
        if (add) ::Plugins::TouchGestures::add_##Event(handler);                                             \
        else ::Plugins::TouchGestures::remove_##Event(handler);                                              \
    } while (false)

namespace SecondaryGame {

// Passing true adds every handler and false removes every one. Sharing one list keeps the two
// directions matched, so an event added here cannot be forgotten on removal. No delegate is stored
// between calls: the removal binds again from the same object and method name.
void GestureEventListener::Hook(bool add) {
    // The macro's expansion refers to this variable by name, as it does to the add parameter, so
    // neither can be renamed alone.
    const ScriptRef<GestureEventListener> self(this);
    // As an example, this line binds "onFingerDown" and then calls add_FingerDown or
    // remove_FingerDown. The method name is text, so renaming a handler in the header alone would
    // not be caught by the compiler here.
    ORVEX_LISTEN_TO(FingerDown);
    ORVEX_LISTEN_TO(FingerStationaryBegin);
    ORVEX_LISTEN_TO(FingerStationary);
    ORVEX_LISTEN_TO(FingerStationaryEnd);
    ORVEX_LISTEN_TO(FingerMoveBegin);
    ORVEX_LISTEN_TO(FingerMove);
    ORVEX_LISTEN_TO(FingerMoveEnd);
    ORVEX_LISTEN_TO(FingerUp);
    ORVEX_LISTEN_TO(FingerLongPress);
    ORVEX_LISTEN_TO(FingerTap);
    ORVEX_LISTEN_TO(FingerSwipe);
    ORVEX_LISTEN_TO(FingerDragBegin);
    ORVEX_LISTEN_TO(FingerDragMove);
    ORVEX_LISTEN_TO(FingerDragEnd);
    // From here on the handlers take no finger index, only positions and gesture values.
    ORVEX_LISTEN_TO(LongPress);
    ORVEX_LISTEN_TO(Tap);
    ORVEX_LISTEN_TO(Swipe);
    ORVEX_LISTEN_TO(DragBegin);
    ORVEX_LISTEN_TO(DragMove);
    ORVEX_LISTEN_TO(DragEnd);
    ORVEX_LISTEN_TO(PinchBegin);
    ORVEX_LISTEN_TO(PinchMove);
    ORVEX_LISTEN_TO(PinchEnd);
    ORVEX_LISTEN_TO(RotationBegin);
    ORVEX_LISTEN_TO(RotationMove);
    ORVEX_LISTEN_TO(RotationEnd);
    // The two-finger events have the same argument lists as the plain LongPress to DragEnd group
    // above.
    ORVEX_LISTEN_TO(TwoFingerLongPress);
    ORVEX_LISTEN_TO(TwoFingerTap);
    ORVEX_LISTEN_TO(TwoFingerSwipe);
    ORVEX_LISTEN_TO(TwoFingerDragBegin);
    ORVEX_LISTEN_TO(TwoFingerDragMove);
    ORVEX_LISTEN_TO(TwoFingerDragEnd);
}

}  // namespace SecondaryGame

#undef ORVEX_LISTEN_TO

// The names registered here are the ones Hook passes as text when it binds.
ORVEX_REGISTER(SecondaryGame::GestureEventListener, SecondaryGame::kSecondaryScriptsImage, "", "GestureEventListener") {
    using P = std::initializer_list<const char*>;
    // Handlers with the same parameters share one list of names, and each list must match its
    // handler in length and order. The lists are named locals, so their contents stay alive for
    // the whole chain below.
    const P finger = {"fingerIndex", "position"}, fingerTime = {"fingerIndex", "position", "seconds"};
    // The lists differ where a gesture's phases differ: a finger drag's begin and move use
    // fingerTwo, while its end uses finger because it has only one position.
    const P fingerTwo = {"fingerIndex", "position", "other"}, two = {"position1", "position2"};
    // A pinch reports a value only while moving, but a rotation also reports one at its end, so
    // onRotationEnd uses twoValue and onPinchEnd uses two.
    const P twoValue = {"position1", "position2", "value"}, swipe = {"startPosition", "direction", "velocity"};
    const P tap = {"position", "tapCount"}, one = {"position"};
    c.method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, subscribeAll))
     .method(ORVEX_METHOD(Public, unsubscribeAll)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, onFingerDown), finger).method(ORVEX_METHOD(Public, onFingerStationaryBegin), finger)
     .method(ORVEX_METHOD(Public, onFingerStationary), fingerTime).method(ORVEX_METHOD(Public, onFingerStationaryEnd), fingerTime)
     .method(ORVEX_METHOD(Public, onFingerMoveBegin), finger).method(ORVEX_METHOD(Public, onFingerMove), finger)
     .method(ORVEX_METHOD(Public, onFingerMoveEnd), finger).method(ORVEX_METHOD(Public, onFingerUp), fingerTime)
     .method(ORVEX_METHOD(Public, onFingerLongPress), finger)
     .method(ORVEX_METHOD(Public, onFingerTap), {"fingerIndex", "position", "tapCount"})
     .method(ORVEX_METHOD(Public, onFingerSwipe), {"fingerIndex", "startPosition", "direction", "velocity"})
     .method(ORVEX_METHOD(Public, onFingerDragBegin), fingerTwo).method(ORVEX_METHOD(Public, onFingerDragMove), fingerTwo)
     .method(ORVEX_METHOD(Public, onFingerDragEnd), finger)
     .method(ORVEX_METHOD(Public, onLongPress), one).method(ORVEX_METHOD(Public, onTap), tap)
     .method(ORVEX_METHOD(Public, onSwipe), swipe).method(ORVEX_METHOD(Public, onDragBegin), two)
     .method(ORVEX_METHOD(Public, onDragMove), two).method(ORVEX_METHOD(Public, onDragEnd), one)
     .method(ORVEX_METHOD(Public, onPinchBegin), two).method(ORVEX_METHOD(Public, onPinchMove), twoValue)
     .method(ORVEX_METHOD(Public, onPinchEnd), two).method(ORVEX_METHOD(Public, onRotationBegin), two)
     .method(ORVEX_METHOD(Public, onRotationMove), twoValue).method(ORVEX_METHOD(Public, onRotationEnd), twoValue)
     .method(ORVEX_METHOD(Public, onTwoFingerLongPress), one).method(ORVEX_METHOD(Public, onTwoFingerTap), tap)
     .method(ORVEX_METHOD(Public, onTwoFingerSwipe), swipe).method(ORVEX_METHOD(Public, onTwoFingerDragBegin), two)
     .method(ORVEX_METHOD(Public, onTwoFingerDragMove), two).method(ORVEX_METHOD(Public, onTwoFingerDragEnd), one);
}
