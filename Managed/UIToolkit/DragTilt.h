// Leans its object sideways as it moves, springing back upright, through the update manager.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class DragTilt final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DragTilt);
public:
    int32_t updateOrder;
    float degrees;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    OrvexEngine::Vector3 mLastPos;
    float mAngle;
    bool mInit;

    void ctor();
    void OnEnable() { mInit = true; }
    void Start();
    void CoroutineUpdate(float delta);
};

}  // namespace UIToolkit
