// Tweens the local rotation by spherical interpolation between two sets of Euler angles.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class TweenRotation final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenRotation);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Quaternion = OrvexEngine::Quaternion;

    // Euler angles in degrees.
    Vector3 from;
    Vector3 to;

    void ctor();
    Quaternion get_rotation();
    void set_rotation(Quaternion value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenRotation> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Quaternion rot);

private:
    ScriptRef<OrvexEngine::Transform> mTrans;

    ScriptRef<OrvexEngine::Transform> get_cachedTransform();
};

}  // namespace UIToolkit
