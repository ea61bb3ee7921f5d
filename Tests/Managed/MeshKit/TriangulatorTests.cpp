#include <gtest/gtest.h>

#include <vector>

#include "Managed/MeshKit/MeshDeformTriangulator.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformTriangulator;
using OrvexEngine::Vector3;

std::vector<int32_t> Triangulate(std::initializer_list<Vector3> outline) {
    ScriptRef<ScriptArrayOf<Vector3>> points = ScriptArrayOf<Vector3>::Create(int32_t(outline.size()));
    int32_t i = 0;
    for (const Vector3 p : outline) (*points)[i++] = p;
    ScriptRef<System::List<int32_t>> indices = New<System::List<int32_t>>();
    indices->Add(99);
    indices = MeshDeformTriangulator::Triangulate(points, indices);
    std::vector<int32_t> result;
    for (int32_t k = 0; k < indices->get_Count(); ++k) result.push_back(indices->get_Item(k));
    return result;
}

TEST(TriangulatorTest, TheSquareIsClippedCornerByCorner) {
    const std::vector<int32_t> expected = {1, 0, 3, 3, 2, 1};
    EXPECT_EQ(Triangulate({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1)}), expected);
    // A repeated closing point is dropped.
    EXPECT_EQ(Triangulate({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 0)}), expected);
    // The same square drawn in the other planes.
    EXPECT_EQ(Triangulate({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(0, 0, 1)}), expected);
    EXPECT_EQ(MeshDeformTriangulator::points->get_Count(), 4);
}

TEST(TriangulatorTest, OutlinesOfEveryKind) {
    // Clockwise: walked in reverse, still n - 2 triangles.
    EXPECT_EQ(Triangulate({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)}).size(), 6u);
    // A concave L of six corners.
    EXPECT_EQ(Triangulate({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 1, 0), Vector3(1, 1, 0), Vector3(1, 2, 0), Vector3(0, 2, 0)}).size(),
              12u);
    // Straight lines, too few points and nothing give no triangle.
    EXPECT_TRUE(Triangulate({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)}).empty());
    EXPECT_TRUE(Triangulate({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)}).empty());
    EXPECT_TRUE(Triangulate({}).empty());
    // A self-crossing bow tie stops when its tries run out, with what it found.
    EXPECT_LE(Triangulate({Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)}).size(), 6u);
}

TEST(TriangulatorTest, TheSmallestExtentIsDropped) {
    // Extents tie in x and y and exceed z: z is dropped, x and y kept.
    Triangulate({Vector3(0, 0, 0), Vector3(2, 0, 0.1f), Vector3(2, 2, 0), Vector3(0, 2, 0.1f)});
    ASSERT_EQ(MeshDeformTriangulator::points->get_Count(), 4);
    MeshKitTests::ExpectNear(MeshDeformTriangulator::points->get_Item(2), Vector3(2, 2, 0));
    // Tilted out of y: y is dropped, x and z kept.
    Triangulate({Vector3(0, 0, 0), Vector3(3, 0.5f, 0), Vector3(3, 0, 2)});
    MeshKitTests::ExpectNear(MeshDeformTriangulator::points->get_Item(2), Vector3(3, 2, 0));
    EXPECT_GT(MeshDeformTriangulator::Area(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
