// Tweens the orthographic size of the camera on its object, unclamped.
#pragma once
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class Camera; }

namespace UIToolkit {

class TweenOrthographicSize final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenOrthographicSize);
public:
    float from;
    float to;

    void ctor();
    ScriptRef<OrvexEngine::Camera> get_cachedCamera();
    float get_orthoSize();
    void set_orthoSize(float value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenOrthographicSize> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float to);

private:
    ScriptRef<OrvexEngine::Camera> mCam;
};

}  // namespace UIToolkit
