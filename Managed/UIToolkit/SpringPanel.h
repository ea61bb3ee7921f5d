// Scrolls a clipped panel's contents to a local position with a spring on the real-time clock:
// the transform moves and the clip rectangle moves the opposite way, so the clip area stays put.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace UIToolkit {

class UIDraggablePanel;
class UIPanel;

class SpringPanel final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(SpringPanel);
public:
    using Vector3 = OrvexEngine::Vector3;
    using OnFinished = System::Action<>;

    ScriptRef<OnFinished> onFinished;

private:
    ScriptRef<UIPanel> panel;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ScriptRef<UIDraggablePanel> draggablePanel;

public:
    Vector3 target;
    float strength;

    void ctor();
    void Start();
    void Update();

    // A running spring keeps its threshold; every call clears the callback.
    static ScriptRef<SpringPanel> Begin(const ScriptRef<OrvexEngine::GameObject>& go, Vector3 pos, float strength);

private:
    // Arrival distance; 0 recomputes it at the next step.
    float threshold;
};

}  // namespace UIToolkit
