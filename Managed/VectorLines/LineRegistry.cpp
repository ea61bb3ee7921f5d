/*
 * Keeps the self-redrawn lines in parallel lists, where one position holds a line, its handle and,
 * for anchored lines, its transform. Registering appends to each list of the group and hands out a
 * handle with the new position; unregistering lowers the handles behind the entry and then removes
 * that position everywhere. The redraw passes walk a group by its count and send each line through
 * Render, which chooses between drawing in space and flat. The bounds code wraps a line's points
 * in a box mesh and hangs it on an object, so that the object's renderer can report visibility for
 * the line.
 */
#include "Managed/VectorLines/LineRegistry.h"

#include <limits>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/Polyline.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace VectorLines {

using OrvexEngine::Vector3;

// Below 0 too: the handles after it would be lowered before the removal failed.
bool LineRegistry::InList(const LineList& lines, int32_t index) {
    // A list not made yet counts as empty, so it refuses every index. With three entries, 0 to 2
    // pass.
    if (index >= 0 && index < (lines ? lines->get_Count() : 0)) return true;
    OrvexEngine::Debug::LogError("VectorLines: no registered line has that index"_s);
    return false;
}

// Runs before the removal, with the count still including the leaving entry. Removing index 1 of 4
// turns the handles 2 and 3 into 1 and 2; the removed handle keeps its old number.
void LineRegistry::LowerHandles(const HandleList& handles, int32_t index, int32_t count) {
    for (int32_t j = index + 1; j < count; ++j) handles->get_Item(j)->index -= 1;
}

// The new handle takes the old count as its index: the first gets 0 and the count becomes 1. List
// and caller share the one object, which is how a later lowering reaches the component.
ScriptRef<IndexHandle> LineRegistry::AppendHandle(const HandleList& handles, int32_t& count) {
    ScriptRef<IndexHandle> handle = New<IndexHandle>(count++);
    handles->Add(handle);
    return handle;
}

// No line is refused before anything changes: its entry would raise in every pass, before the
// entries after it.
void LineRegistry::RefuseNoLine(const ScriptRef<Polyline>& line) {
    if (!line) Orvex::Script::ThrowNullReference();
}

void LineRegistry::RegisterCameraDriven(const ScriptRef<Polyline>& line, ScriptRef<IndexHandle>& handle) {
    RefuseNoLine(line);
    // The lists of a group are made together, so testing one of them is enough.
    if (!cameraDrivenLines) {
        cameraDrivenLines = New<System::List<ScriptRef<Polyline>>>();
        cameraDrivenHandles = New<System::List<ScriptRef<IndexHandle>>>();
    }
    cameraDrivenLines->Add(line);
    // Replaces whatever handle the caller held, so an earlier entry has to be unregistered before
    // this call, while its index is still known.
    handle = AppendHandle(cameraDrivenHandles, cameraDrivenCount);
    Polyline::UpdaterMaybeWake();
}

void LineRegistry::UnregisterCameraDriven(int32_t index) {
    if (!InList(cameraDrivenLines, index)) return;
    // Handles first: the loop reads them by their old positions, which the removals below shift.
    LowerHandles(cameraDrivenHandles, index, cameraDrivenCount);
    cameraDrivenLines->RemoveAt(index);
    cameraDrivenHandles->RemoveAt(index);
    --cameraDrivenCount;
    Polyline::UpdaterMaybeSleep();
}

void LineRegistry::RegisterAnchored(const ScriptRef<OrvexEngine::Transform>& anchor, const ScriptRef<Polyline>& line,
                                    ScriptRef<IndexHandle>& handle) {
    RefuseNoLine(line);
    if (!anchoredLines) {
        anchoredLines = New<System::List<ScriptRef<Polyline>>>();
        anchoredTransforms = New<System::List<ScriptRef<OrvexEngine::Transform>>>();
        anchoredHandles = New<System::List<ScriptRef<IndexHandle>>>();
    }
    anchoredLines->Add(line);
    // Stored without a check, so that the three lists keep the same length.
    anchoredTransforms->Add(anchor);
    handle = AppendHandle(anchoredHandles, anchoredCount);
    Polyline::UpdaterMaybeWake();
}

void LineRegistry::UnregisterAnchored(int32_t index) {
    if (!InList(anchoredLines, index)) return;
    LowerHandles(anchoredHandles, index, anchoredCount);
    // The same position has to leave all three lists, or later lines would be paired with another
    // line's transform or handle.
    anchoredLines->RemoveAt(index);
    anchoredTransforms->RemoveAt(index);
    anchoredHandles->RemoveAt(index);
    --anchoredCount;
    Polyline::UpdaterMaybeSleep();
}

// A line its component still holds may have been discarded by a script or a timed discard: drawn,
// its missing mesh would be reported, which stops every line from drawing.
void LineRegistry::Render(const ScriptRef<Polyline>& line, const ScriptRef<OrvexEngine::Transform>& anchor) {
    if (!OrvexEngine::IsLiveReference(line->mesh)) return;
    if (drawInSpace)
        line->RenderInSpace(anchor);
    else
        line->RenderFlat(anchor);
}

void LineRegistry::RedrawCameraDriven() {
    // With a count of 0 the lists are not touched, so a pass before the first registration does
    // nothing.
    for (int32_t i = 0; i < cameraDrivenCount; ++i) RedrawCameraDriven(i);
}

// The index is not checked here, so it has to come from a handle whose entry is still registered.
void LineRegistry::RedrawCameraDriven(int32_t index) { Render(cameraDrivenLines->get_Item(index), nullptr); }

void LineRegistry::RedrawAnchored() {
    for (int32_t i = 0; i < anchoredCount; ++i) RedrawAnchored(i);
}

void LineRegistry::RedrawAnchored(int32_t index) { Render(anchoredLines->get_Item(index), anchoredTransforms->get_Item(index)); }

// A line without 3-D points is logged and gets an empty box at the origin, so the caller can carry
// on.
OrvexEngine::Bounds LineRegistry::PointBounds(const ScriptRef<Polyline>& line) {
    if (!line->spacePoints) {
        OrvexEngine::Debug::LogError(System::String::Concat("VectorLines: the line '"_s, line->label, "' has no 3-D points to bound"_s));
        return OrvexEngine::Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0));
    }
    return PointBounds(line->spacePoints);
}

OrvexEngine::Bounds LineRegistry::PointBounds(const ScriptRef<ScriptArrayOf<Vector3>>& points) {
    // No points span nothing: the untouched start box is inverted, and its size overflows.
    if (points->GetLength() == 0) return OrvexEngine::Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0));
    const float largest = std::numeric_limits<float>::max();
    // Starts inverted, so that the first point replaces both corners. The points (1, 5, 0) and (3,
    // 2, 0) give the minimum (1, 2, 0) and the maximum (3, 5, 0).
    Vector3 min(largest, largest, largest), max(-largest, -largest, -largest);
    for (int32_t i = 0; i < points->GetLength(); ++i) {
        min = Vector3::Min(min, (*points)[i]);
        max = Vector3::Max(max, (*points)[i]);
    }
    OrvexEngine::Bounds box;
    box.SetMinMax(min, max);
    return box;
}

// Never drawn: its bounds alone make the renderer's visibility follow the line.
ScriptRef<OrvexEngine::Mesh> LineRegistry::BoxMesh(OrvexEngine::Bounds box) {
    const Vector3 c = box.get_center(), e = box.get_extents();
    const auto corners = ScriptArrayOf<Vector3>::Create(8);
    const float signs[8][3] = {{-1, 1, 1}, {1, 1, 1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, -1, -1}, {1, -1, -1}};
    // Each row of signs picks one corner. With centre (2, 3.5, 0) and extents (1, 1.5, 0), the
    // first row gives (1, 5, 0).
    for (int32_t i = 0; i < 8; ++i) (*corners)[i] = c + Vector3(signs[i][0] * e.x, signs[i][1] * e.y, signs[i][2] * e.z);
    ScriptRef<OrvexEngine::Mesh> mesh = New<OrvexEngine::Mesh>();
    mesh->set_vertices(corners);
    return mesh;
}

void LineRegistry::AttachBoundsMesh(const ScriptRef<OrvexEngine::GameObject>& holder, const ScriptRef<Polyline>& line) {
    const ScriptRef<OrvexEngine::GameObject> host = line->GetHostObject();
    // Without a host object there is no name to file the box under, so the holder is left
    // unchanged.
    if (!host) return;
    ScriptRef<OrvexEngine::MeshFilter> filter = holder->GetComponent<OrvexEngine::MeshFilter>();
    if (!OrvexEngine::IsLiveReference(filter)) filter = holder->AddComponent<OrvexEngine::MeshFilter>();
    ScriptRef<OrvexEngine::Renderer> renderer = holder->get_renderer();
    if (!OrvexEngine::IsLiveReference(renderer)) renderer = holder->AddComponent<OrvexEngine::MeshRenderer>();
    // A renderer already on the holder may have been switched off, and its visibility is what the
    // line follows.
    renderer->set_enabled(true);
    if (!boundsMeshes) boundsMeshes = New<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::Mesh>>>();
    // Boxes are shared by host name: a later line whose host has the same name reuses the live box
    // and its points are not measured.
    const ScriptRef<ScriptString> key = host->get_name();
    ScriptRef<OrvexEngine::Mesh> box;
    // A script may destroy the mesh it finds on an object it is done with: every later object of
    // that name would show no bounds, and its line would never be seen again.
    if (!boundsMeshes->TryGetValue(key, box) || !OrvexEngine::IsLiveReference(box)) {
        box = BoxMesh(PointBounds(line));
        box->set_name(System::String::Concat(key, " bounds"_s));
        // Setting the item also replaces a destroyed mesh still filed under this name, where
        // adding would fail on the existing key.
        boundsMeshes->set_Item(key, box);
    }
    // The filter refers to the cached mesh itself, so a change to that mesh reaches the other
    // holders using it.
    filter->set_sharedMesh(box);
}

}  // namespace VectorLines

// Registers the shared state only; the methods are not listed here.
ORVEX_REGISTER(VectorLines::LineRegistry, VectorLines::kVectorLinesImage, "VectorLines", "LineRegistry") {
    c.field(ORVEX_FIELD(Public, cameraDrivenLines)).field(ORVEX_FIELD(Public, cameraDrivenHandles))
     .field(ORVEX_FIELD(Public, cameraDrivenCount)).field(ORVEX_FIELD(Public, anchoredLines))
     .field(ORVEX_FIELD(Public, anchoredTransforms)).field(ORVEX_FIELD(Public, anchoredHandles))
     .field(ORVEX_FIELD(Public, anchoredCount)).field(ORVEX_FIELD(Public, drawInSpace)).field(ORVEX_FIELD(Public, boundsMeshes))
     .field(ORVEX_FIELD(Public, fadingTransforms)).field(ORVEX_FIELD(Public, fadingLines)).field(ORVEX_FIELD(Public, fadingLevels))
     .field(ORVEX_FIELD(Public, fadingColors)).field(ORVEX_FIELD(Public, fadingHandles)).field(ORVEX_FIELD(Public, fadingCount))
     .field(ORVEX_FIELD(Public, fadeFar)).field(ORVEX_FIELD(Public, fadeNear)).field(ORVEX_FIELD(Public, fadeLevels))
     .field(ORVEX_FIELD(Public, fadeInterval)).field(ORVEX_FIELD(Public, fadeColor));
}
