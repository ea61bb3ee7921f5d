// Moves a target transform with the pointer that drags its object, with momentum, optional
// scroll-wheel motion and an optional restriction to the clip area of the panel above the target.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UIPanel;

class UIDragObject final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(UIDragObject);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    // The draggable camera takes the same values.
    enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    ScriptRef<OrvexEngine::Transform> target;
private:
    ScriptRef<UIPanel> mPanel;
public:
    // Per axis in the target's space; 0 locks an axis.
    Vector3 scale;
    float scrollWheelFactor;
    bool restrictWithinPanel;
    DragEffect dragEffect;
    float momentumAmount;

    void ctor();
    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);
    void OnScroll(float delta);
    void LateUpdate();

private:
    OrvexEngine::Plane mPlane;
    Vector3 mLastPos;
    bool mPressed;
    Vector3 mMomentum;
    float mScroll;
    OrvexEngine::Bounds mBounds;

    // Without a panel above the target the restriction is switched off for good.
    void FindPanel();
    bool IsListening();
    void DisableTargetSpring();
};

}  // namespace UIToolkit
