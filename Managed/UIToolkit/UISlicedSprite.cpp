#include "Managed/UIToolkit/UISlicedSprite.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UISlicedSprite, UIToolkit::kUIToolkitImage, "", "UISlicedSprite") {
    c.method(ORVEX_METHOD(Public, get_kind));
}
