/*
 * Feeds small XML texts to the shape importer and checks the splines it appends, the length it
 * returns and its answer to unreadable values. An import collects splines found directly under
 * shape elements at any depth, reads their knots, then moves the new splines to a common centre
 * and applies the scale. The fixture's Import helper works out the start index that marks where
 * the new splines begin.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformShapeXmlImporter.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformShape;
using MeshKit::MeshDeformShapeXmlImporter;

class ShapeXmlImportTest : public testing::Test {
protected:
    ScriptRef<MeshDeformShape> MakeShape() {
        ScriptRef<MeshDeformShape> shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("xml"));
        shape->splines->Clear();
        return shape;
    }
    float Import(const ScriptRef<MeshDeformShape>& shape, const std::string& text, float scale = 1, bool add = false) {
        // When adding, the current count is passed so that the splines already there are left as
        // they are; otherwise the index is 0.
        return New<MeshDeformShapeXmlImporter>()->Import(ScriptString::FromUtf8(text), shape, scale, add, add ? shape->splines->get_Count() : 0);
    }
    static ScriptRef<MeshDeformSplinePoint> KnotOf(const ScriptRef<MeshDeformShape>& shape, int32_t spline, int32_t knot) {
        return shape->splines->get_Item(spline)->points->get_Item(knot);
    }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(ShapeXmlImportTest, KnotsAreReadAsWrittenThenCentred) {
    const ScriptRef<MeshDeformShape> shape = MakeShape();
    shape->axis = 2;   // no plane mapping whatever the axis
    // The knots span 1 to 3 in x and z, so centring subtracts 2 and gives -1 to 1, and the
    // perimeter is 4 × 2 = 8. The text also mixes separators, carries a fourth number that is
    // ignored, and holds a spline under another element that is not taken.
    const float length = Import(shape,
        "<shape name=\"square\" axis=\"1\" scale=\"1\" version=\"1\"><spline closed=\"1\" name=\"outline\">"
        "<knot position=\"1,0,1\" inHandle=\"1 0 1\" outHandle=\"1, 0, 1\" mode=\"0\"/>"
        "<knot position=\"3,0,1\" inHandle=\"3,0,1\" outHandle=\"3,0,1,9\"/>"
        "<knot position=\"3,0,3\" inHandle=\"3,0,3\" outHandle=\"3,0,3\"/>"
        "<knot position=\"1,0,3\" inHandle=\"1,0,3\" outHandle=\"1,0,3\"/>"
        "</spline><other><spline closed=\"1\"/></other></shape>");
    ASSERT_EQ(shape->splines->get_Count(), 1);
    EXPECT_TRUE(shape->splines->get_Item(0)->closed);
    ASSERT_EQ(shape->splines->get_Item(0)->points->get_Count(), 4);
    ExpectNear(KnotOf(shape, 0, 0)->position, Vector3(-1, 0, -1));
    ExpectNear(KnotOf(shape, 0, 0)->inHandle, Vector3(-1, 0, -1));
    ExpectNear(KnotOf(shape, 0, 1)->outHandle, Vector3(1, 0, -1));
    ExpectNear(KnotOf(shape, 0, 2)->position, Vector3(1, 0, 1));
    EXPECT_NEAR(length, 8, 1e-3f);
}

TEST_F(ShapeXmlImportTest, SplinesAppendInDocumentOrderFromAnyDepth) {
    const ScriptRef<MeshDeformShape> shape = MakeShape();
    Import(shape, "<doc><group><shape><spline closed=\"0\"><knot position=\"1,0,0\"/></spline>"
                  "<spline closed=\"-2\"><knot position=\"-1,0,0\"/></spline></shape></group>"
                  "<shape><spline/></shape></doc>", 2);
    ASSERT_EQ(shape->splines->get_Count(), 3);
    EXPECT_FALSE(shape->splines->get_Item(0)->closed);
    // The flag is read as a number: -2 leaves the spline open just as 0 does.
    EXPECT_FALSE(shape->splines->get_Item(1)->closed);
    ExpectNear(KnotOf(shape, 0, 0)->position, Vector3(2, 0, 0));
    ExpectNear(KnotOf(shape, 0, 0)->inHandle, Vector3(0, 0, 0));   // a missing handle is the origin, then centred and scaled
    EXPECT_EQ(shape->splines->get_Item(2)->points->get_Count(), 0);
    Import(shape, "<shape><spline><knot position=\"5,5,5\"/></spline></shape>", 1, true);
    ASSERT_EQ(shape->splines->get_Count(), 4);
    ExpectNear(KnotOf(shape, 0, 0)->position, Vector3(2, 0, 0));
    // Centred by itself, a lone knot at 5,5,5 lands on the origin, while the earlier splines keep
    // their places.
    ExpectNear(KnotOf(shape, 3, 0)->position, Vector3(0, 0, 0));
}

TEST_F(ShapeXmlImportTest, UnreadableValuesEndTheImportWithAnError) {
    const char* documents[] = {"<shape><spline closed=\"yes\"/></shape>", "<shape><spline><knot position=\"1,x,0\"/></spline></shape>",
                               "<shape><spline><knot position=\"1,2\"/></spline></shape>"};
    for (const char* document : documents) {
        const ScriptRef<MeshDeformShape> shape = MakeShape();
        OrvexTest::LogCapture log;
        // A failure returns 0 and leaves no half-read spline behind, even where the bad value sits
        // in a knot. The three texts hold a word for a number, a letter inside a vector and a
        // vector of two numbers.
        EXPECT_EQ(Import(shape, document), 0) << document;
        EXPECT_EQ(shape->splines->get_Count(), 0) << document;
        EXPECT_TRUE(Logged(log, "MeshDeformShapeXmlImporter: the shape text could not be read")) << document;
    }
}

}}  // namespace ::ORVEX_FILE_ID
