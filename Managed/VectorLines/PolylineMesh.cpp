// Mesh finishing after the corner builders: the index list when the kind or closure changed, the
// seams of hidden and undrawn stretches, the end caps and the texture stretched along the line.
#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/VectorLines/CapStyle.h"
#include "Managed/VectorLines/Polyline.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

namespace VectorLines {

namespace { namespace ORVEX_FILE_ID {

// The two triangles of the quad over q to q + 3 (start A, start B, end A, end B).
void WriteQuadIndices(ScriptArrayOf<int32_t>& indices, int32_t& at, int32_t q) {
    for (const int32_t offset : {0, 2, 1, 2, 3, 1}) indices[at++] = q + offset;
}

}}  // namespace ::ORVEX_FILE_ID

bool Polyline::FinishMesh(bool inSpace) {
    if (!OrvexEngine::IsLiveReference(mesh)) {
        ReportError(System::String::Concat("VectorLines: the line '"_s, label, "' has no mesh"_s));
        return false;
    }
    const bool capsWanted = capPlacement != CapPlacement::NoCaps;
    if (capsIndexed != capsWanted || indexCount != LayoutIndexCount()) BuildIndices();

    // Only a seam inside the points has a bridge beside it. A hidden range overrides the drawn
    // range, whose edge then lies among drawn segments: a seam there would squash one onto the next.
    if (Bridged()) {
        ScriptArrayOf<Vector3>& vertices = *meshVertices;
        if (hideBefore > 0 && hideBefore < count - 1) vertices[4 * hideBefore - 1] = vertices[4 * hideBefore];
        if (hideFrom > 0 && hideFrom < count - 1) vertices[4 * hideFrom] = vertices[4 * hideFrom - 1];
        if (hideBefore <= 0 && rangeFirst > 0 && rangeFirst < count - 1) vertices[4 * rangeFirst - 1] = vertices[4 * rangeFirst];
        if (hideFrom >= count && rangeLast > 0 && rangeLast < count - 1) vertices[4 * rangeLast] = vertices[4 * rangeLast - 1];
    }
    if (capsWanted) PlaceCaps(inSpace);
    if (stretchTexture) {
        StretchTexture();
    } else if (uvsStretched) {
        LayQuadUVs();
        mesh->set_uv(meshUVs);
    }
    return true;
}

bool Polyline::Bridged() { return joinStyle == JoinStyle::Bridge && isStrip && !isDots; }

// A quad per dot, strip segment or pair; a last point that pairs with none has no quad.
int32_t Polyline::BodyQuads() { return isDots ? count : isStrip ? std::max(count - 1, 0) : count / 2; }

int32_t Polyline::LayoutIndexCount() {
    const int32_t body = BodyQuads();
    if (!Bridged()) return 6 * body;
    return 6 * (body + std::max(body - 1, 0) + (BridgeCloses() ? 1 : 0));
}

// The last bridge of a closed strip joins its end to its start. With the start or the end hidden,
// or left out of the drawn range, there is no joint to fill, and the bridge would reach to the
// origin that hidden corners are cleared to and corners never drawn start at.
bool Polyline::BridgeCloses() {
    return PointsClosed() && hideBefore <= 0 && hideFrom >= count - 1 && rangeFirst <= 0 && (rangeLast == 0 || rangeLast >= count - 1);
}

void Polyline::BuildIndices() {
    const bool closed = Bridged() && BridgeCloses();
    indexCount = LayoutIndexCount();
    capsIndexed = capPlacement != CapPlacement::NoCaps && !isDots;
    const Array<int32_t> indices = ScriptArrayOf<int32_t>::Create(indexCount + (capsIndexed ? 12 : 0));
    ScriptArrayOf<int32_t>& out = *indices;
    int32_t at = 0;
    const int32_t m = 4 * BodyQuads();
    for (int32_t q = 0; q < m; q += 4) ORVEX_FILE_ID::WriteQuadIndices(out, at, q);
    int32_t q = 2;
    if (Bridged())
        for (; q < m - 2; q += 4) ORVEX_FILE_ID::WriteQuadIndices(out, at, q);
    if (closed)
        for (const int32_t index : {q, 0, q + 1, 0, 1, q + 1}) out[at++] = index;
    // The cap quads: outer to inner corners at the start, inner to outer at the end.
    if (capsIndexed) {
        ORVEX_FILE_ID::WriteQuadIndices(out, at, bodyVertexCount);
        ORVEX_FILE_ID::WriteQuadIndices(out, at, bodyVertexCount + 4);
    }
    mesh->set_triangles(indices);
}

// The outer corner of a cap: the corner moved on along the line (from tail to tip) by the length,
// on the screen for a line drawn in space.
Polyline::Vector3 Polyline::CapOuter(int32_t corner, int32_t tip, int32_t tail, float length, bool inSpace) {
    ScriptArrayOf<Vector3>& v = *meshVertices;
    if (!inSpace) return v[corner] + Vector3::Normalize(v[tip] - v[tail]) * length;
    const Vector3 screenTip = sceneCamera->WorldToScreenPoint(v[tip]);
    const Vector3 screenTail = sceneCamera->WorldToScreenPoint(v[tail]);
    Vector3 direction = screenTip - screenTail;
    direction.z = 0;
    const Vector3 extended = sceneCamera->WorldToScreenPoint(v[corner]) + Vector3::Normalize(direction) * length;
    return sceneCamera->ScreenToWorldPoint(extended);
}

void Polyline::PlaceCaps(bool inSpace) {
    const ScriptRef<CapStyle> style = capStyles->get_Item(capStyleKey);
    ScriptArrayOf<Vector3>& v = *meshVertices;
    const int32_t base = bodyVertexCount;
    const bool perSegment = halfWidths->GetLength() >= 2;
    const int32_t lastWidth = halfWidths->GetLength() - 1;
    // Both cap quads stay indexed while either cap is wanted: the one not placed is collapsed to
    // the origin, as hidden points are, so it keeps no cap drawn at an old place.
    // A line whose points were taken away down to no segment has no end to cap, nor a start hidden
    // past its last segment: those caps would copy the corners an earlier draw left behind.
    if (BodyQuads() == 0) {
        for (int32_t k = 0; k < 8; ++k) v[base + k] = Vector3(0, 0, 0);
        return;
    }
    const int32_t start = CapStartPoint();
    const bool startShown = (isStrip ? start : start / 2) < BodyQuads();
    const auto collapse = [&v](int32_t first) {
        for (int32_t k = 0; k < 4; ++k) v[first + k] = Vector3(0, 0, 0);
    };
    if (!CapsStart(capPlacement) || !startShown) collapse(base);
    if (!CapsEnd(capPlacement)) collapse(base + 4);
    if (CapsStart(capPlacement) && startShown) {
        int32_t i = 4 * start, w = perSegment ? start : 0;
        if (!isStrip) {
            i /= 2;
            w /= 2;
        }
        const float length = (*halfWidths)[std::min(w, lastWidth)] * 2 * style->startRatio;
        v[base] = CapOuter(i, i, i + 2, length, inSpace);
        v[base + 1] = CapOuter(i + 1, i, i + 2, length, inSpace);
        v[base + 2] = v[i];
        v[base + 3] = v[i + 1];
    }
    if (CapsEnd(capPlacement)) {
        const int32_t e = CapEndPoint(count);
        int32_t k = 4 * e, w = std::max(perSegment ? e - 1 : 0, 0);
        if (!isStrip) {
            k /= 2;
            w /= 2;
        }
        k = std::max(k, 4);
        const float length = (*halfWidths)[std::min(w, lastWidth)] * 2 * style->endRatio;
        v[base + 4] = v[k - 2];
        v[base + 5] = v[k - 1];
        v[base + 6] = CapOuter(k - 2, k - 1, k - 3, length, inSpace);
        v[base + 7] = CapOuter(k - 1, k - 1, k - 3, length, inSpace);
    }
    // Whether or not the line is shown whole, so that the caps follow the colour it was painted.
    CopyCapColors();
    mesh->set_colors(meshColors);
}

// The caps sit at the ends of the shown points, however far the hidden ranges reach past them.
int32_t Polyline::CapStartPoint() {
    const int32_t lastPoint = std::max(count - 1, 0);
    return std::min(PairStart(std::clamp(hideBefore, 0, lastPoint)), lastPoint);
}

// Separate segments are drawn by whole pairs: the walk starts on a pair, not across two, a pair
// cut by the start of the shown points is hidden with them, and the end cap continues the last
// pair drawn.
int32_t Polyline::PairStart(int32_t point) { return isStrip || point % 2 == 0 ? point : point + 1; }

int32_t Polyline::CapEndPoint(int32_t n) {
    int32_t e = std::clamp(hideFrom, 0, n);
    if (!isStrip) e = PairStart(e);
    if (isStrip && e == n) e -= 1;
    // An odd count of separate segments leaves its last point unpaired: the cap ends the last pair.
    if (!isStrip) e = std::min(e, n - n % 2);
    return e;
}

void Polyline::CopyCapColors() {
    ScriptArrayOf<Color>& colors = *meshColors;
    const int32_t base = bodyVertexCount;
    const int32_t perPoint = isStrip ? 4 : 2;
    if (CapsStart(capPlacement)) {
        const int32_t b = CapStartPoint() * perPoint;
        for (int32_t k = 0; k < 4; ++k) colors[base + k] = colors[b + k];
    }
    if (CapsEnd(capPlacement)) {
        const int32_t b = std::max(perPoint * CapEndPoint(GetCheckedCount()) - 8, -4);
        for (int32_t k = 4; k < 8; ++k) colors[base + k] = colors[b + k];
    }
}

void Polyline::MeasureRuns() {
    const int32_t expected = isStrip ? count : count / 2 + 1;
    if (!runLengths || runLengths->GetLength() != expected) runLengths = ScriptArrayOf<float>::Create(expected);
    double total = 0;
    const int32_t last = GetCheckedCount() - 1;
    const int32_t step = isStrip ? 1 : 2;
    for (int32_t i = 0, k = 1; i < last; i += step, ++k) {
        double dx = 0, dy = 0, dz = 0;
        if (!spacePoints) {
            dx = double((*flatPoints)[i].x) - (*flatPoints)[i + 1].x;
            dy = double((*flatPoints)[i].y) - (*flatPoints)[i + 1].y;
        } else {
            dx = double((*spacePoints)[i].x) - (*spacePoints)[i + 1].x;
            dy = double((*spacePoints)[i].y) - (*spacePoints)[i + 1].y;
            dz = double((*spacePoints)[i].z) - (*spacePoints)[i + 1].z;
        }
        total += std::sqrt(dx * dx + dy * dy + dz * dz);
        (*runLengths)[isStrip ? i + 1 : k] = float(total);
    }
}

void Polyline::StretchTexture() {
    MeasureRuns();
    ScriptArrayOf<float>& runs = *runLengths;
    const float total = runs.GetLength() > 0 ? runs[runs.GetLength() - 1] : 0.0f;
    ScriptArrayOf<Vector2>& uvs = *meshUVs;
    float u = 0;
    for (int32_t s = 0; s + 1 < runs.GetLength(); ++s) {
        const int32_t j = 4 * s;
        uvs[j].x = u;
        uvs[j + 1].x = u;
        // A line of no length has no place along it: its u stays 0, not 0 / 0.
        if (total != 0) u = float(1.0 / (double(total) / double(runs[s + 1])));
        uvs[j + 2].x = u;
        uvs[j + 3].x = u;
    }
    uvsStretched = true;
    mesh->set_uv(meshUVs);
}

// Every quad runs u from 0 at its start to 1 at its end, v from 1 on side A to 0 on side B.
void Polyline::LayQuadUVs() {
    ScriptArrayOf<Vector2>& uvs = *meshUVs;
    for (int32_t q = 0; q + 3 < uvs.GetLength(); q += 4) {
        uvs[q] = Vector2(0, 1);
        uvs[q + 1] = Vector2(0, 0);
        uvs[q + 2] = Vector2(1, 1);
        uvs[q + 3] = Vector2(1, 0);
    }
    uvsStretched = false;
}

}  // namespace VectorLines
