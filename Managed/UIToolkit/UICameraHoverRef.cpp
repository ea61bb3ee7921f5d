/*
 * Registers the hover record with the script runtime as a class nested in UICamera, exposing its
 * object and its count.
 */
#include "Managed/UIToolkit/UICameraHoverRef.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UICamera::HoverRef, UIToolkit::kUIToolkitImage, "", "HoverRef") {
    c.nestedIn<UIToolkit::UICamera>()
     .field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, count))
     .ctor(ORVEX_METHOD(Public, ctor));
}
