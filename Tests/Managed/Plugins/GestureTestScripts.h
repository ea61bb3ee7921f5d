// Script classes of the test assembly for the gesture tests: a receiver that records the toolbox's
// messages as "<game object>:<method>" in ScriptEvents.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace TestScripts {

class ToolboxMessageRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ToolboxMessageRecorder);
public:
    void OnToolboxMessage();
    void OnFingerDown();
    void OnFingerUp();
    void OnLongPress();
    void OnTap();
    void OnSwipe();
    void OnSwipeLeft();
    void OnSwipeRight();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnDragBegin();
    void OnDragMove();
    void OnDragEnd();
};

}  // namespace TestScripts
