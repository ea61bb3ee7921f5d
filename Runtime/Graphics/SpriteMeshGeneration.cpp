#include <cmath>

#include "Runtime/Graphics/SpriteOutline.h"
#include "Runtime/Graphics/Tessellator.h"

namespace { namespace ORVEX_FILE_ID {

// Tessellator vertices this close in both coordinates become one mesh vertex.
constexpr float kVertexWeldDistance = 1e-5f;

int32_t FindOrAddVertex(dynamic_array<Vector2f>& vertices, float x, float y) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (std::fabs(vertices[i].x - x) <= kVertexWeldDistance && std::fabs(vertices[i].y - y) <= kVertexWeldDistance) {
            return int32_t(i);
        }
    }
    vertices.push_back(Vector2f(x, y));
    return int32_t(vertices.size() - 1);
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

static_assert(sizeof(OutlinePoint) == 32, "the tessellator reads outline points with a stride of 32 bytes");

void TessellateOutline(const OutlineGenerator& generator, dynamic_array<Vector2f>& vertices,
                       dynamic_array<int32_t>& indices) {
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
    for (int t = 0; t < triangles; ++t) {
        for (int j = 0; j < 3; ++j) {
            const int k = elements[3 * t + j];
            indices.push_back(FindOrAddVertex(vertices, positions[2 * k], positions[2 * k + 1]));
        }
    }
    for (Vector2f& v : vertices) {
        v.x = std::floor(v.x + 0.5f);
        v.y = std::floor(v.y + 0.5f);
    }
}
