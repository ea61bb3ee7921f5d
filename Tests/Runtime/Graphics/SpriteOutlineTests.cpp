/*
 * Checks sprite outlines by geometry instead of by stored point lists. Small predicates describe
 * shapes, AlphaImage turns them into pixels, and these go either straight to the generator or
 * through a texture to the sprite's entry point. The paths and meshes that come back are measured
 * by helpers written here for winding, containment and crossing. Simplification is also tested
 * alone, on polygons that PathOf wraps without any pixels. Output arguments are often filled with
 * marker values before a call, so that an untouched result can be told from a written one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "Runtime/Graphics/OutlineSimplification.h"
#include "Runtime/Graphics/SpriteOutline.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using Opaque = std::function<bool(int x, int y)>;

// Four bytes per pixel in tightly packed rows, starting with y = 0. Colour stays zero and the
// shape lives in the fourth byte alone, so a result that depended on colour would show up as a
// missing outline.
std::vector<uint8_t> AlphaImage(int w, int h, const Opaque& opaque) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixels[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = opaque(x, y) ? 255 : 0;
    }
    return pixels;
}

// Distances are taken from the pixel's centre. The default inner radius of -1 lies below any
// distance, so a full disc keeps even a pixel whose centre is exactly the disc's; a default of 0
// would drop it.
Opaque Disc(float cx, float cy, float outer, float inner = -1) {
    return [=](int x, int y) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        return d <= outer && d > inner;
    };
}

// The arms run along the low x and low y sides of the box. Ell(2, 2, 28, 7) covers columns 2 to 8
// and rows 2 to 8 within the box from 2 to 29.
Opaque Ell(int x0, int y0, int size, int thickness) {
    return [=](int x, int y) {
        const bool inBox = x >= x0 && y >= y0 && x < x0 + size && y < y0 + size;
        return inBox && (x < x0 + thickness || y < y0 + thickness);
    };
}

// The upper bounds are exclusive, so Rectangle(2, 2, 3, 3) is the single pixel (2, 2).
Opaque Rectangle(int x0, int y0, int x1, int y1) {
    return [=](int x, int y) { return x >= x0 && y >= y0 && x < x1 && y < y1; };
}

// Both predicates are captured by value, so the result can outlive the temporaries it was built
// from.
Opaque Minus(Opaque a, Opaque b) {
    return [=](int x, int y) { return a(x, y) && !b(x, y); };
}

// Shoelace sum, positive for counter-clockwise paths with y pointing up. The modulo closes the
// path from its last point to its first, and an empty path gives 0. A 4 by 4 square run
// counter-clockwise gives 16.
double SignedArea(const dynamic_array<Vector2f>& path) {
    double area = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector2f& a = path[i];
        const Vector2f& b = path[(i + 1) % path.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    return area / 2;
}

double SignedArea(const dynamic_array<OutlinePoint>& path) {
    dynamic_array<Vector2f> points;
    for (const OutlinePoint& p : path) points.push_back(Vector2f(p.x, p.y));
    return SignedArea(points);
}

// A point is in a triangle unless it lies left of one edge and right of another, so the winding
// doesn't matter. A zero cross product sets neither flag, which makes points on an edge count as
// inside and avoids gaps along edges that two triangles share.
bool InsideMesh(const dynamic_array<SpriteVertex>& vertices, const dynamic_array<uint16_t>& indices, float px,
                float py) {
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        bool pos = false, neg = false;
        for (int i = 0; i < 3; ++i) {
            const Vector3f& a = vertices[indices[t + size_t(i)]].position;
            const Vector3f& b = vertices[indices[t + size_t((i + 1) % 3)]].position;
            const float cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
            if (cross > 0) pos = true;
            if (cross < 0) neg = true;
        }
        if (!(pos && neg)) return true;
    }
    return false;
}

// Counts proper crossings only: each segment's ends must lie strictly on opposite sides of the
// other. Touching or collinear segments give a zero orientation and the product is then not
// negative, so paths that merely touch themselves pass.
bool SegmentsCross(const Vector2f& a, const Vector2f& b, const Vector2f& c, const Vector2f& d) {
    auto orient = [](const Vector2f& p, const Vector2f& q, const Vector2f& r) {
        const double v = double(q.x - p.x) * (r.y - p.y) - double(q.y - p.y) * (r.x - p.x);
        return (v > 0) - (v < 0);
    };
    return orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0;
}

bool SelfIntersects(const dynamic_array<OutlinePoint>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        // Starting at i + 2 skips the next edge, which shares a point with edge i. The first and
        // last edges share one too, across the wrap, and are skipped below.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross({p[i].x, p[i].y}, {p[(i + 1) % n].x, p[(i + 1) % n].y}, {p[j].x, p[j].y},
                              {p[(j + 1) % n].x, p[(j + 1) % n].y})) {
                return true;
            }
        }
    }
    return false;
}

// Even-odd test with a ray towards larger x. Comparing y with > on both ends counts a corner at
// the ray's height for one of its two edges when the path passes through it, and leaves out
// horizontal edges, so the division can't be by zero.
bool InsidePath(const dynamic_array<OutlinePoint>& p, float px, float py) {
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > py) != (p[j].y > py) && px < (p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
            inside = !inside;
        }
    }
    return inside;
}

// Builds a path in the state the simplification functions expect: points first, then the bounds
// computed from them, then a saved copy of the unsimplified points. Fields of a point other than
// its position start at zero.
OutlinePath PathOf(const std::vector<Vector2f>& points, OutlineSign sign = kOutlineOuter) {
    OutlinePath path;
    path.sign = sign;
    for (const Vector2f& v : points) {
        OutlinePoint p{};
        p.x = v.x;
        p.y = v.y;
        path.points.push_back(p);
    }
    path.width = path.height = 1000;
    ComputePathBounds(path);
    path.savedPoints = path.points;
    return path;
}

// ---- the generator on pixel blocks

// The cross's boundary runs through the corner cells of its five pixels: an octagon of area 7.
TEST(OutlineGenerator, SingleOpaquePixelGrowsToAFivePixelCross) {
    const auto block = AlphaImage(5, 5, Rectangle(2, 2, 3, 3));
    OutlineGenerator generator;
    generator.Generate(block.data(), 5, 5, 0, 0, true, 1, 1.0f, 1);
    ASSERT_EQ(generator.GetPathCount(), 1u);
    EXPECT_EQ(generator.GetPath(0).sign, kOutlineOuter);
    // The cross spans 3 by 3 pixels, and each of the four corner cells is cut along its diagonal:
    // 9 - 4 * 0.5 = 7.
    EXPECT_FLOAT_EQ(generator.GetPath(0).area, 7);
    // Without the dilation the pixel's square (area 1) stays under the limit of 4.
    generator.Generate(block.data(), 5, 5, 0, 0, true, 0, 1.0f, 1);
    // The same generator runs again, so a count of zero also shows that the first call's path was
    // discarded.
    EXPECT_EQ(generator.GetPathCount(), 0u);
}

TEST(OutlineGenerator, HolesAreListedByRuleAndRunClockwise) {
    // After the dilation the ring's hole traces an area of 196, the small one 36 (a quarter of
    // the block is 144).
    const Opaque ring = Minus(Rectangle(0, 0, 24, 24), Rectangle(3, 3, 21, 21));
    // The dilation by one pixel fills this hole from its opaque neighbours, so no boundary is left
    // to trace.
    const Opaque pinhole = Minus(Rectangle(0, 0, 24, 24), Rectangle(11, 11, 12, 12));
    const Opaque smallHole = Minus(Rectangle(0, 0, 24, 24), Rectangle(7, 7, 17, 17));
    struct Case {
        const char* name;
        Opaque image;
        float reduction;
        bool holeDetection;
        size_t paths;
    };
    const Case cases[] = {
        {"ring", ring, 0, true, 2},
        {"ring without hole detection", ring, 0, false, 1},
        {"a one-pixel hole never becomes a path", pinhole, 0, true, 1},
        {"a small hole stays with a fixed detail", smallHole, 0, true, 2},
        {"a small hole drops in automatic mode", smallHole, -1, true, 1},
        {"a large hole stays in automatic mode", ring, -1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto block = AlphaImage(24, 24, c.image);
        OutlineGenerator generator;
        generator.Generate(block.data(), 24, 24, c.reduction, 0, c.holeDetection, 1, 1.0f, 1);
        ASSERT_EQ(generator.GetPathCount(), c.paths);
        for (size_t k = 0; k < generator.GetPathCount(); ++k) {
            // The sign is measured from the points themselves and compared with the path's label,
            // so a reversed point order fails even when the label is right.
            const double area = SignedArea(generator.GetPath(k).points);
            if (generator.GetPath(k).sign == kOutlineOuter) {
                EXPECT_GT(area, 0) << "outer paths run counter-clockwise";
            } else {
                EXPECT_LT(area, 0) << "holes run clockwise";
                EXPECT_GT(k, 0u) << "a hole follows its outer path";
            }
        }
    }
}

// Runs four shapes through fixed details and the automatic mode (-1) with both methods. Method 1
// has to keep the opaque pixels inside, so it gets the full check; method 0 may cut into the shape
// and is held to a minimum of three points per path.
TEST(OutlineGenerator, OutlineKeepsEveryOpaquePixelInsideAtEveryDetail) {
    const Opaque shapes[] = {Disc(16, 16, 14, 6), Ell(2, 2, 28, 7), Disc(10, 20, 8), Minus(Rectangle(3, 3, 29, 29), Disc(16, 16, 5))};
    for (const Opaque& shape : shapes) {
        const auto block = AlphaImage(32, 32, shape);
        for (float reduction : {0.0f, 0.5f, 1.0f, -1.0f}) {
            for (int method : {1, 0}) {
                OutlineGenerator generator;
                generator.Generate(block.data(), 32, 32, reduction, 0, true, 1, 1.0f, method);
                ASSERT_GE(generator.GetPathCount(), 1u);
                for (size_t k = 0; k < generator.GetPathCount(); ++k) {
                    const OutlinePath& path = generator.GetPath(k);
                    EXPECT_GE(path.points.size(), 3u);
                    if (method == 1) {
                        EXPECT_GE(path.points.size(), 4u);
                        EXPECT_FALSE(SelfIntersects(path.points)) << "reduction " << reduction;
                    }
                }
                // Every opaque pixel centre is inside an outer path and outside every hole.
                if (method != 1) continue;
                for (int y = 0; y < 32; ++y) {
                    for (int x = 0; x < 32; ++x) {
                        if (!shape(x, y)) continue;
                        // Outer paths add one and holes take one away. A pixel inside an outline
                        // but also inside a hole therefore ends at 0 and fails, just like a pixel
                        // outside all paths.
                        int winding = 0;
                        for (size_t k = 0; k < generator.GetPathCount(); ++k) {
                            const OutlinePath& path = generator.GetPath(k);
                            if (InsidePath(path.points, x + 0.5f, y + 0.5f)) winding += path.sign == kOutlineOuter ? 1 : -1;
                        }
                        EXPECT_GT(winding, 0) << "pixel " << x << ", " << y << " reduction " << reduction;
                    }
                }
            }
        }
    }
}

TEST(OutlineGenerator, BitmapReadsOutsideAsUnsetAndIgnoresWritesThere) {
    // Columns 0 to 2 and rows 0 to 1 exist. The first three writes each miss by one, on the left,
    // the right and past the last row, while (2, 1) is the last cell inside.
    OutlineBitmap bitmap(3, 2);
    bitmap.Set(-1, 0);
    bitmap.Set(3, 1);
    bitmap.Flip(0, 2);
    bitmap.Set(2, 1);
    EXPECT_FALSE(bitmap.Get(-1, 0));
    EXPECT_FALSE(bitmap.Get(3, 1));
    EXPECT_FALSE(bitmap.Get(0, 2));
    EXPECT_TRUE(bitmap.Get(2, 1));
    bitmap.Flip(2, 1);
    EXPECT_FALSE(bitmap.Get(2, 1));
}

// ---- simplification

TEST(OutlineSimplification, FourPointPathsAreKept) {
    // Four points are the floor, so even a reduction of 1 leaves them alone. Exact comparison is
    // right here because the coordinates must not be moved at all. The rotation by four that
    // clipping causes, tested below, brings a four-point path back to its starting order.
    const std::vector<Vector2f> square = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    for (int method : {1, 0}) {
        OutlinePath path = PathOf(square);
        SimplifyOutlinePath(path, 1, method);
        ASSERT_EQ(path.points.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(path.points[i].x, square[i].x);
            EXPECT_EQ(path.points[i].y, square[i].y);
        }
    }
}

TEST(OutlineSimplification, ClippingAnInsidePathRotatesItsPointsByFour) {
    const std::vector<Vector2f> hexagon = {{2, 0}, {4, 1}, {4, 3}, {2, 4}, {0, 3}, {0, 1}};
    OutlinePath path = PathOf(hexagon);
    // A marker on a working value: clipping rebuilds the points from their positions, so the cost
    // has to be gone afterwards.
    path.points[0].accumulatedCost = 7;
    ClipPathToBounds(path);
    ASSERT_EQ(path.points.size(), hexagon.size());
    for (size_t i = 0; i < hexagon.size(); ++i) {
        // The first point out is hexagon[4], (0, 3), and the old first point ends up at index 2.
        // Code that remembers point indices across a clip would look at the wrong points.
        EXPECT_EQ(path.points[i].x, hexagon[(i + 4) % 6].x);
        EXPECT_EQ(path.points[i].y, hexagon[(i + 4) % 6].y);
        EXPECT_EQ(path.points[i].accumulatedCost, 0);
    }
}

TEST(OutlineSimplification, ConservativeMethodStopsAtFourPoints) {
    std::vector<Vector2f> circle;
    // 40 steps of 0.157 radians come to 6.28, just short of a full turn, so the last point doesn't
    // repeat the first.
    for (int i = 0; i < 40; ++i) circle.push_back({50 + 20 * std::cos(i * 0.157f), 50 + 20 * std::sin(i * 0.157f)});
    OutlinePath path = PathOf(circle);
    SimplifyOutlinePath(path, 1, 1);
    EXPECT_GE(path.points.size(), 4u);
    // Down to 5 before the clip to the old bounds cuts the grown corners.
    EXPECT_LE(path.points.size(), 9u);
    // Conservative: the original points stay inside.
    for (const Vector2f& v : circle) EXPECT_TRUE(InsidePath(path.points, 50 + (v.x - 50) * 0.999f, 50 + (v.y - 50) * 0.999f));
}

// The result is 1 or -1 even for three points on a line, where the turn gives no sign. The
// direction from a to b then decides: upward or leftward counts as a dent, downward or rightward
// as a corner, so each point falls to exactly one kind of removal.
TEST(OutlineSimplification, ConvexityOfStraightPoints) {
    struct Case {
        Vector2f a, p, b;
        int convexity;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, {2, 0}, 1},   // a dent of a counter-clockwise path
        {{2, 0}, {1, 1}, {0, 0}, -1},  // a corner pointing out
        {{0, 0}, {0, 1}, {0, 2}, 1},   // straight, chord upward
        {{2, 0}, {1, 0}, {0, 0}, 1},   // straight, chord leftward
        {{0, 2}, {0, 1}, {0, 0}, -1},  // straight, chord downward
        {{0, 0}, {1, 0}, {2, 0}, -1},  // straight, chord rightward
    };
    for (const Case& c : cases) {
        OutlinePoint a{}, p{}, b{};
        a.x = c.a.x, a.y = c.a.y, p.x = c.p.x, p.y = c.p.y, b.x = c.b.x, b.y = c.b.y;
        EXPECT_EQ(ComputeOutlineConvexity(a, p, b), c.convexity) << c.p.x << ", " << c.p.y;
    }
}

TEST(OutlineSimplification, StraightPointCostsZeroAsADentAndIsRejectedAsACorner) {
    // A point inside a straight run: equal neighbour normals make the corner removal impossible.
    OutlinePath path = PathOf({{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 4}, {0, 4}});
    // Both cost functions below are given a path with its normals filled in. The corner cost in
    // particular depends on the neighbours' normals, so it can't be tested on the bare positions
    // from PathOf.
    for (size_t i = 0; i < path.points.size(); ++i) {
        const Vector2f n = ComputeOutlineNormal(path.points, i);
        path.points[i].nx = n.x;
        path.points[i].ny = n.y;
    }
    ConvexRemovalCost(path.points, 2);
    // -1 marks a removal that isn't possible, as opposed to a cost. The second call overwrites the
    // same field, so each value has to be checked before the next call.
    EXPECT_EQ(path.points[2].removalCost, -1);
    ReflexRemovalCost(path.points, 2);
    // Removing the point as a dent joins (2, 0) directly to (6, 0). The triangle this closes has
    // no area, so the cost is exactly 0.
    EXPECT_EQ(path.points[2].removalCost, 0);
}

// The function under test is stricter than SegmentsCross above: contact with an edge counts as a
// crossing, except for parallel edges and for edges that share an end point with the segment.
TEST(OutlineSimplification, SegmentCrossingTest) {
    const OutlinePath square = PathOf({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    struct Case {
        Vector2f s, e;
        bool crosses;
    };
    const Case cases[] = {
        {{2, -1}, {2, 1}, true},   // through the bottom edge
        {{1, 1}, {3, 3}, false},   // inside
        {{0, 0}, {3, 1}, false},   // shares an end point with the edges it meets there
        {{0, 0}, {5, 5}, true},    // through the opposite corner: ends count
        {{1, 4}, {3, 4}, false},   // along an edge: parallel
        {{2, 4}, {2, 6}, true},    // touching counts
    };
    for (const Case& c : cases) EXPECT_EQ(SegmentCrossesPath(square.points, c.s, c.e), c.crosses);
}

TEST(OutlineSimplification, RemovalThatWouldCrossThePathIsRejected) {
    // A comb: removing a tooth's tip would cut across the neighbouring tooth.
    std::mt19937 random(3);
    // The seed is fixed and mt19937 yields the same sequence everywhere, so a failing round can be
    // repeated from its number.
    for (int round = 0; round < 40; ++round) {
        std::vector<Vector2f> comb = {{0, 0}};
        float x = 0;
        for (int tooth = 0; tooth < 6; ++tooth) {
            // Heights run from 4 to 23 and leans from -3 to 3. Teeth are 1 wide and start 2.5
            // apart, which leaves gaps of 1.5, so neighbours with different leans come close or
            // cross.
            const float height = 4 + float(random() % 20);
            const float lean = float(int(random() % 7) - 3);
            comb.push_back({x + 1, 0});
            comb.push_back({x + 1 + lean, height});
            comb.push_back({x + 2 + lean, height});
            comb.push_back({x + 2, 0});
            x += 2.5f;
        }
        comb.push_back({x + 1, 0});
        comb.push_back({x + 1, -5});
        comb.push_back({0, -5});
        OutlinePath path = PathOf(comb);
        // A comb whose teeth already cross says nothing about the simplification, so the round is
        // dropped.
        if (SelfIntersects(path.points)) continue;
        for (float reduction : {0.3f, 0.7f, 1.0f}) {
            // The same path object goes through all three calls with rising reductions, so later
            // calls meet a path that has been simplified before.
            SimplifyOutlinePath(path, reduction, 1);
            EXPECT_FALSE(SelfIntersects(path.points)) << "round " << round << " reduction " << reduction;
        }
    }
}

TEST(OutlineSimplification, TopDownKeepsTheTargetShare) {
    std::vector<Vector2f> circle;
    for (int i = 0; i < 40; ++i) circle.push_back({50 + 20 * std::cos(i * 0.157f), 50 + 20 * std::sin(i * 0.157f)});
    struct Case {
        float reduction;
        size_t most;
    };
    // Of 40 points a reduction of 0.5 leaves at most 20 and one of 0.9 at most 4. At 1 the target
    // stays at 4 rather than falling to zero. The lower check allows one point less, so three are
    // enough.
    for (const Case& c : {Case{0, 40}, Case{0.5f, 20}, Case{0.9f, 4}, Case{1, 4}}) {
        OutlinePath path = PathOf(circle);
        SimplifyOutlinePath(path, c.reduction, 0);
        EXPECT_LE(path.points.size(), c.most);
        EXPECT_GE(path.points.size(), std::min<size_t>(c.most, 4) - 1);
        // Kept points stay in their original order.
        for (size_t i = 1; i < path.points.size(); ++i) {
            // Positions are matched exactly, so this also catches points that were moved: one that
            // isn't found gets 1000, which can't be less than the index of the point after it.
            const auto index = [&](const OutlinePoint& p) {
                for (size_t k = 0; k < circle.size(); ++k) {
                    if (circle[k].x == p.x && circle[k].y == p.y) return k;
                }
                return size_t(1000);
            };
            EXPECT_LT(index(path.points[i - 1]), index(path.points[i]));
        }
    }
}

// ---- the sprite's entry point over a texture

class SpriteOutlineTest : public OrvexTest::TextureObjectTest {
protected:
    // The pixels go straight into the texture's raw data, which exists once InitTexture has set
    // the size and format. RGBA32 matches the four bytes per pixel of AlphaImage. Nothing is
    // uploaded, because the outline is read from the data on the CPU side.
    Texture2D* MakeTexture(int w, int h, const Opaque& opaque) {
        Texture2D* texture = NewTexture();
        EXPECT_TRUE(texture->InitTexture(w, h, kTexFormatRGBA32, 0));
        const auto pixels = AlphaImage(w, h, opaque);
        std::copy(pixels.begin(), pixels.end(), texture->GetRawImageData());
        return texture;
    }
};

// With nothing opaque the call still succeeds: the three old paths are cleared and the bounds
// become the whole rectangle, measured from its own corner and so at (0, 0) rather than (2, 1).
// The mesh arrays keep their marker contents.
TEST_F(SpriteOutlineTest, TransparentRectangleGivesNoPathsAndLeavesTheMesh) {
    Texture2D* texture = MakeTexture(16, 8, [](int, int) { return false; });
    OutlinePathList paths(3);
    dynamic_array<SpriteVertex> vertices;
    vertices.resize(2);
    dynamic_array<uint16_t> indices;
    indices.push_back(9);
    Rectf bounds(-1, -1, -1, -1);
    GenerateSpriteOutline(texture, 100, Rectf(2, 1, 10, 6), Vector2f(0, 0), 1, 0, true, 0, 1, &paths, &vertices,
                          &indices, &bounds, nullptr);
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(bounds, Rectf(0, 0, 10, 6));
    EXPECT_EQ(vertices.size(), 2u);
    ASSERT_EQ(indices.size(), 1u);
    EXPECT_EQ(indices[0], 9);
}

TEST_F(SpriteOutlineTest, MeshCoversEveryOpaquePixel) {
    struct Case {
        const char* name;
        Opaque image;
    };
    const Case cases[] = {{"disc with a hole", Disc(20, 20, 18, 7)}, {"an L", Ell(3, 3, 34, 9)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D* texture = MakeTexture(40, 40, c.image);
        OutlinePathList paths;
        dynamic_array<SpriteVertex> vertices;
        dynamic_array<uint16_t> indices;
        float mapping[4] = {};
        const float ppu = 10;
        GenerateSpriteOutline(texture, ppu, Rectf(0, 0, 40, 40), Vector2f(0, 0), 0.25f, 200, true, 0, 1, &paths,
                              &vertices, &indices, nullptr, mapping);
        ASSERT_FALSE(indices.empty());
        EXPECT_EQ(indices.size() % 3, 0u);
        // This has to stop the test on failure, since the indices are used to look up vertices
        // below.
        for (uint16_t i : indices) ASSERT_LT(i, vertices.size());
        EXPECT_EQ(mapping[0], ppu);
        // The offset is half the width of 40 pixels, so vertex positions are (pixel - 20) / 10.
        // The checks below reverse this with position * 10 + 20.
        EXPECT_EQ(mapping[1], 20);
        for (const SpriteVertex& v : vertices) {
            // Whole pixels before the conversion to sprite units.
            EXPECT_FLOAT_EQ(v.position.x * ppu + 20, std::round(v.position.x * ppu + 20));
            EXPECT_EQ(v.position.z, 0);
            EXPECT_EQ(v.uv.x, 0);
        }
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (!c.image(x, y)) continue;
                // The pixel's centre goes into sprite units the same way: column 0 gives (0.5 -
                // 20) / 10 = -1.95.
                EXPECT_TRUE(InsideMesh(vertices, indices, (x + 0.5f - 20) / ppu, (y + 0.5f - 20) / ppu))
                    << "pixel " << x << ", " << y;
            }
        }
        // The triangles come out clockwise: the tessellator's order reversed.
        for (size_t t = 0; t < indices.size(); t += 3) {
            const Vector3f& a = vertices[indices[t]].position;
            const Vector3f& b = vertices[indices[t + 1]].position;
            const Vector3f& d = vertices[indices[t + 2]].position;
            // Strictly less than zero, so triangles without area fail as well as reversed ones.
            EXPECT_LT((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), 0);
        }
        for (const auto& path : paths) EXPECT_NE(SignedArea(path), 0);
    }
}

TEST_F(SpriteOutlineTest, HoleOfTheDiscStaysOutOfTheMesh) {
    Texture2D* texture = MakeTexture(40, 40, Disc(20, 20, 18, 8));
    OutlinePathList paths;
    dynamic_array<SpriteVertex> vertices;
    dynamic_array<uint16_t> indices;
    GenerateSpriteOutline(texture, 1, Rectf(0, 0, 40, 40), Vector2f(0, 0), 1, 0, true, 1, 1, &paths, &vertices,
                          &indices, nullptr, nullptr);
    // One outer path and one hole, in that order, which the signs of their areas confirm.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_GT(SignedArea(paths[0]), 0);
    EXPECT_LT(SignedArea(paths[1]), 0);
    // At one pixel per unit, with the middle of the image as origin, this is the centre of pixel
    // (20, 20), deep inside the hole. Filling the outer path without regard to the hole would
    // cover it.
    EXPECT_FALSE(InsideMesh(vertices, indices, 0.5f, 0.5f));
}

TEST_F(SpriteOutlineTest, UnreadableTextureLogsAndWritesNothing) {
    Texture2D* texture = MakeTexture(8, 8, [](int, int) { return true; });
    // The second argument gives up the readable copy of the pixels, which is what makes the
    // outline call fail.
    texture->Apply(false, true);
    OutlinePathList paths(2);
    Rectf bounds(7, 7, 7, 7);
    float mapping[4] = {5, 5, 5, 5};
    OrvexTest::LogCapture log;
    GenerateSpriteOutline(texture, 1, Rectf(0, 0, 8, 8), Vector2f(0, 0), 1, 0, true, 0, 1, &paths, nullptr, nullptr,
                          &bounds, mapping);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Sprite outline generation failed - could not read texture pixel data. Did you forget to make the texture "
              "readable?");
    // The old values of all outputs survive the failure: two paths, bounds of 7 and a mapping of
    // 5. The null mesh arguments show that these outputs can be left out.
    EXPECT_EQ(paths.size(), 2u);
    EXPECT_EQ(bounds, Rectf(7, 7, 7, 7));
    EXPECT_EQ(mapping[0], 5);
}

// Bounds are measured from the corner of the clipped rectangle: (-4, -4, 20, 20) is cut to the 8
// by 8 texture and reports (0, 0, 8, 8), not an origin of 4. Rectangles with no width, or with no
// part over the texture, leave the marker value of 9 in place.
TEST_F(SpriteOutlineTest, RectanglesReachingOutsideTheTextureAreClipped) {
    Texture2D* texture = MakeTexture(8, 8, [](int, int) { return true; });
    struct Case {
        Rectf rect;
        bool written;
        Rectf bounds;
    };
    const Case cases[] = {
        {Rectf(-4, -4, 20, 20), true, Rectf(0, 0, 8, 8)},
        {Rectf(4, 4, 20, 20), true, Rectf(0, 0, 4, 4)},
        {Rectf(2, 2, 0, 5), false, Rectf(9, 9, 9, 9)},
        {Rectf(-20, 0, 10, 8), false, Rectf(9, 9, 9, 9)},
        {Rectf(9, 9, 4, 4), false, Rectf(9, 9, 9, 9)},
    };
    for (const Case& c : cases) {
        Rectf bounds(9, 9, 9, 9);
        OutlinePathList paths(1);
        GenerateSpriteOutline(texture, 1, c.rect, Vector2f(0, 0), 1, 0, true, 0, 1, &paths, nullptr, nullptr, &bounds,
                              nullptr);
        EXPECT_EQ(bounds, c.bounds) << c.rect.x << " " << c.rect.width;
        // One path fits both outcomes: a solid rectangle traces to a single outline, and a
        // rejected call leaves the one entry put there before.
        EXPECT_EQ(paths.size(), 1u);
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// 700 / 5 = 140 pixels each way make 19600 paths. Even at four points each that is 78400 vertices,
// more than the 65536 a 16-bit index can address.
TEST_F(SpriteOutlineTest, MeshPastSixteenBitIndicesIsRefused) {
    // Isolated pixels five apart stay separate crosses after the dilation: many small paths.
    const int side = 700;
    Texture2D* texture = MakeTexture(side, side, [](int x, int y) { return x % 5 == 2 && y % 5 == 2; });
    OutlinePathList paths;
    dynamic_array<SpriteVertex> vertices;
    vertices.resize(1);
    dynamic_array<uint16_t> indices;
    indices.push_back(7);
    OrvexTest::LogCapture log;
    GenerateSpriteOutline(texture, 1, Rectf(0, 0, float(side), float(side)), Vector2f(0, 0), 1, 0, false, 1, 1, &paths,
                          &vertices, &indices, nullptr, nullptr);
    // The paths are delivered in full although the mesh is refused; they don't depend on the index
    // width. The mesh arrays keep their earlier contents instead of receiving a part of the
    // triangles.
    EXPECT_EQ(paths.size(), size_t(side / 5) * size_t(side / 5));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Sprite mesh generation failed"), std::string::npos) << log.Get()[0].message;
    EXPECT_EQ(vertices.size(), 1u);
    ASSERT_EQ(indices.size(), 1u);
    EXPECT_EQ(indices[0], 7);
}

}}  // namespace ::ORVEX_FILE_ID
