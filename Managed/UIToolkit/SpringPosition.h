// Moves its object toward a target position with a millisecond-stepped spring, on game time or
// the real-time clock, and disables itself on arrival.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace UIToolkit {

class SpringPosition final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(SpringPosition);
public:
    using Vector3 = OrvexEngine::Vector3;
    using OnFinished = System::Action<ScriptRef<SpringPosition>>;

    ScriptRef<OrvexEngine::GameObject> finishReceiver;
    ScriptRef<ScriptString> finishMessage;
    ScriptRef<OnFinished> finishedCallback;
private:
    ScriptRef<OrvexEngine::Transform> mTrans;
public:
    Vector3 target;
    float strength;
    bool worldSpace;
    bool useRealTime;

    void ctor();
    void Start();
    void Update();

    // Keeps the receiver, the message and the clock choice; clears only the callback.
    static ScriptRef<SpringPosition> Begin(const ScriptRef<OrvexEngine::GameObject>& go, Vector3 position, float strength);

private:
    // Arrival distance; 0 recomputes it at the next step.
    float threshold;

    Vector3 CurrentPosition();
    void SetPosition(Vector3 position);
};

}  // namespace UIToolkit
