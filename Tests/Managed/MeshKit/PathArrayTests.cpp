#include <gtest/gtest.h>

#include <limits>

#include "Managed/MeshKit/MeshDeformPathArray.h"
#include "Managed/MeshKit/MeshDeformPathWheel.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/OrbitLookAt.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformPathArray;
using MeshKit::MeshDeformPathWheel;
using MeshKit::MeshDeformShape;
using MeshKit::OrbitLookAt;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;

class PathArrayTest : public testing::Test {
protected:
    // Surplus copies are destroyed at the end of the frame, as in play mode.
    void SetUp() override {
        SetIsWorldPlaying(true);
        for (int i = 0; i < 3; ++i) m_Scene.RunFrame();   // past the clock's first frames
        shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("path"));
        shape->splines->Clear();
        shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(10.9f, 0, 0)));
        const ScriptRef<OrvexEngine::GameObject> source = Handle(m_Scene.Make("link"));
        mesh = New<OrvexEngine::Mesh>();
        source->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(mesh);
        source->AddComponent<OrvexEngine::MeshRenderer>();
        array = AddBehaviour<MeshDeformPathArray>(m_Scene, m_Scene.Make("array"));
        array->shape = shape;
        array->source = source;
    }
    void TearDown() override { SetIsWorldPlaying(false); }
    int32_t Children() { return array->get_transform()->get_childCount(); }
    ScriptRef<Transform> Copy(int32_t i) { return array->copies->Get(i); }

    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<MeshDeformShape> shape;
    ScriptRef<OrvexEngine::Mesh> mesh;
    ScriptRef<MeshDeformPathArray> array;
};

TEST_F(PathArrayTest, CopiesDivideTheSplineIntoEqualPiecesAndFaceAlongThem) {
    array->Rebuild();
    ASSERT_EQ(array->count, 10);
    ASSERT_EQ(array->copies->GetLength(), 10);
    EXPECT_EQ(Children(), 10);
    for (int32_t i = 0; i < 10; ++i) {
        ExpectNear(Copy(i)->get_localPosition(), Vector3(1.09f * i, 0, 0), 1e-3f);
        ExpectNear(Copy(i)->get_localRotation() * Vector3(0, 0, 1), Vector3(1, 0, 0), 1e-4f);
        EXPECT_EQ(Copy(i)->get_gameObject()->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh().Get(), mesh.Get());
    }
    // An offset and a rotation in the copies' path frame, scaled with them.
    array->offset = Vector3(0, 1, 0);
    array->rotation = Vector3(0, 90, 0);
    array->scale = Vector3(2, 2, 2);
    array->Rebuild();
    ASSERT_EQ(array->count, 5);
    ExpectNear(Copy(1)->get_localPosition(), Vector3(2.18f, 2, 0), 1e-3f);
    ExpectNear(Copy(1)->get_localRotation() * Vector3(0, 0, 1), Vector3(0, 0, -1), 1e-4f);
    ExpectNear(Copy(1)->get_localScale(), Vector3(2, 2, 2));
}

TEST_F(PathArrayTest, OnlyAShiftOrARebuildLaysTheCopiesOutAgain) {
    array->Rebuild();
    array->rotation = Vector3(0, 90, 0);
    array->Refresh();
    ExpectNear(Copy(0)->get_localRotation() * Vector3(0, 0, 1), Vector3(1, 0, 0), 1e-4f);
    array->position = 50;   // half the spline
    array->Refresh();
    ExpectNear(Copy(0)->get_localPosition(), Vector3(5.45f, 0, 0), 1e-3f);
    ExpectNear(Copy(9)->get_localPosition(), Vector3(15.26f, 0, 0), 1e-2f);   // straight on past the end
}

TEST_F(PathArrayTest, SizesAndSpacingsAreBoundedAndShorterSplinesDropCopies) {
    array->size = 0;
    array->Rebuild();
    EXPECT_FLOAT_EQ(array->size, 0.1f);
    EXPECT_GT(array->count, 100);
    array->size = 1;
    array->sourceMax = array->sourceMin;   // no extent: no copies rather than endless ones
    array->Rebuild();
    EXPECT_EQ(array->count, 0);
    EXPECT_EQ(array->copies->GetLength(), 0);
    m_Scene.RunFrame();
    EXPECT_EQ(Children(), 0);

    array->sourceMax = Vector3(0, 1, 0);
    array->Rebuild();
    ASSERT_EQ(Children(), 10);
    const ScriptRef<Transform> kept = Copy(2);
    shape->splines->Clear();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(4.5f, 0, 0)));
    array->Rebuild();
    EXPECT_EQ(array->copies->GetLength(), 4);
    EXPECT_EQ(Copy(2).Get(), kept.Get());
    m_Scene.RunFrame();
    EXPECT_EQ(Children(), 4);
}

// A spacing so small that the count passes what an int holds, an endless spline or one of a
// length below 0 lays no copies, as a spacing of 0 does: the count was taken as the largest int
// and the array made copies until the memory ran out, or a count below 0 destroyed every copy and
// then failed to make its array at every layout.
TEST_F(PathArrayTest, ACountPastAnIntOrBelowZeroLaysNoCopies) {
    const struct { const char* name; float extent, length; } cases[] = {
        {"tiny extent", 1e-30f, 10.9f}, {"endless spline", 1, std::numeric_limits<float>::infinity()}, {"negative length", 1, -5}};
    for (const auto& c : cases) {
        array->sourceMax = Vector3(0, 1, 0);
        shape->splines->get_Item(0)->length = 10.9f;
        array->Rebuild();
        m_Scene.RunFrame();
        ASSERT_EQ(Children(), 10) << c.name;
        array->sourceMax = Vector3(0, c.extent, 0);
        shape->splines->get_Item(0)->length = c.length;
        OrvexTest::LogCapture log;
        array->Rebuild();
        EXPECT_TRUE(log.Get().empty()) << c.name << ": " << (log.Get().empty() ? "" : log.Get()[0].message);
        EXPECT_EQ(array->count, 0) << c.name;
        ASSERT_TRUE(array->copies) << c.name;
        EXPECT_EQ(array->copies->GetLength(), 0) << c.name;
        m_Scene.RunFrame();
        EXPECT_EQ(Children(), 0) << c.name;
    }
}

// Copies dropped by a shorter spline go at the end of the frame: a longer spline again in that same
// frame must not take them for its copies.
TEST_F(PathArrayTest, ALongerSplineInTheFrameThatDroppedCopiesKeepsEveryCopy) {
    array->Rebuild();
    ASSERT_EQ(Children(), 10);
    const ScriptRef<MeshKit::MeshDeformSpline> full = shape->splines->get_Item(0);
    shape->splines->set_Item(0, StraightSpline(Vector3(0, 0, 0), Vector3(4.5f, 0, 0)));
    array->Rebuild();
    ASSERT_EQ(array->count, 4);
    shape->splines->set_Item(0, full);
    array->Rebuild();
    ASSERT_EQ(array->count, 10);
    m_Scene.RunFrame();
    EXPECT_EQ(Children(), 10);
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(OrvexEngine::Object::op_Implicit(Copy(i))) << i;
        EXPECT_EQ(Copy(i)->get_parent().Get(), array->get_transform().Get()) << i;
        ExpectNear(Copy(i)->get_localPosition(), Vector3(1.09f * i, 0, 0), 1e-3f);
    }
}

// A source without a renderer still lends its mesh to every copy, as a rope's link template does;
// the row, counted before its copies are made, was left empty and stayed so at every rebuild.
TEST_F(PathArrayTest, ASourceWithoutARendererGivesEveryCopyItsMesh) {
    const ScriptRef<OrvexEngine::GameObject> bare = Handle(m_Scene.Make("bare"));
    bare->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(mesh);
    array->source = bare;
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { array->Rebuild(); }), "") << pass;
        ASSERT_EQ(array->count, 10) << pass;
        EXPECT_EQ(Children(), 10) << pass;
        for (int32_t i = 0; i < 10; ++i) {
            ASSERT_TRUE(OrvexEngine::Object::op_Implicit(Copy(i))) << pass << " " << i;
            EXPECT_EQ(Copy(i)->get_parent().Get(), array->get_transform().Get());
            EXPECT_EQ(Copy(i)->get_gameObject()->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh().Get(), mesh.Get());
            ExpectNear(Copy(i)->get_localPosition(), Vector3(1.09f * i, 0, 0), 1e-3f);
        }
    }
}

// A plain child under the row is taken for its first copy; the copies after it still get the
// source's mesh and every one is laid out, where the missing filter raised midway and left them so.
TEST_F(PathArrayTest, APlainChildUnderTheRowIsTakenForACopyAndTheOthersStillGetTheMesh) {
    const ScriptRef<OrvexEngine::GameObject> label = New<OrvexEngine::GameObject>("label"_s);
    label->get_transform()->set_parent(array->get_transform());
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { array->Rebuild(); }), "");
    ASSERT_EQ(array->count, 10);
    EXPECT_EQ(Copy(0)->get_gameObject().Get(), label.Get());
    for (int32_t i = 0; i < 10; ++i) {
        const ScriptRef<OrvexEngine::MeshFilter> filter = Copy(i)->get_gameObject()->GetComponent<OrvexEngine::MeshFilter>();
        EXPECT_EQ(filter ? filter->get_sharedMesh().Get() : nullptr, i == 0 ? nullptr : mesh.Get()) << i;
        ExpectNear(Copy(i)->get_localPosition(), Vector3(1.09f * i, 0, 0), 1e-3f);
    }
}

// A row whose stored count its copies do not hold (a file that kept the count but no copies, or
// fewer or more of them) is made whole at its next layout, where the layout raised every frame.
TEST_F(PathArrayTest, ARowLoadedWithACountItsCopiesDoNotHoldIsMadeWhole) {
    for (const int32_t stored : {-1, 3, 12}) {
        array->count = 10;
        array->copies = stored < 0 ? nullptr : ScriptArrayOf<ScriptRef<Transform>>::Create(stored);
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { array->Rebuild(); }), "") << stored;
        ASSERT_EQ(array->count, 10) << stored;
        ASSERT_TRUE(array->copies) << stored;
        ASSERT_EQ(array->copies->GetLength(), 10) << stored;
        for (int32_t i = 0; i < 10; ++i) {
            ASSERT_TRUE(OrvexEngine::Object::op_Implicit(Copy(i))) << stored << " " << i;
            ExpectNear(Copy(i)->get_localPosition(), Vector3(1.09f * i, 0, 0), 1e-3f);
        }
        m_Scene.RunFrame();
        EXPECT_EQ(Children(), 10) << stored;
    }
}

TEST_F(PathArrayTest, RebuildsLeaveTheSharedRandomGeneratorAlone) {
    OrvexEngine::Random::set_seed(3);
    const float expected = OrvexEngine::Random::get_value();
    OrvexEngine::Random::set_seed(3);
    array->Rebuild();
    EXPECT_EQ(OrvexEngine::Random::get_value(), expected);
}

TEST_F(PathArrayTest, AnimationAdvancesTheShiftAndLaysOutOnlyWhileVisible) {
    array->animate = true;
    array->speed = 10;   // one percent in a frame of 0.1 s
    m_Scene.RunFrame(6);
    EXPECT_NEAR(array->position, 1, 1e-4f);
    ExpectNear(Copy(0)->get_localPosition(), Vector3(0.109f, 0, 0), 1e-3f);
    array->SendMessage("OnBecameInvisible"_s);
    m_Scene.RunFrame(6);
    EXPECT_NEAR(array->position, 2, 1e-4f);
    ExpectNear(Copy(0)->get_localPosition(), Vector3(0.109f, 0, 0), 1e-3f);
    array->useLateUpdate = true;
    array->SendMessage("OnBecameVisible"_s);
    m_Scene.RunFrame(6);
    ExpectNear(Copy(0)->get_localPosition(), Vector3(0.327f, 0, 0), 1e-3f);
}

TEST_F(PathArrayTest, ASpeedOfNoFiniteNumberLeavesTheShiftWhereItWas) {
    array->animate = true;
    array->speed = 10;
    m_Scene.RunFrame(6);
    const float shift = array->position;
    const Vector3 first = Copy(0)->get_localPosition();
    for (const float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()}) {
        array->speed = speed;
        m_Scene.RunFrame(3);
        EXPECT_EQ(array->position, shift) << speed;
        ExpectNear(Copy(0)->get_localPosition(), first, 1e-6f);
    }
}

TEST_F(PathArrayTest, AWheelTurnsByTheDistanceTheArrayRolled) {
    shape->splines->Clear();
    shape->splines->Add(StraightSpline(Vector3(0, 0, 0), Vector3(6.2831855f, 0, 0)));
    shape->GetTotalLength();
    const ScriptRef<MeshDeformPathWheel> wheel = AddBehaviour<MeshDeformPathWheel>(m_Scene, m_Scene.Make("wheel"));
    wheel->pathArray = array;
    m_Scene.RunFrame();
    const struct { float shift, radius, degrees; } cases[] = {{50, 1, 180}, {100, 1, 0}, {-25, 1, 270}, {50, 0, 0}};
    for (const auto& c : cases) {
        array->position = c.shift;
        wheel->radius = c.radius;
        m_Scene.RunFrame();
        const Vector3 turned = wheel->get_transform()->get_localRotation() * Vector3(1, 0, 0);
        const float radians = c.degrees * 3.14159265f / 180;
        ExpectNear(turned, Vector3(std::cos(radians), std::sin(radians), 0), 1e-3f);
    }
}

TEST_F(PathArrayTest, AnOrbitSitsOnItsCircleAndLooksAhead) {
    const ScriptRef<OrbitLookAt> orbit = AddBehaviour<OrbitLookAt>(m_Scene, m_Scene.Make("camera"));
    const ScriptRef<Transform> target = Handle(m_Scene.Make("target"))->get_transform();
    target->set_position(Vector3(1, 2, 3));
    orbit->target = target;
    orbit->turns = 0.25f;
    m_Scene.RunFrame();
    ExpectNear(orbit->get_transform()->get_position(), Vector3(1, 6, 3), 1e-4f);
    ExpectNear(orbit->lookPoint, Vector3(1, 2, 11), 1e-4f);
    ExpectNear(orbit->get_transform()->get_forward(), (Vector3(0, -4, 8)).get_normalized(), 1e-4f);
}

}}  // namespace ::ORVEX_FILE_ID
