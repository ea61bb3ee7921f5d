/*
 * Registers the tiled sprite with the script runtime, listing its constructor and its overridden
 * kind getter.
 */
#include "Managed/UIToolkit/UITiledSprite.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UITiledSprite, UIToolkit::kUIToolkitImage, "", "UITiledSprite") {
    c.ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Public, get_kind));
}
