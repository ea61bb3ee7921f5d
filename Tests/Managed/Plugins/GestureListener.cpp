/*
 * Turns recognizer events into lines of text that a test can compare or parse. Listen binds
 * handlers by name, and each of those formats what the recognizer holds at that moment and passes
 * it to Write, which puts the tick in front and appends it to one static list. All listeners share
 * that list and nothing here empties it, so a test clears it between runs. The handlers that
 * throw, switch a component off and on, or refuse a start are not hooked by Listen; a test has to
 * bind them itself.
 */
#include "Tests/Managed/Plugins/GestureListener.h"

#include <cstdio>

#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/LongPressGestureRecognizer.h"
#include "Managed/Plugins/SwipeGestureRecognizer.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Tests/Managed/Plugins/GestureFrames.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

std::string Text(OrvexEngine::Vector2 v) {
    char text[64];
    // %g drops trailing zeros, so (64, 12.5) becomes "(64,12.5)"; two floats at six significant
    // digits fit well within the buffer.
    std::snprintf(text, sizeof text, "(%g,%g)", v.x, v.y);
    return text;
}

const char* StateName(Plugins::RecognizerStatus state) {
    static const char* const names[] = {"Idle", "Active", "Failed", "Completed"};
    // The mask keeps the index inside the four names: a value of 5 would read as "Active" instead
    // of running past the array.
    return names[int(state) & 3];
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using namespace Plugins;
using ORVEX_FILE_ID::Text;

// Returned by reference so that callers can clear the list as well as read it; it is created on
// the first call.
std::vector<std::string>& GestureListener::Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void GestureListener::Write(const std::string& text) {
    // The tick is read as the handler runs, so a single tap heard in tick 12 gives "t12 Tapped 1
    // at (64,64)".
    Heard().push_back("t" + std::to_string(GestureFrames::RunTick()) + " " + text);
}

void GestureListener::Listen(GestureRecognizer& recognizer) {
    ScriptRef<GestureListener> self(this);
    // Handlers are named by string, which the compiler does not check against the methods: each
    // name here has to match one registered at the end of the file.
    recognizer.add_StateChanged(BindDelegate<GestureRecognizer::StateHandler>(self, "OnStateChanged"));
    // The recognizer's runtime type decides which further events are hooked; one that is none of
    // these four types reports its state changes alone.
    if (auto* drag = dynamic_cast<DragGestureRecognizer*>(&recognizer)) {
        drag->add_DragStarted(BindDelegate<DragGestureRecognizer::Handler>(self, "OnDragStarted"));
        drag->add_DragUpdated(BindDelegate<DragGestureRecognizer::Handler>(self, "OnDragUpdated"));
        drag->add_DragFinished(BindDelegate<DragGestureRecognizer::Handler>(self, "OnDragFinished"));
    } else if (auto* press = dynamic_cast<LongPressGestureRecognizer*>(&recognizer)) {
        press->add_LongPressed(BindDelegate<LongPressGestureRecognizer::Handler>(self, "OnLongPressed"));
    } else if (auto* swipe = dynamic_cast<SwipeGestureRecognizer*>(&recognizer)) {
        swipe->add_Swiped(BindDelegate<SwipeGestureRecognizer::Handler>(self, "OnSwiped"));
    } else if (auto* tap = dynamic_cast<TapGestureRecognizer*>(&recognizer)) {
        tap->add_Tapped(BindDelegate<TapGestureRecognizer::Handler>(self, "OnTapped"));
    }
}

void GestureListener::OnDragStarted(const ScriptRef<DragGestureRecognizer>& drag) {
    Write("DragStarted " + Text(drag->get_position()) + " from " + Text(drag->get_startPosition()));
}
void GestureListener::OnDragUpdated(const ScriptRef<DragGestureRecognizer>& drag) {
    Write("DragUpdated " + Text(drag->get_position()) + " by " + Text(drag->get_moveDelta()));
}
void GestureListener::OnDragFinished(const ScriptRef<DragGestureRecognizer>& drag) { Write("DragFinished " + Text(drag->get_position())); }
void GestureListener::OnLongPressed(const ScriptRef<LongPressGestureRecognizer>& press) {
    Write("LongPressed " + Text(press->get_position()));
}
void GestureListener::OnSwiped(const ScriptRef<SwipeGestureRecognizer>& swipe) {
    // The direction is written as its enum number, not as a name.
    Write("Swiped " + Text(swipe->get_startPosition()) + " direction " + std::to_string(int(swipe->get_direction())));
}
void GestureListener::OnTapped(const ScriptRef<TapGestureRecognizer>& tap) {
    Write("Tapped " + std::to_string(tap->get_tapCount()) + " at " + Text(tap->get_position()));
}
void GestureListener::OnStateChanged(const ScriptRef<GestureRecognizer>& recognizer) {
    // The state left comes first, then the one entered, as in "Idle->Active".
    Write(std::string(ORVEX_FILE_ID::StateName(recognizer->get_previousState())) + "->" +
          ORVEX_FILE_ID::StateName(recognizer->get_state()));
}

void GestureListener::OnDragStartedThenThrow(const ScriptRef<DragGestureRecognizer>& drag) {
    // Going through the ordinary handler gives the same text as a normal run, and writing before
    // the throw leaves proof that the handler was reached.
    OnDragStarted(drag);
    Orvex::Script::ThrowNullReference();
}
void GestureListener::OnDragFinishedThenThrow(const ScriptRef<DragGestureRecognizer>& drag) {
    OnDragFinished(drag);
    Orvex::Script::ThrowNullReference();
}
void GestureListener::OnLongPressedThenThrow(const ScriptRef<LongPressGestureRecognizer>& press) {
    OnLongPressed(press);
    Orvex::Script::ThrowNullReference();
}
void GestureListener::OnTappedThenThrow(const ScriptRef<TapGestureRecognizer>& tap) {
    OnTapped(tap);
    Orvex::Script::ThrowNullReference();
}
// Throws without writing, so the list shows nothing of this call.
void GestureListener::ThrowOnFingersUpdated() { Orvex::Script::ThrowNullReference(); }
void GestureListener::OnDragUpdatedThenSwitchOffAndOn(const ScriptRef<DragGestureRecognizer>& drag) {
    OnDragUpdated(drag);
    // Both switches happen while the recognizer's event is still being handled. The line is
    // written before them, so it holds the position and step from before the switch.
    drag->set_enabled(false);
    drag->set_enabled(true);
}
void GestureListener::OnDragFinishedThenSwitchOffAndOn(const ScriptRef<DragGestureRecognizer>& drag) {
    OnDragFinished(drag);
    drag->set_enabled(false);
    drag->set_enabled(true);
}
// Leaves no line of its own; its effect shows only in what other handlers write.
void GestureListener::SwitchOffAndOn(const ScriptRef<FingerMotionDetector>& detector) {
    detector->set_enabled(false);
    detector->set_enabled(true);
}

bool GestureListener::Refuse(const ScriptRef<GestureRecognizer>&, const ScriptRef<IFingerList>&) {
    // The line shows that the hook was asked, which tells a refused start from one that was never
    // tried.
    Write("refused");
    return false;
}

}  // namespace OrvexTest

// Makes the handlers known to the script runtime under the names that binding uses, with their
// parameter names in braces. A new handler has to be added here before it can be bound by name;
// Listen, Heard and Write are called directly from C++ and need no entry.
ORVEX_REGISTER(OrvexTest::GestureListener, OrvexTest::kTestScriptsImage, "", "GestureListener") {
    c.method(ORVEX_METHOD(Public, OnDragStarted), {"drag"}).method(ORVEX_METHOD(Public, OnDragUpdated), {"drag"})
     .method(ORVEX_METHOD(Public, OnDragFinished), {"drag"}).method(ORVEX_METHOD(Public, OnLongPressed), {"press"})
     .method(ORVEX_METHOD(Public, OnSwiped), {"swipe"}).method(ORVEX_METHOD(Public, OnTapped), {"tap"})
     .method(ORVEX_METHOD(Public, OnStateChanged), {"recognizer"}).method(ORVEX_METHOD(Public, Refuse), {"recognizer", "touches"})
     .method(ORVEX_METHOD(Public, OnDragStartedThenThrow), {"drag"}).method(ORVEX_METHOD(Public, OnDragFinishedThenThrow), {"drag"})
     .method(ORVEX_METHOD(Public, OnLongPressedThenThrow), {"press"}).method(ORVEX_METHOD(Public, OnTappedThenThrow), {"tap"})
     .method(ORVEX_METHOD(Public, ThrowOnFingersUpdated)).method(ORVEX_METHOD(Public, OnDragUpdatedThenSwitchOffAndOn), {"drag"})
     .method(ORVEX_METHOD(Public, OnDragFinishedThenSwitchOffAndOn), {"drag"})
     .method(ORVEX_METHOD(Public, SwitchOffAndOn), {"detector"});
}
