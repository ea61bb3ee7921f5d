/*
 * Registers the sprite class with the script runtime, including the get_kind override that answers
 * Filled.
 */
#include "Managed/UIToolkit/UIFilledSprite.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UIFilledSprite, UIToolkit::kUIToolkitImage, "", "UIFilledSprite") {
    c.ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Public, get_kind));
}
