// Tweens the local position, unclamped, so that easings which overshoot carry it past its ends.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class TweenPosition final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenPosition);
public:
    using Vector3 = OrvexEngine::Vector3;

    Vector3 from;
    Vector3 to;

    void ctor();
    Vector3 get_position();
    void set_position(Vector3 value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenPosition> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Vector3 pos);

private:
    ScriptRef<OrvexEngine::Transform> mTrans;

    ScriptRef<OrvexEngine::Transform> get_cachedTransform();
};

}  // namespace UIToolkit
