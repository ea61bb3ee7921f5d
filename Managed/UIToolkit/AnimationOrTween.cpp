/*
 * Registers the three enums by name and number; the numbers are written out again here, so a
 * change to the enums in the header must be repeated in this place.
 */
#include "Managed/UIToolkit/AnimationOrTween.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::PlayDirection, UIToolkit::kUIToolkitImage, "", "PlayDirection") {
    c.constant("Reverse", -1).constant("Toggle", 0).constant("Forward", 1);
}
ORVEX_REGISTER(UIToolkit::AnimationEnableMode, UIToolkit::kUIToolkitImage, "", "AnimationEnableMode") {
    c.constant("LeaveInactive", 0).constant("ActivateFirst", 1);
}
ORVEX_REGISTER(UIToolkit::AnimationDisableMode, UIToolkit::kUIToolkitImage, "", "AnimationDisableMode") {
    c.constant("AfterReverse", -1).constant("Never", 0).constant("AfterForward", 1);
}
