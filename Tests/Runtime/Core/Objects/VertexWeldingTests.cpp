#include <gtest/gtest.h>

#include "Runtime/Core/Objects/VertexWelding.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {
template <class T>
dynamic_array<T> Array(std::initializer_list<T> values) {
    dynamic_array<T> out;
    for (const T& v : values) out.push_back(v);
    return out;
}
template <class T>
std::vector<T> Vec(const dynamic_array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}
}}  // namespace ::ORVEX_FILE_ID

TEST(VertexWelding, EqualPositionsMergeAndIndicesFollow) {
    using namespace ORVEX_FILE_ID;
    const Vector3f a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(0, 0, 1);
    auto positions = Array<Vector3f>({a, b, c, c, b, d});
    auto indices = Array<uint16_t>({0, 1, 2, 3, 4, 5});
    dynamic_array<uint16_t> remap;
    ASSERT_TRUE(WeldVertices(positions, indices, remap));
    EXPECT_EQ(Vec(positions), (std::vector<Vector3f>{a, b, c, d}));
    EXPECT_EQ(Vec(indices), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(Vec(remap), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
}

TEST(VertexWelding, SignedZerosMergeAndDistinctPositionsStay) {
    using namespace ORVEX_FILE_ID;
    auto positions = Array<Vector3f>({Vector3f(0.0f, 1, 2), Vector3f(-0.0f, 1, 2)});
    auto indices = Array<uint16_t>({1, 0});
    dynamic_array<uint16_t> remap;
    EXPECT_TRUE(WeldVertices(positions, indices, remap));
    EXPECT_EQ(positions.size(), 1u);
    auto distinct = Array<Vector3f>({Vector3f(1, 2, 3), Vector3f(3, 2, 1)});
    auto same = Array<uint16_t>({0, 1});
    EXPECT_FALSE(WeldVertices(distinct, same, remap));
    EXPECT_EQ(Vec(remap), (std::vector<uint16_t>{0, 1}));
    dynamic_array<Vector3f> none;
    dynamic_array<uint16_t> noIndices;
    EXPECT_FALSE(WeldVertices(none, noIndices, remap));
}

TEST(VertexWelding, InputThatDoesNotFitSixteenBitsIsRefused) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::LogCapture log;
    auto positions = Array<Vector3f>({Vector3f(1, 1, 1), Vector3f(1, 1, 1)});
    auto indices = Array<uint16_t>({0, 7});
    dynamic_array<uint16_t> remap;
    EXPECT_FALSE(WeldVertices(positions, indices, remap));
    EXPECT_EQ(positions.size(), 2u);
    EXPECT_EQ(indices[1], 7);
    dynamic_array<Vector3f> many;
    many.resize(65537, Vector3f(0, 0, 0));
    dynamic_array<uint16_t> manyIndices;
    EXPECT_FALSE(WeldVertices(many, manyIndices, remap));
    EXPECT_EQ(many.size(), 65537u);
    EXPECT_EQ(log.Get().size(), 2u);
}
