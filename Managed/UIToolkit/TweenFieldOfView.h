// Tweens the field of view of the camera on its object, unclamped.
#pragma once
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class Camera; }

namespace UIToolkit {

class TweenFieldOfView final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenFieldOfView);
public:
    float from;
    float to;

    void ctor();
    ScriptRef<OrvexEngine::Camera> get_cachedCamera();
    float get_fov();
    void set_fov(float value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenFieldOfView> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float to);

private:
    ScriptRef<OrvexEngine::Camera> mCam;
};

}  // namespace UIToolkit
