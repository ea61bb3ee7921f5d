// Tweens the world position and rotation and the local scale toward another transform, from a
// second one or from where the object was when the tween first applied.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class TweenTransform final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenTransform);
public:
    using Transform = OrvexEngine::Transform;

    ScriptRef<Transform> from;
    ScriptRef<Transform> to;
    bool parentWhenFinished;

    void ctor();
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenTransform> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, const ScriptRef<Transform>& to);
    static ScriptRef<TweenTransform> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, const ScriptRef<Transform>& from,
                                           const ScriptRef<Transform>& to);

private:
    ScriptRef<Transform> mTrans;
    OrvexEngine::Vector3 mPos;
    OrvexEngine::Quaternion mRot;
    OrvexEngine::Vector3 mScale;
};

}  // namespace UIToolkit
