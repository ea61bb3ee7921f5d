// Tweens the alpha of the panel on its object, else of the first widget on it or below it,
// clamped to its ends.
#pragma once
#include "Managed/UIToolkit/UITweener.h"

namespace UIToolkit {

class UIPanel;
class UIWidget;

class TweenAlpha final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenAlpha);
public:
    float from;
    float to;

    void ctor();
    void Awake();
    float get_alpha();
    void set_alpha(float value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenAlpha> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float alpha);

private:
    ScriptRef<UIWidget> mWidget;
    ScriptRef<UIPanel> mPanel;
};

}  // namespace UIToolkit
