// Copies an animatable field into the alpha of the widget and the panel on its own object each
// frame: the animation system drives script fields, not their alpha properties.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class UIPanel;
class UIWidget;

class UIAlphaDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIAlphaDriver);
public:
    float alpha;

    void ctor();
    void Awake();
    void Update();

private:
    ScriptRef<UIWidget> widget;
    ScriptRef<UIPanel> panel;

    void Apply();
};

}  // namespace UIToolkit
