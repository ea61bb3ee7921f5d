#include "Managed/VectorLines/LineBinding.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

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

void LineBinding::WatchUntilAwake() {
    if (get_gameObject()->get_activeInHierarchy()) return;
    if (!unawakened) unawakened = New<System::List<ScriptRef<LineBinding>>>();
    const ScriptRef<LineBinding> self(this);
    if (!unawakened->Contains(self)) unawakened->Add(self);
}

// Its entry would outlive it, the line drawn at its unanchored points for good.
void LineBinding::ReleaseGoneUnawakened() {
    if (!unawakened) return;
    for (int32_t i = unawakened->get_Count() - 1; i >= 0; --i) {
        const ScriptRef<LineBinding> binding = unawakened->get_Item(i);
        const bool gone = !OrvexEngine::IsLiveReference(binding);
        if (!gone && !binding->get_gameObject()->get_activeInHierarchy()) continue;
        unawakened->RemoveAt(i);
        if (gone) binding->Release();
    }
}

// A component not yet bound has no line to show or hide.
void LineBinding::Show() {
    if (line) line->SetVisible(true);
}

void LineBinding::Hide() {
    if (line) line->SetVisible(false);
}

// A component that was never bound owns nothing.
void LineBinding::OnDestroy() { Release(); }

void LineBinding::Release() {
    if (removed || !handle) return;
    removed = true;
    Unregister(handle->index);
    if (OwnsLine()) Polyline::Discard(line);
}

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::LineBinding, VectorLines::kVectorLinesImage, "VectorLines", "LineBinding") {
    c.field(ORVEX_FIELD(Public, handle)).field(ORVEX_FIELD(Public, line)).field(ORVEX_FIELD(Public, removed))
     .method(ORVEX_METHOD(Public, GetHandle)).method(ORVEX_METHOD(Protected, Unregister), {"index"})
     .method(ORVEX_METHOD(Protected, OwnsLine))
     .field(ORVEX_FIELD(Public, unawakened)).method(ORVEX_METHOD(Public, ReleaseGoneUnawakened))
     .method(ORVEX_METHOD(Protected, WatchUntilAwake)).method(ORVEX_METHOD(Protected, OnDestroy))
     .method(ORVEX_METHOD(Private, Release));
}
