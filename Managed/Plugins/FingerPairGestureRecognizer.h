// A recognizer that follows each of its fingers on its own: one start and one current position
// per finger.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Plugins/GestureRecognizer.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Plugins {

class FingerPairGestureRecognizer : public GestureRecognizer {
    ORVEX_SCRIPT_CLASS(FingerPairGestureRecognizer);
public:
    using Positions = ScriptArrayOf<OrvexEngine::Vector2>;

    // The reset, then one (0, 0) entry per required finger in both position arrays.
    void Start() override;

    // IndexOutOfRangeException outside the arrays.
    OrvexEngine::Vector2 GetPosition(int32_t i) { return (*positions)[i]; }
    OrvexEngine::Vector2 GetStartPosition(int32_t i) { return (*startPositions)[i]; }
    int32_t TrackedFingerCount() { return get_RequiredFingerCount(); }
    ScriptRef<Positions> get_startPositions() { return startPositions; }
    void set_startPositions(const ScriptRef<Positions>& value) { startPositions = value; }
    ScriptRef<Positions> get_positions() { return positions; }
    void set_positions(const ScriptRef<Positions>& value) { positions = value; }

protected:
    void ctor() { GestureRecognizer::ctor(); }

private:
    ScriptRef<Positions> startPositions;
    ScriptRef<Positions> positions;
};

}  // namespace Plugins
