// Tints the widget on its object with the colour a choice names (white, red, green, blue,
// yellow, cyan or magenta), as a popup list of colour names announces it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class UIWidget;

class ColorChoiceReceiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ColorChoiceReceiver);
public:
    void OnSelectionChange(const ScriptRef<ScriptString>& val);

private:
    ScriptRef<UIWidget> mWidget;

    void ctor() {}
};

}  // namespace UIToolkit
