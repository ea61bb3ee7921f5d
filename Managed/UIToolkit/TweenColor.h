// Tweens the colour of the first widget on its object or below it, of its renderer's own
// material and of its light, whichever exist, clamped to its ends.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class Light; class Material; }

namespace UIToolkit {

class UIWidget;

class TweenColor final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenColor);
public:
    using Color = OrvexEngine::Color;

    Color from;
    Color to;

    void ctor();
    void Awake();
    Color get_color();
    void set_color(Color value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenColor> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Color color);

private:
    ScriptRef<UIWidget> mWidget;
    ScriptRef<OrvexEngine::Material> mMat;
    ScriptRef<OrvexEngine::Light> mLight;
};

}  // namespace UIToolkit
