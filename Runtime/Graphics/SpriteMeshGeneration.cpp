/*
 * Turns the paths of an outline generator into one indexed triangle list in block pixels. The
 * paths go to the tessellator as contours, the corners of the resulting triangles pass through a
 * welder that gives close positions one shared index, and the finished vertices are rounded to
 * whole pixels. The welder appends to the caller's vertex array, so its indices are positions in
 * that array.
 */
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Runtime/Graphics/SpriteOutline.h"
#include "Runtime/Graphics/Tessellator.h"

namespace { namespace ORVEX_FILE_ID {

// Tessellator vertices this close in both coordinates become one mesh vertex.
constexpr float kVertexWeldDistance = 1e-5f;

// Finds the first listed vertex within the weld distance through a grid of unit cells: a match
// lies in the cell of the position or a neighbouring one.
class VertexWelder {
public:
    explicit VertexWelder(dynamic_array<Vector2f>& vertices) : m_Vertices(vertices) {}

    // Of several matches the lowest index wins, so the result does not depend on the order in
    // which the nine cells are visited.
    int32_t FindOrAdd(float x, float y) {
        const int64_t cx = int64_t(std::floor(x)), cy = int64_t(std::floor(y));
        int32_t found = -1;
        for (int64_t dy = -1; dy <= 1; ++dy) {
            for (int64_t dx = -1; dx <= 1; ++dx) {
                const auto cell = m_Cells.find(Key(cx + dx, cy + dy));
                if (cell == m_Cells.end()) continue;
                for (int32_t i : cell->second) {
                    const Vector2f& v = m_Vertices[size_t(i)];
                    if (std::fabs(v.x - x) <= kVertexWeldDistance && std::fabs(v.y - y) <= kVertexWeldDistance &&
                        (found < 0 || i < found)) {
                        found = i;
                    }
                }
            }
        }
        if (found >= 0) return found;
        m_Vertices.push_back(Vector2f(x, y));
        const int32_t index = int32_t(m_Vertices.size() - 1);
        m_Cells[Key(cx, cy)].push_back(index);
        return index;
    }

private:
    // Masking y keeps the sign bits of a negative cell out of the half that holds x; should two
    // cells still share a key, FindOrAdd compares the real coordinates anyway.
    static uint64_t Key(int64_t x, int64_t y) { return (uint64_t(x) << 32) ^ (uint64_t(y) & 0xFFFFFFFFu); }

    dynamic_array<Vector2f>& m_Vertices;
    std::unordered_map<uint64_t, std::vector<int32_t>> m_Cells;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

static_assert(sizeof(OutlinePoint) == 32, "the tessellator reads outline points with a stride of 32 bytes");

void TessellateOutline(const OutlineGenerator& generator, dynamic_array<Vector2f>& vertices,
                       dynamic_array<int32_t>& indices) {
    // Without paths the arrays keep what they held.
    if (generator.GetPathCount() == 0) return;
    vertices.clear();
    indices.clear();
    TessellatorPtr tess(Tessellator::Create(nullptr));
    if (!tess) return;
    for (size_t k = 0; k < generator.GetPathCount(); ++k) {
        const dynamic_array<OutlinePoint> path = generator.GetOutlinePath(k);
        if (!path.empty()) tess->AddContour(2, &path[0].x, int(sizeof(OutlinePoint)), int(path.size()));
    }
    // Holes run the other way round, so the non-zero rule leaves them empty.
    tess->Tessellate(WindingNonZero, ElementPolygons, 3, 2, nullptr);
    const int triangles = tess->GetElementCount();
    const int* elements = tess->GetElements();
    const float* positions = tess->GetVertices();
    VertexWelder welder(vertices);
    for (int t = 0; t < triangles; ++t) {
        for (int j = 0; j < 3; ++j) {
            const int k = elements[3 * t + j];
            indices.push_back(welder.FindOrAdd(positions[2 * k], positions[2 * k + 1]));
        }
    }
    // Rounding waits until welding is over, since the welder compares new positions with the
    // stored ones; 2.5 becomes 3 and -0.5 becomes 0.
    for (Vector2f& v : vertices) {
        v.x = std::floor(v.x + 0.5f);
        v.y = std::floor(v.y + 0.5f);
    }
}
