#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "Managed/MeshKit/MeshDeformLoftLayer.h"
#include "Managed/MeshKit/MeshDeformLoftSection.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/SweepFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformLoftLayer;
using MeshKit::MeshDeformLoftSection;

// Every loft here blends straight sections across x, from -w to w, standing as drawn.
class LoftTest : public SweepFixture {
protected:
    ScriptRef<MeshDeformLoftLayer> MakeLoft(std::initializer_list<std::pair<float, float>> positionsAndHalfWidths) {
        ScriptRef<MeshDeformLoftLayer> loft = AddBehaviour<MeshDeformLoftLayer>(m_Scene, *object);
        loft->pathShape = pathShape;
        loft->sectionRotation = Vector3(0, 0, 0);
        for (const auto& [position, w] : positionsAndHalfWidths) {
            ScriptRef<MeshDeformLoftSection> section = New<MeshDeformLoftSection>();
            const std::string name = "section" + std::to_string(m_Sections++);
            section->shape = MakeShape(name.c_str(), StraightSpline(Vector3(-w, 0, 0), Vector3(w, 0, 0)));
            section->shapeName = ScriptString::FromUtf8(name);
            section->position = position;
            section->align = false;
            loft->sections->Add(section);
        }
        return loft;
    }
    // Section shapes are named section0, section1, ... in the order they were made.
    int32_t m_Sections = 0;
};

TEST_F(LoftTest, FindSectionGivesTheIntervalAndTheFraction) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {0.5f, 1}, {1, 1}});
    const struct { float t; int32_t interval; float fraction; } cases[] = {
        {0.25f, 0, 0.5f}, {0.5f, 1, 0}, {1, 1, 1}, {-0.2f, 0, -0.4f}, {0.75f, 1, 0.5f}};
    for (const auto& c : cases) {
        float e = 0;
        EXPECT_EQ(loft->FindSection(c.t, e), c.interval) << c.t;
        EXPECT_FLOAT_EQ(e, c.fraction) << c.t;
    }
}

TEST_F(LoftTest, TheGridIsSizedByTheRowsTheBuildWrites) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {0.5f, 2}, {1, 1}});
    builder->Rebuild();
    EXPECT_EQ(loft->loftRows, 17);
    EXPECT_EQ(loft->loftColumns, 5);
    EXPECT_EQ(loft->vertices->GetLength(), 85);
    EXPECT_EQ(loft->triangles->GetLength(), 384);
    EXPECT_EQ(builder->mesh->get_vertexCount(), 85);
    // The section-count row rule would give 3 rows where the build writes 17.
    loft->rowsPerSection = true;
    builder->Rebuild();
    EXPECT_EQ(loft->loftRows, 17);
    EXPECT_EQ(builder->mesh->get_vertexCount(), 85);
    // The rows lie along the path; the middle section is full width at its place.
    ExpectNear((*loft->vertices)[8 * 5 + 4], Vector3(2, 0, 1), 1e-4f);
    ExpectNear((*loft->vertices)[16 * 5], Vector3(-1, 0, 2), 1e-4f);
}

TEST_F(LoftTest, RowsBlendTheSectionsAroundThem) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {1, 3}});
    loft->easingType = 9;   // out of range: the linear fallback
    loft->pathDivisions = 2;
    builder->Rebuild();
    ExpectNear((*loft->vertices)[5 + 4], Vector3(2, 0, 1), 1e-4f);
    ExpectNear((*loft->vertices)[5], Vector3(-2, 0, 1), 1e-4f);
    // The texture's path coordinate runs from 0 to 1 over the rows.
    EXPECT_FLOAT_EQ((*loft->uvs)[5].y, 0.5f);
    EXPECT_FLOAT_EQ((*loft->uvs)[14].y, 1);
    EXPECT_NEAR((*loft->uvs)[4].x, 1, 1e-5f);
    // The loft turns its faces the other way round from the sweep.
    const int32_t plain[] = {6, 5, 0, 0, 1, 6};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ((*loft->triangles)[i], plain[i]);
    // Planar mapping: a vertex at x = L, z = 0 maps to the scale plus the offset in x.
    loft->planarUv = true;
    loft->uvScale = OrvexEngine::Vector2(3, 1);
    loft->uvOffset = OrvexEngine::Vector2(0.5f, 0.25f);
    SetSpline(loft->sections->get_Item(0)->shape, StraightSpline(Vector3(-2, 0, 0), Vector3(2, 0, 0)));
    builder->Rebuild();
    EXPECT_NEAR((*loft->uvs)[4].x, 3.5f, 1e-4f);
    EXPECT_NEAR((*loft->uvs)[4].y, 0.25f, 1e-4f);
}

TEST_F(LoftTest, RowsBeforeTheFirstSectionAreThatSectionWhateverTheEasing) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0.5f, 1}, {1, 3}});
    loft->pathDivisions = 2;
    loft->startCap = true;
    // Circular, quadratic, quartic and sine easing of the fraction -1 before the first section.
    for (const int32_t easing : {2, 3, 5, 0}) {
        loft->easingType = easing;
        builder->Rebuild();
        ExpectNear((*loft->vertices)[4], Vector3(1, 0, 0), 1e-4f);
        ExpectNear((*loft->vertices)[0], Vector3(-1, 0, 0), 1e-4f);
        ExpectNear((*loft->startCapVertices)[4], Vector3(1, 0, 0), 1e-4f);
        EXPECT_NEAR((*loft->uvs)[4].x, 1, 1e-5f) << easing;
        // At and past the first section the rows blend as before.
        ExpectNear((*loft->vertices)[5 + 4], Vector3(1, 0, 1), 1e-4f);
        ExpectNear((*loft->vertices)[10 + 4], Vector3(3, 0, 2), 1e-4f);
    }
}

TEST_F(LoftTest, RowsTakeThePathsTransformAndATwistInDegrees) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {1, 1}});
    loft->pathDivisions = 2;
    pathShape->get_transform()->set_position(Vector3(0, 5, 0));
    loft->usePathTransform = true;
    builder->Rebuild();
    ExpectNear((*loft->vertices)[5 + 4], Vector3(1, 5, 1), 1e-4f);
    // The twist curve's values are degrees; the loft does not read the twist angle.
    loft->usePathTransform = false;
    loft->useTwist = true;
    loft->twistAngle = 1000;
    loft->twistCurve = New<OrvexEngine::AnimationCurve>();
    loft->twistCurve->AddKey(0, 90);
    loft->twistCurve->AddKey(1, 90);
    builder->Rebuild();
    ExpectNear((*loft->vertices)[5 + 4], Vector3(0, -1, 1), 1e-4f);
}

TEST_F(LoftTest, CapsCloseTheBlendedEnds) {
    const ScriptRef<MeshDeformLoftLayer> loft = AddBehaviour<MeshDeformLoftLayer>(m_Scene, *object);
    loft->pathShape = pathShape;
    loft->sectionRotation = Vector3(0, 0, 0);
    for (const float position : {0.0f, 1.0f}) {
        ScriptRef<MeshDeformLoftSection> section = New<MeshDeformLoftSection>();
        section->shape = MakeShape("square", Polygon({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}));
        section->position = position;
        loft->sections->Add(section);
    }
    loft->sectionDivisions = 8;
    loft->startCap = loft->endCap = true;
    builder->Rebuild();
    EXPECT_EQ(builder->mesh->get_subMeshCount(), 3);
    const int32_t body = loft->vertices->GetLength();
    EXPECT_EQ(loft->GetVertexCount(), body + 2 * 9);
    ExpectNear((*loft->startCapVertices)[2], (*loft->vertices)[2]);
    ExpectNear((*loft->endCapVertices)[2], (*loft->vertices)[body - 9 + 2]);
    ASSERT_GT(loft->startCapTriangles->GetLength(), 0);
    EXPECT_GE((*loft->startCapTriangles)[0], body);
    EXPECT_GE((*loft->endCapTriangles)[0], body + 9);
    // The loft makes no colours: with colours on, its vertices keep the zeroed ones.
    builder->useColors = true;
    builder->Rebuild();
    EXPECT_EQ((*builder->colors)[0].a, 0);
}

// A loft left with one section blends nothing: it lays no surface and no caps, as one built with a
// single section from the start, rather than keeping those of the sections it had.
TEST_F(LoftTest, ALoftLeftWithOneSectionKeepsNoSurfaceOfTheSectionsItHad) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {1, 2}});
    loft->startCap = loft->endCap = true;
    builder->Rebuild();
    ASSERT_GT(loft->GetVertexCount(), loft->vertices->GetLength());
    loft->sections->RemoveAt(1);
    builder->dirty = true;
    builder->Rebuild();
    EXPECT_EQ(loft->GetVertexCount(), loft->vertices->GetLength());
    const auto points = builder->mesh->get_vertices();
    ASSERT_EQ(points->GetLength(), loft->vertices->GetLength());
    for (int32_t i = 0; i < points->GetLength(); ++i) ExpectNear((*points)[i], Vector3(0, 0, 0));
}

TEST_F(LoftTest, SectionShapesAreCopiedAndFoundByName) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {1, 2}});
    const ScriptRef<MeshDeformLoftLayer> other = MakeLoft({{0, 1}, {1, 2}});
    other->sections->get_Item(0)->shapeName = ""_s;
    other->CopyShapesFrom(loft);
    EXPECT_EQ(ToUtf8(other->sections->get_Item(0)->shapeName), "section0");
    // A present shape is replaced by the one found under the stored name.
    const ScriptRef<MeshKit::MeshDeformShape> found = loft->sections->get_Item(1)->shape;
    other->sections->get_Item(0)->shapeName = "section1"_s;
    other->ResolveShapes();
    EXPECT_EQ(other->sections->get_Item(0)->shape.Object(), found.Object());
    // A change to a section's shape concerns the loft.
    EXPECT_TRUE(loft->UsesShape(found));
    EXPECT_FALSE(loft->UsesShape(MakeShape("unrelated", StraightSpline(Vector3(0, 0, 0), Vector3(1, 0, 0)))));
    // Only a loft can give its shapes to a loft.
    const ScriptRef<MeshKit::MeshDeformSweepLayer> sweep = MakeSweep(StraightSpline(Vector3(0, 0, 0), Vector3(1, 0, 0)), 2);
    EXPECT_THROW(loft->CopyShapesFrom(sweep), ScriptException);
}

TEST_F(LoftTest, DegenerateDivisionsAreReportedAndTheLoftLeftOut) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {1, 2}});
    EXPECT_TRUE(loft->CanBuild());
    OrvexTest::LogCapture log;
    loft->pathDivisions = 0;
    builder->Rebuild();
    EXPECT_EQ(builder->mesh->get_vertexCount(), 0);
    EXPECT_EQ(log.Get().size(), 1u);
    loft->pathDivisions = 16;
    SetSpline(loft->sections->get_Item(1)->shape, StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 0)));
    EXPECT_FALSE(loft->CanBuild());
    // A loft without a path sizes nothing and writes nothing.
    SetSpline(loft->sections->get_Item(1)->shape, StraightSpline(Vector3(-1, 0, 0), Vector3(1, 0, 0)));
    loft->pathShape = nullptr;
    EXPECT_TRUE(loft->CanBuild());
    EXPECT_FALSE(loft->Prepare(builder));
    builder->Rebuild();
    EXPECT_EQ(builder->mesh->get_vertexCount(), 0);
}

// A path shape whose first spline had lost its knots (a shape whose own build was refused keeps
// none) raised the spline's index error at every rebuild of the loft.
TEST_F(LoftTest, APathSplineWithoutTwoKnotsIsReportedAndTheLoftLeftOut) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {1, 2}});
    OrvexTest::LogCapture log;
    for (const int32_t knots : {0, 1}) {
        ScriptRef<MeshDeformSpline> path = New<MeshDeformSpline>();
        for (int32_t k = 0; k < knots; ++k) path->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, -1), Vector3(0, 0, 1));
        SetSpline(pathShape, path);
        builder->dirty = true;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "") << knots;
        EXPECT_EQ(builder->mesh->get_vertexCount(), 0) << knots;
    }
    // Reported once while the refusal stays the same.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_TRUE(Logged(log, "fewer than two knots"));
    SetSpline(pathShape, StraightSpline(Vector3(0, 0, 0), Vector3(0, 0, 2)));
    builder->dirty = true;
    builder->Rebuild();
    EXPECT_GT(builder->mesh->get_vertexCount(), 0);
}

TEST_F(LoftTest, DivisionsPastTheVertexLimitAreReportedAndTheLoftLeftOut) {
    const ScriptRef<MeshDeformLoftLayer> loft = MakeLoft({{0, 1}, {1, 2}});
    const struct { int32_t section, path; } cases[] = {
        {std::numeric_limits<int32_t>::max(), 16}, {4, std::numeric_limits<int32_t>::max()}, {255, 256}};
    OrvexTest::LogCapture log;
    for (const auto& c : cases) {
        loft->sectionDivisions = c.section;
        loft->pathDivisions = c.path;
        EXPECT_FALSE(loft->CanBuild()) << c.section << " " << c.path;
    }
    // Reported once while the refusal stays the same.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("65535 vertices"), std::string::npos);
    loft->sectionDivisions = 255;
    loft->pathDivisions = 255;   // 256 x 256 is 65536 vertices: one more than a mesh holds
    EXPECT_FALSE(loft->CanBuild());
    loft->pathDivisions = 254;
    EXPECT_TRUE(loft->CanBuild());
}

}}  // namespace ::ORVEX_FILE_ID
