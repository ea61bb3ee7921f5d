/*
 * Hands the press, drag and scroll events received by its object on to a draggable camera. Start
 * settles the target once, from the legacy reference or the nearest source in the hierarchy, and
 * the event handlers then share one test before they forward.
 */
#include "Managed/UIToolkit/UICameraDragForwarder.h"

#include "Managed/UIToolkit/UIDragForwarding.h"
#include "Managed/UIToolkit/UIDraggableCamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UICameraDragForwarder::Start() {
    // A live legacyTarget is used even if draggableCamera is already set; the search through the
    // parents runs only when neither is alive.
    if (IsAlive(legacyTarget)) TakeLegacyTarget(legacyTarget, draggableCamera);
    else if (!IsAlive(draggableCamera)) draggableCamera = UITools::FindInParents<UIDraggableCamera>(get_gameObject());
}

// Tested again for each event, so a target destroyed after Start drops the event instead of being
// dereferenced.
bool UICameraDragForwarder::IsForwarding() {
    return get_enabled() && UITools::IsActive(get_gameObject()) && IsAlive(draggableCamera);
}

void UICameraDragForwarder::OnPress(bool pressed) {
    if (IsForwarding()) draggableCamera->Press(pressed);
}

void UICameraDragForwarder::OnDrag(OrvexEngine::Vector2 delta) {
    if (IsForwarding()) draggableCamera->Drag(delta);
}

void UICameraDragForwarder::OnScroll(float delta) {
    if (IsForwarding()) draggableCamera->Scroll(delta);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UICameraDragForwarder, UIToolkit::kUIToolkitImage, "", "UICameraDragForwarder") {
    c.field(ORVEX_FIELD(Public, draggableCamera)).field(ORVEX_FIELD(Public, legacyTarget))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnPress), {"pressed"})
     .method(ORVEX_METHOD(Private, OnDrag), {"delta"}).method(ORVEX_METHOD(Private, OnScroll), {"delta"});
}
