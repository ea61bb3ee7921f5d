// Moves the event camera's selection between objects with the arrow keys and Tab; can make its
// object the first selection.
#pragma once
#include <initializer_list>

#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class UIKeyNavigation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIKeyNavigation);
public:
    using Target = ScriptRef<OrvexEngine::Component>;

    Target selectOnClick;
    Target selectOnUp;
    Target selectOnDown;
    Target selectOnLeft;
    Target selectOnRight;
    // Selected at start when nothing is.
    bool startsSelected;

    void ctor() {}
    void Start();
    void OnKey(OrvexEngine::KeyCode key);
    void OnClick();

private:
    // Selects the object of the first target that is set.
    static void SelectFirst(std::initializer_list<const Target*> targets);
};

}  // namespace UIToolkit
