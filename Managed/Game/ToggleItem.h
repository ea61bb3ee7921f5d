// The base of the toggle items: a piece of the scene that is switched on and off, with two
// identifiers and the selected and active flags.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class ToggleItem : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ToggleItem);
public:
    int32_t idA;
    int32_t idB;
    ScriptRef<ScriptObject> item;
    bool isSelected;
    bool isActive;

    virtual void ResetItem();
    virtual void Release();
    virtual void OnChanged();
    virtual void Activate();
    ScriptRef<ScriptString> ToString() override;
    bool get_IsSelected();
    void set_IsSelected(bool value);
    bool get_IsActive();
    void set_IsActive(bool value);
};

}  // namespace Game
