/*
 * Holds the edits of the path list: a fixed square, points from a caller, or the outline of a
 * sprite. Reset and GenerateFromSprite empty the list first, so no earlier path survives them,
 * while SetPath changes a single path and reports an index it can't serve.
 */
#include "Runtime/Graphics/Polygon2D.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Sprite.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kPathIndexOutOfBounds = "Failed setting path. Index is out of bounds.";

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

void Polygon2D::Reset() {
    m_Paths.clear();
    Path& square = m_Paths.emplace_back(kMemSprites);
    square.push_back(Vector2f(-1, -1));
    square.push_back(Vector2f(-1, 1));
    square.push_back(Vector2f(1, 1));
    square.push_back(Vector2f(1, -1));
}

void Polygon2D::SetPathCount(size_t count) { m_Paths.resize(count, Path(kMemSprites)); }

void Polygon2D::SetPath(int index, const Vector2f* points, size_t count) {
    if (index < 0) {
        ErrorString(kPathIndexOutOfBounds);
        return;
    }
    if (index == 0 && m_Paths.empty()) m_Paths.emplace_back(kMemSprites);
    // Tested after the possible insertion above: on an empty list index 0 now finds one path and
    // passes, while index 1 still fails and the list stays empty.
    if (size_t(index) >= m_Paths.size()) {
        ErrorString(kPathIndexOutOfBounds);
        return;
    }
    m_Paths[size_t(index)].assign(points, points + count);
}

void Polygon2D::GenerateFromSprite(const Sprite& sprite, const Vector2f& offset,
                                   const SpriteOutlineParameters& parameters) {
    m_Paths.clear();
    sprite.GenerateOutline(parameters.detail, parameters.alphaTolerance, parameters.holeDetection, m_Paths,
                           parameters.extrude);
    if (offset.x == 0 && offset.y == 0) return;
    for (Path& path : m_Paths) {
        for (Vector2f& point : path) point += offset;
    }
}
