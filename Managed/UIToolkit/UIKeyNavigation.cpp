/*
 * Turns key and click events into changes of the UICamera selection. OnKey and OnClick map an
 * event to an ordered list of target fields, and SelectFirst selects the game object of the first
 * one that is alive. Start can claim the selection for its own object, but leaves a live selection
 * alone.
 */
#include "Managed/UIToolkit/UIKeyNavigation.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::KeyCode;

void UIKeyNavigation::Start() {
    if (startsSelected && !IsAlive(UICamera::get_selectedObject())) UICamera::set_selectedObject(get_gameObject());
}

void UIKeyNavigation::OnKey(KeyCode key) {
    // A disabled component or an inactive object ignores keys.
    if (!get_enabled() || !UITools::IsActive(get_gameObject())) return;
    using OrvexEngine::Input;
    switch (key) {
    case KeyCode::UpArrow: SelectFirst({&selectOnUp}); break;
    case KeyCode::DownArrow: SelectFirst({&selectOnDown}); break;
    case KeyCode::RightArrow: SelectFirst({&selectOnRight}); break;
    case KeyCode::LeftArrow: SelectFirst({&selectOnLeft}); break;
    case KeyCode::Tab:
        // Shift reverses the order in which Tab tries the targets. With only selectOnDown and
        // selectOnLeft set, Tab goes down and Shift+Tab goes left.
        if (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift))
            SelectFirst({&selectOnLeft, &selectOnUp, &selectOnDown, &selectOnRight});
        else
            SelectFirst({&selectOnRight, &selectOnDown, &selectOnUp, &selectOnLeft});
        break;
    default: break;
    }
}

void UIKeyNavigation::OnClick() {
    if (get_enabled()) SelectFirst({&selectOnClick});
}

void UIKeyNavigation::SelectFirst(std::initializer_list<const Target*> targets) {
    for (const Target* target : targets) {
        // Unset or destroyed targets are passed over; if none is left, the selection stays as it
        // was.
        if (!IsAlive(*target)) continue;
        UICamera::set_selectedObject((*target)->get_gameObject());
        return;
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIKeyNavigation, UIToolkit::kUIToolkitImage, "", "UIKeyNavigation") {
    c.field(ORVEX_FIELD(Public, selectOnClick)).field(ORVEX_FIELD(Public, selectOnUp)).field(ORVEX_FIELD(Public, selectOnDown))
     .field(ORVEX_FIELD(Public, selectOnLeft)).field(ORVEX_FIELD(Public, selectOnRight)).field(ORVEX_FIELD(Public, startsSelected))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnKey), {"key"}).method(ORVEX_METHOD(Public, OnClick));
}
