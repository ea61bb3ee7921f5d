/*
 * Turns gesture events into text and script messages into recorded names, and supplies handlers
 * that throw on purpose. The listener subscribes to the static events of TouchGestures when it is
 * enabled and leaves them when it is disabled; each event arrives at a handler that passes its
 * values to Hear, which appends one line to the shared list in Heard. The recorder hands its
 * method names to RecordEvent instead, and the reinitializer calls Init on the gesture object at a
 * tick chosen by the test. The registrations at the end give the script runtime the class, method
 * and parameter names, which have to agree with the strings used for binding and lookup.
 */
#include "Tests/Managed/Plugins/GestureTestScripts.h"

#include <cstdio>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Managed/Plugins/GestureFrames.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using Plugins::TouchGestures;

// The Text overloads stand above Hear because Hear looks them up for plain numbers too, where only
// overloads declared before the template are found. An overload for a new value type belongs here
// as well.
std::string Text(int32_t value) { return std::to_string(value); }
// Four significant digits, not four decimals: 0.25 gives "0.25", 123.456 gives "123.5" and 12346
// gives "1.235e+04". Differences past the fourth digit vanish from the text, so expected lines
// have to be written in the rounded form.
std::string Text(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.4g", double(value));
    return text;
}
// Both coordinates go through the float overload, so (10, 20.5) becomes "(10,20.5)". There is no
// space after the comma, which leaves spaces to separate whole values.
std::string Text(Vector2 value) { return "(" + Text(value.x) + "," + Text(value.y) + ")"; }
// A direction is written as its number, so expected lines hold the enumerator's value and change
// if the enum is renumbered.
std::string Text(TouchGestures::SwipeDirection value) { return Text(int32_t(value)); }

// Builds a line from the event name and its values, each with a space before it. The fold over the
// comma operator runs from left to right, so values appear in argument order: "Tap", (10, 20) and
// 1 give "Tap (10,20) 1". The handlers below all pass at least one value, so the name is always
// followed by a space, which GestureWorld::RunAndHear needs to match it.
template <class... A> void Hear(const char* name, const A&... values) {
    std::string line = name;
    ((line += " " + Text(values)), ...);
    // Lines pile up in the order the events arrive, until someone clears the list.
    TestScripts::GestureEventListener::Heard().push_back(line);
}

// Adds or removes one handler through the event's static accessors. D is given explicitly by the
// caller and fixes the types of both accessors and of the bound delegate. The delegate is bound by
// listener and method name on either path; nothing here keeps the one from the add for use in the
// remove.
template <class D>
void Listen(bool add, const ScriptRef<TestScripts::GestureEventListener>& listener, const char* name,
            void (*adder)(const ScriptRef<D>&), void (*remover)(const ScriptRef<D>&)) {
    (add ? adder : remover)(BindDelegate<D>(listener, name));
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestScripts {

using OrvexTest::RecordEvent;
using ORVEX_FILE_ID::Hear;

// The recorder's methods take no arguments, so a test learns which message came, to which object
// and in what order, but none of the gesture's values. The string repeats the method name by hand
// and has to be changed along with it.
void ToolboxMessageRecorder::OnToolboxMessage() { RecordEvent(this, "OnToolboxMessage"); }
void ToolboxMessageRecorder::OnFingerDown() { RecordEvent(this, "OnFingerDown"); }
void ToolboxMessageRecorder::OnFingerUp() { RecordEvent(this, "OnFingerUp"); }
void ToolboxMessageRecorder::OnLongPress() { RecordEvent(this, "OnLongPress"); }
void ToolboxMessageRecorder::OnTap() { RecordEvent(this, "OnTap"); }
void ToolboxMessageRecorder::OnSwipe() { RecordEvent(this, "OnSwipe"); }
void ToolboxMessageRecorder::OnSwipeLeft() { RecordEvent(this, "OnSwipeLeft"); }
void ToolboxMessageRecorder::OnSwipeRight() { RecordEvent(this, "OnSwipeRight"); }
void ToolboxMessageRecorder::OnSwipeUp() { RecordEvent(this, "OnSwipeUp"); }
void ToolboxMessageRecorder::OnSwipeDown() { RecordEvent(this, "OnSwipeDown"); }
void ToolboxMessageRecorder::OnDragBegin() { RecordEvent(this, "OnDragBegin"); }
void ToolboxMessageRecorder::OnDragMove() { RecordEvent(this, "OnDragMove"); }
void ToolboxMessageRecorder::OnDragEnd() { RecordEvent(this, "OnDragEnd"); }

// These throw at once, without reading their arguments or recording anything, so the exception
// goes straight to whoever raised the event. The signatures differ to fit different events: index
// and position, the same with the held time, position alone, or the finger itself.
void FaultyFingerHandler::OnFingerDown(int32_t, OrvexEngine::Vector2) { Orvex::Script::ThrowNullReference(); }
void FaultyFingerHandler::OnFingerUp(int32_t, OrvexEngine::Vector2, float) { Orvex::Script::ThrowNullReference(); }
void FaultyFingerHandler::OnPosition(OrvexEngine::Vector2) { Orvex::Script::ThrowNullReference(); }
void FaultyFingerHandler::OnPressed(const ScriptRef<Plugins::Finger>&) { Orvex::Script::ThrowNullReference(); }
void FaultyFingerHandler::OnReleased(const ScriptRef<Plugins::Finger>&) { Orvex::Script::ThrowNullReference(); }

// Returned by reference so that a test can write the tick into it. The value is shared by all
// instances and keeps what was last written until it is written again; it starts at -1.
int& GestureReinitializer::SetUpAtTick() {
    static int tick = -1;
    return tick;
}

// Compares for equality, so Init runs only in an Update whose tick equals the chosen one, not on
// later ticks. The gesture instance has to exist by then, since it is used without a check.
void GestureReinitializer::Update() {
    if (OrvexTest::GestureFrames::RunTick() == SetUpAtTick()) Plugins::TouchGestures::get_Instance()->Init(5);
}

// One list for all listeners, created on first use and kept for the life of the process. It is not
// emptied when a listener goes away, so GestureWorld clears it in SetUp and around each frame in
// RunAndHear.
std::vector<std::string>& GestureEventListener::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Enabling and disabling have to stay a matching pair. The events are static and do not end with
// the listener, so without the removal they would still hold its handlers after it is disabled.
void GestureEventListener::OnEnable() { Subscribe(true); }
void GestureEventListener::OnDisable() { Subscribe(false); }

// Runs the same list for adding and removing, so an event entered here is covered in both
// directions.
void GestureEventListener::Subscribe(bool add) {
    using ORVEX_FILE_ID::Listen;
    using G = Plugins::TouchGestures;
    const ScriptRef<GestureEventListener> self(this);
// One name yields the method string and both accessors, so a handler has to be called exactly like
// its event. For example, Tap with TapHandler becomes Listen<G::TapHandler>(add, self, "Tap",
// &G::add_Tap, &G::remove_Tap). A wrong handler type fails to compile because the accessors no
// longer fit.
#define ORVEX_LISTEN(Name, Handler) Listen<G::Handler>(add, self, #Name, &G::add_##Name, &G::remove_##Name)
    ORVEX_LISTEN(FingerDown, FingerPositionHandler);
    ORVEX_LISTEN(FingerUp, FingerPositionTimeHandler);
    ORVEX_LISTEN(FingerStationaryBegin, FingerPositionHandler);
    ORVEX_LISTEN(FingerStationary, FingerPositionTimeHandler);
    ORVEX_LISTEN(FingerStationaryEnd, FingerPositionTimeHandler);
    ORVEX_LISTEN(FingerMoveBegin, FingerPositionHandler);
    ORVEX_LISTEN(FingerMove, FingerPositionHandler);
    ORVEX_LISTEN(FingerMoveEnd, FingerPositionHandler);
    ORVEX_LISTEN(FingerLongPress, FingerPositionHandler);
    ORVEX_LISTEN(FingerDragBegin, FingerTwoPositionsHandler);
    ORVEX_LISTEN(FingerDragMove, FingerTwoPositionsHandler);
    ORVEX_LISTEN(FingerDragEnd, FingerPositionHandler);
    ORVEX_LISTEN(FingerTap, FingerTapHandler);
    ORVEX_LISTEN(FingerSwipe, FingerSwipeHandler);
    ORVEX_LISTEN(LongPress, PositionHandler);
    ORVEX_LISTEN(DragBegin, TwoPositionsHandler);
    ORVEX_LISTEN(DragMove, TwoPositionsHandler);
    ORVEX_LISTEN(DragEnd, PositionHandler);
    ORVEX_LISTEN(Tap, TapHandler);
    ORVEX_LISTEN(Swipe, SwipeHandler);
    ORVEX_LISTEN(PinchBegin, TwoPositionsHandler);
    ORVEX_LISTEN(PinchMove, TwoPositionsValueHandler);
    ORVEX_LISTEN(PinchEnd, TwoPositionsHandler);
    ORVEX_LISTEN(RotationBegin, TwoPositionsHandler);
    ORVEX_LISTEN(RotationMove, TwoPositionsValueHandler);
    ORVEX_LISTEN(RotationEnd, TwoPositionsValueHandler);
    ORVEX_LISTEN(TwoFingerDragBegin, TwoPositionsHandler);
    ORVEX_LISTEN(TwoFingerDragMove, TwoPositionsHandler);
    ORVEX_LISTEN(TwoFingerDragEnd, PositionHandler);
    ORVEX_LISTEN(TwoFingerTap, TapHandler);
    ORVEX_LISTEN(TwoFingerSwipe, SwipeHandler);
    ORVEX_LISTEN(TwoFingerLongPress, PositionHandler);
#undef ORVEX_LISTEN
}

// Finger events put the finger index first: index 0 at (10, 20) is written as "FingerDown 0
// (10,20)".
void GestureEventListener::FingerDown(int32_t i, Vector2 p) { Hear("FingerDown", i, p); }
void GestureEventListener::FingerUp(int32_t i, Vector2 p, float held) { Hear("FingerUp", i, p, held); }
void GestureEventListener::FingerStationaryBegin(int32_t i, Vector2 p) { Hear("FingerStationaryBegin", i, p); }
void GestureEventListener::FingerStationary(int32_t i, Vector2 p, float t) { Hear("FingerStationary", i, p, t); }
void GestureEventListener::FingerStationaryEnd(int32_t i, Vector2 p, float t) { Hear("FingerStationaryEnd", i, p, t); }
void GestureEventListener::FingerMoveBegin(int32_t i, Vector2 p) { Hear("FingerMoveBegin", i, p); }
void GestureEventListener::FingerMove(int32_t i, Vector2 p) { Hear("FingerMove", i, p); }
void GestureEventListener::FingerMoveEnd(int32_t i, Vector2 p) { Hear("FingerMoveEnd", i, p); }
void GestureEventListener::FingerLongPress(int32_t i, Vector2 p) { Hear("FingerLongPress", i, p); }
// The last vector differs between the drag events: the begin event carries the start position, the
// move event a delta.
void GestureEventListener::FingerDragBegin(int32_t i, Vector2 p, Vector2 s) { Hear("FingerDragBegin", i, p, s); }
void GestureEventListener::FingerDragMove(int32_t i, Vector2 p, Vector2 d) { Hear("FingerDragMove", i, p, d); }
void GestureEventListener::FingerDragEnd(int32_t i, Vector2 p) { Hear("FingerDragEnd", i, p); }
void GestureEventListener::FingerTap(int32_t i, Vector2 p, int32_t n) { Hear("FingerTap", i, p, n); }
// With index 0, start (10, 20), direction value 2 and velocity 350.5 the line is "FingerSwipe 0
// (10,20) 2 350.5".
void GestureEventListener::FingerSwipe(int32_t i, Vector2 s, SwipeDirection d, float v) { Hear("FingerSwipe", i, s, d, v); }
// From here on the events carry no finger index, so their lines begin with a position right after
// the name.
void GestureEventListener::LongPress(Vector2 p) { Hear("LongPress", p); }
void GestureEventListener::DragBegin(Vector2 p, Vector2 s) { Hear("DragBegin", p, s); }
void GestureEventListener::DragMove(Vector2 p, Vector2 d) { Hear("DragMove", p, d); }
void GestureEventListener::DragEnd(Vector2 p) { Hear("DragEnd", p); }
void GestureEventListener::Tap(Vector2 p, int32_t n) { Hear("Tap", p, n); }
void GestureEventListener::Swipe(Vector2 s, SwipeDirection d, float v) { Hear("Swipe", s, d, v); }
// Two-finger pinch and rotation lines hold both positions, then a number where the event has one.
// The end of a rotation carries its total, while the end of a pinch has no number.
void GestureEventListener::PinchBegin(Vector2 a, Vector2 b) { Hear("PinchBegin", a, b); }
void GestureEventListener::PinchMove(Vector2 a, Vector2 b, float d) { Hear("PinchMove", a, b, d); }
void GestureEventListener::PinchEnd(Vector2 a, Vector2 b) { Hear("PinchEnd", a, b); }
void GestureEventListener::RotationBegin(Vector2 a, Vector2 b) { Hear("RotationBegin", a, b); }
void GestureEventListener::RotationMove(Vector2 a, Vector2 b, float d) { Hear("RotationMove", a, b, d); }
void GestureEventListener::RotationEnd(Vector2 a, Vector2 b, float t) { Hear("RotationEnd", a, b, t); }
void GestureEventListener::TwoFingerDragBegin(Vector2 p, Vector2 s) { Hear("TwoFingerDragBegin", p, s); }
void GestureEventListener::TwoFingerDragMove(Vector2 p, Vector2 d) { Hear("TwoFingerDragMove", p, d); }
void GestureEventListener::TwoFingerDragEnd(Vector2 p) { Hear("TwoFingerDragEnd", p); }
void GestureEventListener::TwoFingerTap(Vector2 p, int32_t n) { Hear("TwoFingerTap", p, n); }
void GestureEventListener::TwoFingerSwipe(Vector2 s, SwipeDirection d, float v) { Hear("TwoFingerSwipe", s, d, v); }
void GestureEventListener::TwoFingerLongPress(Vector2 p) { Hear("TwoFingerLongPress", p); }

}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::ToolboxMessageRecorder, OrvexTest::kTestScriptsImage, "Gestures", "ToolboxMessageRecorder") {
    c.method(ORVEX_METHOD(Public, OnToolboxMessage)).method(ORVEX_METHOD(Public, OnFingerDown))
     .method(ORVEX_METHOD(Public, OnFingerUp)).method(ORVEX_METHOD(Public, OnLongPress)).method(ORVEX_METHOD(Public, OnTap))
     .method(ORVEX_METHOD(Public, OnSwipe)).method(ORVEX_METHOD(Public, OnSwipeLeft))
     .method(ORVEX_METHOD(Public, OnSwipeRight)).method(ORVEX_METHOD(Public, OnSwipeUp))
     .method(ORVEX_METHOD(Public, OnSwipeDown)).method(ORVEX_METHOD(Public, OnDragBegin))
     .method(ORVEX_METHOD(Public, OnDragMove)).method(ORVEX_METHOD(Public, OnDragEnd));
}
// Only Update is registered; SetUpAtTick is reached from C++ alone.
ORVEX_REGISTER(TestScripts::GestureReinitializer, OrvexTest::kTestScriptsImage, "Gestures", "GestureReinitializer") {
    c.method(ORVEX_METHOD(Public, Update));
}
// The parameter names are given here because the bodies leave their parameters unnamed.
ORVEX_REGISTER(TestScripts::FaultyFingerHandler, OrvexTest::kTestScriptsImage, "Gestures", "FaultyFingerHandler") {
    c.method(ORVEX_METHOD(Public, OnFingerDown), {"index", "position"})
     .method(ORVEX_METHOD(Public, OnFingerUp), {"index", "position", "held"})
     .method(ORVEX_METHOD(Public, OnPosition), {"position"})
     .method(ORVEX_METHOD(Public, OnPressed), {"finger"}).method(ORVEX_METHOD(Public, OnReleased), {"finger"});
}
// GestureWorld::StartGestures finds this class by the same image, "Gestures" and class name. A new
// event needs four entries that agree: the declaration, the body, the line in Subscribe and the
// method here with one name per parameter.
ORVEX_REGISTER(TestScripts::GestureEventListener, OrvexTest::kTestScriptsImage, "Gestures", "GestureEventListener") {
    c.method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable))
     .method(ORVEX_METHOD(Public, FingerDown), {"i", "p"}).method(ORVEX_METHOD(Public, FingerUp), {"i", "p", "held"})
     .method(ORVEX_METHOD(Public, FingerStationaryBegin), {"i", "p"})
     .method(ORVEX_METHOD(Public, FingerStationary), {"i", "p", "t"})
     .method(ORVEX_METHOD(Public, FingerStationaryEnd), {"i", "p", "t"})
     .method(ORVEX_METHOD(Public, FingerMoveBegin), {"i", "p"}).method(ORVEX_METHOD(Public, FingerMove), {"i", "p"})
     .method(ORVEX_METHOD(Public, FingerMoveEnd), {"i", "p"}).method(ORVEX_METHOD(Public, FingerLongPress), {"i", "p"})
     .method(ORVEX_METHOD(Public, FingerDragBegin), {"i", "p", "s"}).method(ORVEX_METHOD(Public, FingerDragMove), {"i", "p", "d"})
     .method(ORVEX_METHOD(Public, FingerDragEnd), {"i", "p"}).method(ORVEX_METHOD(Public, FingerTap), {"i", "p", "n"})
     .method(ORVEX_METHOD(Public, FingerSwipe), {"i", "s", "d", "v"})
     .method(ORVEX_METHOD(Public, LongPress), {"p"}).method(ORVEX_METHOD(Public, DragBegin), {"p", "s"})
     .method(ORVEX_METHOD(Public, DragMove), {"p", "d"}).method(ORVEX_METHOD(Public, DragEnd), {"p"})
     .method(ORVEX_METHOD(Public, Tap), {"p", "n"}).method(ORVEX_METHOD(Public, Swipe), {"s", "d", "v"})
     .method(ORVEX_METHOD(Public, PinchBegin), {"a", "b"}).method(ORVEX_METHOD(Public, PinchMove), {"a", "b", "d"})
     .method(ORVEX_METHOD(Public, PinchEnd), {"a", "b"}).method(ORVEX_METHOD(Public, RotationBegin), {"a", "b"})
     .method(ORVEX_METHOD(Public, RotationMove), {"a", "b", "d"}).method(ORVEX_METHOD(Public, RotationEnd), {"a", "b", "t"})
     .method(ORVEX_METHOD(Public, TwoFingerDragBegin), {"p", "s"}).method(ORVEX_METHOD(Public, TwoFingerDragMove), {"p", "d"})
     .method(ORVEX_METHOD(Public, TwoFingerDragEnd), {"p"}).method(ORVEX_METHOD(Public, TwoFingerTap), {"p", "n"})
     .method(ORVEX_METHOD(Public, TwoFingerSwipe), {"s", "d", "v"})
     .method(ORVEX_METHOD(Public, TwoFingerLongPress), {"p"});
}
