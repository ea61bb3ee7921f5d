// A swipe: once the fingers moved minDistance, every frame must keep one allowed direction at
// minVelocity or more; the swipe completes when the fingers lift.
#pragma once
#include "Managed/Plugins/CentroidGestureRecognizer.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Plugins {

class SwipeGestureRecognizer final : public CentroidGestureRecognizer {
    ORVEX_SCRIPT_CLASS(SwipeGestureRecognizer);
public:
    using Handler = System::Action<ScriptRef<SwipeGestureRecognizer>>;
    using SwipeDirection = TouchGestures::SwipeDirection;

    ORVEX_EVENT(Swiped, Handler);
    SwipeDirection allowedDirections;
    float minDistance;
    float minVelocity;
    float directionTolerance;

    bool CanBegin(const ScriptRef<IFingerList>& touches) override;
    void Begin(const ScriptRef<IFingerList>& touches) override;
    RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) override;
    // Not None, and every bit of it allowed.
    bool IsDirectionAllowed(SwipeDirection value);
    OrvexEngine::Vector2 get_move() { return move; }
    void set_move(OrvexEngine::Vector2 value) { move = value; }
    SwipeDirection get_direction() { return direction; }
    float get_velocity() { return velocity; }

private:
    void ctor();

    OrvexEngine::Vector2 move;
    SwipeDirection direction;
    float velocity;
    float swipeStartTime;
};

}  // namespace Plugins
