/*
 * Registers a line against its object's transform, then leaves its display to the visibility
 * messages, which show and redraw it or hide it. Bind has to come first, because it fills the
 * handle that carries the line's registry index.
 */
#include "Managed/VectorLines/ShowWhenVisible.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace VectorLines {

void ShowWhenVisible::Bind(const ScriptRef<Polyline>& boundLine, bool makeBounds) {
    ReleaseEarlierBinding(boundLine);
    if (makeBounds) LineRegistry::AttachBoundsMesh(get_gameObject(), boundLine);
    LineRegistry::RegisterAnchored(get_transform(), boundLine, handle);
    WatchUntilAwake();
    line = boundLine;
}

void ShowWhenVisible::Unregister(int32_t index) { LineRegistry::UnregisterAnchored(index); }

void ShowWhenVisible::OnBecameVisible() {
    // Visibility can be reported before Bind has filled the handle. There is no index to redraw
    // then, so the message is dropped and Show is not called either.
    if (!handle) return;
    Show();
    LineRegistry::RedrawAnchored(handle->index);
}

void ShowWhenVisible::OnBecameInvisible() { Hide(); }

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::ShowWhenVisible, VectorLines::kVectorLinesImage, "VectorLines", "ShowWhenVisible") {
    c.method(ORVEX_METHOD(Public, Bind), {"line", "makeBounds"}).method(ORVEX_METHOD(Private, Unregister), {"index"})
     .method(ORVEX_METHOD(Private, OnBecameVisible)).method(ORVEX_METHOD(Private, OnBecameInvisible));
}
