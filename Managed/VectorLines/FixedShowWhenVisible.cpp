/*
 * Binding turns the line's points into world space, enters the line in the registry's
 * camera-driven list and starts a coroutine that draws it once and settles its first visibility a
 * frame later. From then on the visibility messages show and hide it. The handle filled in by the
 * registry ties these steps together: redraws and the removal of the entry both go by its index.
 */
#include "Managed/VectorLines/FixedShowWhenVisible.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace VectorLines {

// A line without 3-D points has nothing to bake: it is refused before the earlier binding goes. The
// points this component baked are in world space already: baking them again would move the line.
void FixedShowWhenVisible::Bind(const ScriptRef<Polyline>& boundLine, bool makeBounds) {
    LineRegistry::RefuseNoLine(boundLine);
    if (!boundLine->spacePoints) {
        OrvexEngine::Debug::LogError(System::String::Concat("VectorLines: the line '"_s, boundLine->label, "' has no 3-D points to fix in place"_s));
        return;
    }
    // Compared by array identity, not by content: a line given a new point array since the last
    // bind is baked again.
    const bool baked = boundLine->spacePoints.Get() == bakedPoints.Get();
    ReleaseEarlierBinding(boundLine);
    // Done ahead of a first bake, while the points are still local: the box hangs on this object,
    // whose transform would otherwise count twice.
    if (makeBounds) LineRegistry::AttachBoundsMesh(get_gameObject(), boundLine);
    if (!baked) BakeIntoWorld(boundLine);
    line = boundLine;
    // Fills in the handle, which the coroutine started below reads.
    LineRegistry::RegisterCameraDriven(boundLine, handle);
    WatchUntilAwake();
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(InitialVisibilityCheck().TakeObject()));
}

// Writes to a new array and leaves the old one untouched. With the object at (10, 0, 0), unrotated
// and unscaled, the point (1, 2, 0) becomes (11, 2, 0); moving the object later no longer moves
// the line.
void FixedShowWhenVisible::BakeIntoWorld(const ScriptRef<Polyline>& boundLine) {
    const OrvexEngine::Matrix4x4 m = get_transform()->get_localToWorldMatrix();
    const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> local = boundLine->spacePoints;
    const auto world = ScriptArrayOf<OrvexEngine::Vector3>::Create(local->GetLength());
    for (int32_t i = 0; i < local->GetLength(); ++i) (*world)[i] = m.MultiplyPoint3x4((*local)[i]);
    boundLine->spacePoints = world;
    bakedPoints = world;
}

Enumerator FixedShowWhenVisible::InitialVisibilityCheck() {
    // Drawn at once rather than at the next camera move.
    LineRegistry::RedrawCameraDriven(handle->index);
    const ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
    // Without a renderer nothing tells whether the object is seen, so the line stays shown.
    const ScriptRef<OrvexEngine::Renderer> renderer = get_renderer();
    if (OrvexEngine::IsLiveReference(renderer) && !renderer->get_isVisible()) Hide();
}

void FixedShowWhenVisible::Unregister(int32_t index) { LineRegistry::UnregisterCameraDriven(index); }

void FixedShowWhenVisible::OnBecameVisible() {
    // A visibility message can come before any bind, when there is no entry to redraw.
    if (!handle) return;
    Show();
    LineRegistry::RedrawCameraDriven(handle->index);
}

void FixedShowWhenVisible::OnBecameInvisible() { Hide(); }

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::FixedShowWhenVisible, VectorLines::kVectorLinesImage, "VectorLines", "FixedShowWhenVisible") {
    c.field(ORVEX_FIELD(Private, bakedPoints))
     .method(ORVEX_METHOD(Public, Bind), {"line", "makeBounds"}).method(ORVEX_METHOD(Private, Unregister), {"index"})
     .method(ORVEX_METHOD(Private, OnBecameVisible)).method(ORVEX_METHOD(Private, OnBecameInvisible))
     .method(ORVEX_METHOD(Private, InitialVisibilityCheck));
}
