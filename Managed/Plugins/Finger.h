// One finger of the gesture library: its phase, positions and times frame by frame, with the
// back-end's inconsistent reports repaired (and warned about) rather than trusted.
#pragma once
#include <cstdint>
#include <string_view>

#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

enum class FingerTouchPhase : int32_t { None = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4 };

class Finger final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Finger);
public:
    using Handler = System::Action<ScriptRef<Finger>>;
    // Starts a finger's text and names the per-finger recognizer nodes.
    static constexpr std::string_view kTextPrefix = "Finger";

    ORVEX_EVENT(Pressed, Handler);
    ORVEX_EVENT(Released, Handler);

    void ctor(int32_t fingerIndex);
    // Applies this frame's report.
    void Update(FingerTouchPhase newPhase, OrvexEngine::Vector2 newPosition);
    // Raises Pressed or Released when the down state changed since the last call.
    void RaiseDownUp();
    ScriptRef<ScriptString> ToString() override;

    int32_t get_index() const { return index; }
    bool get_wasDown() const { return wasDown; }
    bool get_isDown() const { return isDown; }
    float get_startTime() const { return startTime; }
    FingerTouchPhase get_phase() const { return phase; }
    OrvexEngine::Vector2 get_startPosition() const { return startPosition; }
    OrvexEngine::Vector2 get_position() const { return position; }
    OrvexEngine::Vector2 get_previousPosition() const { return previousPosition; }
    OrvexEngine::Vector2 get_deltaPosition() const { return deltaPosition; }
    float get_distanceFromStart() const { return distanceFromStart; }

private:
    void Apply(FingerTouchPhase newPhase, OrvexEngine::Vector2 newPosition);
    void Warn(const std::string& text);

    int32_t index;
    bool wasDown;
    bool isDown;
    float startTime;
    FingerTouchPhase phase;
    OrvexEngine::Vector2 startPosition;
    OrvexEngine::Vector2 position;
    OrvexEngine::Vector2 previousPosition;
    OrvexEngine::Vector2 deltaPosition;
    float distanceFromStart;
};

}  // namespace Plugins
