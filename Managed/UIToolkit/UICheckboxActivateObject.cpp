/*
 * Start applies the checkbox's present state to the target, and OnActivate applies each later
 * state it is handed, so one method holds the rule for inversion.
 */
#include "Managed/UIToolkit/UICheckboxActivateObject.h"

#include "Managed/UIToolkit/UICheckbox.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UICheckboxActivateObject::Start() {
    ScriptRef<UICheckbox> cb = GetComponent<UICheckbox>();
    // With no checkbox on this object, the target keeps its state until OnActivate is called from
    // elsewhere.
    if (IsAlive(cb)) OnActivate(cb->get_isChecked());
}

void UICheckboxActivateObject::OnActivate(bool isActive) {
    if (!IsAlive(target)) return;
    UITools::SetActive(target, inverse ? !isActive : isActive);
    // The panel is looked up at each change, so a target moved under another panel refreshes the
    // right one.
    ScriptRef<UIPanel> panel = UITools::FindInParents<UIPanel>(target);
    if (IsAlive(panel)) panel->Refresh();
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UICheckboxActivateObject, UIToolkit::kUIToolkitImage, "", "UICheckboxActivateObject") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, inverse))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnActivate), {"isActive"});
}
