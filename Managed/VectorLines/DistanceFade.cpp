#include "Managed/VectorLines/DistanceFade.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace VectorLines {

// The earlier entry would outlive the component and repaint its line for good; a line the earlier
// bind owned goes with it unless it is bound again, and the new bind's flag decides the ownership.
// A bind of no line is refused first and keeps it.
void DistanceFade::ReleaseEarlierBinding(const ScriptRef<Polyline>& next) {
    LineRegistry::RefuseNoLine(next);
    if (removed || !handle) return;
    LineRegistry::UnregisterFading(handle->index);
    handle = nullptr;
    if (controlsVisibility && line.Get() != next.Get()) Polyline::Discard(line);
    controlsVisibility = false;
    line = nullptr;
}

void DistanceFade::Bind(const ScriptRef<Polyline>& boundLine, bool visibility) {
    ReleaseEarlierBinding(boundLine);
    handle = New<IndexHandle>(0);
    LineRegistry::RegisterFading(get_transform(), boundLine, boundLine->GetFirstColor(), handle);
    LineRegistry::FadeOne(handle->index);
    WatchUntilAwake();
    // Kept without the flag too: visibility handed over later reaches this line.
    line = boundLine;
    if (visibility) controlsVisibility = true;
}

// A line still hidden is not repainted: its level stays forced and the next pass repaints it.
void DistanceFade::OnBecameVisible() {
    if (!handle) return;
    LineRegistry::SetFadeLevel(handle->index, -1);
    LineRegistry::FadeOne(handle->index);
    if (controlsVisibility) line->SetVisible(true);
}

// A component not yet bound has no line to hide.
void DistanceFade::OnBecameInvisible() {
    if (handle && controlsVisibility) line->SetVisible(false);
}

void DistanceFade::Unregister(int32_t index) { LineRegistry::UnregisterFading(index); }

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::DistanceFade, VectorLines::kVectorLinesImage, "VectorLines", "DistanceFade") {
    c.field(ORVEX_FIELD(Public, controlsVisibility))
     .method(ORVEX_METHOD(Public, Bind), {"line", "visibility"})
     .method(ORVEX_METHOD(Public, SetControlsVisibility), {"value"}).method(ORVEX_METHOD(Private, Unregister), {"index"})
     .method(ORVEX_METHOD(Private, OwnsLine)).method(ORVEX_METHOD(Private, OnBecameVisible))
     .method(ORVEX_METHOD(Private, OnBecameInvisible));
}
