// The shape store of the 2-D polygon collider: closed paths of local 2-D points, editable path by
// path or reset from a sprite's outline.
#pragma once
#include <cstddef>

#include "Runtime/Graphics/SpriteOutline.h"

class Sprite;

// What an outline from a sprite is made with; the defaults are the collider's.
struct SpriteOutlineParameters {
    float detail = 0.25f;
    int alphaTolerance = 200;
    bool holeDetection = true;
    int extrude = 0;  // below 0: the sprite's own
};

class Polygon2D {
public:
    using Path = dynamic_array<Vector2f>;

    Polygon2D() { Reset(); }
    // One square path (-1, -1), (-1, 1), (1, 1), (1, -1).
    void Reset();
    // Grows with empty paths or drops paths from the end.
    void SetPathCount(size_t count);
    // Replaces one path's points; index 0 on an empty list first adds the path. Logs "Failed
    // setting path. Index is out of bounds." for any other index past the end, or below 0.
    void SetPath(int index, const Vector2f* points, size_t count);
    void SetPath(int index, const Path& points) { SetPath(index, points.data(), points.size()); }
    // Every path replaced by the sprite's outline, moved by `offset`.
    void GenerateFromSprite(const Sprite& sprite, const Vector2f& offset,
                            const SpriteOutlineParameters& parameters = SpriteOutlineParameters());

    size_t GetPathCount() const { return m_Paths.size(); }
    const Path& GetPath(size_t index) const { return m_Paths[index]; }

private:
    OutlinePathList m_Paths;
};
