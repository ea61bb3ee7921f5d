// Tilts its object a few degrees toward the mouse, on the real-time clock, so it moves while the
// game is paused too.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class MouseParallaxTilt final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(MouseParallaxTilt);
public:
    OrvexEngine::Vector2 degrees;
    float range;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    OrvexEngine::Quaternion mStart;
    OrvexEngine::Vector2 mRot;

    void ctor();
    void Start();
    void Update();
};

}  // namespace UIToolkit
