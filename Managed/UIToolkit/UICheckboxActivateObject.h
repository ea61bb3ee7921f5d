// Activates or deactivates an object, children included, as a checkbox turns on and off, or
// the opposite, and redraws the panel above it at once.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UICheckboxActivateObject final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UICheckboxActivateObject);
public:
    ScriptRef<OrvexEngine::GameObject> target;
    bool inverse;

    void Start();
    void OnActivate(bool isActive);
};

}  // namespace UIToolkit
