// Lets a key act as a press and a click on its object, as a tap on it would.
#pragma once
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class UIButtonKeyBinding final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonKeyBinding);
public:
    // None binds no key.
    OrvexEngine::KeyCode keyCode;

    void ctor() {}
    void Update();
};

}  // namespace UIToolkit
