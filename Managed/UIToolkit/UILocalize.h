// Fills the label or sprite on its object with the current language's text for a key, again on
// every enable and language change; a sprite takes the text as its image name.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class Localization;

class UILocalize final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UILocalize);
public:
    // Empty at the first localization: a label's own text becomes the key.
    ScriptRef<ScriptString> key;

    void OnLanguageChange(const ScriptRef<Localization>& loc);
    void Localize();

private:
    ScriptRef<ScriptString> mLanguage;
    bool mStarted;

    void ctor() {}
    void OnEnable();
    void Start();
};

}  // namespace UIToolkit
