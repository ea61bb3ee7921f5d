// The preview functions of the tween class: points drawn as gizmo lines, straight or along the
// path curve. The editor-line mode has no editor to draw into, so it reports each segment.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKitDefaults.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using Str = ScriptRef<ScriptString>;
using Points = ScriptArrayOf<OrvexEngine::Vector3>;
using Transforms = ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>;

// Draws points, or the positions of transforms, as connected gizmo lines, either straight or along
// a Catmull-Rom curve. The public previews supply a mode and, where none is given, the default
// colour, then go through the Polyline or SplinePath helpers, which drop empty arrays and turn
// transforms into positions. DrawPolyline and DrawSplinePath do the work, choosing for each
// segment by the mode string whether to draw or to log an error. The gizmo colour they set is not
// put back afterwards.
ScriptString* GizmoMode() { return "gizmo"_s; }
ScriptString* EditorLineMode() { return "editorLine"_s; }
// Modes are compared by their text. A null mode matches neither name, so the drawing functions
// then pass over their segments without drawing or logging.
bool IsMode(const Str& mode, const ScriptString* literal) { return mode && mode->Equals(literal); }

// Every overload skips an empty array before it converts or colours anything.
void Polyline(const ScriptRef<Points>& points, Color color, ScriptString* mode) {
    if (points->GetLength() > 0) Tween::TweenKit::DrawPolyline(points, color, mode);
}
void Polyline(const ScriptRef<Transforms>& transforms, Color color, ScriptString* mode) {
    // The positions are read at the moment of the call, so a preview of moving transforms has to
    // be called again to follow them.
    if (transforms->GetLength() > 0) Tween::TweenKit::DrawPolyline(Tween::TweenKit::PositionsOf(transforms), color, mode);
}
void SplinePath(const ScriptRef<Points>& points, Color color, ScriptString* mode) {
    // A single point passes this test but is then refused by DrawSplinePath with a logged error,
    // while an empty array is skipped silently.
    if (points->GetLength() > 0) Tween::TweenKit::DrawSplinePath(points, color, mode);
}
void SplinePath(const ScriptRef<Transforms>& transforms, Color color, ScriptString* mode) {
    if (transforms->GetLength() > 0) Tween::TweenKit::DrawSplinePath(Tween::TweenKit::PositionsOf(transforms), color, mode);
}
Color DefaultColor() {
    // The static fields are set up before the tint is read, since a preview without a colour may
    // be the first code to need them.
    Tween::TweenKit::Defaults::EnsureStaticFields();
    return Tween::TweenKit::Defaults::tint;
}

// The six names, each with the four overloads (points or transforms, with or without a colour).
#define ORVEX_PREVIEW_OVERLOADS(name, points)                                                                   \
    .method(ORVEX_STATIC_OVERLOAD(Public, name, void(const ScriptRef<Points>&)), {points})                      \
    .method(ORVEX_STATIC_OVERLOAD(Public, name, void(const ScriptRef<Points>&, Color)), {points, "color"})      \
    .method(ORVEX_STATIC_OVERLOAD(Public, name, void(const ScriptRef<Transforms>&)), {points})                  \
    .method(ORVEX_STATIC_OVERLOAD(Public, name, void(const ScriptRef<Transforms>&, Color)), {points, "color"})
const Tween::TweenKitMembers s_Members{[](Tween::TweenKitMembers::Builder& c) {
    using Self = Tween::TweenKit;
    // Each macro use expands to four calls that begin with a dot, so the whole list is one chained
    // statement and only the last line may end in a semicolon. The text after each name gives the
    // parameter names, which follow the definitions below.
    c.method(ORVEX_STATIC_METHOD(Private, DrawPolyline), {"points", "color", "mode"})
     .method(ORVEX_STATIC_METHOD(Private, DrawSplinePath), {"points", "color", "mode"})
     ORVEX_PREVIEW_OVERLOADS(PreviewPolyline, "line") ORVEX_PREVIEW_OVERLOADS(PreviewPolylineAsGizmo, "line")
     ORVEX_PREVIEW_OVERLOADS(PreviewPolylineInEditor, "line") ORVEX_PREVIEW_OVERLOADS(PreviewPath, "path")
     ORVEX_PREVIEW_OVERLOADS(PreviewPathAsGizmo, "path") ORVEX_PREVIEW_OVERLOADS(PreviewPathInEditor, "path");
}};
#undef ORVEX_PREVIEW_OVERLOADS

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

using OrvexEngine::Color;
using OrvexEngine::Vector3;

// Joins each point to the next, so 4 points give 3 segments and a single point gives none, though
// the gizmo colour is still set.
void TweenKit::DrawPolyline(const ScriptRef<Points>& points, Color color, const ScriptRef<ScriptString>& mode) {
    OrvexEngine::Gizmos::set_color(color);
    for (int32_t i = 0; i < points->GetLength() - 1; ++i) {
        // The mode is tested inside the loop, so the editor-line mode logs one error for each
        // segment, not one for each call.
        if (ORVEX_FILE_ID::IsMode(mode, ORVEX_FILE_ID::GizmoMode())) OrvexEngine::Gizmos::DrawLine((*points)[i], (*points)[i + 1]);
        else if (ORVEX_FILE_ID::IsMode(mode, ORVEX_FILE_ID::EditorLineMode()))
            OrvexEngine::Debug::LogError("TweenKit: polylines draw only as gizmos here"_s);
    }
}

// Approximates the curve by short straight lines, sampled just as MeasurePathLength samples it, so
// the lines drawn are the ones whose lengths that function adds up.
void TweenKit::DrawSplinePath(const ScriptRef<Points>& points, Color color, const ScriptRef<ScriptString>& mode) {
    // This check comes before the control points are built, as BuildControlPoints needs two
    // points. A refused path leaves the gizmo colour unchanged.
    if (!AcceptsPath(points)) return;
    const ScriptRef<Points> controlPoints = BuildControlPoints(points);
    Vector3 previous = CatmullRomPoint(controlPoints, 0);
    OrvexEngine::Gizmos::set_color(color);
    // Twenty samples for each supplied point: a path of 3 points is drawn as 60 lines. The extra
    // control points at the ends are not counted.
    const int32_t samples = points->GetLength() * 20;
    for (int32_t k = 1; k <= samples; ++k) {
        // Both operands are converted to float, because an integer division would give 0 for every
        // sample but the last. The last sample is exactly 1, the end of the path. Sample 0 was
        // taken before the loop, so k starts at 1.
        const Vector3 current = CatmullRomPoint(controlPoints, float(k) / float(samples));
        if (ORVEX_FILE_ID::IsMode(mode, ORVEX_FILE_ID::GizmoMode())) OrvexEngine::Gizmos::DrawLine(current, previous);
        else if (ORVEX_FILE_ID::IsMode(mode, ORVEX_FILE_ID::EditorLineMode()))
            OrvexEngine::Debug::LogError("TweenKit: paths draw only as gizmos here"_s);
        // Each line starts where the one before it ended, which keeps the drawn curve free of
        // gaps.
        previous = current;
    }
}

// Without a colour the default tint is looked up at each call, so a changed default shows in the
// next preview.
void TweenKit::PreviewPolyline(const ScriptRef<Points>& line) { ORVEX_FILE_ID::Polyline(line, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPolyline(const ScriptRef<Points>& line, Color color) { ORVEX_FILE_ID::Polyline(line, color, ORVEX_FILE_ID::GizmoMode()); }
// The transforms are converted in the Polyline helper, after its test for an empty array.
void TweenKit::PreviewPolyline(const ScriptRef<Transforms>& line) { ORVEX_FILE_ID::Polyline(line, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPolyline(const ScriptRef<Transforms>& line, Color color) { ORVEX_FILE_ID::Polyline(line, color, ORVEX_FILE_ID::GizmoMode()); }
// Takes the same route as PreviewPolyline, with the same mode; the two names differ only for the
// caller.
void TweenKit::PreviewPolylineAsGizmo(const ScriptRef<Points>& line) { ORVEX_FILE_ID::Polyline(line, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPolylineAsGizmo(const ScriptRef<Points>& line, Color color) { ORVEX_FILE_ID::Polyline(line, color, ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPolylineAsGizmo(const ScriptRef<Transforms>& line) { ORVEX_FILE_ID::Polyline(line, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPolylineAsGizmo(const ScriptRef<Transforms>& line, Color color) { ORVEX_FILE_ID::Polyline(line, color, ORVEX_FILE_ID::GizmoMode()); }
// Draws nothing: with this mode DrawPolyline still sets the gizmo colour, then logs an error for
// each segment.
void TweenKit::PreviewPolylineInEditor(const ScriptRef<Points>& line) { ORVEX_FILE_ID::Polyline(line, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::EditorLineMode()); }
void TweenKit::PreviewPolylineInEditor(const ScriptRef<Points>& line, Color color) { ORVEX_FILE_ID::Polyline(line, color, ORVEX_FILE_ID::EditorLineMode()); }
void TweenKit::PreviewPolylineInEditor(const ScriptRef<Transforms>& line) { ORVEX_FILE_ID::Polyline(line, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::EditorLineMode()); }
void TweenKit::PreviewPolylineInEditor(const ScriptRef<Transforms>& line, Color color) { ORVEX_FILE_ID::Polyline(line, color, ORVEX_FILE_ID::EditorLineMode()); }

// The curve passes through the given points, and a path whose first and last points are equal is
// joined smoothly, since BuildControlPoints handles that case.
void TweenKit::PreviewPath(const ScriptRef<Points>& path) { ORVEX_FILE_ID::SplinePath(path, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPath(const ScriptRef<Points>& path, Color color) { ORVEX_FILE_ID::SplinePath(path, color, ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPath(const ScriptRef<Transforms>& path) { ORVEX_FILE_ID::SplinePath(path, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPath(const ScriptRef<Transforms>& path, Color color) { ORVEX_FILE_ID::SplinePath(path, color, ORVEX_FILE_ID::GizmoMode()); }
// Gives the same result as PreviewPath, as both pass the gizmo mode.
void TweenKit::PreviewPathAsGizmo(const ScriptRef<Points>& path) { ORVEX_FILE_ID::SplinePath(path, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPathAsGizmo(const ScriptRef<Points>& path, Color color) { ORVEX_FILE_ID::SplinePath(path, color, ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPathAsGizmo(const ScriptRef<Transforms>& path) { ORVEX_FILE_ID::SplinePath(path, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::GizmoMode()); }
void TweenKit::PreviewPathAsGizmo(const ScriptRef<Transforms>& path, Color color) { ORVEX_FILE_ID::SplinePath(path, color, ORVEX_FILE_ID::GizmoMode()); }
// Logs an error for each sample instead of drawing, so a path of 3 points gives 60 messages in one
// call.
void TweenKit::PreviewPathInEditor(const ScriptRef<Points>& path) { ORVEX_FILE_ID::SplinePath(path, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::EditorLineMode()); }
void TweenKit::PreviewPathInEditor(const ScriptRef<Points>& path, Color color) { ORVEX_FILE_ID::SplinePath(path, color, ORVEX_FILE_ID::EditorLineMode()); }
void TweenKit::PreviewPathInEditor(const ScriptRef<Transforms>& path) { ORVEX_FILE_ID::SplinePath(path, ORVEX_FILE_ID::DefaultColor(), ORVEX_FILE_ID::EditorLineMode()); }
void TweenKit::PreviewPathInEditor(const ScriptRef<Transforms>& path, Color color) { ORVEX_FILE_ID::SplinePath(path, color, ORVEX_FILE_ID::EditorLineMode()); }

}  // namespace Tween
