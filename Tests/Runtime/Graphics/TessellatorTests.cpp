/*
 * Checks a polygon tessellator against geometry worked out separately: signed areas, winding
 * numbers and the number of triangles over a sample point. A run hands over contours with
 * AddContour, calls Tessellate, which uses them up, and then reads the getters. Fill does this
 * once and copies the arrays into a Result, which the area and coverage helpers read. The memory
 * tests swap in a heap that counts requests and can refuse a chosen one, to see that a failed run
 * gives no result and leaves no block behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "Runtime/Graphics/Tessellator.h"

namespace { namespace ORVEX_FILE_ID {

using Contour = std::vector<float>;  // x, y pairs

// Copies of the output arrays, which outlive the tessellator. The layout of elements depends on
// the type asked for: polygonSize vertex numbers padded with -1, the same followed by as many
// neighbour numbers, or a start and count pair for each boundary contour. indices gives the input
// point of each output vertex, or -1 for a vertex made at a crossing.
struct Result {
    int status = 0;
    int vertexSize = 2;
    int polygonSize = 3;
    std::vector<float> vertices;
    std::vector<int> indices;
    std::vector<int> elements;
    int elementCount = 0;
};

Result Fill(const std::vector<Contour>& contours, int rule, int type = ElementPolygons, int polygonSize = 3,
            int vertexSize = 2, const float* normal = nullptr) {
    TessellatorPtr tess(Tessellator::Create(nullptr));
    // The stride of 8 is in bytes: two floats from one point to the next.
    for (const Contour& c : contours) tess->AddContour(2, c.data(), 8, int(c.size() / 2));
    Result r;
    r.status = tess->Tessellate(rule, type, polygonSize, vertexSize, normal);
    // The tessellator clamps the size in the same way, so this is the true number of floats per
    // vertex: a request for 5 is stored as 3.
    r.vertexSize = std::clamp(vertexSize, 2, 3);
    r.polygonSize = polygonSize;
    r.elementCount = tess->GetElementCount();
    const int vertexCount = tess->GetVertexCount();
    // The getters answer null after a failed run, so nothing is copied unless there are vertices.
    if (vertexCount > 0) {
        r.vertices.assign(tess->GetVertices(), tess->GetVertices() + vertexCount * r.vertexSize);
        r.indices.assign(tess->GetVertexIndices(), tess->GetVertexIndices() + vertexCount);
    }
    // With polygonSize 8 an element takes 8 numbers, or 16 when neighbours follow the vertices. A
    // boundary contour takes 2 whatever the size.
    const int perElement = type == ElementBoundaryContours ? 2 : polygonSize * (type == ElementConnectedPolygons ? 2 : 1);
    if (r.elementCount > 0) r.elements.assign(tess->GetElements(), tess->GetElements() + r.elementCount * perElement);
    return r;
}

float X(const Result& r, int v) { return r.vertices[size_t(v) * size_t(r.vertexSize)]; }
float Y(const Result& r, int v) { return r.vertices[size_t(v) * size_t(r.vertexSize) + 1]; }

// Signed area of polygon k of an ElementPolygons result.
double PolygonArea(const Result& r, int k) {
    // Shoelace sum, positive for a counterclockwise polygon. For (0,0), (1,0), (0,1) the three
    // terms are 0, 1 and 0, and half of their sum is 0.5.
    double area = 0;
    const int* p = &r.elements[size_t(k) * size_t(r.polygonSize)];
    // A polygon with fewer corners than slots ends at the first -1, and the modulo below has to
    // wrap at this count and not at polygonSize.
    int n = 0;
    while (n < r.polygonSize && p[n] != -1) ++n;
    for (int i = 0; i < n; ++i) {
        const int a = p[i], b = p[(i + 1) % n];
        area += double(X(r, a)) * Y(r, b) - double(X(r, b)) * Y(r, a);
    }
    return area / 2;
}

// Polygons of opposite orientation cancel in this sum, so it equals the filled area just when they
// turn the same way.
double TotalArea(const Result& r) {
    double sum = 0;
    for (int k = 0; k < r.elementCount; ++k) sum += PolygonArea(r, k);
    return sum;
}

Contour Square(float x0, float y0, float size, bool counterClockwise = true) {
    // Both orders start at the same corner. Counterclockwise adds 1 to the winding number inside,
    // clockwise takes 1 away.
    Contour c = {x0, y0, x0 + size, y0, x0 + size, y0 + size, x0, y0 + size};
    if (!counterClockwise) c = {x0, y0, x0, y0 + size, x0 + size, y0 + size, x0 + size, y0};
    return c;
}

bool InsideByRule(int winding, int rule) {
    switch (rule) {
        // The bit test holds for negative numbers too: -1 & 1 is 1, so a single clockwise loop
        // counts as odd.
        case WindingOdd: return (winding & 1) != 0;
        case WindingNonZero: return winding != 0;
        case WindingPositive: return winding > 0;
        case WindingNegative: return winding < 0;
        case WindingAbsGeqTwo: return std::abs(winding) >= 2;
    }
    // A rule outside the five fills nothing, which is also what the tessellator is expected to do
    // with rule 7 in the nested squares test.
    return false;
}

int WindingNumber(const std::vector<Contour>& contours, double px, double py) {
    // Counts the edges that cross the horizontal line through the point on its right-hand side,
    // plus one going up and minus one going down. For Square(0, 0, 4) and the point (1,1), the
    // right edge goes up with a cross product of 12 and adds 1. The left edge goes down but has a
    // cross product of 4, so it adds nothing, and the winding number is 1.
    int winding = 0;
    for (const Contour& c : contours) {
        const size_t n = c.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            const double ax = c[2 * i], ay = c[2 * i + 1];
            const double bx = c[2 * ((i + 1) % n)], by = c[2 * ((i + 1) % n) + 1];
            const double cross = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
            // One end is compared with <= and the other with >, so a vertex exactly at the height
            // of the point is counted for one of two edges that pass through it, not for both.
            // Horizontal edges satisfy neither line.
            if (ay <= py && by > py && cross > 0) ++winding;
            if (ay > py && by <= py && cross < 0) --winding;
        }
    }
    return winding;
}

double DistanceToContours(const std::vector<Contour>& contours, double px, double py) {
    double best = 1e30;
    for (const Contour& c : contours) {
        const size_t n = c.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            const double ax = c[2 * i], ay = c[2 * i + 1];
            const double bx = c[2 * ((i + 1) % n)], by = c[2 * ((i + 1) % n) + 1];
            const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
            // Two coinciding points make an edge of length 0, for which t stays 0 and the distance
            // is that to the point itself. This also avoids dividing by zero.
            double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
            // Clamping keeps the nearest point on the segment instead of on the endless line
            // through it.
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(px - (ax + t * dx), py - (ay + t * dy)));
        }
    }
    return best;
}

// How many output triangles hold the point strictly inside.
int CoveringTriangles(const Result& r, double px, double py) {
    int count = 0;
    for (int k = 0; k < r.elementCount; ++k) {
        const int* p = &r.elements[size_t(k) * 3];
        // Inside a triangle the point lies on the same side of all three edges, so one flag stays
        // false whichever way the triangle turns. A cross product of 0 counts as negative, so a
        // point on an edge of a counterclockwise triangle is not held by it.
        bool pos = false, neg = false;
        for (int i = 0; i < 3; ++i) {
            const double ax = X(r, p[i]), ay = Y(r, p[i]);
            const double bx = X(r, p[(i + 1) % 3]), by = Y(r, p[(i + 1) % 3]);
            const double cross = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
            (cross > 0 ? pos : neg) = true;
        }
        if (pos != neg) ++count;
    }
    return count;
}

TEST(Tessellator, TriangleKeepsItsOrientationAndInputIndices) {
    for (bool counterClockwise : {true, false}) {
        const Contour ccw = {0, 0, 1, 0, 0, 1};
        const Contour cw = {0, 0, 0, 1, 1, 0};
        // No normal is passed, and the clockwise input still has to come out clockwise, with area
        // -0.5.
        const Result r = Fill({counterClockwise ? ccw : cw}, WindingOdd);
        ASSERT_EQ(r.status, 1);
        ASSERT_EQ(r.elementCount, 1);
        std::vector<int> indices = r.indices;
        // Sorted because the order of the output vertices is left open. The loop below goes
        // through the index of each vertex for the same reason.
        std::sort(indices.begin(), indices.end());
        EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
        EXPECT_NEAR(PolygonArea(r, 0), counterClockwise ? 0.5 : -0.5, 1e-6);
        // Each output vertex sits where its input vertex was.
        const Contour& input = counterClockwise ? ccw : cw;
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(X(r, v), input[size_t(r.indices[size_t(v)]) * 2]);
            EXPECT_EQ(Y(r, v), input[size_t(r.indices[size_t(v)]) * 2 + 1]);
        }
    }
}

TEST(Tessellator, NestedSquaresFollowTheWindingRule) {
    struct Case {
        int rule;
        bool innerCounterClockwise;
        double area;
    };
    // The outer square has area 16 and the inner one 4. With both counterclockwise the winding is
    // 1 in the ring and 2 in the middle, so odd fills 16 - 4 = 12, non-zero 16 and at least two 4.
    // A clockwise inner square brings the middle down to 0, which leaves 12 for the ring and
    // nothing that reaches two.
    const Case cases[] = {
        {WindingOdd, true, 12},       {WindingNonZero, true, 16},  {WindingPositive, true, 16},
        {WindingNegative, true, 0},   {WindingAbsGeqTwo, true, 4}, {WindingOdd, false, 12},
        {WindingNonZero, false, 12},  {WindingPositive, false, 12}, {WindingNegative, false, 0},
        {WindingAbsGeqTwo, false, 0}, {7, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " inner ccw " << c.innerCounterClockwise);
        const Result r = Fill({Square(0, 0, 4), Square(1, 1, 2, c.innerCounterClockwise)}, c.rule);
        // Filling nothing still counts as success: the cases with area 0 answer 1 as well.
        EXPECT_EQ(r.status, 1);
        EXPECT_NEAR(TotalArea(r), c.area, 1e-5);
        for (int k = 0; k < r.elementCount; ++k) EXPECT_GT(PolygonArea(r, k), 0);
    }
}

TEST(Tessellator, CrossingGetsANewVertexWithInterpolatedCoordinates) {
    // Edges (0,0)-(4,4) and (4,0)-(0,2) cross at (4/3, 4/3); z is carried through the weights.
    const float contour[] = {0, 0, 3, 4, 4, 6, 4, 0, 12, 0, 2, 24};
    TessellatorPtr tess(Tessellator::Create(nullptr));
    tess->AddContour(3, contour, 12, 4);
    // The z values run from 3 to 24, so the points do not lie in one plane. A fixed normal makes x
    // and y the plane in which the crossing is found.
    const float normal[3] = {0, 0, 1};
    ASSERT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, 3, normal), 1);
    int crossing = -1;
    for (int v = 0; v < tess->GetVertexCount(); ++v) {
        // -1 marks a vertex that matches no input point.
        if (tess->GetVertexIndices()[v] == -1) {
            EXPECT_EQ(crossing, -1) << "one crossing vertex";
            crossing = v;
        }
    }
    ASSERT_NE(crossing, -1);
    const float* p = tess->GetVertices() + crossing * 3;
    // The crossing lies 1/3 of the way along (0,0)-(4,4) and 2/3 along (4,0)-(0,2). Each edge
    // contributes half of the weight, so the first gives 2/3 and 1/3 halved, the second 1/3 and
    // 2/3 halved. The z checked below is then 1 + 1 + 2 + 8 = 12.
    EXPECT_NEAR(p[0], 4.0 / 3, 1e-5);
    EXPECT_NEAR(p[1], 4.0 / 3, 1e-5);
    // Weights: (0,0) 1/3, (4,4) 1/6, (4,0) 1/6, (0,2) 1/3.
    EXPECT_NEAR(p[2], 3.0 / 3 + 6.0 / 6 + 12.0 / 6 + 24.0 / 3, 1e-4);
    EXPECT_EQ(tess->GetElementCount(), 2);
}

TEST(Tessellator, BowTieUnderEveryRuleCoversBothLobes) {
    const Contour bowTie = {0, 0, 2, 2, 2, 0, 0, 2};
    for (int rule : {WindingOdd, WindingNonZero}) {
        const Result r = Fill({bowTie}, rule);
        EXPECT_EQ(r.elementCount, 2);
        double sum = 0;
        // The lobes meet at (1,1), have area 1 each and wind in opposite directions. No normal is
        // given, so the absolute values leave open which way the triangles turn.
        for (int k = 0; k < r.elementCount; ++k) sum += std::fabs(PolygonArea(r, k));
        EXPECT_NEAR(sum, 2.0, 1e-5);
    }
}

TEST(Tessellator, DegenerateContours) {
    struct Case {
        const char* name;
        std::vector<Contour> contours;
        int elements;
        int vertices;
    };
    // A simple outline of n corners gives n - 2 triangles, so a square gives 2. Coinciding points
    // become one vertex: five inputs come out as 4, and two squares that share (1,1) have 4 + 4 -
    // 1 = 7. Input without area leaves no vertices behind either.
    const Case cases[] = {
        {"one point", {{1, 1}}, 0, 0},
        {"two points", {{0, 0, 1, 1}}, 0, 0},
        {"three coinciding points", {{1, 1, 1, 1, 1, 1}}, 0, 0},
        {"two distinct of three", {{0, 0, 1, 1, 1, 1}}, 0, 0},
        {"collinear", {{0, 0, 1, 1, 2, 2}}, 0, 0},
        {"empty contour", {{}}, 0, 0},
        {"coinciding vertex in a square", {{0, 0, 1, 0, 1, 0, 1, 1, 0, 1}}, 2, 4},
        {"first and last coincide", {{0, 0, 1, 0, 1, 1, 0, 1, 0, 0}}, 2, 4},
        {"two contours share a vertex", {Square(0, 0, 1), Square(1, 1, 1)}, 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Fill(c.contours, WindingNonZero);
        EXPECT_EQ(r.elementCount, c.elements);
        EXPECT_EQ(int(r.indices.size()), c.vertices);
    }
}

TEST(Tessellator, ConvexHexagonAsOnePolygonOrFourTriangles) {
    Contour hexagon;
    // Corners on a circle of radius 1, which gives an area of 3 * sqrt(3) / 2, about 2.598.
    for (int i = 0; i < 6; ++i) {
        hexagon.push_back(float(std::cos(i * M_PI / 3)));
        hexagon.push_back(float(std::sin(i * M_PI / 3)));
    }
    const Result polygon = Fill({hexagon}, WindingOdd, ElementPolygons, 8);
    ASSERT_EQ(polygon.elementCount, 1);
    // Six corners in eight slots leave two fillers, which have to stand at the end.
    EXPECT_EQ(std::count(polygon.elements.begin(), polygon.elements.end(), -1), 2);
    EXPECT_EQ(polygon.elements[6], -1);
    EXPECT_EQ(polygon.elements[7], -1);
    EXPECT_NEAR(PolygonArea(polygon, 0), 3 * std::sqrt(3.0) / 2, 1e-5);

    // Size 3 leaves no room for merging, so the 6 - 2 = 4 triangles remain.
    const Result triangles = Fill({hexagon}, WindingOdd, ElementPolygons, 3);
    EXPECT_EQ(triangles.elementCount, 4);
    EXPECT_NEAR(TotalArea(triangles), 3 * std::sqrt(3.0) / 2, 1e-5);

    // Polygons up to four vertices: the merge stops at the size.
    const Result quads = Fill({hexagon}, WindingOdd, ElementPolygons, 4);
    // The four triangles pair up into two quads. Joining those would take 6 slots, more than the 4
    // allowed.
    EXPECT_EQ(quads.elementCount, 2);
    EXPECT_NEAR(TotalArea(quads), 3 * std::sqrt(3.0) / 2, 1e-5);
}

TEST(Tessellator, ConcaveShapeIsNotMergedIntoANonConvexPolygon) {
    // An L: one polygon of 6 would be concave.
    const Contour ell = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
    const Result r = Fill({ell}, WindingOdd, ElementPolygons, 8);
    // An L can be cut into convex pieces in more than one way, so the number of pieces is a lower
    // bound and the area of 2 + 1 = 3 does the rest.
    EXPECT_GE(r.elementCount, 2);
    EXPECT_NEAR(TotalArea(r), 3, 1e-5);
    for (int k = 0; k < r.elementCount; ++k) {
        const int* p = &r.elements[size_t(k) * 8];
        int n = 0;
        while (n < 8 && p[n] != -1) ++n;
        for (int i = 0; i < n; ++i) {
            const int a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
            // Positive for a left turn at b and 0 for corners in a straight line, which are
            // allowed. The corner (2,0), (2,1), (1,1) gives 1, while the inner corner (2,1),
            // (1,1), (1,2) would give -1.
            const double turn = (X(r, b) - X(r, a)) * (Y(r, c) - Y(r, a)) - (Y(r, b) - Y(r, a)) * (X(r, c) - X(r, a));
            EXPECT_GE(turn, 0) << "polygon " << k << " corner " << i;
        }
    }
}

TEST(Tessellator, MergingStopsAtAFaceThatMeetsItselfAcrossAnEdge) {
    // A tangle with a tiny triangle at one of its corners: merging across one of two edges that
    // two faces share leaves the other with one face on both sides, and deleting that edge would
    // split the face being walked.
    const Contour tangle = {5, 0, 11, 6, 2, 0, 0, 4, 2, 0, 1, 3, 8, 0, 0, 6, 5, 0, 6, 2, 0, 0,
                            2, 9, 6, 6, 2, 0, 8, 0, 0, 9, 6, 5, 0, 6, 2, 0, 0, 0, 3, 3, 4, 0};
    // Hexadecimal floats give the exact bits. These coordinates are all below 1e-24, so the speck
    // sits practically on the tangle's corner at (0,0) and still has three distinct points.
    const Contour speck = {0x1.08p-113f, 0x1.000002p-83f, 0x1.0p-119f, 0x1.32p-125f, 0x1.040c04p-115f, 0x1.56060cp-121f};
    // The unmerged triangles are the reference: merging has to lower the number of elements and
    // keep the area.
    const Result triangles = Fill({speck, tangle}, WindingNonZero, ElementPolygons, 3);
    ASSERT_GT(triangles.elementCount, 0);
    for (int size : {4, 6, 8, 9}) {
        for (int type : {ElementPolygons, ElementConnectedPolygons}) {
            const Result merged = Fill({speck, tangle}, WindingNonZero, type, size);
            EXPECT_EQ(merged.status, 1);
            EXPECT_LT(merged.elementCount, triangles.elementCount);
            // Connected elements take twice as many numbers, and PolygonArea steps by polygonSize,
            // so the area is compared for plain polygons alone.
            if (type == ElementPolygons) {
                EXPECT_NEAR(TotalArea(merged), TotalArea(triangles), 1e-3) << "size " << size;
            }
        }
    }
}

TEST(Tessellator, VertexSizeIsClampedToTwoOrThree) {
    const float contour[] = {0, 0, 7, 1, 0, 8, 0, 1, 9};
    struct Case {
        int coordinates;
        int vertexSize;
        int stride;
        float z;
    };
    // Coordinate count 2 gives z = 0; vertex size 1 behaves as 2 and 5 as 3.
    const Case cases[] = {{3, 5, 3, 7}, {2, 5, 3, 0}, {3, 1, 2, 0}, {2, 2, 2, 0}};
    for (const Case& c : cases) {
        TessellatorPtr tess(Tessellator::Create(nullptr));
        // The stride stays at 12 bytes even when two coordinates are read, so the third float of
        // each point is skipped and z becomes 0.
        tess->AddContour(c.coordinates, contour, 12, 3);
        ASSERT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, c.vertexSize, nullptr), 1);
        ASSERT_EQ(tess->GetVertexCount(), 3);
        for (int v = 0; v < 3; ++v) {
            // The vertex from input point 0 is the one looked at. It lies at x = 0 and carries the
            // z of 7 that the table expects.
            if (tess->GetVertexIndices()[v] != 0) continue;
            EXPECT_EQ(tess->GetVertices()[v * c.stride], 0);
            if (c.stride == 3) {
                EXPECT_EQ(tess->GetVertices()[v * c.stride + 2], c.z);
            }
        }
    }
}

TEST(Tessellator, ConnectedPolygonsNameTheirNeighbours) {
    const Result r = Fill({Square(0, 0, 1)}, WindingOdd, ElementConnectedPolygons, 3);
    ASSERT_EQ(r.elementCount, 2);
    for (int k = 0; k < 2; ++k) {
        // An element has six numbers here: vertices in 0 to 2 and neighbours in 3 to 5.
        const int* neighbours = &r.elements[size_t(k) * 6 + 3];
        // With two triangles the other one is 1 - k. The two remaining sides lie on the outline of
        // the square and have -1.
        EXPECT_EQ(std::count(neighbours, neighbours + 3, 1 - k), 1);
        EXPECT_EQ(std::count(neighbours, neighbours + 3, -1), 2);
        // The neighbour sits across the edge both triangles share.
        const int* vertices = &r.elements[size_t(k) * 6];
        const int* other = &r.elements[size_t(1 - k) * 6];
        for (int e = 0; e < 3; ++e) {
            // Neighbour slot e belongs to the edge from vertex e to vertex e + 1, so it names the
            // other triangle exactly when that one has both of these vertices.
            const bool shared = std::count(other, other + 3, vertices[e]) && std::count(other, other + 3, vertices[(e + 1) % 3]);
            EXPECT_EQ(neighbours[e] == 1 - k, shared);
        }
    }
}

TEST(Tessellator, BoundaryOfTwoOverlappingSquaresIsOneOutline) {
    // Each square has one corner inside the other, so 3 + 3 corners and the 2 crossings at (2,1)
    // and (1,2) make 8 vertices. The area is 4 + 4 - 1 = 7.
    const Result r = Fill({Square(0, 0, 2), Square(1, 1, 2)}, WindingNonZero, ElementBoundaryContours);
    ASSERT_EQ(r.status, 1);
    ASSERT_EQ(r.elementCount, 1);
    // A boundary element is a pair: the first vertex, then the number of vertices.
    EXPECT_EQ(r.elements[0], 0);
    EXPECT_EQ(r.elements[1], 8);
    ASSERT_EQ(r.indices.size(), 8u);
    EXPECT_EQ(std::count(r.indices.begin(), r.indices.end(), -1), 2);
    double area = 0;
    for (int i = 0; i < 8; ++i) {
        const int j = (i + 1) % 8;
        area += double(X(r, i)) * Y(r, j) - double(X(r, j)) * Y(r, i);
        if (r.indices[size_t(i)] == -1) {
            const bool atCrossing = (std::fabs(X(r, i) - 2) < 1e-6 && std::fabs(Y(r, i) - 1) < 1e-6) ||
                                    (std::fabs(X(r, i) - 1) < 1e-6 && std::fabs(Y(r, i) - 2) < 1e-6);
            EXPECT_TRUE(atCrossing) << X(r, i) << ", " << Y(r, i);
        }
    }
    EXPECT_NEAR(area / 2, 7, 1e-5);
}

TEST(Tessellator, BoundaryOfARingHasAnOuterContourAndAHole) {
    const Result r = Fill({Square(0, 0, 4), Square(1, 1, 2)}, WindingOdd, ElementBoundaryContours);
    ASSERT_EQ(r.elementCount, 2);
    double areas[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int start = r.elements[size_t(k) * 2], count = r.elements[size_t(k) * 2 + 1];
        EXPECT_EQ(count, 4);
        for (int i = 0; i < count; ++i) {
            // The wrap stays within the contour: the last vertex is followed by start, not by
            // vertex 0 of the whole array.
            const int a = start + i, b = start + (i + 1) % count;
            areas[k] += (double(X(r, a)) * Y(r, b) - double(X(r, b)) * Y(r, a)) / 2;
        }
    }
    // The order of the contours is left open, so the areas are sorted. The hole runs clockwise and
    // counts as -4, which leaves 12 for the ring.
    std::sort(areas, areas + 2);
    EXPECT_NEAR(areas[0], -4, 1e-6);
    EXPECT_NEAR(areas[1], 16, 1e-6);
}

TEST(Tessellator, SecondTessellateWithoutContoursAnswersZero) {
    TessellatorPtr tess(Tessellator::Create(nullptr));
    const Contour square = Square(0, 0, 1);
    tess->AddContour(2, square.data(), 8, 4);
    ASSERT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr), 1);
    EXPECT_EQ(tess->GetElementCount(), 2);
    // The first call used up the contour, so this one has nothing to work on. It also has to clear
    // the earlier result instead of leaving it readable.
    EXPECT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr), 0);
    EXPECT_EQ(tess->GetElementCount(), 0);
    EXPECT_EQ(tess->GetVertexCount(), 0);
    EXPECT_EQ(tess->GetElements(), nullptr);
    // New contours start a new batch whose input indices count from 0 again.
    const Contour triangle = {5, 5, 6, 5, 5, 6};
    tess->AddContour(2, triangle.data(), 8, 3);
    ASSERT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr), 1);
    ASSERT_EQ(tess->GetVertexCount(), 3);
    // The highest index is 2. If counting went on after the four points of the square, it would be
    // 6.
    EXPECT_EQ(*std::max_element(tess->GetVertexIndices(), tess->GetVertexIndices() + 3), 2);
}

TEST(Tessellator, WithoutAnyContourNothingIsProduced) {
    TessellatorPtr tess(Tessellator::Create(nullptr));
    EXPECT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr), 0);
    EXPECT_EQ(tess->GetElementCount(), 0);
    // Only empty contours: a mesh without vertices gives no elements.
    tess->AddContour(2, nullptr, 8, 0);
    // The returned status is left open here; what counts is that no elements and no vertices come
    // out.
    tess->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr);
    EXPECT_EQ(tess->GetElementCount(), 0);
    EXPECT_EQ(tess->GetVertexCount(), 0);
}

TEST(Tessellator, PolygonSizeBelowATriangleIsRefused) {
    for (int size : {0, 2}) {
        const Result r = Fill({Square(0, 0, 1)}, WindingOdd, ElementPolygons, size);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.elementCount, 0);
    }
}

TEST(Tessellator, NonFiniteOrHugeCoordinatesFailCleanly) {
    // The inputs below put infinity, NaN and 3e38 in turn into a triangle. 3e38 is still a finite
    // float, as the largest is about 3.4e38, so a check for infinities in the input alone would
    // let it through, yet the product of two such values overflows.
    const float inf = INFINITY;
    const std::vector<Contour> inputs = {
        {0, 0, inf, 0, 0, 1},
        {0, 0, NAN, 0, 0, 1},
        {0, 0, 3e38f, 0, 0, -3e38f},
    };
    for (const Contour& c : inputs) {
        const Result r = Fill({c}, WindingOdd);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.elementCount, 0);
        EXPECT_TRUE(r.vertices.empty());
    }
    // Large but sweepable coordinates still tessellate.
    const Result big = Fill({Square(-1e17f, -1e17f, 2e17f)}, WindingOdd);
    // A side of 2e17 is far from that limit, and the square gives its usual two triangles.
    EXPECT_EQ(big.elementCount, 2);
}

// Random contours on a grid (coinciding vertices, overlapping edges) and off it (crossings).
std::vector<Contour> RandomContours(std::mt19937& random, int round) {
    // Whole numbers from 0 to 16 leave 17 values per axis, so points and edges often coincide.
    // Even rounds use these and odd rounds the free coordinates.
    std::uniform_int_distribution<int> gridCoordinate(0, 16);
    std::uniform_real_distribution<float> freeCoordinate(0, 16);
    // Rounds 0, 1 and 2 have one, two and three contours, and then the count starts over. Six
    // rounds in a row therefore pair each count with both kinds of coordinates.
    std::vector<Contour> contours(size_t(1 + round % 3));
    for (Contour& c : contours) {
        // Between 3 and 9 points.
        const int n = 3 + int(random() % 7);
        for (int i = 0; i < 2 * n; ++i) c.push_back(round % 2 ? freeCoordinate(random) : float(gridCoordinate(random)));
    }
    return contours;
}

// Signed area enclosed by the contours of an ElementBoundaryContours result.
double BoundaryArea(const Result& r) {
    // Holes run the other way round and are subtracted by their sign: for a ring of 16 with a hole
    // of 4 the sum is 12.
    double area = 0;
    for (int k = 0; k < r.elementCount; ++k) {
        const int start = r.elements[size_t(k) * 2], count = r.elements[size_t(k) * 2 + 1];
        for (int i = 0; i < count; ++i) {
            const int a = start + i, b = start + (i + 1) % count;
            area += (double(X(r, a)) * Y(r, b) - double(X(r, b)) * Y(r, a)) / 2;
        }
    }
    return area;
}

TEST(Tessellator, EveryOutputKindAgreesOnTheFilledArea) {
    // A fixed seed repeats the same contours on each run, at least with the same standard library,
    // since the distributions may be implemented differently in another.
    std::mt19937 random(11);
    const float up[3] = {0, 0, 1};
    for (int round = 0; round < 80; ++round) {
        const std::vector<Contour> contours = RandomContours(random, round);
        for (int rule : {WindingOdd, WindingNonZero, WindingAbsGeqTwo}) {
            // The same contours go through four outputs. The plain triangles serve as the
            // reference for area and element count.
            const Result triangles = Fill(contours, rule, ElementPolygons, 3, 2, up);
            const Result polygons = Fill(contours, rule, ElementPolygons, 8, 2, up);
            const Result boundary = Fill(contours, rule, ElementBoundaryContours, 3, 2, up);
            const Result connected = Fill(contours, rule, ElementConnectedPolygons, 8, 2, up);
            ASSERT_EQ(triangles.status, 1);
            ASSERT_EQ(polygons.status, 1);
            ASSERT_EQ(boundary.status, 1);
            const double area = TotalArea(triangles);
            EXPECT_NEAR(TotalArea(polygons), area, 1e-3) << "round " << round << " rule " << rule;
            EXPECT_NEAR(BoundaryArea(boundary), area, 1e-3) << "round " << round << " rule " << rule;
            EXPECT_LE(polygons.elementCount, triangles.elementCount);
            // Neighbours name each other.
            for (int k = 0; k < connected.elementCount; ++k) {
                for (int e = 0; e < 8; ++e) {
                    // An element has 16 numbers here, 8 vertices and then 8 neighbours. A -1
                    // stands for an outline edge or an unused slot and is skipped; a real
                    // neighbour has to name k somewhere in its own eight.
                    const int other = connected.elements[size_t(k) * 16 + 8 + size_t(e)];
                    if (other < 0) continue;
                    const int* back = &connected.elements[size_t(other) * 16 + 8];
                    EXPECT_NE(std::find(back, back + 8, k), back + 8);
                }
            }
        }
    }
}

TEST(Tessellator, FilledAreaMatchesTheWindingOfRandomContours) {
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        const std::vector<Contour> contours = RandomContours(random, round);
        // A fixed normal keeps the winding numbers those of the plane's own orientation.
        const float up[3] = {0, 0, 1};
        for (int rule : {WindingOdd, WindingNonZero, WindingPositive, WindingNegative, WindingAbsGeqTwo}) {
            const Result r = Fill(contours, rule, ElementPolygons, 3, 2, up);
            ASSERT_EQ(r.status, 1);
            // The small tolerance lets a sliver whose corners were rounded turn slightly the wrong
            // way.
            for (int k = 0; k < r.elementCount; ++k) EXPECT_GE(PolygonArea(r, k), -1e-4);
            // These offsets with a step of 0.5 give fractions of .173 and .673 in y, .291 and .791
            // in x, so no sample shares a coordinate with a grid point. That makes 32 by 32
            // samples for each rule and round.
            for (double py = 0.173; py < 16; py += 0.5) {
                for (double px = 0.291; px < 16; px += 0.5) {
                    // This close to an edge, rounding of the output vertices could decide the
                    // answer, so the sample is left out.
                    if (DistanceToContours(contours, px, py) < 1e-3) continue;
                    const int expected = InsideByRule(WindingNumber(contours, px, py), rule) ? 1 : 0;
                    // The count has to match exactly, so two triangles that overlap fail the test
                    // as much as a gap does.
                    ASSERT_EQ(CoveringTriangles(r, px, py), expected)
                        << "round " << round << " rule " << rule << " at " << px << ", " << py;
                }
            }
        }
    }
}

// ---- memory

struct CountingHeap {
    // Counts calls to allocate and reallocate together, refused ones included. After a complete
    // run it is therefore the number of places where a request can fail.
    int allocations = 0;
    // Numbered from 0, so the default of -1 matches no request.
    int failAt = -1;  // allocation number that fails
    int reallocations = 0;
    // The largest single request to allocate; reallocate does not enter into it.
    size_t largest = 0;
    // Blocks handed out and not yet freed. It has to be back at 0 once the tessellator is deleted.
    int live = 0;
};

void* CountingAllocate(void* user, size_t size) {
    auto& heap = *static_cast<CountingHeap*>(user);
    // The number is compared before it goes up, so failAt 0 refuses the first request. Just that
    // one is refused; later requests succeed again, and the tessellator has to remember the
    // failure by itself.
    if (heap.allocations++ == heap.failAt) return nullptr;
    heap.largest = std::max(heap.largest, size);
    ++heap.live;
    return std::malloc(size);
}

void* CountingReallocate(void* user, void* pointer, size_t size) {
    auto& heap = *static_cast<CountingHeap*>(user);
    ++heap.reallocations;
    // As with std::realloc, a refusal leaves the old block valid and still owned by the caller.
    // live does not change here, because a block that moves remains one block.
    if (heap.allocations++ == heap.failAt) return nullptr;
    return std::realloc(pointer, size);
}

void CountingFree(void* user, void* pointer) {
    --static_cast<CountingHeap*>(user)->live;
    std::free(pointer);
}

TessAllocator CountingAllocator(CountingHeap& heap) {
    // The braces set the remaining fields, the bucket sizes and extraVertices among them, to zero.
    // Tests that need other values fill them in afterwards.
    TessAllocator a{};
    a.allocate = CountingAllocate;
    a.reallocate = CountingReallocate;
    a.free = CountingFree;
    // The allocator keeps a pointer to the heap, so the heap has to outlive the tessellator, and a
    // later change to failAt takes effect at once.
    a.userData = &heap;
    return a;
}

// Many crossing edges: the sweep makes more crossings than the queue's spare slots hold.
std::vector<Contour> StarContours() {
    Contour star;
    // 11 and 23 have no common factor, so the steps visit each of the 23 points once, and each
    // edge is nearly a diameter. Such a star crosses itself 23 * 10 = 230 times, before the square
    // adds more.
    const int points = 23, step = 11;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * M_PI * ((i * step) % points) / points;
        star.push_back(float(10 * std::cos(angle)));
        star.push_back(float(10 * std::sin(angle)));
    }
    return {star, Square(-3, -3, 6)};
}

int TessellateWith(const TessAllocator& allocator, const std::vector<Contour>& contours, int type, int* elements) {
    Tessellator* tess = Tessellator::Create(&allocator);
    // -1 keeps a tessellator that could not be created apart from a Tessellate that answered 0.
    if (!tess) return -1;
    for (const Contour& c : contours) tess->AddContour(2, c.data(), 8, int(c.size() / 2));
    const int status = tess->Tessellate(WindingOdd, type, 6, 2, nullptr);
    *elements = tess->GetElementCount();
    if (status == 0) {
        EXPECT_EQ(tess->GetElementCount(), 0);
        EXPECT_EQ(tess->GetVertexCount(), 0);
        EXPECT_EQ(tess->GetElements(), nullptr);
        EXPECT_EQ(tess->GetVertices(), nullptr);
        EXPECT_EQ(tess->GetVertexIndices(), nullptr);
        // A failed tessellator refuses to sweep its remains again.
        EXPECT_EQ(tess->Tessellate(WindingOdd, type, 6, 2, nullptr), 0);
    }
    // Deleted by hand on success and failure alike, so that the caller can compare the heap's live
    // count right after this function returns.
    tess->Delete();
    return status;
}

TEST(Tessellator, EveryAllocationFailureLeavesItDeletableWithNoResult) {
    const auto contours = StarContours();
    for (int type : {ElementPolygons, ElementBoundaryContours}) {
        // An undisturbed run finds out how many requests there are. The loop below then repeats
        // the work once for each of them, with that request refused.
        CountingHeap reference;
        int expectedElements = 0;
        ASSERT_EQ(TessellateWith(CountingAllocator(reference), contours, type, &expectedElements), 1);
        ASSERT_GT(expectedElements, 0);
        EXPECT_EQ(reference.live, 0);
        for (int failAt = 0; failAt < reference.allocations; ++failAt) {
            SCOPED_TRACE(testing::Message() << "type " << type << " failing allocation " << failAt);
            CountingHeap heap;
            heap.failAt = failAt;
            int elements = 0;
            const int status = TessellateWith(CountingAllocator(heap), contours, type, &elements);
            // Both failures are accepted: -1 when creation itself was refused, 0 when a later
            // request was.
            EXPECT_NE(status, 1);
            EXPECT_EQ(heap.live, 0);
        }
    }
}

TEST(Tessellator, QueueWithoutReallocateFailsWhenCrossingsOverflowIt) {
    const auto contours = StarContours();
    CountingHeap growing;
    int elements = 0;
    ASSERT_EQ(TessellateWith(CountingAllocator(growing), contours, ElementPolygons, &elements), 1);
    // If the star fitted into the spare slots, the run without reallocate would not need to grow
    // and could not show the failure.
    ASSERT_GT(growing.reallocations, 0) << "the fixture must overflow the spare slots";

    CountingHeap fixed;
    TessAllocator noGrowth = CountingAllocator(fixed);
    // A null reallocate means that the queue cannot grow, so the run has to fail and still give
    // back its memory.
    noGrowth.reallocate = nullptr;
    EXPECT_EQ(TessellateWith(noGrowth, contours, ElementPolygons, &elements), 0);
    EXPECT_EQ(fixed.live, 0);

    // Enough reserved slots make growth unnecessary.
    CountingHeap reserved;
    TessAllocator roomy = CountingAllocator(reserved);
    roomy.reallocate = nullptr;
    roomy.extraVertices = 4096;
    EXPECT_EQ(TessellateWith(roomy, contours, ElementPolygons, &elements), 1);
}

TEST(Tessellator, BucketSizesAreClampedIntoTheirRange) {
    const auto contours = StarContours();
    CountingHeap big;
    TessAllocator huge = CountingAllocator(big);
    huge.edgeBucketSize = huge.vertexBucketSize = huge.faceBucketSize = 1 << 20;
    huge.dictionaryBucketSize = huge.regionBucketSize = 1 << 20;
    int hugeElements = 0;
    ASSERT_EQ(TessellateWith(huge, contours, ElementPolygons, &hugeElements), 1);
    // Buckets of 4096 records, not of a million.
    EXPECT_LT(big.largest, size_t(1) << 20);

    CountingHeap small;
    TessAllocator tiny = CountingAllocator(small);
    tiny.edgeBucketSize = tiny.vertexBucketSize = tiny.faceBucketSize = 1;
    // A negative size is treated like one that is too small, and pulled up into the range.
    tiny.dictionaryBucketSize = tiny.regionBucketSize = -5;
    int tinyElements = 0;
    ASSERT_EQ(TessellateWith(tiny, contours, ElementPolygons, &tinyElements), 1);
    // The bucket size may change how often memory is requested, but not the result.
    EXPECT_EQ(tinyElements, hugeElements);
    EXPECT_GT(small.allocations, big.allocations);
}

TEST(Tessellator, AddContourFailureMarksEveryLaterCall) {
    CountingHeap heap;
    const TessAllocator allocator = CountingAllocator(heap);
    Tessellator* tess = Tessellator::Create(&allocator);
    ASSERT_NE(tess, nullptr);
    // Set after Create, so the next request is the one refused. The allocator reaches the heap
    // through its pointer and sees the change.
    heap.failAt = heap.allocations;  // the mesh
    const Contour square = Square(0, 0, 1);
    tess->AddContour(2, square.data(), 8, 4);
    // Memory is available again by now, yet the contour must not bring the tessellator back into
    // use.
    tess->AddContour(2, square.data(), 8, 4);
    EXPECT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr), 0);
    EXPECT_EQ(tess->GetElementCount(), 0);
    // The failure also outlasts a Tessellate that has already answered 0.
    tess->AddContour(2, square.data(), 8, 4);
    EXPECT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr), 0);
    tess->Delete();
    EXPECT_EQ(heap.live, 0);
}

// Paths whose points all lie within rounding of one line through the origin: a rounded edge sign
// made the sweep split an edge the event was not on (a crash) or add regions without end.
const Contour kNearLineA = {-0x1.13701cp+2f, -0x1.cp-21f,   -0x1.1a0c68p-7f, -0x1.cac084p-30f, 0x1.13701cp+0f,  0x1.cp-23f,
                            -0x1.13701cp+0f, -0x1.cp-23f,   -0x1.9d282ap+1f, -0x1.5p-21f,      0x1.9d282ap+1f,  0x1.5p-21f,
                            0x1.13701cp+1f,  0x1.cp-22f,    -0x1.13701cp+0f, -0x1.cp-23f};
// The values are hexadecimal because the cases depend on the exact bits. The points
// (0x1.13701cp+2, 0x1.cp-21) and (0x1.13701cp+0, 0x1.cp-23), for example, differ by a factor of
// exactly 4 and lie on one line through the origin, while the last point is merely close to it.
const Contour kNearLineB = {0, 0, 0x1.13701cp+2f, 0x1.cp-21f, 0x1.13701cp+0f, 0x1.cp-23f, 0, 0, 0x1.13701cp+2f, 0x1.cp-21f,
                            -0x1.13701cp+0f, -0x1.cp-23f, -0x1.9d282ap+1f, -0x1.5p-21f, 0x1.1a0c68p-7f, 0x1.cac084p-30f};

// The contour without count of its points, from the point numbered from.
Contour WithoutPoints(const Contour& c, int from, int count) {
    // from and count are in points, two floats each: 2 and 2 remove floats 4 to 7, which are
    // points 2 and 3. The range has to lie within the contour, as erase does not check it. Working
    // on a copy leaves the constants whole for the next input.
    Contour shorter = c;
    shorter.erase(shorter.begin() + 2 * from, shorter.begin() + 2 * (from + count));
    return shorter;
}

TEST(Tessellator, PointsWithinRoundingOfALineGiveAResult) {
    const std::vector<std::vector<Contour>> inputs = {
        {kNearLineA, kNearLineB},
        {WithoutPoints(kNearLineA, 2, 2), kNearLineB},
        {WithoutPoints(kNearLineA, 3, 3), kNearLineB},
        {kNearLineA, WithoutPoints(kNearLineB, 0, 2)},
        {kNearLineA, WithoutPoints(kNearLineB, 3, 3)},
    };
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "input " << i);
        // A budget turns a sweep that never ends into a failed call.
        CountingHeap heap;
        // A sweep that keeps adding regions keeps asking for memory, so it reaches request 4000
        // and is refused there. An input that is handled properly has to stay below that number.
        heap.failAt = 4000;
        const TessAllocator allocator = CountingAllocator(heap);
        Tessellator* tess = Tessellator::Create(&allocator);
        ASSERT_NE(tess, nullptr);
        for (const Contour& c : inputs[i]) tess->AddContour(2, c.data(), 8, int(c.size() / 2));
        EXPECT_EQ(tess->Tessellate(WindingOdd, ElementPolygons, 8, 2, nullptr), 1);
        const int vertexCount = tess->GetVertexCount();
        // Which polygons come out is left open for these shapes. Each of the 8 slots per element
        // just has to hold -1 or the number of an existing vertex.
        for (int k = 0; k < tess->GetElementCount() * 8; ++k) {
            EXPECT_GE(tess->GetElements()[k], -1);
            EXPECT_LT(tess->GetElements()[k], vertexCount);
        }
        // Edges this close to parallel can send a computed crossing far away, so the coordinates
        // are checked for infinity and NaN.
        for (int k = 0; k < vertexCount * 2; ++k) EXPECT_TRUE(std::isfinite(tess->GetVertices()[k]));
        tess->Delete();
        EXPECT_EQ(heap.live, 0);
    }
}

}}  // namespace ::ORVEX_FILE_ID
