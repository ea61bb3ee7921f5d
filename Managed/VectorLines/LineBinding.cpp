#include "Managed/VectorLines/LineBinding.h"

#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace VectorLines {

void LineBinding::Unregister(int32_t) {}

// The earlier entry would outlive the component, its line redrawn after the component is gone. A
// bind of no line is refused first and keeps it.
void LineBinding::ReleaseEarlierBinding(const ScriptRef<Polyline>& next) {
    LineRegistry::RefuseNoLine(next);
    if (removed || !handle) return;
    Unregister(handle->index);
    handle = nullptr;
    if (line.Get() != next.Get()) Polyline::Discard(line);
}

// A component not yet bound has no line to show or hide.
void LineBinding::Show() {
    if (line) line->SetVisible(true);
}

void LineBinding::Hide() {
    if (line) line->SetVisible(false);
}

// A component that was never bound owns nothing.
void LineBinding::OnDestroy() {
    if (removed || !handle) return;
    removed = true;
    Unregister(handle->index);
    Polyline::Discard(line);
}

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::LineBinding, VectorLines::kVectorLinesImage, "VectorLines", "LineBinding") {
    c.field(ORVEX_FIELD(Public, handle)).field(ORVEX_FIELD(Public, line)).field(ORVEX_FIELD(Public, removed))
     .method(ORVEX_METHOD(Public, GetHandle)).method(ORVEX_METHOD(Protected, Unregister), {"index"})
     .method(ORVEX_METHOD(Protected, OnDestroy));
}
