// Copies an animatable colour field into the widget on its own object each frame: the animation
// system drives script fields, not the widget's colour property.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class UIWidget;

class UIWidgetColorDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIWidgetColorDriver);
public:
    OrvexEngine::Color color;

    void ctor();
    void Awake();
    void Update();

private:
    ScriptRef<UIWidget> widget;
};

}  // namespace UIToolkit
