// Keeps the state of a choice control in the device preferences and restores it on enable: a
// popup list's selection, a checkbox's state, or which checkbox of a group under the object is on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class UICheckbox;
class UIPopupList;

class UISavedOption final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UISavedOption);
public:
    using Str = ScriptRef<ScriptString>;

    // Empty: a fixed prefix followed by the object's name.
    Str keyName;

    void SaveSelection(const Str& selection);
    void SaveState(bool state);

private:
    ScriptRef<UIPopupList> mList;
    ScriptRef<UICheckbox> mCheck;

    void ctor() {}
    Str get_key();
    void Awake();
    void OnDestroy();
    // Listens to the list's and the checkbox's changes, or stops.
    void Subscribe(bool add);
    void OnEnable();
    void OnDisable();
};

}  // namespace UIToolkit
