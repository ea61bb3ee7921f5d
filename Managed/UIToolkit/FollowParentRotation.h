// Trails its parent's turns: its world rotation eases toward the rotation it keeps relative to
// the parent, through the update manager.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class FollowParentRotation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FollowParentRotation);
public:
    int32_t updateOrder;
    float speed;
    bool ignoreTimeScale;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    OrvexEngine::Quaternion mRelative;
    OrvexEngine::Quaternion mAbsolute;

    void ctor() { speed = 10; }
    void Start();
    void UpdateRotation(float delta);
};

}  // namespace UIToolkit
