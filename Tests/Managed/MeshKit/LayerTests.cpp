/*
 * Checks what MeshDeformLayer gives its derived layers: neutral defaults, shape references that
 * can be found again by name, and the copying of shapes and settings. A layer holds a path and a
 * section shape, each with a name beside it; ResolveShapes uses the name only while the reference
 * is missing. Missing follows the engine's equality, so a destroyed shape counts as well as a null
 * one. Each test makes its objects in a scene of its own, and their names are what the lookups
 * search.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/OrvexEngine/Object.h"
#include "Tests/Managed/MeshKit/CountedLayer.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformLayer;
using MeshKit::MeshDeformShape;

class LayerTest : public testing::Test {
protected:
    ScriptRef<MeshDeformShape> MakeShape(const char* name) { return AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make(name)); }
    ScriptRef<MeshDeformLayer> MakeLayer() { return AddBehaviour<MeshDeformLayer>(m_Scene, m_Scene.Make("layer")); }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(LayerTest, TheBaseLayerAnswersItsDefaults) {
    const ScriptRef<MeshDeformLayer> layer = MakeLayer();
    EXPECT_FALSE(layer->CanBuild());
    EXPECT_FALSE(layer->Prepare(nullptr));
    // The base adds no vertices, so the number passed in comes back unchanged.
    EXPECT_EQ(layer->Build(nullptr, 7), 7);
    EXPECT_EQ(layer->GetSubmeshCount(), 1);
    EXPECT_EQ(layer->GetVertexCount(), 0);
    EXPECT_TRUE(layer->active);
    EXPECT_FALSE(layer->frozen);
    EXPECT_EQ(ToUtf8(layer->pathShapeName), "");
    EXPECT_FALSE(layer->UsesBuilder(nullptr));
    EXPECT_FALSE(layer->UsesLayer(layer));
    ExpectNear(layer->EvaluateSurface(nullptr, 0.5f, 0.5f), Vector3(0, 0, 0));
    EXPECT_FALSE(layer->CopyTo(Handle(m_Scene.Make("target"))));
}

TEST_F(LayerTest, MissingShapesAreFoundAgainByName) {
    const ScriptRef<MeshDeformLayer> layer = MakeLayer();
    // Empty names find nothing.
    layer->ResolveShapes();
    EXPECT_FALSE(layer->pathShape);
    // An object without a shape leaves the reference missing.
    m_Scene.Make("bare");
    // The name does match an object here, but that object carries no MeshDeformShape.
    layer->pathShapeName = "bare"_s;
    layer->ResolveShapes();
    EXPECT_FALSE(layer->pathShape);
    const ScriptRef<MeshDeformShape> path = MakeShape("path"), section = MakeShape("section");
    layer->pathShapeName = "path"_s;
    layer->sectionShapeName = "section"_s;
    layer->ResolveShapes();
    EXPECT_EQ(layer->pathShape.Object(), path.Object());
    EXPECT_EQ(layer->sectionShape.Object(), section.Object());
    // A present reference stays, whatever the name says.
    layer->pathShapeName = "section"_s;
    layer->ResolveShapes();
    EXPECT_EQ(layer->pathShape.Object(), path.Object());
    // The builder re-links all its layers.
    layer->sectionShape = nullptr;
    const ScriptRef<MeshKit::MeshDeformBuilder> builder = AddBehaviour<MeshKit::MeshDeformBuilder>(m_Scene, m_Scene.Make("builder"));
    // This call comes before the test gives the builder its layers and must get through without
    // them; the second call does the linking.
    builder->ResolveAllShapes();
    builder->layers = ScriptArrayOf<ScriptRef<MeshDeformLayer>>::Create(1);
    builder->layers->Set(0, layer);
    builder->ResolveAllShapes();
    EXPECT_EQ(layer->sectionShape.Object(), section.Object());
    // A destroyed one counts as missing.
    OrvexEngine::Object::DestroyImmediate(path);
    // pathShapeName still says "section", so the path now resolves to the section shape. The new
    // "section2" shows that a name which merely begins the same is not taken.
    MakeShape("section2");
    layer->ResolveShapes();
    EXPECT_EQ(layer->pathShape.Object(), section.Object());
}

TEST_F(LayerTest, UsesShapeComparesUnderTheEnginesEquality) {
    const ScriptRef<MeshDeformLayer> layer = MakeLayer();
    const ScriptRef<MeshDeformShape> path = MakeShape("path"), section = MakeShape("section"), other = MakeShape("other");
    // With a reference missing, asking about no shape answers true.
    layer->pathShape = path;
    // sectionShape is still null and so equals the null asked about; once both references are set,
    // the same question answers false.
    EXPECT_TRUE(layer->UsesShape(nullptr));
    layer->sectionShape = section;
    EXPECT_FALSE(layer->UsesShape(nullptr));
    EXPECT_TRUE(layer->UsesShape(path));
    EXPECT_TRUE(layer->UsesShape(section));
    EXPECT_FALSE(layer->UsesShape(other));
    OrvexEngine::Object::DestroyImmediate(section);
    // The layer still holds its reference to the destroyed section, but the engine's equality
    // treats that as null.
    EXPECT_TRUE(layer->UsesShape(nullptr));
}

TEST_F(LayerTest, CopyShapesFromKeepsTheNameOfAMissingShape) {
    const ScriptRef<MeshDeformLayer> source = MakeLayer(), target = MakeLayer();
    source->pathShape = MakeShape("path");
    target->sectionShape = MakeShape("old");
    target->sectionShapeName = "old"_s;
    target->CopyShapesFrom(source);
    // The shape is shared rather than cloned: both layers refer to the same object.
    EXPECT_EQ(target->pathShape.Object(), source->pathShape.Object());
    EXPECT_FALSE(target->sectionShape);
    // The test never set a pathShapeName on the source, so this name comes from the shape that was
    // copied.
    EXPECT_EQ(ToUtf8(target->pathShapeName), "path");
    // The source has no section, so the target's reference is cleared while its name stays, and
    // ResolveShapes can still look for "old" later.
    EXPECT_EQ(ToUtf8(target->sectionShapeName), "old");
}

TEST_F(LayerTest, CopyComponentCopiesEnabledAndPublicSettings) {
    // CountedLayer adds a public field of its own, vertexTotal, so the copy is seen to reach past
    // the fields of the base layer.
    const ScriptRef<CountedLayer> source = AddBehaviour<CountedLayer>(m_Scene, m_Scene.Make("source"));
    const ScriptRef<CountedLayer> target = AddBehaviour<CountedLayer>(m_Scene, m_Scene.Make("target"));
    source->vertexTotal = 9;
    source->frozen = true;
    source->layerName = "copied"_s;
    source->pathShape = MakeShape("path");
    source->set_enabled(false);
    MeshDeformLayer::CopyComponent(source, target);
    EXPECT_FALSE(target->get_enabled());
    EXPECT_EQ(target->vertexTotal, 9);
    EXPECT_TRUE(target->frozen);
    // Comparing Object() tests identity: the target refers to the very same string, not to one
    // with equal text.
    EXPECT_EQ(target->layerName.Object(), source->layerName.Object());
    EXPECT_EQ(target->pathShape.Object(), source->pathShape.Object());
    // Settable engine properties come along too: the target's object takes the source's name.
    EXPECT_EQ(ToUtf8(target->get_gameObject()->get_name()), "source");
}

}}  // namespace ::ORVEX_FILE_ID
