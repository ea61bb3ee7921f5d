/*
 * Registers the sliced sprite with the script runtime: its protected constructor and its override
 * of get_kind.
 */
#include "Managed/UIToolkit/UISlicedSprite.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UISlicedSprite, UIToolkit::kUIToolkitImage, "", "UISlicedSprite") {
    c.ctor(ORVEX_METHOD(Protected, ctor)).method(ORVEX_METHOD(Public, get_kind));
}
