// A toolbox receiver that reports a swipe that started on its collider, fast enough and in a
// direction it accepts, with a message for every swipe and one per direction.
#pragma once
#include "Managed/Plugins/ToolboxComponent.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TBSwipe final : public ToolboxComponent {
    ORVEX_SCRIPT_CLASS(TBSwipe);
public:
    using Handler = System::Action<ScriptRef<TBSwipe>>;
    using SwipeDirection = TouchGestures::SwipeDirection;

    ScriptRef<ToolboxMessage> message;
    ScriptRef<ToolboxMessage> leftMessage;
    ScriptRef<ToolboxMessage> rightMessage;
    ScriptRef<ToolboxMessage> upMessage;
    ScriptRef<ToolboxMessage> downMessage;
    ORVEX_EVENT(Swiped, Handler);
    bool swipeLeft;
    bool swipeRight;
    bool swipeUp;
    bool swipeDown;
    float minVelocity;

    SwipeDirection get_direction() { return direction; }
    void set_direction(SwipeDirection value) { direction = value; }
    float get_velocity() { return velocity; }
    void set_velocity(float value) { velocity = value; }

    bool RaiseSwipe(int32_t index, OrvexEngine::Vector2 startPosition, SwipeDirection swipeDirection, float speed);
    bool IsDirectionEnabled(SwipeDirection value);
    // Any direction but right, left and up gets the down message.
    ScriptRef<ToolboxMessage> GetDirectionMessage(SwipeDirection value);

private:
    void ctor();

    SwipeDirection direction;
    float velocity;
};

}  // namespace Plugins
