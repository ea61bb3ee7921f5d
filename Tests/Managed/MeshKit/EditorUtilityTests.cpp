/*
 * Editor helpers are run against real layers and builders on objects in a scene that each test
 * gets afresh. Objects are made first, behaviours are attached to them, and the static helpers are
 * then queried through handles or the builder.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformEditorUtility.h"
#include "Managed/MeshKit/MeshDeformLoftLayer.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/Object.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformEditorUtility;

class EditorUtilityTest : public testing::Test {
protected:
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(EditorUtilityTest, LayerListsLeadWithTheNoLayerEntry) {
    GameObject& object = m_Scene.Make("layers");
    AddBehaviour<MeshKit::MeshDeformSweepLayer>(m_Scene, object)->layerName = "A"_s;
    AddBehaviour<MeshKit::MeshDeformLoftLayer>(m_Scene, object)->layerName = "B"_s;
    const auto names = MeshDeformEditorUtility::GetLayerNames(Handle(object));
    ASSERT_EQ(names->GetLength(), 3);
    EXPECT_EQ(ToUtf8(names->Get(1)), "A");
    EXPECT_EQ(ToUtf8(names->Get(2)), "B");
    const auto contents = MeshDeformEditorUtility::GetLayerContents(Handle(object));
    ASSERT_EQ(contents->GetLength(), 3);
    // The first entry is compared between the two lists, not with a fixed text, so its wording can
    // change as long as both agree.
    EXPECT_EQ(ToUtf8(contents->Get(0)->get_text()), ToUtf8(names->Get(0)));
    EXPECT_EQ(ToUtf8(contents->Get(2)->get_text()), "B");
    // A destroyed or missing object gives the first entry alone.
    const ScriptRef<OrvexEngine::GameObject> gone = Handle(m_Scene.Make("gone"));
    // The handle stays non-null after the destroy, so this case differs from the plain nullptr
    // passed below.
    OrvexEngine::Object::DestroyImmediate(gone);
    EXPECT_EQ(MeshDeformEditorUtility::GetLayerContents(gone)->GetLength(), 1);
    EXPECT_EQ(MeshDeformEditorUtility::GetLayerNames(nullptr)->GetLength(), 1);
}

TEST_F(EditorUtilityTest, SweepOrdinalsCountOnlyPlainSweeps) {
    GameObject& object = m_Scene.Make("builder");
    const ScriptRef<MeshKit::MeshDeformBuilder> builder = AddBehaviour<MeshKit::MeshDeformBuilder>(m_Scene, object);
    AddBehaviour<MeshKit::MeshDeformSweepLayer>(m_Scene, object);
    AddBehaviour<MeshKit::MeshDeformLoftLayer>(m_Scene, object);
    AddBehaviour<MeshKit::MeshDeformSweepLayer>(m_Scene, object);
    builder->Rebuild();
    EXPECT_EQ(MeshDeformEditorUtility::GetSweepLayerOrdinal(builder, 0), 0);
    // Index 1 is the loft layer. It adds nothing to the count and reports the ordinal of the sweep
    // before it, so the sweep at index 2 gets 1 and not 2.
    EXPECT_EQ(MeshDeformEditorUtility::GetSweepLayerOrdinal(builder, 1), 0);
    EXPECT_EQ(MeshDeformEditorUtility::GetSweepLayerOrdinal(builder, 2), 1);
    EXPECT_EQ(MeshDeformEditorUtility::GetSweepLayerOrdinal(nullptr, 2), -1);
}

TEST_F(EditorUtilityTest, RotationZTurnsByMinusTheAngle) {
    // A quarter turn in radians; the opposite sign would take the x axis to (0, 1, 0).
    const OrvexEngine::Matrix4x4 m = MeshDeformEditorUtility::RotationZ(1.5707964f);
    ExpectNear(m.MultiplyPoint(Vector3(1, 0, 0)), Vector3(0, -1, 0));
    ExpectNear(m.MultiplyPoint(Vector3(0, 0, 3)), Vector3(0, 0, 3));
}

}}  // namespace ::ORVEX_FILE_ID
