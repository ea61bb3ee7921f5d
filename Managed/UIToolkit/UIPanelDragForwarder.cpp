/*
 * Sends press, drag and scroll events on to a draggable panel, as long as one is known and this
 * component is on. The target comes from the assigned field, from legacyTarget at awake, or from a
 * search up the parents at start.
 */
#include "Managed/UIToolkit/UIPanelDragForwarder.h"

#include "Managed/UIToolkit/UIDragForwarding.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIPanelDragForwarder::Awake() { TakeLegacyTarget(legacyTarget, draggablePanel); }

// Runs after Awake, so the search fills in only a target that neither the field nor legacyTarget
// supplied.
void UIPanelDragForwarder::Start() {
    if (!IsAlive(draggablePanel)) draggablePanel = UITools::FindInParents<UIDraggablePanel>(get_gameObject());
}

// Asked again for each event, since the panel may be destroyed, or this component switched off,
// between two of them.
bool UIPanelDragForwarder::IsForwarding() {
    return get_enabled() && UITools::IsActive(get_gameObject()) && IsAlive(draggablePanel);
}

void UIPanelDragForwarder::OnPress(bool pressed) {
    if (IsForwarding()) draggablePanel->Press(pressed);
}

void UIPanelDragForwarder::OnDrag(OrvexEngine::Vector2 delta) {
    if (IsForwarding()) draggablePanel->Drag(delta);
}

void UIPanelDragForwarder::OnScroll(float delta) {
    if (IsForwarding()) draggablePanel->Scroll(delta);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIPanelDragForwarder, UIToolkit::kUIToolkitImage, "", "UIPanelDragForwarder") {
    c.field(ORVEX_FIELD(Public, draggablePanel)).field(ORVEX_FIELD(Public, legacyTarget))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnPress), {"pressed"})
     .method(ORVEX_METHOD(Private, OnDrag), {"delta"}).method(ORVEX_METHOD(Private, OnScroll), {"delta"});
}
