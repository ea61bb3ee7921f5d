/*
 * Checks the typed value arrays that hold animated values: how they are described and created, how
 * masks limit copies, and how arrays are blended, layered and subtracted. A description gives each
 * value a kind and an index within that kind, and both arrays and masks are created from it. The
 * blending tests share the Arrays fixture, which has one value of each kind, so index 0 is the
 * only element everywhere. Masks carry no flags for booleans, which is why masked operations leave
 * booleans as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/ValueArrayBlending.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

using namespace kinemar;
using OrvexTest::ExpectNear;

namespace { namespace ORVEX_FILE_ID {

// One value of every kind but booleans, plus one boolean.
struct Arrays {
    // Must stay the first member: members are initialized in declaration order, and the
    // description and mask below are allocated from it.
    memory::ChainedAllocator allocator{4096};
    ValueArrayConstant* description = OrvexTest::MakeValues(
        allocator, {{"F", kFloatType}, {"I", kInt32Type}, {"B", kBoolType}, {"P", kPositionType}, {"Q", kQuaternionType}, {"S", kScaleType}});
    ValueArrayMask* mask = CreateValueArrayMask(*description, allocator);
    ValueArray* Make() { return CreateValueArray(*description, allocator); }
    // A new mask starts with its flags cleared, so without this the masked operations would skip
    // everything.
    Arrays() { SetValueArrayMask(*mask, true); }
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(ValueArray, DescriptionsIndexEachKindAndNewArraysHoldIdentityValues) {
    memory::ChainedAllocator allocator(4096);
    const uint32_t types[] = {kFloatType, kBoolType, kTriggerType, kInt32Type, kFloatType, kPositionType};
    ValueArrayConstant* description = CreateValueArrayConstantFromTypes(types, 6, allocator);
    // Indices count within each kind, and triggers share the boolean storage: the boolean takes 0
    // and the trigger 1, while the second float gets 1 whatever lies between the two.
    const uint32_t expected[] = {0, 0, 1, 0, 1, 0};
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(description->m_ValueArray[i].m_Index, expected[i]) << i;
    ValueArray* values = CreateValueArray(*description, allocator);
    EXPECT_EQ(values->m_FloatValues.m_Count, 2u);
    EXPECT_EQ(values->m_BoolValues.m_Count, 2u);
    EXPECT_EQ(values->m_IntValues.m_Count, 1u);
    EXPECT_EQ(values->m_PositionValues.m_Count, 1u);
    const uint32_t rotations[] = {kQuaternionType, kScaleType};
    ValueArray* transforms = CreateValueArray(*CreateValueArrayConstantFromTypes(rotations, 2, allocator), allocator);
    ExpectNear(transforms->m_QuaternionValues[0], {0, 0, 0, 1});
    ExpectNear(transforms->m_ScaleValues[0], {1, 1, 1, 1});

    // Gives two entries the same id to show that the search returns the first match, entry 0 and
    // not 3. An unknown id or a null description yields -1.
    description->m_ValueArray[0].m_ID = description->m_ValueArray[3].m_ID = 77;
    EXPECT_EQ(FindValueIndex(description, 77), 0);
    EXPECT_EQ(FindValueIndex(description, 78), -1);
    EXPECT_EQ(FindValueIndex(nullptr, 77), -1);
    EXPECT_EQ(GetValueNameID(43), NameHash("GravityWeight"));
    EXPECT_EQ(GetValueNameID(67), NameHash("LeftFoot.WeightT"));
}

TEST(ValueArray, MasksHaveNoBooleanFlagsSoMaskedCopiesNeverTouchBooleans) {
    Arrays arrays;
    ValueArray* source = arrays.Make();
    ValueArray* destination = arrays.Make();
    source->m_BoolValues[0] = true;
    source->m_FloatValues[0] = 3.0f;
    EXPECT_EQ(arrays.mask->m_BoolValues.m_Count, 0u);
    CopyValueArrayMasked(*source, *destination, *arrays.mask);
    EXPECT_FALSE(destination->m_BoolValues[0]);
    EXPECT_EQ(destination->m_FloatValues[0], 3.0f);
    // The copy without a mask is the one that carries booleans across.
    CopyValueArray(*source, *destination);
    EXPECT_TRUE(destination->m_BoolValues[0]);

    ValueArrayMask* other = CreateValueArrayMask(*arrays.description, arrays.allocator);
    // Each operation works on the result of the one before: cleared AND set stays cleared, OR sets
    // it, inverting clears it, and the copy sets it again. The checks look at a different kind
    // each time.
    AndValueArrayMask(*other, *arrays.mask);
    EXPECT_FALSE(other->m_FloatValues[0]);
    OrValueArrayMask(*other, *arrays.mask);
    EXPECT_TRUE(other->m_ScaleValues[0]);
    InvertValueArrayMask(*other);
    EXPECT_FALSE(other->m_IntValues[0]);
    CopyValueArrayMask(*other, *arrays.mask);
    EXPECT_TRUE(other->m_PositionValues[0]);
}

TEST(ValueArrayBlending, WeightedBlendsFillWithDefaultsAndTakeTheShortArcAndGeometricScales) {
    Arrays arrays;
    ValueArray* a = arrays.Make();
    ValueArray* b = arrays.Make();
    ValueArray* defaults = arrays.Make();
    ValueArray* output = arrays.Make();
    a->m_PositionValues[0] = {1, 0, 0, 0};
    b->m_PositionValues[0] = {0, 2, 0, 0};
    defaults->m_PositionValues[0] = {0, 0, 4, 0};
    const float4 q = QuatNormalize({0.3f, 0.2f, 0.1f, 0.9f});
    a->m_QuaternionValues[0] = q;
    // The negated quaternion is the same rotation. Adding the two at equal weight would cancel to
    // zero, so the blend has to bring them to the same sign first.
    b->m_QuaternionValues[0] = -1.0f * q;
    a->m_ScaleValues[0] = {2, 2, 2, 1};
    b->m_ScaleValues[0] = {8, 8, 8, 1};
    a->m_BoolValues[0] = b->m_BoolValues[0] = true;
    const ValueArray* inputs[] = {a, b};
    const float partial[] = {0.3f, 0.2f};
    // The weights add up to 0.5 and the defaults supply the rest: x = 0.3 x 1, y = 0.2 x 2, z =
    // 0.5 x 4. With null defaults the missing half adds nothing and z is 0.
    BlendValueArrays(defaults, *output, inputs, partial, 2, *arrays.mask);
    ExpectNear(output->m_PositionValues[0], {0.3f, 0.4f, 2.0f, 0});
    BlendValueArrays(nullptr, *output, inputs, partial, 2, *arrays.mask);
    ExpectNear(output->m_PositionValues[0], {0.3f, 0.4f, 0, 0});
    const float halves[] = {0.5f, 0.5f};
    BlendValueArrays(nullptr, *output, inputs, halves, 2, *arrays.mask);
    ExpectNear(output->m_QuaternionValues[0], q);
    // Scales blend by geometric mean: the square root of 2 x 8 is 4, where a plain average would
    // give 5.
    ExpectNear(output->m_ScaleValues[0], {4, 4, 4, 1}, 1e-4f);
    EXPECT_FALSE(output->m_BoolValues[0]);

    ValueArray* c = arrays.Make();
    a->m_IntValues[0] = 1, b->m_IntValues[0] = 2, c->m_IntValues[0] = 3;
    const ValueArray* three[] = {a, b, c};
    const float ties[] = {0.4f, 0.4f, 0.2f};
    // Integers are picked, not averaged: the heaviest input wins, and the first one wins a tie.
    // Averaging would give 0.4 + 0.8 + 0.6 = 1.8.
    BlendValueArrays(nullptr, *output, three, ties, 3, *arrays.mask);
    EXPECT_EQ(output->m_IntValues[0], 1);
}

TEST(ValueArrayBlending, LayersBlendFromTheDefaultFirstThenFromWhatEarlierLayersMade) {
    Arrays arrays;
    ValueArray* defaults = arrays.Make();
    ValueArray* layer = arrays.Make();
    ValueArray* output = arrays.Make();
    // Marks the values no layer has written yet. For those a layer starts from the default;
    // afterwards it starts from the output.
    ValueArrayMask* untouched = CreateValueArrayMask(*arrays.description, arrays.allocator);
    SetValueArrayMask(*untouched, true);
    defaults->m_PositionValues[0] = {0, 0, 0, 0};
    layer->m_PositionValues[0] = {4, 0, 0, 0};
    // A leftover that must be ignored: the first layer gives halfway from 0 to 4, which is 2,
    // whereas starting from 100 would give 52. The second call starts from that 2 and reaches 3.
    output->m_PositionValues[0] = {100, 0, 0, 0};
    layer->m_IntValues[0] = 5;
    BlendValueArrayLayer(*defaults, *layer, *arrays.mask, 0.5f, 0, *output, *untouched);
    ExpectNear(output->m_PositionValues[0], {2, 0, 0, 0});
    EXPECT_EQ(output->m_IntValues[0], 0);
    BlendValueArrayLayer(*defaults, *layer, *arrays.mask, 0.5f, 0, *output, *untouched);
    ExpectNear(output->m_PositionValues[0], {3, 0, 0, 0});
    // The fifth argument switches from overriding (0) to additive (1). The integer stayed at 0 at
    // weight 0.5 and changes just above it.
    BlendValueArrayLayer(*defaults, *layer, *arrays.mask, 0.51f, 1, *output, *untouched);
    EXPECT_EQ(output->m_IntValues[0], 5);

    // Additive rotation at weight 1 composes the layer's rotation; at 0 keeps the base rotation.
    const float4 b = QuatNormalize({0, 0.6f, 0, 0.8f});
    const float4 q = QuatNormalize({0.5f, 0, 0, -0.5f});
    output->m_QuaternionValues[0] = b;
    layer->m_QuaternionValues[0] = q;
    BlendValueArrayLayer(*defaults, *layer, *arrays.mask, 1.0f, 1, *output, *untouched);
    ExpectNear(output->m_QuaternionValues[0], QuatMul(b, q));
    // The previous call overwrote the base rotation, so it is put back before the next one.
    output->m_QuaternionValues[0] = b;
    BlendValueArrayLayer(*defaults, *layer, *arrays.mask, 0.0f, 1, *output, *untouched);
    // The same rotation as b with its sign flipped. The layer's w is negative, and an identity on
    // that side, (0, 0, 0, -1), multiplied by b gives -b.
    ExpectNear(output->m_QuaternionValues[0], -1.0f * b);
}

TEST(ValueArrayBlending, DifferencesAndWeightedDeltasLeaveBooleansAlone) {
    Arrays arrays;
    ValueArray* reference = arrays.Make();
    ValueArray* values = arrays.Make();
    reference->m_ScaleValues[0] = {0, 2, 1, 1};
    values->m_ScaleValues[0] = {3, 4, 1, 1};
    values->m_FloatValues[0] = 5;
    reference->m_FloatValues[0] = 2;
    values->m_BoolValues[0] = true;
    // Works in place on the second array. Floats subtract, 5 - 2 = 3, but scales divide: 4 / 2 =
    // 2, and 3 / 0 becomes infinity.
    SubtractValueArray(*reference, *values, *arrays.mask);
    EXPECT_TRUE(std::isinf(values->m_ScaleValues[0].x));
    EXPECT_NEAR(values->m_ScaleValues[0].y, 2.0f, 1e-5f);
    EXPECT_EQ(values->m_FloatValues[0], 3.0f);
    EXPECT_TRUE(values->m_BoolValues[0]);

    ValueArray* a = arrays.Make();
    ValueArray* b = arrays.Make();
    ValueArray* output = arrays.Make();
    a->m_PositionValues[0] = {2, 0, 0, 0};
    output->m_PositionValues[0] = {1, 1, 1, 0};
    // Adds the weighted difference of a and b to what the output already holds: 1 + (2 - 0) x 0.5
    // = 2. Swapping a and b would give 0.
    AddWeightedValueArrayDelta(*a, *b, *output, 0.5f, *arrays.mask);
    ExpectNear(output->m_PositionValues[0], {2, 1, 1, 0});
}
