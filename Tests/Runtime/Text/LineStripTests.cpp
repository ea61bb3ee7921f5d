/*
 * Checks how a list of points becomes a strip of vertex pairs, two for each point, set half a
 * width to either side of the line as seen from the origin. Strip fills the parameter block for
 * the tests that blend two colours and hands back the vertices, and Width measures the gap between
 * the two vertices of a point. The gradient test fills its own parameters, because Strip passes no
 * gradient.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Text/LineStrip.h"
#include "Runtime/Text/TextFormatter.h"

namespace { namespace ORVEX_FILE_ID {

std::vector<TextVertex> Strip(const std::vector<Vector3f>& points, float startWidth, float endWidth,
                              ColorRGBA32 start = ColorRGBA32(255, 255, 255, 255),
                              ColorRGBA32 end = ColorRGBA32(255, 255, 255, 255), Vector3f* bounds = nullptr) {
    // The writer gets a bare pointer without a capacity, so room for two vertices a point has to
    // exist before the call.
    std::vector<TextVertex> vertices(2 * points.size());
    LineStripParameters parameters;
    parameters.outVertices = vertices.data();
    parameters.bounds = bounds;
    parameters.startColor = start;
    parameters.endColor = end;
    parameters.startWidth = startWidth;
    parameters.endWidth = endWidth;
    WriteLineStripVertices(parameters, points.data(), points.size());
    return vertices;
}

float Width(const std::vector<TextVertex>& strip, size_t point) {
    const Vector3f d = strip[2 * point + 1].position - strip[2 * point].position;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST(LineStripTest, TwoPointsMakeAQuadFacingTheViewer) {
    const std::vector<TextVertex> strip = Strip({{0, 0, 5}, {1, 0, 5}}, 2.0f, 2.0f);
    const Vector3f positions[4] = {{0, 1, 5}, {0, -1, 5}, {1, 1, 5}, {1, -1, 5}};
    const Vector2f uvs[4] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strip[size_t(i)].position, positions[i]) << i;
        EXPECT_EQ(strip[size_t(i)].uv, uvs[i]) << i;
    }
}

TEST(LineStripTest, WidthsChangeAlongTheLineAndTheLastPointKeepsTheLastSegment) {
    const std::vector<TextVertex> strip = Strip({{0, 0, 5}, {1, 0, 5}, {2, 0, 5}}, 1.0f, 3.0f);
    EXPECT_NEAR(Width(strip, 0), 1.0f, 1e-6f);
    EXPECT_NEAR(Width(strip, 1), 2.0f, 1e-6f);
    EXPECT_NEAR(Width(strip, 2), 3.0f, 1e-6f);
    // Vertex 5 is the second one of point 2 (2 * 2 + 1) and lies half of the width 3 below the
    // line.
    EXPECT_NEAR(strip[5].position.y, -1.5f, 1e-6f);
    const std::vector<TextVertex> tapered = Strip({{0, 0, 5}, {1, 1, 5}}, 4.0f, 0.0f);
    EXPECT_EQ(tapered[2].position, tapered[3].position);
}

TEST(LineStripTest, ASegmentTowardsTheViewerHasNoWidth) {
    // Both points lie on one ray from the origin, so the segment has no sideways direction. The
    // pair must fall together on its point, not turn into NaN from a zero length.
    const std::vector<TextVertex> strip = Strip({{0, 0, 5}, {0, 0, 9}}, 2.0f, 2.0f);
    EXPECT_EQ(strip[0].position, strip[1].position);
    EXPECT_EQ(strip[0].position, Vector3f(0, 0, 5));
}

TEST(LineStripTest, ColoursBlendAndBoundsGrow) {
    // Inverted corners let the first point replace both. The results equal the extremes of the
    // points themselves: the half width of 0.5 is not added.
    Vector3f bounds[2] = {{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    const std::vector<TextVertex> strip = Strip({{0, 0, 5}, {1, 2, 5}, {3, -1, 6}}, 1.0f, 1.0f,
                                                ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 0, 255, 255), bounds);
    // The blend goes by point index, not by distance: point 1 of 3 is halfway, 127.5 rounded to
    // 128, although only about 37% of the length lies before it.
    EXPECT_EQ(strip[2].color, ColorRGBA32(128, 0, 128, 255));
    EXPECT_EQ(strip[5].color, ColorRGBA32(0, 0, 255, 255));
    EXPECT_EQ(bounds[0], Vector3f(0, -1, 5));
    EXPECT_EQ(bounds[1], Vector3f(3, 2, 6));
}

TEST(LineStripTest, AGradientIsSampledAlongTheLine) {
    const ColorRGBA32 gradient[5] = {{0, 0, 0, 255}, {64, 0, 0, 255}, {128, 0, 0, 255}, {192, 0, 0, 255},
                                     {255, 0, 0, 255}};
    std::vector<Vector3f> points = {{0, 0, 5}, {1, 0, 5}, {2, 0, 5}};
    std::vector<TextVertex> vertices(6);
    LineStripParameters parameters;
    parameters.outVertices = vertices.data();
    parameters.gradient = gradient;
    WriteLineStripVertices(parameters, points.data(), points.size());
    EXPECT_EQ(vertices[0].color.r, 0);
    EXPECT_NEAR(vertices[2].color.r, 127, 1);
    EXPECT_NEAR(vertices[4].color.r, 254, 1);
}

}}  // namespace ::ORVEX_FILE_ID
