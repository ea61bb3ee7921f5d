// Activates or deactivates an object, children included, on a click.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIButtonActivate final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonActivate);
public:
    ScriptRef<OrvexEngine::GameObject> target;
    bool state;

    void ctor();
    void OnClick();
};

}  // namespace UIToolkit
