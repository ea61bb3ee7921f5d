/*
 * Traces the borders of the opaque areas in a texture rectangle and delivers them as paths, a
 * triangle mesh or both. GenerateSpriteOutline cuts the pixel block out of the texture and runs
 * the generator, which marks pixel corners in a bit grid, follows one contour after another and
 * erases each from a working copy, so that holes and islands inside it surface in later searches.
 * Each listed contour is thinned to its corners and pushed outward from the solid area; once all
 * are known they are simplified and rounded. Results stay in block pixels until the entry point
 * converts them to sprite units.
 */
#include "Runtime/Graphics/SpriteOutline.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/OutlineSimplification.h"
#include "Runtime/Graphics/Texture2D.h"

namespace { namespace ORVEX_FILE_ID {

constexpr unsigned kMaxExtrude = 32;
constexpr float kInflateDistance = 1.0f;
// The test is strict: a block of 2 by 2 pixels has area 4 and stays, a strip of 3 by 1 has area 3
// and is dropped.
constexpr float kMinPathArea = 4.0f;
// Holes below this share of the block drop out in automatic mode.
constexpr float kAutoHoleAreaShare = 0.25f;
constexpr float kAutoDetailScale = 4.0690103e-4f;
constexpr float kNormalEpsilon = 1e-5f;
constexpr float kCollinearDistance = 1e-4f;
// Indices are 16 bits wide.
constexpr size_t kMaxSpriteMeshVertices = 65535;

struct Cell {
    int x, y;
    bool operator==(const Cell& other) const { return x == other.x && y == other.y; }
};

// Neighbour offsets in counter-clockwise order.
constexpr Cell kDirections[8] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

int Sign(float v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The direction code that follows the back direction (dx, dy); -1 for no direction.
int ContourDirection(float dx, float dy) {
    // Each entry is the index in kDirections one step after the back direction: back (-1, 0) is
    // index 0 and gives 1, back (-1, 1) is index 7 and wraps to 0. The two tables must change
    // together.
    static constexpr int kTable[3][3] = {
        // dy: -, 0, +
        {2, 1, 0},   // dx -
        {3, -1, 7},  // dx 0
        {4, 5, 6},   // dx +
    };
    return kTable[Sign(dx) + 1][Sign(dy) + 1];
}

// Turns counter-clockwise around the current cell, beginning just past the cell the trace came
// from. That cell is tried last, so a line one cell wide is followed to its end and back again.
// False means that no neighbour is set or that both cells are the same.
bool NextContourCell(const Cell& previous, const Cell& current, const OutlineBitmap& bitmap, Cell& next) {
    const int start = ContourDirection(float(previous.x - current.x), float(previous.y - current.y));
    if (start < 0) return false;
    for (int i = 0; i < 8; ++i) {
        const Cell& d = kDirections[(start + i) % 8];
        const Cell candidate = {current.x + d.x, current.y + d.y};
        if (bitmap.Get(candidate.x, candidate.y)) {
            next = candidate;
            return true;
        }
    }
    return false;
}

OutlinePoint PointAt(float x, float y) {
    OutlinePoint p{};
    p.x = x;
    p.y = y;
    return p;
}

// Twice the signed area of the triangle a, b, q, which is also the distance of q from the line a-b
// times the length of a-b; positive when q lies left of a to b with y up.
double Cross(const OutlinePoint& a, const OutlinePoint& b, const OutlinePoint& q) {
    return double(b.x - a.x) * double(q.y - a.y) - double(b.y - a.y) * double(q.x - a.x);
}

// Recursive split of the closed path from s forward to t, wrapping past the end. Only the end
// index t is appended, so spans that share a corner list it once.
void SplitOutlineSpan(const dynamic_array<OutlinePoint>& p, size_t s, size_t t, dynamic_array<size_t>& kept) {
    const size_t n = p.size();
    if (t == s || t == (s + 1) % n) {
        kept.push_back(t);
        return;
    }
    double largest = -1;
    size_t m = s;
    for (size_t k = s;; k = (k + 1) % n) {
        const double measure = std::fabs(Cross(p[s], p[t], p[k]));
        if (measure > largest) {
            largest = measure;
            m = k;
        }
        if (k == t) break;
    }
    const double dx = double(p[t].x) - p[s].x, dy = double(p[t].y) - p[s].y;
    // Divided by the larger extent, the measure is the offset from the chord along the other axis,
    // so a span splits when a point is more than half a pixel off. For a chord of (10, 1) from the
    // origin the limit is 5: point (5, 0) measures 5 and stays, point (6, 0) measures 6 and
    // splits.
    const float limit = float(std::max(0.5 * std::fabs(dx), 0.5 * std::fabs(dy)));
    // Both ends measure 0, so a measure above the limit puts m strictly between s and t and both
    // halves are shorter.
    if (float(largest) > limit) {
        SplitOutlineSpan(p, s, m, kept);
        SplitOutlineSpan(p, m, t, kept);
    } else {
        kept.push_back(t);
    }
}

bool PointNearSegment(const OutlinePoint& q, const OutlinePoint& a, const OutlinePoint& b) {
    return OutlineDistanceToSegment(q, a, b) <= kCollinearDistance;
}

void RemoveCollinearOutlinePoints(dynamic_array<OutlinePoint>& p) {
    size_t k = 0;
    while (k + 2 < p.size()) {
        if (PointNearSegment(p[k + 1], p[k], p[k + 2])) {
            // k stays put after an erase, so the same point is tested against its new neighbours:
            // (0,0), (5,0), (10,0), (10,10) loses (5,0) and then checks (10,0).
            p.erase(p.begin() + k + 1);
        } else {
            ++k;
        }
    }
    // The loop never treats the first or last point as a middle one; these two tests cover the
    // seam where the path closes.
    if (p.size() >= 3 && PointNearSegment(p[0], p.back(), p[1])) p.erase(p.begin());
    if (p.size() >= 3 && PointNearSegment(p.back(), p[p.size() - 2], p[0])) p.pop_back();
}

// Sets the cells within `radius` horizontal and vertical steps of a set cell. The first sweep
// carries distances from above and left, the second from below and right, and both are needed to
// reach every side. With radius 1, a lone pixel away from the border becomes a cross of five.
void CityBlockDilate(dynamic_array<uint8_t>& mask, int w, int h, unsigned radius) {
    dynamic_array<int> distance(kMemSprites);
    distance.resize(size_t(w) * size_t(h));
    const int far = w + h;
    for (size_t i = 0; i < distance.size(); ++i) distance[i] = mask[i] ? 0 : far;
    auto at = [&](int x, int y) -> int& { return distance[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int& d = at(x, y);
            if (y > 0) d = std::min(d, at(x, y - 1) + 1);
            if (x > 0) d = std::min(d, at(x - 1, y) + 1);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = w - 1; x >= 0; --x) {
            int& d = at(x, y);
            if (y < h - 1) d = std::min(d, at(x, y + 1) + 1);
            if (x < w - 1) d = std::min(d, at(x + 1, y) + 1);
        }
    }
    for (size_t i = 0; i < distance.size(); ++i) {
        if (unsigned(distance[i]) <= radius) mask[i] = 1;
    }
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

// ---- bitmap

OutlineBitmap::OutlineBitmap(int width, int height) : m_Width(width), m_Height(height) {
    // Rounded up to whole words: 33 cells take two.
    m_Cells.resize((size_t(width) * size_t(height) + 31) / 32, 0u);
}

// Cells outside read as clear, which lets the tracer ask for neighbours beyond the border. Bits
// run row by row: in a grid 10 wide, (5, 4) is bit 45, that is bit 13 of word 1.
bool OutlineBitmap::Get(int x, int y) const {
    if (!Contains(x, y)) return false;
    const size_t bit = size_t(x) + size_t(y) * size_t(m_Width);
    return (m_Cells[bit >> 5] >> (bit & 31)) & 1u;
}

void OutlineBitmap::Set(int x, int y) {
    if (!Contains(x, y)) return;
    const size_t bit = size_t(x) + size_t(y) * size_t(m_Width);
    m_Cells[bit >> 5] |= 1u << (bit & 31);
}

void OutlineBitmap::Flip(int x, int y) {
    if (!Contains(x, y)) return;
    const size_t bit = size_t(x) + size_t(y) * size_t(m_Width);
    m_Cells[bit >> 5] ^= 1u << (bit & 31);
}

void OutlineBitmap::Clear(int x, int y) {
    if (!Contains(x, y)) return;
    const size_t bit = size_t(x) + size_t(y) * size_t(m_Width);
    m_Cells[bit >> 5] &= ~(1u << (bit & 31));
}

// ---- steps

void BuildOutlineBitmap(const uint8_t* block, int w, int h, int alphaTolerance, unsigned radius, OutlineBitmap& grid) {
    dynamic_array<uint8_t> mask(kMemSprites);
    mask.resize(size_t(w) * size_t(h));
    // The comparison is strict and unsigned: tolerance 0 keeps alpha 1 and up, while 255 or a
    // negative tolerance keeps nothing.
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = uint32_t(block[i * 4 + 3]) > uint32_t(alphaTolerance);
    if (radius != 0) CityBlockDilate(mask, w, h, radius);
    // The grid holds pixel corners, one more than pixels each way, so a contour runs along pixel
    // edges. A block of 3 by 2 pixels sets 4 by 3 corners, and its contour encloses area 6 rather
    // than the 2 that pixel centres would give.
    grid = OutlineBitmap(w + 1, h + 1);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask[size_t(y) * size_t(w) + size_t(x)]) continue;
            grid.Set(x, y);
            grid.Set(x + 1, y);
            grid.Set(x, y + 1);
            grid.Set(x + 1, y + 1);
        }
    }
}

// Fills by parity: each run of points on one row flips the cells between the fixed column xr and
// the run, so cells flipped twice return to their old state and only those inside the contour
// change. Solid cells inside become clear and hole cells become set, ready to be traced as
// contours of their own.
void InvertPathInterior(const dynamic_array<OutlinePoint>& points, OutlineBitmap& bitmap) {
    const size_t n = points.size();
    if (n == 0) return;
    const int xr = int(points[0].x);
    int yp = int(points[n - 1].y);
    size_t i = 0;
    for (;;) {
        int x = int(points[i].x);
        const int y = int(points[i].y);
        size_t j = i + 1;
        for (; j < n && int(points[j].y) == y; ++j) {
            const int xj = int(points[j].x);
            if ((xj > x && yp < y) || (xj < x && yp > y)) x = xj;
        }
        const int from = std::min(xr, x), to = std::max(xr, x);
        for (int k = from; k < to; ++k) bitmap.Flip(k, y);
        // A run that is left towards the row it was entered from only touches this row and does
        // not cross it, so its flip is undone. In a full 3 by 3 block traced from (0, 0), the top
        // run flips cells 0 and 1 twice, while the single point (2, 1) flips cells 0 and 1 of row
        // 1 once.
        if (j < n && yp != y && int(points[j].y) == yp) {
            for (int k = from; k < to; ++k) bitmap.Flip(k, y);
        }
        if (j >= n) break;
        yp = y;
        i = j;
    }
    // The flips treat contour cells unevenly, so they are cleared outright; otherwise the next
    // search could find this contour again.
    for (const OutlinePoint& p : points) bitmap.Clear(int(p.x), int(p.y));
}

// Sums the right-hand unit normals of the two edges at the point and normalises the result. For
// (0,0), (10,0), (10,10) the edges give (0,-1) and (1,0), so the middle point gets about (0.71,
// -0.71). Edges that fold back on themselves give a zero normal, and the point is then not moved.
Vector2f ComputeOutlineNormal(const dynamic_array<OutlinePoint>& p, size_t index) {
    const size_t n = p.size();
    const OutlinePoint& previous = p[(index + n - 1) % n];
    const OutlinePoint& current = p[index];
    const OutlinePoint& next = p[(index + 1) % n];
    auto rightNormal = [](const OutlinePoint& a, const OutlinePoint& b) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        return length > kNormalEpsilon ? Vector2f(dy / length, -dx / length) : Vector2f();
    };
    const Vector2f sum = rightNormal(previous, current) + rightNormal(current, next);
    const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
    return length > kNormalEpsilon ? Vector2f(sum.x / length, sum.y / length) : Vector2f();
}

// Reduces a traced contour to its corners and moves them along their normals. Right-hand normals
// point away from the solid area only because FindNextOutlinePath orders outer paths
// counter-clockwise and holes clockwise: outer paths grow and holes shrink.
void PrepareOutlinePath(dynamic_array<OutlinePoint>& p, float inflateDistance) {
    const size_t n = p.size();
    if (n < 3) return;
    // Corners end straight runs: a run turns by at most one direction code and holds at most
    // two different codes.
    dynamic_array<size_t> corners(kMemSprites);
    corners.push_back(0);
    bool inRun = false;
    int runDirection = 0;
    bool marked[8] = {};
    int markedCount = 0;
    for (size_t k = 0; k < n; ++k) {
        const OutlinePoint& a = p[k];
        const OutlinePoint& b = p[(k + 1) % n];
        const int d = ContourDirection(a.x - b.x, a.y - b.y);
        if (d < 0) continue;
        if (!inRun) {
            inRun = true;
            runDirection = d;
            std::fill(marked, marked + 8, false);
            marked[d] = true;
            markedCount = 1;
            continue;
        }
        // Codes wrap, so 7 and 0 count as neighbours.
        const bool near = d == runDirection || d == (runDirection + 1) % 8 || d == (runDirection + 7) % 8;
        if (!marked[d]) {
            marked[d] = true;
            ++markedCount;
        }
        if (!near || markedCount >= 3) {
            if (k != 0) corners.push_back(k);
            // The step that broke the run belongs to no run; the next step with a direction opens
            // the new one.
            inRun = false;
        }
    }
    dynamic_array<size_t> kept(kMemSprites);
    // The last span wraps round to corner 0, whose index is therefore appended last.
    for (size_t c = 0; c < corners.size(); ++c) SplitOutlineSpan(p, corners[c], corners[(c + 1) % corners.size()], kept);
    dynamic_array<OutlinePoint> result(kMemSprites);
    result.reserve(kept.size());
    for (size_t index : kept) result.push_back(p[index]);
    dynamic_array<Vector2f> normals(kMemSprites);
    normals.resize(result.size());
    // All normals are taken before any point moves, since a moved neighbour would bend the next
    // normal.
    for (size_t i = 0; i < result.size(); ++i) normals[i] = ComputeOutlineNormal(result, i);
    for (size_t i = 0; i < result.size(); ++i) {
        result[i].nx = normals[i].x;
        result[i].ny = normals[i].y;
        result[i].x += inflateDistance * normals[i].x;
        result[i].y += inflateDistance * normals[i].y;
    }
    p.swap(result);
}

void ComputePathBounds(OutlinePath& path) {
    float minX = FLT_MAX, minY = FLT_MAX, maxX = FLT_MIN, maxY = FLT_MIN;
    for (const OutlinePoint& q : path.points) {
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
    }
    // Inflation can push points past the block, so the bounds are cut back to it: in a block 32
    // wide, -1 becomes 0 and 33 becomes 32.
    auto clamp = [](float v, float high) { return v < 0 ? 0 : (v > high ? high : v); };
    path.minX = clamp(minX, float(path.width));
    path.maxX = clamp(maxX, float(path.width));
    path.minY = clamp(minY, float(path.height));
    path.maxY = clamp(maxY, float(path.height));
}

// ---- generator

bool OutlineGenerator::FindNextOutlinePath(OutlineSign& sign, float& area, dynamic_array<OutlinePoint>& points) {
    const int gw = m_Work.GetWidth(), gh = m_Work.GetHeight();
    for (;;) {
        // Tracing and inversion change no cell before the last start, so the search for the first
        // set cell goes on from there.
        Cell start = {-1, -1};
        for (size_t cell = m_SearchStart, end = size_t(gw) * size_t(gh); cell < end; ++cell) {
            const int x = int(cell % size_t(gw)), y = int(cell / size_t(gw));
            if (m_Work.Get(x, y)) {
                start = {x, y};
                m_SearchStart = cell;
                break;
            }
        }
        if (start.x < 0) return false;
        // The working grid has been inverted inside earlier contours, so a set cell may be solid
        // or hole; the untouched sign grid tells which.
        sign = m_Sign.Get(start.x, start.y) ? kOutlineOuter : kOutlineHole;
        points.clear();
        float signedArea = 0;
        // The start is the first set cell in row order, so the cell to its left is clear or
        // outside and serves as the place the trace came from.
        Cell previous = {start.x - 1, start.y};
        Cell current = start;
        for (;;) {
            points.push_back(PointAt(float(current.x), float(current.y)));
            Cell next;
            if (!NextContourCell(previous, current, m_Work, next)) break;
            // Shoelace term: the sum is positive for a counter-clockwise contour with y up.
            signedArea += float(current.x * next.y - current.y * next.x) / 2;
            previous = current;
            current = next;
            if (current == start) break;
        }
        // Runs before the size test, because a contour that is skipped must also leave the grid or
        // the loop would meet it forever.
        InvertPathInterior(points, m_Work);
        if (std::fabs(signedArea) < kMinPathArea) continue;
        if ((sign == kOutlineOuter && signedArea < 0) || (sign == kOutlineHole && signedArea > 0)) {
            std::reverse(points.begin(), points.end());
        }
        area = std::fabs(signedArea);
        return true;
    }
}

// A negative reduction selects automatic mode, which drops small holes and derives the reduction
// from the paths found. Points end up in whole block pixels.
void OutlineGenerator::Generate(const uint8_t* block, int width, int height, float reduction, int alphaTolerance,
                                bool holeDetection, unsigned radius, float inflateDistance, int method) {
    m_Width = width;
    m_Height = height;
    m_Paths.clear();
    BuildOutlineBitmap(block, width, height, alphaTolerance, radius, m_Sign);
    // Tracing uses up m_Work, while m_Sign keeps the original cells.
    m_Work = m_Sign;
    m_SearchStart = 0;
    float signedAreaSum = 0;
    OutlineSign sign;
    float area;
    dynamic_array<OutlinePoint> points(kMemSprites);
    while (FindNextOutlinePath(sign, area, points)) {
        const bool listed = sign == kOutlineOuter || holeDetection;
        // In automatic mode a 100 by 80 block needs a hole area of at least 2000; an outer path is
        // listed at any traced size.
        const bool largeEnough =
            area >= float(width) * float(height) * kAutoHoleAreaShare || sign == kOutlineOuter || !(reduction < 0);
        if (!listed || !largeEnough) continue;
        OutlinePath& path = m_Paths.emplace_back();
        path.width = width;
        path.height = height;
        path.sign = sign;
        path.area = area;
        path.points = points;
        PrepareOutlinePath(path.points, inflateDistance);
        ComputePathBounds(path);
        // Taken after inflation and before simplification, so the unreduced points remain
        // available.
        path.savedPoints = path.points;
        signedAreaSum += sign == kOutlineOuter ? area : -area;
    }
    if (reduction < 0) {
        int count = 0;
        for (const OutlinePath& path : m_Paths) count += path.sign == kOutlineOuter ? int(path.points.size()) - 2 : 2;
        if (count > 0) {
            // More area per counted unit means less reduction: area 4096 and count 10 give q of
            // about 0.167 and a reduction of about 0.833.
            const float q = kAutoDetailScale * signedAreaSum / float(count);
            reduction = 1 - q;
            reduction = reduction < 0 ? 0 : std::min(reduction, 1.0f);
        }
    }
    // A separate loop, as the automatic reduction depends on all listed paths together.
    for (OutlinePath& path : m_Paths) SimplifyOutlinePath(path, reduction, method);
    for (OutlinePath& path : m_Paths) {
        for (OutlinePoint& q : path.points) {
            q.x = std::floor(q.x + 0.5f);
            q.y = std::floor(q.y + 0.5f);
        }
    }
}

dynamic_array<OutlinePoint> OutlineGenerator::GetOutlinePath(size_t index) const {
    // Works on a copy, so the stored path keeps points that rounding has put on a straight line.
    // The index is not checked and must be below GetPathCount().
    dynamic_array<OutlinePoint> copy = m_Paths[index].points;
    RemoveCollinearOutlinePoints(copy);
    return copy;
}

Rectf OutlineGenerator::GetOutlineBounds() const {
    // With no paths the whole block counts as the bounds.
    if (m_Paths.empty()) return Rectf(0, 0, float(m_Width), float(m_Height));
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    for (const OutlinePath& path : m_Paths) {
        minX = std::min(minX, path.minX);
        minY = std::min(minY, path.minY);
        maxX = std::max(maxX, path.maxX);
        maxY = std::max(maxY, path.maxY);
    }
    return Rectf(minX, minY, maxX - minX, maxY - minY);
}

// ---- the sprite's entry point

void GenerateSpriteOutline(PPtr<Texture2D> texturePtr, float pixelsPerUnit, const Rectf& rect,
                           const Vector2f& pivotOffset, float detail, int alphaTolerance, bool holeDetection,
                           unsigned extrude, int method, OutlinePathList* paths, dynamic_array<SpriteVertex>* vertices,
                           dynamic_array<uint16_t>* indices, Rectf* bounds, float* textureMapping) {
    // The early returns below leave every output argument untouched.
    Texture2D* texture = texturePtr;
    if (!texture) return;
    const int dataWidth = texture->GetDataWidth();
    const int dataHeight = texture->GetDataHeight();
    // The block never reaches outside the texture: a near edge below 0 starts at 0.
    const int x0 = std::max(0, int(std::floor(rect.x)));
    const int y0 = std::max(0, int(std::floor(rect.y)));
    // Near edges round down and far edges up, so partly covered pixels count: x 10.4 with width
    // 20.2 spans 10 to 31, 21 pixels if the texture is that wide.
    const int x1 = std::min(int(std::ceil(rect.x + rect.width)), dataWidth);
    const int y1 = std::min(int(std::ceil(rect.y + rect.height)), dataHeight);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || dataWidth <= 0 || dataHeight <= 0) return;

    dynamic_array<uint8_t> block(kMemSprites);
    block.resize_uninitialized(size_t(w) * size_t(h) * 4);
    {
        // The inner scope frees the full image as soon as the rows are copied.
        dynamic_array<uint8_t> image(kMemSprites);
        image.resize_uninitialized(size_t(dataWidth) * size_t(dataHeight) * 4);
        if (!texture->ExtractMipAsRGBA32(0, image.data())) {
            ErrorString("Sprite outline generation failed - could not read texture pixel data. Did you forget to make "
                        "the texture readable?");
            return;
        }
        const size_t rowBytes = size_t(w) * 4;
        for (int row = 0; row < h; ++row) {
            const uint8_t* source = image.data() + (size_t(y0 + row) * size_t(dataWidth) + size_t(x0)) * 4;
            std::copy(source, source + rowBytes, block.data() + size_t(row) * rowBytes);
        }
    }

    // Detail 0.25 becomes reduction 0.75 and detail above 1 becomes 0; a negative detail passes
    // through and selects automatic mode.
    const float reduction = detail >= 0 ? 1 - std::min(detail, 1.0f) : detail;
    const unsigned radius = std::clamp(extrude, 1u, kMaxExtrude);
    OutlineGenerator generator;
    generator.Generate(block.data(), w, h, reduction, alphaTolerance, holeDetection, radius, kInflateDistance, method);

    // The pivot in block pixels. For a rectangle at x 64, 32 wide, without offset, dx is 16, so at
    // 100 pixels per unit outline x 32 becomes (32 - 16) / 100 = 0.16.
    const float dx = float(w) * 0.5f + pivotOffset.x - (rect.x - float(x0));
    const float dy = float(h) * 0.5f + pivotOffset.y - (rect.y - float(y0));
    auto toSprite = [&](float x, float y) { return Vector2f((x - dx) / pixelsPerUnit, (y - dy) / pixelsPerUnit); };
    // Four floats, scale and offset for x and then y, that lead from sprite units back to texture
    // pixels; in the same example 0.16 * 100 + 80 = 96, the right edge.
    if (textureMapping) {
        textureMapping[0] = pixelsPerUnit;
        textureMapping[1] = dx + rect.x;
        textureMapping[2] = pixelsPerUnit;
        textureMapping[3] = dy + rect.y;
    }
    if (paths) {
        paths->resize(generator.GetPathCount(), dynamic_array<Vector2f>(kMemSprites));
        for (size_t k = 0; k < generator.GetPathCount(); ++k) {
            const dynamic_array<OutlinePoint> outline = generator.GetOutlinePath(k);
            dynamic_array<Vector2f>& path = (*paths)[k];
            path.clear();
            path.reserve(outline.size());
            for (const OutlinePoint& q : outline) path.push_back(toSprite(q.x, q.y));
        }
    }
    if (vertices && indices) {
        dynamic_array<Vector2f> meshVertices(kMemSprites);
        dynamic_array<int32_t> meshIndices(kMemSprites);
        TessellateOutline(generator, meshVertices, meshIndices);
        // Checked before the indices are narrowed to 16 bits; on this error, or without triangles,
        // the caller's mesh arrays stay as they were.
        if (meshVertices.size() > kMaxSpriteMeshVertices) {
            ErrorString("Sprite mesh generation failed - the outline needs " + std::to_string(meshVertices.size()) +
                        " vertices, more than the 65535 that 16-bit indices address.");
        } else if (!meshIndices.empty()) {
            vertices->clear();
            indices->clear();
            // Reversed: the triangles' order and each one's winding.
            indices->reserve(meshIndices.size());
            for (size_t i = meshIndices.size(); i-- > 0;) indices->push_back(uint16_t(meshIndices[i]));
            vertices->reserve(meshVertices.size());
            for (const Vector2f& v : meshVertices) {
                const Vector2f p = toSprite(v.x, v.y);
                SpriteVertex sv;
                sv.position = Vector3f(p.x, p.y, 0);
                sv.uv = Vector2f(0, 0);
                vertices->push_back(sv);
            }
        }
    }
    // In pixels relative to the block, not in sprite units, and measured before simplification.
    if (bounds) *bounds = generator.GetOutlineBounds();
}
