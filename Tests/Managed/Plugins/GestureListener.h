// Writes down, with the tick of the run, every event of the recognizers it is hooked to.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Plugins {
class DragGestureRecognizer;
class FingerMotionDetector;
class GestureRecognizer;
class IFingerList;
class LongPressGestureRecognizer;
class SwipeGestureRecognizer;
class TapGestureRecognizer;
}  // namespace Plugins

namespace OrvexTest {

class GestureListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GestureListener);
public:
    static std::vector<std::string>& Heard();

    // Hooks every event of the recognizer, its state changes included.
    void Listen(Plugins::GestureRecognizer& recognizer);

    void OnDragStarted(const ScriptRef<Plugins::DragGestureRecognizer>& drag);
    void OnDragUpdated(const ScriptRef<Plugins::DragGestureRecognizer>& drag);
    void OnDragFinished(const ScriptRef<Plugins::DragGestureRecognizer>& drag);
    void OnLongPressed(const ScriptRef<Plugins::LongPressGestureRecognizer>& press);
    void OnSwiped(const ScriptRef<Plugins::SwipeGestureRecognizer>& swipe);
    void OnTapped(const ScriptRef<Plugins::TapGestureRecognizer>& tap);
    void OnStateChanged(const ScriptRef<Plugins::GestureRecognizer>& recognizer);
    // Handlers with a fault of their own: they write the event down, then throw.
    void OnDragStartedThenThrow(const ScriptRef<Plugins::DragGestureRecognizer>& drag);
    void OnDragFinishedThenThrow(const ScriptRef<Plugins::DragGestureRecognizer>& drag);
    void OnLongPressedThenThrow(const ScriptRef<Plugins::LongPressGestureRecognizer>& press);
    void OnTappedThenThrow(const ScriptRef<Plugins::TapGestureRecognizer>& tap);
    void ThrowOnFingersUpdated();
    // A handler that writes the update down, then switches the drag off and on again.
    void OnDragUpdatedThenSwitchOffAndOn(const ScriptRef<Plugins::DragGestureRecognizer>& drag);
    void OnDragFinishedThenSwitchOffAndOn(const ScriptRef<Plugins::DragGestureRecognizer>& drag);
    // Switches the motion detector off and on again.
    void SwitchOffAndOn(const ScriptRef<Plugins::FingerMotionDetector>& detector);
    // A begin hook that lets nothing begin.
    bool Refuse(const ScriptRef<Plugins::GestureRecognizer>& recognizer, const ScriptRef<Plugins::IFingerList>& touches);

private:
    static void Write(const std::string& text);
};

}  // namespace OrvexTest
