/*
 * Makes the trigger enumeration known to the script runtime by name and number.
 */
#include "Managed/UIToolkit/UIActionTrigger.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UIActionTrigger, UIToolkit::kUIToolkitImage, "", "UIActionTrigger") {
    // The numbers repeat the header's enumerators, so a trigger added or renumbered there has to
    // change here too.
    c.constant("OnClick", 0).constant("OnHover", 1).constant("OnPress", 2).constant("OnHoverTrue", 3).constant("OnHoverFalse", 4)
     .constant("OnPressTrue", 5).constant("OnPressFalse", 6).constant("OnActivate", 7).constant("OnActivateTrue", 8)
     .constant("OnActivateFalse", 9).constant("OnDoubleClick", 10).constant("OnSelect", 11).constant("OnSelectTrue", 12)
     .constant("OnSelectFalse", 13);
}
