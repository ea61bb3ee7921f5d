/*
 * Registers a marker without state, which DraggableItem::Drop searches for from the hit collider.
 */
#include "Managed/UIToolkit/DropContainer.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::DropContainer, UIToolkit::kUIToolkitImage, "", "DropContainer") {
    c.ctor(ORVEX_METHOD(Private, ctor));
}
