/*
 * Builds a line's mesh and host object, and looks after its colours, visibility, layer and
 * disposal. Both constructors copy the points and then share Construct, which sizes the vertex
 * buffers once for the points given; later work has to fit in that size, which GetCheckedCount
 * enforces. Paint rewrites part of the colour array and hands the whole array to the mesh again.
 * Discard destroys the engine objects and takes the line off the updater's list. The updater is a
 * single static component made on first need, and the Updater methods reach it through
 * EnsureUpdater and a liveness check.
 */
#include "Managed/VectorLines/Polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/CapStyle.h"
#include "Managed/VectorLines/LineUpdater.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace VectorLines {

using OrvexEngine::IsLiveReference;

// The points are copied, so later changes to the caller's array do not move the line. isFlat must
// be set before Construct, which reads it to decide whether screenCorners is needed.
void Polyline::ctor(const ScriptRef<ScriptString>& name, const Array<Vector2>& points, LineKind kind, const Array<float>& widths,
                    Color color, const ScriptRef<OrvexEngine::Material>& material, int32_t layer) {
    const int32_t n = points->GetLength();
    flatPoints = ScriptArrayOf<Vector2>::Create(n);
    for (int32_t i = 0; i < n; ++i) (*flatPoints)[i] = (*points)[i];
    isFlat = true;
    Construct(name, n, kind, widths, color, material, layer);
}

void Polyline::ctor(const ScriptRef<ScriptString>& name, const Array<Vector3>& points, LineKind kind, const Array<float>& widths,
                    Color color, const ScriptRef<OrvexEngine::Material>& material, int32_t layer) {
    const int32_t n = points->GetLength();
    spacePoints = ScriptArrayOf<Vector3>::Create(n);
    for (int32_t i = 0; i < n; ++i) (*spacePoints)[i] = (*points)[i];
    isFlat = false;
    Construct(name, n, kind, widths, color, material, layer);
}

// The widths are checked before the mesh and the host object are made, so a refused line leaves
// neither behind.
void Polyline::Construct(const ScriptRef<ScriptString>& name, int32_t pointCount, LineKind kind, const Array<float>& widths, Color color,
                         const ScriptRef<OrvexEngine::Material>& material, int32_t layer) {
    label = name;
    count = pointCount;
    // Dots also count as a strip here, so code that tells the kinds apart must test isDots before
    // isStrip, as BodyVerticesFor and Paint do.
    isDots = kind == LineKind::Dots;
    isStrip = kind != LineKind::Segments;
    // Any other number of widths leaves some segment without one.
    const int32_t widthCount = widths->GetLength();
    // Zero widths are refused by a test of their own: for a line of no points they would equal
    // pointCount and pass.
    if (widthCount != 1 && (widthCount == 0 || (widthCount != BodyQuads() && widthCount != pointCount)))
        RaiseSystemException("ArgumentException", "A line takes one width, one per segment or one per point");
    // The maximum below would not reveal a NaN: std::max(widest, NaN) gives back widest, and the
    // NaN would sit unnoticed in halfWidths.
    for (int32_t i = 0; i < widthCount; ++i)
        if (std::isnan((*widths)[i])) RaiseSystemException("ArgumentException", "A line's widths are numbers");
    bodyVertexCount = BodyVerticesFor(pointCount);
    // The 8 extra vertices are the two cap quads, placed after the body. A strip of 5 points has
    // 16 body vertices and 24 in all.
    const int32_t vertexCount = bodyVertexCount + 8;

    halfWidths = ScriptArrayOf<float>::Create(widthCount);
    float widest = 0;
    for (int32_t i = 0; i < widthCount; ++i) widest = std::max(widest, (*halfWidths)[i] = (*widths)[i]);
    // A miter may move a corner up to four widths: corners down to about 30 degrees stay sharp.
    miterLimitSq = 16 * widest * widest;

    visible = true;
    joinStyle = JoinStyle::None;
    capPlacement = CapPlacement::NoCaps;
    hideFrom = pointCount;
    // Every negative layer becomes -1, the open choice; 40 becomes 31.
    renderLayer = layer < 0 ? -1 : OrvexEngine::Mathf::Clamp(layer, 0, 31);

    meshVertices = ScriptArrayOf<Vector3>::Create(vertexCount);
    meshUVs = ScriptArrayOf<Vector2>::Create(vertexCount);
    meshColors = ScriptArrayOf<Color>::Create(vertexCount);
    if (!isFlat) screenCorners = ScriptArrayOf<Vector3>::Create(vertexCount);
    LayQuadUVs();
    for (int32_t i = 0; i < vertexCount; ++i) (*meshColors)[i] = color;

    mesh = New<OrvexEngine::Mesh>();
    mesh->set_name(name);
    mesh->MarkDynamic();
    // The vertices go in first, because the uvs and colours must match them in number and the
    // indices refer to them.
    mesh->set_vertices(meshVertices);
    mesh->set_uv(meshUVs);
    mesh->set_colors(meshColors);
    BuildIndices();

    auto components = ScriptArrayOf<ScriptRef<System::Type>>::Create(2);
    components->Set(0, OrvexEngine::TypeOfClass<OrvexEngine::MeshFilter>());
    components->Set(1, OrvexEngine::TypeOfClass<OrvexEngine::MeshRenderer>());
    hostObject = New<OrvexEngine::GameObject>(name, components);
    // The overlay camera draws the layer of the remainder's low five bits, negative layers too.
    hostObject->set_layer(renderLayer < 0 ? (overlayLayer % 32) & 31 : renderLayer);
    // The shared setters attach this very mesh and material, not copies for this host, so later
    // writes through the mesh field show on screen.
    hostObject->GetComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(mesh);
    hostObject->get_renderer()->set_sharedMaterial(material);
}

// A destroyed host counts as missing: the caller gets null, and the error also raises the failed
// flag.
ScriptRef<OrvexEngine::GameObject> Polyline::GetHostObject() {
    if (IsLiveReference(hostObject)) return hostObject;
    ReportError(System::String::Concat("VectorLines: the line '"_s, label, "' has no object"_s));
    return nullptr;
}

// Index 0 exists even for a line of no points, since the colour array has room for the caps.
OrvexEngine::Color Polyline::GetFirstColor() { return (*meshColors)[0]; }

// Callers get 0 for a line whose points no longer fit, and so treat it as empty. Shrinking is
// allowed: a strip made with 5 points has 16 body vertices, and 3 points need only 8. Growing to 7
// would need 24 and is refused, even when count and the array agree.
int32_t Polyline::GetCheckedCount() {
    const int32_t length = isFlat ? flatPoints->GetLength() : spacePoints->GetLength();
    if (count != length) {
        ReportError(System::String::Concat("VectorLines: the count of the line '"_s, label, "' differs from its number of points"_s));
        return 0;
    }
    // The mesh keeps the vertices of the points the line was made with: points added later have
    // none, and their indices were refused by the mesh on every call while the caps were overwritten.
    if (BodyVerticesFor(count) > bodyVertexCount) {
        ReportError(System::String::Concat("VectorLines: the line '"_s, label, "' has more points than it was made with"_s));
        return 0;
    }
    return count;
}

// Four vertices per quad. Five points give 20 for dots, 16 for a strip and 10 for separate
// segments, where the odd last point has no partner and Paint counts only 2 segments.
int32_t Polyline::BodyVerticesFor(int32_t points) {
    return isDots ? 4 * points : isStrip ? 4 * std::max(points - 1, 0) : 2 * points;
}

// A script may have taken the renderer off the host: the flag is still kept for the render calls.
void Polyline::SetVisible(bool value) {
    // The registry's FadeOne reads this flag, not the renderer, and leaves a hidden line
    // unpainted.
    visible = value;
    if (!IsLiveReference(hostObject)) return;
    if (const ScriptRef<OrvexEngine::Renderer> renderer = hostObject->get_renderer(); IsLiveReference(renderer))
        renderer->set_enabled(value);
}

// Unlike Construct, this has no open choice: -1 is clamped to layer 0.
void Polyline::SetRenderLayer(int32_t value) {
    renderLayer = OrvexEngine::Mathf::Clamp(value, 0, 31);
    if (IsLiveReference(hostObject)) hostObject->set_layer(renderLayer);
}

// Passing count as the last segment goes past the end for every kind, and the clamp brings it back
// to the whole body.
void Polyline::Paint(Color color) { Paint(color, 0, count); }

// Both ends are segment numbers and last is included. On a strip of 5 points, first 1 and last 2
// give from 1 and to 3, so vertices 4 to 11 are coloured. The cap vertices keep their colours.
void Polyline::Paint(Color color, int32_t first, int32_t last) {
    const int32_t n = GetCheckedCount();
    // A strip of no points has no segment, not -1 of them: the clamp reached before the colours.
    const int32_t segments = isDots ? n : isStrip ? std::max(n - 1, 0) : n / 2;
    const int32_t from = OrvexEngine::Mathf::Clamp(first, 0, segments);
    // The segment after the largest last is past every segment, not the smallest int.
    const int32_t to = OrvexEngine::Mathf::Clamp(last == std::numeric_limits<int32_t>::max() ? last : last + 1, 1, segments);
    for (int32_t v = 4 * from; v < 4 * to; ++v) (*meshColors)[v] = color;
    mesh->set_colors(meshColors);
}

// The caller's reference is cleared, but other holders still see the object with its mesh
// destroyed, which is why FadeOne checks the mesh. The mesh is destroyed separately because
// destroying a host object does not destroy the mesh it shows.
void Polyline::Discard(ScriptRef<Polyline>& line) {
    if (!line) return;
    for (const ScriptRef<OrvexEngine::Object>& owned :
         {ScriptRef<OrvexEngine::Object>(line->mesh), line->ownedAsset, ScriptRef<OrvexEngine::Object>(line->hostObject)})
        if (IsLiveReference(owned)) OrvexEngine::Object::Destroy(owned);
    if (line->followedByUpdater) {
        line->followedByUpdater = false;
        // Unfollow only edits the list, whereas RemoveFollowed would call back into Discard. It
        // searches by identity, so it has to run before the reference is cleared.
        if (ScriptRef<LineUpdater> lines = EnsureUpdater(); IsLiveReference(lines)) lines->Unfollow(line);
    }
    line = nullptr;
}

// The failed flag is shared by the whole library, so it does not tell which line raised it.
void Polyline::ReportError(const ScriptRef<ScriptString>& text) {
    OrvexEngine::Debug::LogError(text);
    failed = true;
}

// An override of 0 means none is set, and the real screen size is used.
int32_t Polyline::ScreenWidth() { return screenWidthOverride != 0 ? screenWidthOverride : OrvexEngine::Screen::get_width(); }

int32_t Polyline::ScreenHeight() { return screenHeightOverride != 0 ? screenHeightOverride : OrvexEngine::Screen::get_height(); }

// Compares values rounded to hundredths, which is not a fixed tolerance: 1.006 and 1.014 both
// round to 101 and are equal, while 1.004 and 1.006 round to 100 and 101 and differ.
bool Polyline::NearlyEqual(float a, float b) {
    const float ra = OrvexEngine::Mathf::Round(a * 100);
    const float rb = OrvexEngine::Mathf::Round(b * 100);
    return double(ra) / 100.0 == double(rb) / 100.0;
}

bool Polyline::NearlyEqual(Vector2 a, Vector2 b) { return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y); }

bool Polyline::NearlyEqual(Vector3 a, Vector3 b) { return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z); }

ScriptRef<LineUpdater> Polyline::EnsureUpdater() {
    if (!updaterCreated) {
        // Set before the object is built and left set, so the updater is made at most once. After
        // its object is destroyed the dead reference is still returned, so callers check that it
        // is live before using it.
        updaterCreated = true;
        const ScriptRef<OrvexEngine::GameObject> holder = New<OrvexEngine::GameObject>("VectorLines Updater"_s);
        updater = as_cast<LineUpdater>(holder->AddComponent(OrvexEngine::TypeOfClass<LineUpdater>()));
        // It starts asleep; the first followed line or MaybeWake enables it.
        if (updater) updater->set_enabled(false);
        OrvexEngine::Object::DontDestroyOnLoad(holder);
    }
    return updater;
}

// An updater whose object was destroyed (at shutdown, say) is not made again: its work is over.
void Polyline::UpdaterStartFading() {
    // RegisterFading gets here only when it first makes its lists. Another call would start a
    // second repeating pass beside the first.
    if (ScriptRef<LineUpdater> lines = EnsureUpdater(); IsLiveReference(lines)) lines->StartFadePass();
}

void Polyline::UpdaterMaybeSleep() {
    if (ScriptRef<LineUpdater> lines = EnsureUpdater(); IsLiveReference(lines)) lines->MaybeSleep();
}

void Polyline::UpdaterMaybeWake() {
    if (ScriptRef<LineUpdater> lines = EnsureUpdater(); IsLiveReference(lines)) lines->MaybeWake();
}

// This discards a followed line as well as unlisting it, though the caller's reference stays set.
// The flag is cleared afterwards for the cases where the updater is gone or the line was not in
// its list.
void Polyline::UpdaterForget(const ScriptRef<Polyline>& line) {
    if (ScriptRef<LineUpdater> lines = EnsureUpdater(); IsLiveReference(lines)) lines->RemoveFollowed(line);
    line->followedByUpdater = false;
}

// A line of fewer than two points has no segment to close.
bool Polyline::PointsClosed() {
    if (count < 2) return false;
    // Uses the vectors' own equality, not the rounding to hundredths in NearlyEqual.
    if (isFlat) return (*flatPoints)[0] == (*flatPoints)[count - 1];
    return (*spacePoints)[0] == (*spacePoints)[count - 1];
}

}  // namespace VectorLines

// The two constructors are registered with the same parameter names and differ only in the element
// type of the points, so the array passed decides between a flat line and one in space.
ORVEX_REGISTER(VectorLines::Polyline, VectorLines::kVectorLinesImage, "VectorLines", "Polyline") {
    c.field(ORVEX_FIELD(Public, hostObject)).field(ORVEX_FIELD(Public, ownedAsset)).field(ORVEX_FIELD(Public, mesh))
     .field(ORVEX_FIELD(Public, meshVertices)).field(ORVEX_FIELD(Public, meshUVs)).field(ORVEX_FIELD(Public, meshColors))
     .field(ORVEX_FIELD(Public, flatPoints)).field(ORVEX_FIELD(Public, spacePoints)).field(ORVEX_FIELD(Public, screenCorners))
     .field(ORVEX_FIELD(Public, halfWidths)).field(ORVEX_FIELD(Public, runLengths)).field(ORVEX_FIELD(Public, label))
     .field(ORVEX_FIELD(Public, capStyleKey)).field(ORVEX_FIELD(Public, anchor)).field(ORVEX_FIELD(Public, count))
     .field(ORVEX_FIELD(Public, isFlat)).field(ORVEX_FIELD(Public, miterLimitSq)).field(ORVEX_FIELD(Public, visible))
     .field(ORVEX_FIELD(Public, stretch)).field(ORVEX_FIELD(Public, sortOrder)).field(ORVEX_FIELD(Public, taperWidths))
     .field(ORVEX_FIELD(Public, renderLayer)).field(ORVEX_FIELD(Public, isStrip)).field(ORVEX_FIELD(Public, joinStyle))
     .field(ORVEX_FIELD(Public, isDots)).field(ORVEX_FIELD(Public, followedByUpdater)).field(ORVEX_FIELD(Public, rangeFirst))
     .field(ORVEX_FIELD(Public, rangeLast)).field(ORVEX_FIELD(Public, hideBefore)).field(ORVEX_FIELD(Public, hideFrom))
     .field(ORVEX_FIELD(Public, wantNormals)).field(ORVEX_FIELD(Public, wantTangents)).field(ORVEX_FIELD(Public, normalsBuilt))
     .field(ORVEX_FIELD(Public, tangentsBuilt)).field(ORVEX_FIELD(Public, indexCount)).field(ORVEX_FIELD(Public, bodyVertexCount))
     .field(ORVEX_FIELD(Public, capPlacement)).field(ORVEX_FIELD(Public, stretchTexture)).field(ORVEX_FIELD(Private, capsIndexed))
     .field(ORVEX_FIELD(Private, uvsStretched))
     .field(ORVEX_FIELD(Public, overlayCamera)).field(ORVEX_FIELD(Public, sceneCamera)).field(ORVEX_FIELD(Public, sceneCameraTransform))
     .field(ORVEX_FIELD(Public, lastCameraPosition)).field(ORVEX_FIELD(Public, lastCameraAngles)).field(ORVEX_FIELD(Public, overlayLayer))
     .field(ORVEX_FIELD(Public, spaceLayer)).field(ORVEX_FIELD(Public, currentZ)).field(ORVEX_FIELD(Public, overlayIsOrthographic))
     .field(ORVEX_FIELD(Public, failed)).field(ORVEX_FIELD(Public, updater)).field(ORVEX_FIELD(Public, updaterCreated))
     .field(ORVEX_FIELD(Public, widthStep)).field(ORVEX_FIELD(Public, screenWidthOverride))
     .field(ORVEX_FIELD(Public, screenHeightOverride)).field(ORVEX_FIELD(Public, capStyles))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const Self::Array<OrvexEngine::Vector2>&,
                                             VectorLines::LineKind, const Self::Array<float>&, OrvexEngine::Color,
                                             const ScriptRef<OrvexEngine::Material>&, int32_t)),
           {"name", "points", "kind", "widths", "color", "material", "layer"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const Self::Array<OrvexEngine::Vector3>&,
                                             VectorLines::LineKind, const Self::Array<float>&, OrvexEngine::Color,
                                             const ScriptRef<OrvexEngine::Material>&, int32_t)),
           {"name", "points", "kind", "widths", "color", "material", "layer"});
}
