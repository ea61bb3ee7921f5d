// Every persistent 2-D class writes, reads and writes again to the same bytes; a short layer
// matrix from old data is padded to every layer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/DistanceJoint2D.h"
#include "Runtime/Physics2D/EdgeCollider2D.h"
#include "Runtime/Physics2D/HingeJoint2D.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/PhysicsMaterial2D.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Runtime/Physics2D/SliderJoint2D.h"
#include "Runtime/Physics2D/SpringJoint2D.h"
#include "Runtime/Physics2D/WheelJoint2D.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics2D/Physics2DScene.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

// Makes a default object through the object system's factory and resets it, so two objects of a
// class start from the same defaults. The cast is unchecked, so classID has to name T. The caller
// has to hand the object to DestroySingleObject.
template <class T>
T& Produce(int classID) {
    auto* object = static_cast<T*>(Object::Produce(classID, 0, kMemBaseObject, kCreateDefault));
    object->Reset();
    return *object;
}

// Write, read into a fresh object, write again: the same bytes, all of them read.
template <class T>
void ExpectRoundTrip(int classID, void (*change)(T&)) {
    T& source = Produce<T>(classID);
    change(source);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
    // The copy starts from the defaults. A field that reading skips therefore shows in the second
    // write only if change moved it off its default in the source.
    T& copy = Produce<T>(classID);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(copy, bytes);
    EXPECT_FALSE(result.corrupt) << Object::ClassIDToString(classID);
    // Catches a read that stops early, which the comparison of bytes can miss when the unread tail
    // holds defaults.
    EXPECT_EQ(result.end, bytes.size()) << Object::ClassIDToString(classID);
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy);
    // The sizes are compared first, so memcmp doesn't run past the end of a shorter second buffer.
    EXPECT_TRUE(again.size() == bytes.size() && std::memcmp(again.data(), bytes.data(), bytes.size()) == 0)
        << Object::ClassIDToString(classID);
    EXPECT_EQ(bytes.size() % 4, 0u) << Object::ClassIDToString(classID);
    Object::DestroySingleObject(&source);
    Object::DestroySingleObject(&copy);
}

// The classes with an empty lambda go round with their default values. The others change at least
// one field first, so that the bytes differ from those of a fresh object.
TEST(Serialization2D, EveryClassRewritesTheBytesItRead) {
    OrvexTest::Physics2DScene scene;  // keeps the tuning block as the library's tests expect it
    ExpectRoundTrip<Physics2DSettings>(kClassPhysics2DSettings, [](Physics2DSettings& s) {
        s.SetGravity(Vector2f(1, -2));
        s.SetChangeStopsCallbacks(true);
        // One row gets a pattern unlike the others, so a row that is lost or moved on reading
        // changes the bytes.
        s.SetLayerCollisionMask(5, 0x1234u);
    });
    ExpectRoundTrip<PhysicsMaterial2D>(kClassPhysicsMaterial2D, [](PhysicsMaterial2D& m) { m.SetBounciness(0.5f); });
    ExpectRoundTrip<Rigidbody2D>(kClassRigidbody2D, [](Rigidbody2D& r) {
        r.SetInterpolate(Rigidbody2D::kExtrapolate);
        r.SetFixedAngle(true);
    });
    ExpectRoundTrip<BoxCollider2D>(kClassBoxCollider2D, [](BoxCollider2D&) {});
    ExpectRoundTrip<CircleCollider2D>(kClassCircleCollider2D, [](CircleCollider2D&) {});
    ExpectRoundTrip<EdgeCollider2D>(kClassEdgeCollider2D, [](EdgeCollider2D&) {});
    ExpectRoundTrip<PolygonCollider2D>(kClassPolygonCollider2D, [](PolygonCollider2D& p) {
        const Vector2f extra[] = {{0, 0}, {1, 0}, {0, 1}};
        // The path count is raised to two before index 1 is set. The second path makes the written
        // data a list of lists, each with its own length.
        p.GetPolygonForEditing().SetPathCount(2);
        p.GetPolygonForEditing().SetPath(1, extra, 3);
    });
    ExpectRoundTrip<DistanceJoint2D>(kClassDistanceJoint2D, [](DistanceJoint2D& j) { j.SetMaxDistanceOnly(true); });
    ExpectRoundTrip<HingeJoint2D>(kClassHingeJoint2D, [](HingeJoint2D& j) { j.SetUseLimits(true); });
    ExpectRoundTrip<SliderJoint2D>(kClassSliderJoint2D, [](SliderJoint2D& j) { j.SetAngle(45); });
    ExpectRoundTrip<SpringJoint2D>(kClassSpringJoint2D, [](SpringJoint2D& j) { j.SetFrequency(3); });
    ExpectRoundTrip<WheelJoint2D>(kClassWheelJoint2D, [](WheelJoint2D&) {});
}

TEST(Serialization2D, AShortLayerMatrixIsPaddedWithRowsThatCollideWithEverything) {
    OrvexTest::Physics2DScene scene;  // keeps the tuning block as the library's tests expect it
    Physics2DSettings& source = Produce<Physics2DSettings>(kClassPhysics2DSettings);
    // Row 2 is among the five rows that stay in the data, so its mask has to survive the padding.
    source.SetLayerCollisionMask(2, 0xF0u);
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
    // The matrix is last: its count and 32 rows become a count of 5 and the first 5 rows.
    const size_t matrix = bytes.size() - 4 * 33;
    const uint32_t five = 5;
    std::memcpy(bytes.data() + matrix, &five, 4);
    // Keeps the count word and five rows, 24 of the matrix's 132 bytes. The cut comes after the
    // offset was worked out from the full size.
    bytes.resize(matrix + 4 * 6);
    Physics2DSettings& copy = Produce<Physics2DSettings>(kClassPhysics2DSettings);
    SerializeTest::ReadFromBytes(copy, bytes);
    // Stops here if the rows were not filled up, before rows past the fifth are read.
    ASSERT_EQ(copy.GetLayerRowCount(), 32u);
    EXPECT_EQ(copy.GetLayerCollisionMask(2), 0xF0u);
    // Row 20 was not in the data, so it comes from the padding: all bits set, and bit 3 with them,
    // which is why the pair 20 and 3 isn't ignored below.
    EXPECT_EQ(copy.GetLayerCollisionMask(20), 0xFFFFFFFFu);
    EXPECT_FALSE(copy.GetIgnoreLayerCollision(20, 3));
    Object::DestroySingleObject(&source);
    Object::DestroySingleObject(&copy);
}

// Iteration counts come from the settings file: one in the billions would stall every step, so
// the consistency check keeps them within the 3-D solver's bound and says so.
TEST(Serialization2D, IterationCountsFromAFileAreKeptWithinTheSolversBound) {
    OrvexTest::Physics2DScene scene;  // keeps the tuning block as the library's tests expect it
    struct Case { int32_t velocity, position, keptVelocity, keptPosition; size_t warnings; };
    // The kept range is 1 to 100. 101 becomes 100 with one warning, while 100 passes without one.
    // Counts below the range, such as -5 and 0, are raised to 1 silently.
    const Case cases[] = {{2000000000, 3, 100, 3, 1}, {8, 2147483647, 8, 100, 1}, {101, 100, 100, 100, 1},
                          {-5, 0, 1, 1, 0}, {100, 1, 100, 1, 0}};
    Physics2DSettings& source = Produce<Physics2DSettings>(kClassPhysics2DSettings);
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
    // After the gravity and the default material's reference.
    constexpr size_t kCounts = 16;
    // The patch below relies on this offset. The low bytes of the default counts, 8 and 3, are
    // checked first, so that a changed layout stops the test instead of letting it overwrite other
    // fields.
    ASSERT_EQ(bytes[kCounts], 8u);
    ASSERT_EQ(bytes[kCounts + 4], 3u);
    for (const Case& c : cases) {
        // Both counts are overwritten for every case, so the one buffer can be used again without
        // keeping a value from the case before.
        std::memcpy(bytes.data() + kCounts, &c.velocity, 4);
        std::memcpy(bytes.data() + kCounts + 4, &c.position, 4);
        Physics2DSettings& copy = Produce<Physics2DSettings>(kClassPhysics2DSettings);
        SerializeTest::ReadFromBytes(copy, bytes);
        // Starts after the read, so that only what the consistency check logs is counted.
        OrvexTest::LogCapture log;
        copy.CheckConsistency();
        EXPECT_EQ(copy.GetVelocityIterations(), c.keptVelocity) << c.velocity;
        EXPECT_EQ(copy.GetPositionIterations(), c.keptPosition) << c.position;
        EXPECT_EQ(log.Get().size(), c.warnings) << c.velocity << " " << c.position;
        Object::DestroySingleObject(&copy);
    }
    Object::DestroySingleObject(&source);
}

// Written bytes hold no float that is no number: the library would spread one to every body its
// body touches.
bool HoldsNoNumber(const dynamic_array<uint8_t>& bytes) {
    // Takes every four-byte word as a float, whatever field it belongs to, so it relies on fields
    // lying on four-byte boundaries. An integer whose bits form a NaN counts as one too, as
    // 0xFFFFFFFF does. Infinity isn't looked for.
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        float value;
        std::memcpy(&value, bytes.data() + i, 4);
        if (std::isnan(value)) return true;
    }
    return false;
}

// Spoils a default object through its setters, runs the check and looks at the bytes the object
// would write. It doesn't matter whether a setter or the check replaces the NaN, as long as none
// is left to be written.
template <class T>
void ExpectFiniteAfterCheck(int classID, void (*spoil)(T&)) {
    T& object = Produce<T>(classID);
    spoil(object);
    object.CheckConsistency();
    EXPECT_FALSE(HoldsNoNumber(SerializeTest::WriteToBytes(object))) << Object::ClassIDToString(classID);
    Object::DestroySingleObject(&object);
}

TEST(Serialization2D, TheConsistencyCheckLeavesNoValueThatIsNoNumber) {
    OrvexTest::Physics2DScene scene;  // keeps the tuning block as the library's tests expect it
    // Being constexpr, it can be read in the lambdas below without a capture. They have to stay
    // without captures to convert to the plain function pointer that spoil is.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    ExpectFiniteAfterCheck<Rigidbody2D>(kClassRigidbody2D, [](Rigidbody2D& r) {
        r.SetMass(nan);
        r.SetGravityScale(nan);
    });
    ExpectFiniteAfterCheck<PhysicsMaterial2D>(kClassPhysicsMaterial2D, [](PhysicsMaterial2D& m) {
        m.SetFriction(nan);
        m.SetBounciness(nan);
    });
    ExpectFiniteAfterCheck<DistanceJoint2D>(kClassDistanceJoint2D, [](DistanceJoint2D& j) { j.SetDistance(nan); });
    ExpectFiniteAfterCheck<SpringJoint2D>(kClassSpringJoint2D, [](SpringJoint2D& j) {
        j.SetDistance(nan);
        j.SetDampingRatio(nan);
        j.SetFrequency(nan);
    });
    ExpectFiniteAfterCheck<HingeJoint2D>(kClassHingeJoint2D, [](HingeJoint2D& j) {
        j.SetLimits(JointAngleLimits2D{nan, nan});
        j.SetMotor(JointMotor2D{nan, nan});
    });
    ExpectFiniteAfterCheck<SliderJoint2D>(kClassSliderJoint2D, [](SliderJoint2D& j) {
        j.SetAngle(nan);
        j.SetLimits(JointTranslationLimits2D{nan, nan});
    });
    ExpectFiniteAfterCheck<WheelJoint2D>(kClassWheelJoint2D, [](WheelJoint2D& j) {
        j.SetSuspension(JointSuspension2D{nan, nan, nan});
    });
    // The settings are tested by hand, because their default layer rows are 0xFFFFFFFF, which
    // HoldsNoNumber would take for NaN.
    Physics2DSettings& settings = Produce<Physics2DSettings>(kClassPhysics2DSettings);
    settings.SetGravity(Vector2f(0, nan));
    settings.SetMaxRotationSpeed(nan);
    settings.CheckConsistency();
    EXPECT_TRUE(std::isfinite(settings.GetGravity().y));
    // The rotation speed is looked at in the tuning block, where the solver gets it. The check has
    // to run before this call, or the block would be filled from a value not yet corrected.
    settings.UpdateTuning();
    EXPECT_TRUE(std::isfinite(p2GetSolverTuning().maxRotation));
    Object::DestroySingleObject(&settings);
}

}}  // namespace ::ORVEX_FILE_ID
