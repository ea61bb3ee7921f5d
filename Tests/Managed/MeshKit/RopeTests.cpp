#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Managed/MeshKit/MeshDeformRopeEulerIntegrator.h"
#include "Managed/MeshKit/MeshDeformRopeOffsetPin.h"
#include "Managed/MeshKit/MeshDeformRopeShapePin.h"
#include "Managed/MeshKit/MeshDeformRopeSpring.h"
#include "Managed/MeshKit/MeshDeformRopeStick.h"
#include "Managed/MeshKit/MeshDeformRopeTransformLink.h"
#include "Managed/MeshKit/MeshDeformRopeTransformPin.h"
#include "Managed/MeshKit/MeshDeformRopeVerletIntegrator.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/RopeTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using namespace MeshKit;

template <class T> bool Is(const ScriptRef<MeshDeformRopeConstraint>& c) { return as_cast<T>(c).Get() != nullptr; }

TEST_F(RopeTest, ARopeBetweenAnchorsIsAChainOfEqualMassesWithSpringsSticksAndPins) {
    BuildBetweenAnchors();
    ASSERT_EQ(rope->masses->get_Count(), 11);
    for (int32_t i = 0; i < 11; ++i) {
        ExpectNear(MassAt(i), Vector3(float(i), 0, 0));
        EXPECT_FLOAT_EQ(rope->masses->get_Item(i)->mass, 0.1f / 11);
    }
    ASSERT_EQ(rope->springs->get_Count(), 19);
    EXPECT_FLOAT_EQ(rope->springs->get_Item(9)->restLength, 1);
    EXPECT_EQ(rope->springs->get_Item(10)->massB, 2);   // the first bend spring
    EXPECT_FLOAT_EQ(rope->springs->get_Item(10)->restLength, 2);
    ASSERT_EQ(rope->constraints->get_Count(), 22);
    for (int32_t i = 0; i < 19; ++i) EXPECT_TRUE(Is<MeshDeformRopeStick>(rope->constraints->get_Item(i))) << i;
    EXPECT_TRUE(Is<MeshDeformRopeTransformPin>(rope->constraints->get_Item(19)));
    EXPECT_TRUE(Is<MeshDeformRopeTransformPin>(rope->constraints->get_Item(20)));
    EXPECT_EQ(rope->constraints->get_Item(21).Get(), rope->startOffsetPin.Get());
    EXPECT_FALSE(rope->startOffsetPin->active);
    ExpectNear(rope->startOffsetPin->offset, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(rope->ropeLength, 10);
    EXPECT_EQ(rope->points->GetLength(), 13);
    ExpectNear(rope->get_transform()->get_position(), Vector3(0, 0, 0));
}

TEST_F(RopeTest, ARopeOnAShapeSizesItsMassesAndDampingFromItsRadius) {
    const ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("path"));
    shape->splines->Clear();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
    shape->get_transform()->set_position(Vector3(0, 5, 0));
    rope->shape = shape;
    rope->startPoint = start;
    rope->dampingRatio = 3;
    rope->Rebuild();
    ASSERT_EQ(rope->masses->get_Count(), 9);
    EXPECT_NEAR(rope->masses->get_Item(0)->mass, 2 * 3.14159265f * 10 / 8, 1e-3f);
    EXPECT_EQ(rope->dampingRatio, 1);
    EXPECT_NEAR(rope->damping, 0.9f * std::sqrt(2 * 3.14159265f * 10 / 8), 1e-3f);
    EXPECT_NEAR(rope->ropeLength, 10, 1e-3f);
    EXPECT_EQ(rope->springs->get_Count(), 8);   // no bend springs unless asked for
    ExpectNear(MassAt(8), Vector3(10, 5, 0), 1e-3f);
    ExpectNear(start->get_position(), Vector3(0, 5, 0), 1e-3f);
    ASSERT_EQ(rope->constraints->get_Count(), 9);
    EXPECT_TRUE(Is<MeshDeformRopeTransformLink>(rope->constraints->get_Item(8)));
    rope->dampingRatio = 0.25f;
    rope->Rebuild();
    EXPECT_NEAR(rope->damping, 0.225f * std::sqrt(2 * 3.14159265f * 10 / 8), 1e-3f);
    // A radius of 0 or less has no mass count: the chain is kept and the radius reported.
    for (const float radius : {0.0f, -1.0f}) {
        rope->radius = radius;
        OrvexTest::LogCapture log;
        rope->Rebuild();
        EXPECT_EQ(rope->masses->get_Count(), 9) << radius;
        EXPECT_TRUE(Logged(log, "radius")) << radius;
    }
}

// A shape whose splines were all removed, or whose first spline has no knot yet, has no curve to
// lay the rope along: the build raised the list's index error to whoever rebuilt the rope, the
// second after it had cleared the chain.
TEST_F(RopeTest, AShapeWithoutASplineIsReportedAndKeepsTheChain) {
    BuildBetweenAnchors();
    ASSERT_EQ(rope->masses->get_Count(), 11);
    const ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("path"));
    rope->shape = shape;
    for (const int32_t knots : {-1, 0}) {
        shape->splines->Clear();
        if (knots >= 0) {
            const ScriptRef<MeshDeformSpline> spline = New<MeshDeformSpline>();
            for (int32_t i = 0; i < knots; ++i) spline->AddPoint(Vector3(1, 2, 3), Vector3(1, 2, 3), Vector3(1, 2, 3));
            spline->UpdateLengths();
            shape->splines->Add(spline);
        }
        OrvexTest::LogCapture log;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { rope->Rebuild(); }), "") << knots;
        EXPECT_EQ(rope->masses->get_Count(), 11) << knots;
        EXPECT_TRUE(Logged(log, "MeshDeformRope:")) << knots;
        m_Scene.RunFrame();
        EXPECT_EQ(rope->masses->get_Count(), 11) << knots;
    }
}

// A pin's shape emptied by an import (no spline) or an edit (a spline without points) leaves its
// mass free instead of raising in every constraint pass; a shape with its spline back holds it again.
TEST_F(RopeTest, AShapePinWhoseShapeLostItsSplineLeavesItsMassFree) {
    const ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("path"));
    const ScriptRef<MeshDeformRopeShapePin> pin = New<MeshDeformRopeShapePin>();
    pin->shape = shape;
    pin->index = 1;
    pin->alpha = 0.5f;
    const struct { const char* name; void (*empty)(const ScriptRef<MeshDeformShape>&); } cases[] = {
        {"no splines", [](const ScriptRef<MeshDeformShape>& s) { s->splines->Clear(); }},
        {"no points", [](const ScriptRef<MeshDeformShape>& s) { s->splines->get_Item(0)->points->Clear(); }},
    };
    for (const auto& c : cases) {
        shape->splines->Clear();
        shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
        c.empty(shape);
        LayMasses({{0, 0, 0}, {5, 5, 5}});
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { pin->Apply(rope); }), "") << c.name;
        ExpectNear(MassAt(1), Vector3(5, 5, 5));
    }
    shape->splines->Clear();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
    pin->Apply(rope);
    ExpectNear(MassAt(1), Vector3(5, 0, 0), 1e-3f);
}

// An anchor destroyed while the rope runs lets its end go, the other end still held: its pin, link
// or offset pin read the destroyed transform, so every update raised a null reference before the
// rope was stepped or drawn, and the rope hung frozen where the anchor had left it.
TEST_F(RopeTest, AnAnchorDestroyedWhileTheRopeRunsLetsItsEndGo) {
    const ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("path"));
    shape->splines->Clear();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
    for (const bool onShape : {false, true})
        for (const bool startGoes : {false, true}) {
            SCOPED_TRACE(std::string(onShape ? "on a shape, " : "between anchors, ") + (startGoes ? "start destroyed" : "end destroyed"));
            start = Anchor("start", Vector3(0, 0, 0));
            end = Anchor("end", Vector3(10, 0, 0));
            rope->shape = onShape ? shape : nullptr;
            BuildBetweenAnchors();
            m_Scene.RunFrame();
            const int32_t last = rope->masses->get_Count() - 1;
            const int32_t gone = startGoes ? 0 : last, held = startGoes ? last : 0;
            const Vector3 heldAt = MassAt(held), goneAt = MassAt(gone);
            OrvexTest::ConsoleCapture console;
            OrvexEngine::Object::Destroy((startGoes ? start : end)->get_gameObject());
            for (int i = 0; i < 10; ++i) m_Scene.RunFrame();
            EXPECT_EQ(console.Text(), "");
            ExpectNear(MassAt(held), heldAt, 1e-4f);
            EXPECT_GT((MassAt(gone) - goneAt).get_magnitude(), 0.01f);
            OrvexEngine::Object::Destroy((startGoes ? end : start)->get_gameObject());
            m_Scene.RunFrame();
        }
}

TEST_F(RopeTest, ASegmentCountBelowOneBuildsOneSegmentBetweenTheAnchors) {
    for (const int32_t segments : {0, -3}) {
        rope->segments = segments;
        BuildBetweenAnchors();
        ASSERT_EQ(rope->masses->get_Count(), 2) << segments;
        ExpectNear(MassAt(0), Vector3(0, 0, 0));
        ExpectNear(MassAt(1), Vector3(10, 0, 0));
        m_Scene.RunFrame(3);
        ExpectNear(MassAt(0), Vector3(0, 0, 0));
    }
}

TEST_F(RopeTest, MassCountsPastAMeshsVerticesAreReportedAndKeepTheChain) {
    BuildBetweenAnchors();
    ASSERT_EQ(rope->masses->get_Count(), 11);
    // The largest count ran its mass loop past the integer limit for ever.
    rope->segments = std::numeric_limits<int32_t>::max();
    {
        OrvexTest::LogCapture log;
        rope->Rebuild();
        EXPECT_EQ(rope->masses->get_Count(), 11);
        EXPECT_TRUE(Logged(log, "MeshDeformRope:"));
    }
    // On a shape, a radius tiny beside its length overflowed the count past the largest.
    const ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("path"));
    shape->splines->Clear();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10, 0, 0)));
    rope->shape = shape;
    rope->radius = 1e-30f;
    OrvexTest::LogCapture log;
    rope->Rebuild();
    EXPECT_EQ(rope->masses->get_Count(), 11);
    EXPECT_TRUE(Logged(log, "MeshDeformRope:"));
}

TEST_F(RopeTest, FramesAreCutIntoWholeSubStepsOfAtMostAClampedFrame) {
    // One free mass under gravity, undamped: after k steps of 0.01 s it has fallen g dt^2 k(k+1)/2.
    BuildBetweenAnchors();
    rope->set_enabled(false);   // only the calls below simulate
    rope->springs->Clear();
    rope->constraints->Clear();
    rope->velocityDamping = 1;
    rope->drag = 0;
    const auto fallAfter = [&](int refreshes, float timeScale) {
        m_Scene.RunFrame(refreshes);
        const Vector3 before = MassAt(5);
        rope->timeScale = timeScale;
        for (int32_t i = 0; i < rope->masses->get_Count(); ++i) rope->masses->get_Item(i)->velocity = Vector3(0, 0, 0);
        rope->Simulate();
        return before.y - MassAt(5).y;
    };
    const auto fallOf = [](int k) { return 9.81f * 1e-4f * float(k * (k + 1)) / 2; };
    EXPECT_NEAR(fallAfter(12, 2), fallOf(5), 1e-6f);       // 0.2 s at double speed, clamped to 0.05 s
    EXPECT_NEAR(fallAfter(1, 0.06f), fallOf(1), 1e-6f);    // 0.001 s still runs one step
    EXPECT_NEAR(fallAfter(1, 1.5f), fallOf(3), 1e-6f);     // 0.025 s: three steps
    OrvexTest::LogCapture log;
    rope->timeStep = 0;
    EXPECT_NEAR(fallAfter(1, 1.5f), fallOf(3), 1e-6f);
    EXPECT_EQ(rope->timeStep, MeshDeformRope::kDefaultTimeStep);
    EXPECT_TRUE(Logged(log, "time step of 0 or less"));
    rope->timeStep = 1e-12f;   // lost against the frame's 0.025 s, it would never end the frame
    EXPECT_NEAR(fallAfter(1, 1.5f), fallOf(3), 1e-6f);
    EXPECT_EQ(rope->timeStep, MeshDeformRope::kDefaultTimeStep);
    rope->integratorType = static_cast<MeshDeformRopeIntegratorType>(7);
    EXPECT_EQ(fallAfter(1, 1), 0);
}

TEST_F(RopeTest, EachUpdateHoldsTheStartAsAskedStepsMirrorsTheEndsAndDraws) {
    BuildBetweenAnchors();
    rope->visualType = MeshDeformRopeVisualType::None;
    rope->holdStart = false;
    m_Scene.RunFrame();
    EXPECT_FALSE(rope->startOffsetPin->active);
    EXPECT_LT(MassAt(5).y, 0);   // undrawn, but stepped
    ExpectNear(MassAt(0), Vector3(0, 0, 0));
    const int32_t n = rope->masses->get_Count();
    ExpectNear((*rope->points)[0], 2 * MassAt(0) - MassAt(1));
    ExpectNear((*rope->points)[n + 1], 2 * MassAt(n - 1) - MassAt(n - 2));
    ASSERT_TRUE(rope->mesh);
    EXPECT_EQ(rope->mesh->get_vertexCount(), 0);
    rope->holdStart = true;
    rope->visualType = MeshDeformRopeVisualType::Tube;
    m_Scene.RunFrame();
    EXPECT_TRUE(rope->startOffsetPin->active);
    EXPECT_GT(rope->mesh->get_vertexCount(), 0);
    // The held second mass sits a rest length above the start anchor.
    ExpectNear(MassAt(1), Vector3(0, 1, 0), 1e-4f);
}

TEST_F(RopeTest, SticksShareTheErrorAndPinsHoldMassesOnTheirTransforms) {
    const struct { Vector3 a, b; float length; Vector3 ea, eb; } sticks[] = {
        {{0, 0, 0}, {3, 0, 0}, 1, {1, 0, 0}, {2, 0, 0}},
        {{0, 0, 0}, {0.5f, 0, 0}, 1, {-0.25f, 0, 0}, {0.75f, 0, 0}},
        {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& s : sticks) {
        LayMasses({s.a, s.b});
        New<MeshDeformRopeStick>(0, 1, s.length)->Apply(rope);
        ExpectNear(MassAt(0), s.ea);
        ExpectNear(MassAt(1), s.eb);
    }
    LayMasses({{0, 0, 0}, {5, 0, 0}});
    const ScriptRef<MeshDeformRopeTransformLink> link = New<MeshDeformRopeTransformLink>(0, 1, 2.0f, start);
    link->Apply(rope);
    ExpectNear(MassAt(1), Vector3(2, 0, 0));
    ExpectNear(rope->masses->get_Item(1)->previousPosition, Vector3(2, 0, 0));
    ExpectNear(rope->masses->get_Item(0)->previousPosition, Vector3(0, 0, 0));

    const ScriptRef<OrvexEngine::Transform> turned = Anchor("turned", Vector3(1, 1, 1));
    turned->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 90));
    turned->set_localScale(Vector3(2, 2, 2));
    const ScriptRef<MeshDeformRopeOffsetPin> pin = New<MeshDeformRopeOffsetPin>();
    pin->transform = turned;
    pin->index = 0;
    pin->offset = Vector3(0, 1, 0);
    pin->active = true;
    pin->Apply(rope);
    ExpectNear(MassAt(0), Vector3(-1, 1, 1), 1e-5f);

    // Inactive constraints leave every mass where it is.
    LayMasses({{0, 0, 0}, {5, 0, 0}});
    const ScriptRef<MeshDeformRopeStick> stick = New<MeshDeformRopeStick>(0, 1, 1.0f);
    const ScriptRef<MeshDeformRopeTransformPin> transformPin = New<MeshDeformRopeTransformPin>(1, turned);
    link->active = stick->active = transformPin->active = pin->active = false;
    for (const ScriptRef<MeshDeformRopeConstraint>& c : {ScriptRef<MeshDeformRopeConstraint>(stick), ScriptRef<MeshDeformRopeConstraint>(transformPin),
                                                        ScriptRef<MeshDeformRopeConstraint>(link), ScriptRef<MeshDeformRopeConstraint>(pin)})
        c->Apply(rope);
    ExpectNear(MassAt(0), Vector3(0, 0, 0));
    ExpectNear(MassAt(1), Vector3(5, 0, 0));
}

TEST_F(RopeTest, SpringsPullAndPushAlongThemselvesAndMeasureSegmentDistances) {
    LayMasses({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {3, 1, 0}});
    const ScriptRef<MeshDeformRopeSpring> spring = New<MeshDeformRopeSpring>(0, 1, 2.0f, 0.0f, rope);
    EXPECT_EQ(spring->restLength, 2);
    rope->masses->get_Item(1)->position = Vector3(3, 0, 0);
    spring->ApplyForce(rope);
    ExpectNear(rope->masses->get_Item(0)->force, Vector3(2, 0, 0));   // stretched: pulled together
    ExpectNear(rope->masses->get_Item(1)->force, Vector3(-2, 0, 0));
    EXPECT_EQ(spring->length, 3);
    rope->masses->get_Item(1)->position = Vector3(1, 0, 0);
    rope->masses->get_Item(0)->force = Vector3(0, 0, 0);
    spring->ApplyDampedForce(rope);
    ExpectNear(rope->masses->get_Item(0)->force, Vector3(-2, 0, 0));   // compressed: pushed apart
    EXPECT_EQ(spring->length, 3);                                      // only the undamped force records it
    rope->masses->get_Item(1)->position = Vector3(0, 0, 0);
    rope->masses->get_Item(0)->force = Vector3(0, 0, 0);
    spring->ApplyForce(rope);
    spring->ApplyDampedForce(rope);
    ExpectNear(rope->masses->get_Item(0)->force, Vector3(0, 0, 0));
    EXPECT_EQ(spring->length, 3);

    // Parallel segments 1 apart, overlapping or not; crossing ones.
    LayMasses({{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, {5, 1, 0}, {6, 1, 0}, {1, -1, 1}, {1, 1, 1}});
    const auto make = [&](int32_t a, int32_t b) { return New<MeshDeformRopeSpring>(a, b, 1.0f, 0.0f, rope); };
    EXPECT_NEAR(MeshDeformRopeSpring::SegmentDistance(rope, make(0, 1), make(2, 3)), 1, 1e-5f);
    EXPECT_NEAR(MeshDeformRopeSpring::SegmentDistance(rope, make(0, 1), make(4, 5)), std::sqrt(10.0f), 1e-5f);
    EXPECT_NEAR(MeshDeformRopeSpring::SegmentDistance(rope, make(0, 1), make(6, 7)), 1, 1e-5f);
}

// A rope of the defaults, its masses a hundredth of a kilogram, holds together under the Euler
// step: the damping of each spring reversed the speed along it at every sub-step, so the chain
// swung ever wider and was no number within a fifth of a second. Damping on heavier masses, which
// the step takes whole, is the plain damped force.
TEST_F(RopeTest, TheEulerStepDampsLightMassesWithoutSwingingThemApart) {
    LayMasses({{0, 0, 0}, {1, 0, 0}});
    rope->masses->get_Item(0)->velocity = Vector3(-1, 0, 0);
    const ScriptRef<MeshDeformRopeSpring> spring = New<MeshDeformRopeSpring>(0, 1, 1.0f, 2.0f, rope);
    spring->ApplyDampedForce(rope);
    ExpectNear(rope->masses->get_Item(0)->force, Vector3(2, 0, 0));   // separating at 1: held back by 2
    for (const ScriptRef<MeshDeformRopeMass>& m : {rope->masses->get_Item(0), rope->masses->get_Item(1)}) {
        m->mass = 0.001f;
        m->inverseMass = 1000;
        m->force = Vector3(0, 0, 0);
    }
    spring->ApplyDampedForce(rope);
    // A quarter of the separating speed over one sub-step of both masses.
    ExpectNear(rope->masses->get_Item(0)->force, Vector3(1.0f / (4 * rope->timeStep * 2000), 0, 0));

    for (const float damping : {1.0f, 10.0f}) {
        SCOPED_TRACE(damping);
        rope->damping = damping;
        end->set_position(Vector3(10, 0, 0));
        BuildBetweenAnchors();
        for (int frame = 0; frame < 120; ++frame) {
            if (frame == 30) end->set_position(Vector3(3, -4, 2));
            m_Scene.RunFrame();
        }
        for (int32_t i = 0; i < rope->masses->get_Count(); ++i) EXPECT_LT(MassAt(i).get_magnitude(), 20.0f) << i;
    }
}

TEST_F(RopeTest, SelfCollisionKeepsMassesThatAreNotNeighboursTwoRadiiApart) {
    rope->radius = 0.5f;
    // 0 and 2 overlap; 0 and 1 are neighbours; 1 and 3 are exactly 1 apart.
    LayMasses({{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}, {1.2f, 0, 0}});
    New<MeshDeformRopeVerletIntegrator>()->SelfCollide(rope);
    ExpectNear(MassAt(0), Vector3(-0.3f, 0, 0));
    ExpectNear(MassAt(2), Vector3(0.7f, 0, 0));
    ExpectNear(rope->masses->get_Item(2)->previousPosition, Vector3(0.7f, 0, 0));
    ExpectNear(MassAt(1), Vector3(0.2f, 0, 0));
    ExpectNear(MassAt(3), Vector3(1.2f, 0, 0));
    // A mass touching the world stays; its partner yields.
    LayMasses({{0, 0, 0}, {5, 0, 0}, {0.4f, 0, 0}});
    rope->masses->get_Item(0)->collided = true;
    New<MeshDeformRopeVerletIntegrator>()->SelfCollide(rope);
    ExpectNear(MassAt(0), Vector3(0, 0, 0));
    ExpectNear(MassAt(2), Vector3(1, 0, 0));
    // Euler: of two equally high masses the later moves; otherwise the higher.
    LayMasses({{0, 0, 0}, {5, 0, 0}, {0.4f, 0, 0}});
    New<MeshDeformRopeEulerIntegrator>()->SelfCollide(rope);
    ExpectNear(MassAt(0), Vector3(0, 0, 0));
    ExpectNear(MassAt(2), Vector3(1, 0, 0));
    LayMasses({{0, 0.3f, 0}, {5, 0, 0}, {0, 0, 0}});
    New<MeshDeformRopeEulerIntegrator>()->SelfCollide(rope);
    ExpectNear(MassAt(0), Vector3(0, 1, 0));
    ExpectNear(MassAt(2), Vector3(0, 0, 0));
    // Along paths: a mass that has not moved is not pulled back; the loop ends after nine passes.
    LayMasses({{0, 0, 0}, {5, 0, 0}, {0.4f, 0, 0}});
    rope->masses->get_Item(0)->previousPosition = Vector3(-0.5f, 0, 0);
    New<MeshDeformRopeVerletIntegrator>()->SelfCollideAlongPaths(rope);
    ExpectNear(MassAt(0), Vector3(-0.6f, 0, 0), 1e-5f);
    ExpectNear(MassAt(2), Vector3(0.4f, 0, 0));
}

TEST_F(RopeTest, VerletStepsCarryTheImplicitVelocityScaledByDrag) {
    LayMasses({{0, 0, 0}});
    rope->springs->Clear();
    rope->constraints->Clear();
    rope->gravity = Vector3(0, 0, 0);
    rope->masses->get_Item(0)->previousPosition = Vector3(-1, 0, 0);
    rope->drag = 0.5f;
    New<MeshDeformRopeVerletIntegrator>()->Step(rope, 0.01f);
    ExpectNear(MassAt(0), Vector3(0.5f, 0, 0));
    ExpectNear(rope->masses->get_Item(0)->velocity, Vector3(50, 0, 0), 1e-3f);
    rope->drag = 0;
    New<MeshDeformRopeVerletIntegrator>()->Step(rope, 0.01f);
    ExpectNear(MassAt(0), Vector3(0.5f, 0, 0));   // no drag forgets the motion
}

class RopeWorldTest : public RopeTest {
protected:
    void SetUp() override {
        RopeTest::SetUp();
        physics = std::make_unique<OrvexTest::ScopedPhysicsManager>();
    }
    // Colliders and bodies go before the physics they live in.
    void TearDown() override {
        for (const ScriptRef<OrvexEngine::Object>& o : physical) OrvexEngine::Object::DestroyImmediate(o);
        physical.clear();
        physics.reset();
        RopeTest::TearDown();
    }
    std::unique_ptr<OrvexTest::ScopedPhysicsManager> physics;
    std::vector<ScriptRef<OrvexEngine::Object>> physical;
};

TEST_F(RopeWorldTest, ASlackRopeSettlesAndRestsOnTheGround) {
    const ScriptRef<OrvexEngine::GameObject> ground = Handle(m_Scene.Make("ground"));
    const ScriptRef<OrvexEngine::BoxCollider> box = ground->AddComponent<OrvexEngine::BoxCollider>();
    box->set_size(Vector3(100, 1, 100));
    physical.push_back(box);
    ground->get_transform()->set_position(Vector3(0, -0.5f, 0));
    const ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("path"));
    shape->splines->Clear();
    shape->splines->Add(StraightSpline(Vector3(0, 2, 0), Vector3(10, 2, 0)));
    rope->shape = shape;
    rope->startPoint = start;
    rope->endPoint = end;
    rope->radius = 0.25f;
    rope->Rebuild();
    end->set_position(Vector3(4, 2, 0));   // slack: 10 of rope over 4
    rope->collide = true;
    rope->collisionLayers = -1;
    rope->visualType = MeshDeformRopeVisualType::None;
    for (int i = 0; i < 240; ++i) m_Scene.RunFrame();
    const int32_t last = rope->masses->get_Count() - 1;
    float lowest = 100;
    for (int32_t i = 0; i <= last; ++i) lowest = std::min(lowest, MassAt(i).y);
    // Held up by the ground (hanging free it would sag to about -2), lying on it along a stretch;
    // a mass sinks a little into it before the next step's test at its previous position finds it.
    EXPECT_GT(lowest, 0.05f);
    int32_t lying = 0;
    for (int32_t i = 0; i <= last; ++i) lying += MassAt(i).y < 0.3f;
    EXPECT_GE(lying, 5);
    std::vector<Vector3> before;
    for (int32_t i = 0; i <= last; ++i) before.push_back(MassAt(i));
    m_Scene.RunFrame();
    for (int32_t i = 0; i <= last; ++i) ExpectNear(MassAt(i), before[size_t(i)], 5e-3f);
    ExpectNear(MassAt(0), Vector3(0, 2, 0), 1e-4f);
    ExpectNear(MassAt(last), Vector3(4, 2, 0), 1e-4f);
}

TEST_F(RopeWorldTest, AMassInTheGroundIsPutOnItAndLosesItsMotionThere) {
    const ScriptRef<OrvexEngine::GameObject> ground = Handle(m_Scene.Make("ground"));
    const ScriptRef<OrvexEngine::BoxCollider> box = ground->AddComponent<OrvexEngine::BoxCollider>();
    box->set_size(Vector3(100, 1, 100));
    physical.push_back(box);
    ground->get_transform()->set_position(Vector3(0, -0.5f, 0));
    rope->radius = 0.1f;
    rope->collisionLayers = -1;
    rope->bounce = 0.5f;
    LayMasses({{1, -0.05f, 1}, {3, 5, 3}});
    const ScriptRef<MeshDeformRopeMass> sunk = rope->masses->get_Item(0), free = rope->masses->get_Item(1);
    sunk->previousPosition = Vector3(1, 0.05f, 1);   // only a surface above the previous position stops a mass
    sunk->velocity = Vector3(2, -4, 0);
    free->collided = true;
    New<MeshDeformRopeVerletIntegrator>()->Collide(rope, 0.01f);
    ExpectNear(sunk->position, Vector3(1, 0.1001f, 1), 1e-3f);
    ExpectNear(sunk->previousPosition, sunk->position);
    ExpectNear(sunk->velocity, Vector3(0, -2, 0), 1e-3f);   // the normal share, scaled by the bounce
    EXPECT_TRUE(sunk->collided);
    EXPECT_FALSE(free->collided);
    ExpectNear(free->position, Vector3(3, 5, 3));
    // The Euler form tests the previous position and keeps the previous position and the flag.
    LayMasses({{1, -0.05f, 1}});
    rope->masses->get_Item(0)->previousPosition = Vector3(1, 0.5f, 1);
    New<MeshDeformRopeEulerIntegrator>()->Collide(rope, 0.01f);
    ExpectNear(MassAt(0), Vector3(1, -0.05f, 1));
    rope->masses->get_Item(0)->previousPosition = Vector3(1, 0.05f, 1);
    New<MeshDeformRopeEulerIntegrator>()->Collide(rope, 0.01f);
    ExpectNear(MassAt(0), Vector3(1, 0.1001f, 1), 1e-3f);
    ExpectNear(rope->masses->get_Item(0)->previousPosition, Vector3(1, 0.05f, 1));
    EXPECT_FALSE(rope->masses->get_Item(0)->collided);
}

TEST_F(RopeWorldTest, TheEndAnchorsBodyIsPulledOnlyWhileTheRopeIsStretched) {
    BuildBetweenAnchors();
    const ScriptRef<OrvexEngine::Rigidbody> body = end->get_gameObject()->AddComponent<OrvexEngine::Rigidbody>();
    body->set_useGravity(false);
    physical.push_back(body);
    rope->integratorType = MeshDeformRopeIntegratorType::Verlet;
    rope->visualType = MeshDeformRopeVisualType::None;
    rope->gravity = Vector3(0, 0, 0);
    // Springs alone act on the masses; the last one (masses 8 to 10, rest length 2) is then
    // squeezed or stretched by moving the far mass. The scene runs no physics of its own: a step
    // after each frame applies the forces added.
    rope->constraintIterations = 0;
    const auto frameWithLastMassAt = [&](float x) {
        const ScriptRef<MeshDeformRopeMass> last = rope->masses->get_Item(10);
        last->position = last->previousPosition = Vector3(x, 0, 0);
        body->set_velocity(Vector3(0, 0, 0));
        m_Scene.RunFrame();
        physics->Get().FixedStep();
        return rope->springs->get_Item(18)->length;
    };
    EXPECT_LT(frameWithLastMassAt(9.5f), 2);
    ExpectNear(body->get_velocity(), Vector3(0, 0, 0));
    EXPECT_GT(frameWithLastMassAt(11), 2);
    EXPECT_LT(body->get_velocity().x, 0);
}

}}  // namespace ::ORVEX_FILE_ID
