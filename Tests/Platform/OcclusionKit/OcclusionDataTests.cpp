// The occlusion data block: round trip, refused blocks, and bounded frustum queries.
#include <gtest/gtest.h>

#include "Platform/OcclusionKit/OcclusionData.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OcclusionKit;

std::vector<Entry> ThreeBoxesAlongX() {
    return {{AABB(Vector3f(0, 0, -5), Vector3f(1, 1, 1)), 7},
            {AABB(Vector3f(50, 0, -5), Vector3f(1, 1, 1)), 3},
            {AABB(Vector3f(0, 0, -8), Vector3f(1, 1, 1)), 1}};
}

Matrix4x4f LookDownMinusZ() {
    Matrix4x4f projection;
    projection.SetPerspective(60.0f, 1.0f, 0.3f, 100.0f);
    return projection;
}

TEST(OcclusionData, ABlockRoundTripsWithItsUserIndices) {
    LoadResult result;
    const std::vector<uint8_t> bytes = WriteData(ThreeBoxesAlongX(), {{AABB(), 12}});
    std::unique_ptr<Data> data = Data::Load(bytes.data(), bytes.size(), result);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(result, LoadResult::kLoaded);
    EXPECT_EQ(data->GetObjectCount(), 3);
    EXPECT_EQ(data->GetGateCount(), 1);
    EXPECT_EQ(data->GetObjectUserIndex(1), 3);
    EXPECT_EQ(data->GetGateUserIndex(0), 12);
    EXPECT_EQ(data->GetBytes(), bytes);
}

TEST(OcclusionData, WrongMagicOrVersionIsAnOldFormatAndAShortBlockIsCorrupt) {
    std::vector<uint8_t> bytes = WriteData(ThreeBoxesAlongX(), {});
    LoadResult result;
    struct Case {
        size_t offset;
        LoadResult expected;
    } cases[] = {{0, LoadResult::kUnsupportedOldFormat}, {4, LoadResult::kUnsupportedOldFormat}, {8, LoadResult::kCorrupt}};
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = bytes;
        damaged[c.offset] ^= 0x55;
        EXPECT_EQ(Data::Load(damaged.data(), damaged.size(), result), nullptr);
        EXPECT_EQ(result, c.expected) << c.offset;
    }
    EXPECT_EQ(Data::Load(bytes.data(), bytes.size() - 1, result), nullptr);
    EXPECT_EQ(result, LoadResult::kCorrupt);
    EXPECT_EQ(Data::Load(bytes.data(), 3, result), nullptr);
}

TEST(OcclusionQuery, AnswersTheFrustumAndNeverWritesPastTheCapacity) {
    LoadResult result;
    const std::vector<uint8_t> bytes = WriteData(ThreeBoxesAlongX(), {});
    std::unique_ptr<Data> data = Data::Load(bytes.data(), bytes.size(), result);
    Query query(*data);
    int indices[3] = {-1, -1, -1};
    Visibility none(indices, 3, 0);
    EXPECT_EQ(query.QueryPortalVisibility(none), kQueryError);
    query.SetCamera(LookDownMinusZ(), nullptr, 0);
    Visibility all(indices, 3, 0);
    ASSERT_EQ(query.QueryPortalVisibility(all), kQueryOk);
    ASSERT_EQ(all.GetCount(), 2);
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 2);
    int one[1] = {-1};
    int guard = 1234;
    Visibility bounded(one, 1, 0);
    query.QueryPortalVisibility(bounded);
    EXPECT_EQ(bounded.GetCount(), 1);
    EXPECT_EQ(guard, 1234);
    EXPECT_TRUE(query.IsBoxVisible(Vector3f(-1, -1, -6), Vector3f(1, 1, -4)));
    EXPECT_FALSE(query.IsBoxVisible(Vector3f(-1, -1, 4), Vector3f(1, 1, 6)));
}

TEST(OcclusionQuery, KeepsTheLightsThatReachTheFrustumInPlaceWithinTheCapacity) {
    LoadResult result;
    const std::vector<uint8_t> bytes = WriteData(ThreeBoxesAlongX(), {});
    std::unique_ptr<Data> data = Data::Load(bytes.data(), bytes.size(), result);
    Query query(*data);
    query.SetCamera(LookDownMinusZ(), nullptr, 0);
    int indices[3] = {};
    Visibility visible(indices, 3, 0);
    ASSERT_EQ(query.QueryPortalVisibility(visible), kQueryOk);
    // In front, behind but reaching past the eye, behind out of reach, far to the side.
    LightSphere lights[5] = {{Vector3f(0, 0, -10), 1, 0}, {Vector3f(0, 0, 3), 4, 1}, {Vector3f(0, 0, 5), 1, 2},
                             {Vector3f(200, 0, -10), 5, 3}, {Vector3f(0, 0, -20), 1, 4}};
    ASSERT_EQ(query.QueryLightVisibility(visible, lights, 4, 4), 2);
    EXPECT_EQ(lights[0].userIndex, 0);
    EXPECT_EQ(lights[1].userIndex, 1);
    // The capacity bounds what is read and kept; the entry past it is untouched.
    LightSphere bounded[2] = {{Vector3f(200, 0, -10), 5, 3}, {Vector3f(0, 0, -10), 1, 0}};
    EXPECT_EQ(query.QueryLightVisibility(visible, bounded, 2, 1), 0);
    EXPECT_EQ(bounded[1].userIndex, 0);
}

}}  // namespace ::ORVEX_FILE_ID
