/*
 * Keeps a line registered under its object's transform from Bind until Unregister gives the index
 * back. An earlier binding is released before the new one takes over the handle.
 */
#include "Managed/VectorLines/TransformLink.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace VectorLines {

void TransformLink::Bind(const ScriptRef<Polyline>& boundLine) {
    ReleaseEarlierBinding(boundLine);
    LineRegistry::RegisterAnchored(get_transform(), boundLine, handle);
    WatchUntilAwake();
    // Must follow RegisterAnchored, which supplies the handle whose index is redrawn here.
    LineRegistry::RedrawAnchored(handle->index);
    line = boundLine;
}

void TransformLink::Unregister(int32_t index) { LineRegistry::UnregisterAnchored(index); }

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::TransformLink, VectorLines::kVectorLinesImage, "VectorLines", "TransformLink") {
    c.method(ORVEX_METHOD(Public, Bind), {"line"}).method(ORVEX_METHOD(Private, Unregister), {"index"});
}
