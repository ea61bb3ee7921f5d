// Trails its parent: each axis of its world position eases toward the place it keeps relative to
// the parent, at its own speed, through the update manager.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class FollowParentPosition final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FollowParentPosition);
public:
    int32_t updateOrder;
    OrvexEngine::Vector3 speed;
    bool ignoreTimeScale;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    OrvexEngine::Vector3 mRelative;
    OrvexEngine::Vector3 mAbsolute;

    void ctor() { speed = OrvexEngine::Vector3(10, 10, 10); }
    void Start();
    void OnEnable();
    void UpdatePosition(float delta);
};

}  // namespace UIToolkit
