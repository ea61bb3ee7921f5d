#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Terrain/Heightmap.h"

namespace { namespace ORVEX_FILE_ID {

// A grid of 16 * 2^levels + 1 samples a side with the heights height(x, z).
template <class Height>
Heightmap MakeHeightmap(int levels, const Vector3f& scale, Height height) {
    const int side = 16 * (1 << levels) + 1;
    std::vector<int16_t> samples(size_t(side) * side);
    for (int x = 0; x < side; ++x) {
        for (int z = 0; z < side; ++z) samples[size_t(x) * side + z] = int16_t(height(x, z));
    }
    Heightmap heightmap(nullptr);
    heightmap.SetHeights(levels, samples, scale);
    return heightmap;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(Heightmap, SampleReadsClampToTheGridAndTheFullSampleIsTheScaleHeight) {
    using namespace ORVEX_FILE_ID;
    Heightmap heightmap = MakeHeightmap(0, Vector3f(2, 50, 3), [](int x, int z) { return x == 0 && z == 0 ? 32766 : x * 100 + z; });
    EXPECT_EQ(heightmap.GetSampleHeight(-5, 0), heightmap.GetSampleHeight(0, 0));
    EXPECT_EQ(heightmap.GetSampleHeight(0, 0), 50.0f);
    EXPECT_EQ(heightmap.GetSampleHeight(40, 3), heightmap.GetSampleHeight(16, 3));
    EXPECT_EQ(heightmap.GetSampleHeight(2, 99), heightmap.GetSampleHeight(2, 16));
    // x major: sample (1, 2) is index 1 * 17 + 2.
    EXPECT_EQ(heightmap.GetHeights()[17 + 2], 102);
    const Vector3f size = heightmap.GetWorldSize();
    EXPECT_EQ(size.x, 32.0f);
    EXPECT_EQ(size.y, 50.0f);
    EXPECT_EQ(size.z, 48.0f);
}

TEST(Heightmap, BlendedHeightsFollowTheCellsDiagonal) {
    using namespace ORVEX_FILE_ID;
    // Only sample (1, 0) stands up: it lifts the first triangle, never the second.
    Heightmap heightmap = MakeHeightmap(0, Vector3f(1, 32766, 1), [](int x, int z) { return x == 1 && z == 0 ? 1600 : 0; });
    const float cell = 1.0f / 16.0f;
    EXPECT_NEAR(heightmap.GetBlendedHeight(cell * 0.75f, cell * 0.25f), 1600.0f * 0.5f, 1e-2f);
    EXPECT_NEAR(heightmap.GetBlendedHeight(cell * 0.5f, cell * 0.5f), 0.0f, 1e-3f);  // dx == dz: the second triangle
    EXPECT_NEAR(heightmap.GetBlendedHeight(cell, 0.0f), 1600.0f, 1e-2f);
    // A plane is reproduced exactly everywhere.
    Heightmap slope = MakeHeightmap(1, Vector3f(1, 32766, 1), [](int x, int z) { return 10 * x + 3 * z; });
    for (float u : {0.0f, 0.13f, 0.5f, 0.77f, 1.0f}) {
        for (float v : {0.0f, 0.41f, 0.99f, 1.0f}) EXPECT_NEAR(slope.GetBlendedHeight(u, v), 10 * u * 32 + 3 * v * 32, 1e-2f);
    }
}

TEST(Heightmap, NormalsAreUpOnFlatGroundAndLeanAgainstASlope) {
    using namespace ORVEX_FILE_ID;
    Heightmap flat = MakeHeightmap(0, Vector3f(1, 10, 1), [](int, int) { return 500; });
    for (int x : {-1, 0, 7, 16, 20}) {
        const Vector3f n = flat.GetSampleNormal(x, 3);
        EXPECT_EQ(n.x, 0.0f);
        EXPECT_EQ(n.y, 1.0f);
        EXPECT_EQ(n.z, 0.0f);
    }
    EXPECT_NEAR(flat.GetBlendedNormal(0.3f, 0.6f).y, 1.0f, 1e-6f);
    // Height rising one unit per step along x: the normal is (-1, 1, 0) / sqrt 2 inside the grid.
    Heightmap slope = MakeHeightmap(0, Vector3f(1, 32766, 1), [](int x, int) { return x; });
    const Vector3f n = slope.GetSampleNormal(8, 8);
    EXPECT_NEAR(n.x, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(n.y, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(n.z, 0.0f, 1e-6f);
    EXPECT_NEAR(slope.GetBlendedNormal(0.5f, 0.5f).x, n.x, 1e-5f);
}

TEST(Heightmap, PatchesAreIndexedFinestLevelFirstAndBoundTheirSamples) {
    using namespace ORVEX_FILE_ID;
    Heightmap single = MakeHeightmap(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
    EXPECT_EQ(single.GetPatchArrayIndex(0, 0, 0), 0);
    EXPECT_EQ(single.GetTotalPatchCount(), 1);
    // Heights rise with x, so the patch at x = 1 stands above the one at x = 0.
    Heightmap heightmap = MakeHeightmap(2, Vector3f(2, 32766, 3), [](int x, int) { return x * 10; });
    EXPECT_EQ(heightmap.GetPatchArrayIndex(0, 0, 1), 16);
    EXPECT_EQ(heightmap.GetPatchArrayIndex(0, 0, 2), 20);
    EXPECT_EQ(heightmap.GetPatchArrayIndex(1, 2, 0), 9);  // z major at one level: x fastest
    EXPECT_EQ(heightmap.GetPrecomputedError().size(), 21u);
    EXPECT_EQ(heightmap.GetMinMaxPatchHeights().size(), 42u);
    const AABB bounds = heightmap.GetPatchBounds(1, 0, 0);
    EXPECT_NEAR(bounds.m_Center.x, 48.0f, 1e-4f);
    EXPECT_NEAR(bounds.m_Extent.x, 16.0f, 1e-4f);
    EXPECT_NEAR(bounds.m_Center.z, 24.0f, 1e-4f);
    EXPECT_NEAR(bounds.m_Center.y - bounds.m_Extent.y, 160.0f, 1e-2f);
    EXPECT_NEAR(bounds.m_Center.y + bounds.m_Extent.y, 320.0f, 1e-2f);
    // A plane needs no finer level: every error is 0; a bump shows at the coarse levels only.
    for (float error : heightmap.GetPrecomputedError()) EXPECT_NEAR(error, 0.0f, 1e-3f);
    Heightmap bump = MakeHeightmap(1, Vector3f(1, 32766, 1), [](int x, int z) { return x == 3 && z == 5 ? 100 : 0; });
    EXPECT_EQ(bump.GetPatchError(0, 0, 0), 0.0f);
    EXPECT_NEAR(bump.GetPatchError(0, 0, 1), 100.0f, 1e-2f);
}

TEST(Heightmap, CountsThatDoNotFitTheGridAreFound) {
    using namespace ORVEX_FILE_ID;
    Heightmap empty(nullptr);
    EXPECT_EQ(empty.Validate(), nullptr);
    EXPECT_EQ(MakeHeightmap(1, Vector3f(1, 1, 1), [](int, int) { return 0; }).Validate(), nullptr);
    Heightmap zeroScale = MakeHeightmap(0, Vector3f(0, 1, 1), [](int, int) { return 0; });
    EXPECT_NE(zeroScale.Validate(), nullptr);
}

TEST(Heightmap, PhysicsSampleWordsCarryHeightMaterialsAndTessellationBit) {
    using namespace ORVEX_FILE_ID;
    Heightmap heightmap = MakeHeightmap(0, Vector3f(1, 1, 1), [](int x, int z) { return x == 0 && z == 1 ? -2 : x * 17 + z; });
    const std::vector<uint32_t> words = heightmap.BuildPhysicsSamples();
    ASSERT_EQ(words.size(), 289u);
    EXPECT_EQ(words[1], 0x0080FFFEu);  // -2 in the low half, no material, bit 23
    EXPECT_EQ(words[17 * 3 + 4], 0x00800000u | uint32_t(3 * 17 + 4));
    for (uint32_t word : words) EXPECT_EQ(word & 0xFF7F0000u, 0u);
}

TEST(Heightmap, LinkedNeighboursShareTheirEdgeAndItsNormals) {
    using namespace ORVEX_FILE_ID;
    // Two terrains side by side along x, one continuous slope across both (the right one starts
    // where the left one ends), and a bump on the right terrain next to the seam.
    auto left = MakeHeightmap(0, Vector3f(1, 32766, 1), [](int x, int z) { return 10 * x + z; });
    auto right = MakeHeightmap(0, Vector3f(1, 32766, 1), [](int x, int z) { return 160 + 10 * x + z + (x == 1 && z == 4 ? 50 : 0); });
    TerrainNeighbours leftLinks, rightLinks;
    leftLinks.heightmap = &left;
    rightLinks.heightmap = &right;
    leftLinks.links[TerrainNeighbours::kPlusX] = &rightLinks;
    rightLinks.links[TerrainNeighbours::kMinusX] = &leftLinks;
    EXPECT_EQ(right.GetSampleHeightAcrossNeighbors(-1, 4, rightLinks), left.GetSampleHeight(15, 4));
    EXPECT_EQ(left.GetSampleHeightAcrossNeighbors(17, 4, leftLinks), right.GetSampleHeight(1, 4));
    EXPECT_EQ(left.GetSampleHeightAcrossNeighbors(17, -3, leftLinks), right.GetSampleHeight(1, 0));  // clamped there
    for (int z = 0; z <= 16; ++z) {
        const Vector3f a = left.GetSampleNormalAcrossNeighbors(16, z, leftLinks);
        const Vector3f b = right.GetSampleNormalAcrossNeighbors(0, z, rightLinks);
        EXPECT_EQ(a.x, b.x) << z;
        EXPECT_EQ(a.y, b.y) << z;
        EXPECT_EQ(a.z, b.z) << z;
    }
    // Without the link the seam's normal sees only its own side.
    EXPECT_NE(left.GetSampleNormal(16, 4).x, left.GetSampleNormalAcrossNeighbors(16, 4, leftLinks).x);
    // A neighbour whose asset is gone falls back to clamping; flat stays flat across links.
    rightLinks.heightmap = nullptr;
    EXPECT_EQ(left.GetSampleHeightAcrossNeighbors(17, 4, leftLinks), left.GetSampleHeight(16, 4));
    auto flat = MakeHeightmap(0, Vector3f(1, 10, 1), [](int, int) { return 700; });
    TerrainNeighbours flatLinks;
    flatLinks.heightmap = &flat;
    flatLinks.links[TerrainNeighbours::kMinusX] = &flatLinks;
    EXPECT_EQ(flat.GetSampleNormalAcrossNeighbors(0, 0, flatLinks).y, 1.0f);
}
