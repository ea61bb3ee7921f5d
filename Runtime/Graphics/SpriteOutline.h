// A sprite's opaque pixels as conservative outline paths: traced on the pixel corners of the
// dilated alpha mask, pushed out by a pixel, simplified without cutting into the opaque region,
// and optionally filled by a triangle mesh. Every bitmap and path lives for one call.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Texture2D;

// One bit per cell; cells outside the bitmap read unset and ignore writes.
class OutlineBitmap {
public:
    OutlineBitmap() = default;
    OutlineBitmap(int width, int height);
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    bool Get(int x, int y) const;
    void Set(int x, int y);
    void Flip(int x, int y);
    void Clear(int x, int y);

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }
    int m_Width = 0;
    int m_Height = 0;
    dynamic_array<uint32_t> m_Cells{kMemSprites};
};

struct OutlinePoint {
    float x, y;
    float nx, ny;
    int32_t convexity;  // +1 a dent or straight point, -1 a corner pointing out
    float accumulatedCost;
    float removalCost;  // -1: not removable now
    float t;            // how far a corner's removal moves its neighbours along their normals
};

enum OutlineSign : int32_t { kOutlineOuter = 0, kOutlineHole = 1 };

struct OutlinePath {
    dynamic_array<OutlinePoint> points{kMemSprites};
    int32_t width = 0;  // of the pixel block
    int32_t height = 0;
    OutlineSign sign = kOutlineOuter;
    float area = 0;  // in pixels, positive
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The points after preparation: every simplification starts from them.
    dynamic_array<OutlinePoint> savedPoints{kMemSprites};
    dynamic_array<int32_t> queue{kMemSprites};
};

struct SpriteVertex {
    Vector3f position;
    Vector2f uv;
};
static_assert(sizeof(SpriteVertex) == 20, "sprite vertices are packed position and texture coordinate");

using OutlinePathList = std::vector<dynamic_array<Vector2f>>;

class OutlineGenerator {
public:
    // `block` is w x h RGBA32 pixels; a reduction below 0 picks the detail from the paths' sizes.
    void Generate(const uint8_t* block, int width, int height, float reduction, int alphaTolerance, bool holeDetection,
                  unsigned radius, float inflateDistance, int method);

    size_t GetPathCount() const { return m_Paths.size(); }
    const OutlinePath& GetPath(size_t index) const { return m_Paths[index]; }
    // A copy of a path's points without its near-collinear ones.
    dynamic_array<OutlinePoint> GetOutlinePath(size_t index) const;
    // (minX, minY, width, height) over every path's bounds in pixels; the block without paths.
    Rectf GetOutlineBounds() const;

private:
    bool FindNextOutlinePath(OutlineSign& sign, float& area, dynamic_array<OutlinePoint>& points);

    std::vector<OutlinePath> m_Paths;
    OutlineBitmap m_Sign;
    OutlineBitmap m_Work;
    size_t m_SearchStart = 0;
    int m_Width = 0;
    int m_Height = 0;
};

// The steps of the generator, exposed for their own tests.
void BuildOutlineBitmap(const uint8_t* block, int width, int height, int alphaTolerance, unsigned radius,
                        OutlineBitmap& grid);
void InvertPathInterior(const dynamic_array<OutlinePoint>& points, OutlineBitmap& bitmap);
void PrepareOutlinePath(dynamic_array<OutlinePoint>& points, float inflateDistance);
// The right-hand normal of point `index` (indices wrap); outward on counter-clockwise paths.
Vector2f ComputeOutlineNormal(const dynamic_array<OutlinePoint>& points, size_t index);
void ComputePathBounds(OutlinePath& path);

// Fills each output that is not null, in the order mapping, paths, mesh (vertices and indices
// given together), bounds. The detail runs from 0 to 1 (below 0: automatic); extrude 0 counts as
// 1 and values above 32 as 32; method 1 simplifies conservatively, others top-down.
void GenerateSpriteOutline(PPtr<Texture2D> texture, float pixelsPerUnit, const Rectf& rect, const Vector2f& pivotOffset,
                           float detail, int alphaTolerance, bool holeDetection, unsigned extrude, int method,
                           OutlinePathList* paths, dynamic_array<SpriteVertex>* vertices,
                           dynamic_array<uint16_t>* indices, Rectf* bounds, float* textureMapping);

// Triangulates the generator's paths (outer paths and holes under the non-zero rule) into vertices
// on whole pixels of the block and 32-bit triangle indices. Both lists stay untouched without paths.
void TessellateOutline(const OutlineGenerator& generator, dynamic_array<Vector2f>& vertices,
                       dynamic_array<int32_t>& indices);
