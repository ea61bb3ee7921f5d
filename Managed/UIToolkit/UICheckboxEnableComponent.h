// Enables or disables a component as a checkbox turns on and off, or the opposite.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class UICheckbox;

class UICheckboxEnableComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UICheckboxEnableComponent);
public:
    ScriptRef<OrvexEngine::MonoBehaviour> target;
    bool inverse;

    void Start();
    void OnDestroy();
    // A checkbox on the same object both calls back and messages this object: only one applies.
    void OnActivate(bool isActive);
    void OnActivateDelegate(bool isActive);

private:
    bool usingCallback;

    void Subscribe(UICheckbox& cb, bool add);
};

}  // namespace UIToolkit
