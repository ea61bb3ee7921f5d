#include "Tests/Managed/Plugins/GestureTestScripts.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace TestScripts {

using OrvexTest::RecordEvent;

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

}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::ToolboxMessageRecorder, OrvexTest::kTestScriptsImage, "Gestures", "ToolboxMessageRecorder") {
    c.method(ORVEX_METHOD(Public, OnToolboxMessage)).method(ORVEX_METHOD(Public, OnFingerDown))
     .method(ORVEX_METHOD(Public, OnFingerUp)).method(ORVEX_METHOD(Public, OnLongPress)).method(ORVEX_METHOD(Public, OnTap))
     .method(ORVEX_METHOD(Public, OnSwipe)).method(ORVEX_METHOD(Public, OnSwipeLeft))
     .method(ORVEX_METHOD(Public, OnSwipeRight)).method(ORVEX_METHOD(Public, OnSwipeUp))
     .method(ORVEX_METHOD(Public, OnSwipeDown)).method(ORVEX_METHOD(Public, OnDragBegin))
     .method(ORVEX_METHOD(Public, OnDragMove)).method(ORVEX_METHOD(Public, OnDragEnd));
}
