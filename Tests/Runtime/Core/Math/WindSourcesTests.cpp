/*
 * Checks the force that one wind source exerts on a bounding box, and the linked list of sources
 * that the total wind is summed over. An expected vector carries the force in x, y and z and the
 * turbulence in w. A source takes its placement from the Transform it points at, so each test
 * keeps its scene alive while forces are computed. The list head is global, so tests that insert
 * nodes must take them out again before they end.
 */
#include "Runtime/Core/Math/WindSources.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Core/Math/MathConstants.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"

namespace { namespace ORVEX_FILE_ID {

// The expected values pass through sines and cosines, so each component is compared within 1e-5
// rather than exactly.
void ExpectWind(const Vector4f& actual, const Vector4f& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;
using OrvexTest::SceneBuilder;

TEST(WindSourcesTest, DirectionalSourceBlowsAlongItsForwardAxisWithAPulse) {
    SceneBuilder scene;
    GameObject& g = scene.Make("wind");
    Transform& transform = *g.GetTransformPtr();
    // A quaternion holds the half angle, hence the sine and cosine of 45°. The turn carries the
    // forward axis from +z to +x, which is why the expected force lies in x alone.
    transform.SetLocalRotation(Quaternionf(0.0f, std::sin(kPI / 4.0f), 0.0f, std::cos(kPI / 4.0f)));  // 90° about y
    WindSource source;
    source.owner = &transform;
    source.mainStrength = 2.0f;
    source.turbulence = 0.5f;
    const AABB box(Vector3f(3.0f, 0.0f, 1.0f), Vector3f(1.0f, 1.0f, 1.0f));

    // Without a pulse magnitude the pulse is exactly 1 at any time.
    ExpectWind(ComputeWindForce(source, box, 12.5f), Vector4f(2.0f, 0.0f, 0.0f, 0.5f));

    source.pulseMagnitude = 0.5f;
    source.pulseFrequency = 0.25f;
    const float time = 1.5f;
    // The box centre (3, 0, 1) shifts the phase by 0.1 per unit of x and z: 0.1 + 0.3 + 1.5 * pi *
    // 0.25 is about 1.578. The pulse is then about 1.303 and scales force and turbulence alike.
    // The 0.333 must match the implementation, since an exact third would move x by about 0.0006,
    // beyond the tolerance.
    const float phase = 1.0f * 0.1f + (3.0f * 0.1f + time * kPI * 0.25f);
    const float pulse = 1.0f + 0.5f * (0.333f * (std::cos(phase) + std::cos(phase * 0.375f) + std::cos(phase * 0.05f)));
    ExpectWind(ComputeWindForce(source, box, time), Vector4f(2.0f * pulse, 0.0f, 0.0f, 0.5f * pulse));
}

TEST(WindSourcesTest, SphericalSourceAttenuatesWithDistanceToTheBox) {
    SceneBuilder scene;
    GameObject& g = scene.Make("wind");
    Transform& transform = *g.GetTransformPtr();
    WindSource source;
    source.owner = &transform;
    source.mode = 1;
    source.radius = 2.0f;
    source.mainStrength = 4.0f;
    source.turbulence = 1.0f;

    // A box containing the source: full strength towards the point half-way up the box.
    const AABB around(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(1.0f, 2.0f, 1.0f));
    ExpectWind(ComputeWindForce(source, around, 0.0f), Vector4f(0.0f, 4.0f, 0.0f, 1.0f));

    // Exactly at the radius: nothing.
    const AABB atRadius(Vector3f(3.0f, 0.0f, 0.0f), Vector3f(1.0f, 0.0f, 1.0f));
    ExpectWind(ComputeWindForce(source, atRadius, 0.0f), Vector4f());

    // Half-way out: attenuation 1 - 1/4.
    const AABB nearby(Vector3f(2.0f, 0.0f, 0.0f), Vector3f(1.0f, 0.0f, 1.0f));
    // The second AABB argument is a half-size, so the near face lies at 2 - 1 = 1 from the source.
    // With radius 2 the factor is 1 - (1/2)² = 0.75, giving 4 * 0.75 = 3.
    ExpectWind(ComputeWindForce(source, nearby, 0.0f), Vector4f(3.0f, 0.0f, 0.0f, 0.75f));

    // No reach: no wind rather than a division by zero.
    source.radius = 0.0f;
    ExpectWind(ComputeWindForce(source, around, 0.0f), Vector4f());
}

TEST(WindSourcesTest, TotalWindSumsTheListedSources) {
    const AABB box(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(1.0f, 1.0f, 1.0f));
    WindNode& head = GetWindSources();
    ExpectWind(ComputeTotalWind(head, box), Vector4f());

    SceneBuilder scene;
    Transform& transform = *scene.Make("wind").GetTransformPtr();
    WindSource a, b;
    a.owner = b.owner = &transform;
    a.mainStrength = 1.0f;
    b.mainStrength = 2.0f;
    b.turbulence = 0.25f;
    WindNode nodeA, nodeB;
    nodeA.source = &a;
    nodeB.source = &b;
    nodeA.InsertInList(head);
    nodeB.InsertInList(head);
    // The unrotated Transform blows along +z, so the strengths add to 1 + 2 = 3, and only b brings
    // turbulence.
    ExpectWind(ComputeTotalWind(head, box), Vector4f(0.0f, 0.0f, 3.0f, 0.25f));
    // The nodes are locals; left linked, they would leave the global list pointing at dead stack
    // memory.
    nodeA.RemoveFromList();
    nodeB.RemoveFromList();
}

TEST(WindSourcesTest, SourcesJoinAndLeaveTheList) {
    WindNode& head = GetWindSources();
    EXPECT_EQ(head.next, &head);
    WindSource a, b;
    WindNode nodeA, nodeB;
    nodeA.source = &a;
    nodeB.source = &b;
    // Inserting relative to the head appends at the tail of the circular list, so traversal
    // follows insertion order.
    nodeA.InsertInList(head);
    nodeB.InsertInList(head);
    EXPECT_EQ(head.next, &nodeA);
    EXPECT_EQ(nodeA.next, &nodeB);
    EXPECT_EQ(head.prev, &nodeB);
    nodeA.RemoveFromList();
    EXPECT_FALSE(nodeA.IsInList());
    EXPECT_EQ(head.next, &nodeB);
    nodeB.RemoveFromList();
    EXPECT_EQ(head.next, &head);
    EXPECT_EQ(head.prev, &head);
}
