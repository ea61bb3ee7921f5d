// Pans the camera it sits on with the drags its forwarders pass on, with momentum, scroll-wheel
// motion and a spring that keeps the view inside the widgets of a root object.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIDragObject.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"

namespace OrvexEngine { class Camera; class Transform; }

namespace UIToolkit {

class UIRoot;

class UIDraggableCamera : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(UIDraggableCamera);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    // The area the camera may show is the bounds of this object's widgets.
    ScriptRef<OrvexEngine::Transform> rootForBounds;
private:
    ScriptRef<OrvexEngine::Camera> mCam;
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<UIRoot> mRoot;
public:
    Vector2 scale;
    float scrollWheelFactor;
    UIDragObject::DragEffect dragEffect;
    // The first drag event of each press is ignored.
    bool smoothDragStart;
    float momentumAmount;

    void ctor();
    virtual bool ConstrainToBounds(bool immediate);
    virtual void Start();

    Vector2 get_currentMomentum() { return mMomentum; }
    void set_currentMomentum(Vector2 value) { mMomentum = value; }
    Vector3 CalculateConstrainOffset();
    void Press(bool isPressed);
    void Drag(Vector2 delta);
    void Scroll(float delta);
    void Awake();
    void Update();

private:
    bool mPressed;
    Vector2 mMomentum;
    OrvexEngine::Bounds mBounds;
    float mScroll;
    bool mDragStarted;

    void DisableSpring();
};

}  // namespace UIToolkit
