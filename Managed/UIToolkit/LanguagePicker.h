// Fills the popup list on its object with the localization's languages and switches the
// language to the one chosen.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class UIPopupList;

class LanguagePicker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LanguagePicker);
public:
    ScriptRef<UIPopupList> popupList;

    void Refresh();

private:
    void ctor() {}
    void Start();
    void OnLanguageSelection(const ScriptRef<ScriptString>& language);
};

}  // namespace UIToolkit
