// A recognizer that treats its fingers as one point, their average.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Plugins/GestureRecognizer.h"

namespace Plugins {

class CentroidGestureRecognizer : public GestureRecognizer {
    ORVEX_SCRIPT_CLASS(CentroidGestureRecognizer);
public:
    // Answers from the field on each call, so a count changed after construction takes effect at
    // the next question.
    int32_t get_RequiredFingerCount() override { return requiredFingerCount; }
    OrvexEngine::Vector2 get_startPosition() { return startPosition; }
    void set_startPosition(OrvexEngine::Vector2 value) { startPosition = value; }
    OrvexEngine::Vector2 get_position() { return position; }
    void set_position(OrvexEngine::Vector2 value) { position = value; }

    int32_t requiredFingerCount;

protected:
    void ctor();

private:
    // Nothing in this class computes the two points: they hold what the setters were last given.
    OrvexEngine::Vector2 startPosition;
    OrvexEngine::Vector2 position;
};

}  // namespace Plugins
