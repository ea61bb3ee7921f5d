/*
 * Publishes its own transform in the static root, which DraggableItem reads when a drag begins;
 * each Awake overwrites the earlier value.
 */
#include "Managed/UIToolkit/DragLayerRoot.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void UIToolkit::DragLayerRoot::Awake() { root = get_transform(); }

ORVEX_REGISTER(UIToolkit::DragLayerRoot, UIToolkit::kUIToolkitImage, "", "DragLayerRoot") {
    c.field(ORVEX_FIELD(Public, root)).ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Awake));
}
