// Scripts swapping renderer materials, attaching property blocks, feeding line renderers and
// setting blend-shape weights through the managed renderer classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MaterialPropertyBlock.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Text/LineRenderer.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Color;
using ManagedRenderer = OrvexEngine::Renderer;
using ManagedMaterial = OrvexEngine::Material;

// Compares whole messages, so a line that merely contains the text does not count. How often or in
// which order it was logged is not checked.
bool Logged(const LogCapture& log, const std::string& text) {
    return std::any_of(log.Get().begin(), log.Get().end(), [&](const LoggedMessage& m) { return m.message == text; });
}
template <class T> ScriptRef<T> HandleOf(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

// Fixture for renderers that scripts reach through their managed wrappers. Every game object a
// test makes goes into m_Holders, so the cleanup also runs when an ASSERT ends the test early.
class ManagedRendererApi : public DrawingTest {
protected:
    MeshRenderer& Renderer() {
        MeshRenderer& renderer = MakeRenderer(MakeQuadMesh({{0, 0, 1, 1}}), Vector3f(0, 0, 0));
        m_Holders.push_back(renderer.GetGameObjectPtr());
        return renderer;
    }
    void TearDown() override {
        // The holders go first and the base teardown last, so the renderers are destroyed while
        // what DrawingTest set up still exists.
        for (GameObject* holder : m_Holders) DestroyObjectHighLevel(holder);
        DrawingTest::TearDown();
    }
    std::vector<GameObject*> m_Holders;
};

// Reading get_material is not a plain getter. The first read clones the assigned material, names
// the clone "Lit (Instance)" and puts it in the renderer's slot, which is why the shared getters
// return the clone from then on.
TEST_F(ManagedRendererApi, TheFirstMaterialReadMakesTheRenderersOwnCopy) {
    MeshRenderer& renderer = Renderer();
    m_Material->SetName("Lit");
    ScriptRef<ManagedRenderer> managed = HandleOf<ManagedRenderer>(&renderer);
    ScriptRef<ManagedMaterial> own = managed->get_material();
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(own));
    // The clone is an engine object of its own beside m_Material, so it is registered for cleanup
    // separately, and early enough that a failing check below does not skip it.
    KeepForCleanup(*ScriptingObjectToObject<Material>(own.Object()));
    EXPECT_NE(ScriptingObjectToObject<Material>(own.Object()), m_Material);
    EXPECT_EQ(own->get_name()->ToUtf8(), "Lit (Instance)");
    // A second read has to find the clone already in place. Cloning again would give another
    // object here and a longer name.
    EXPECT_EQ(managed->get_material().Object(), own.Object());
    EXPECT_EQ(managed->get_sharedMaterial().Object(), own.Object());
    EXPECT_EQ(managed->get_materials()->GetLength(), 1);
    EXPECT_EQ(managed->get_materials()->Get(0).Object(), own.Object());
}

TEST_F(ManagedRendererApi, SettingTheMaterialMakesOneSlotOrKeepsMore) {
    MeshRenderer& renderer = Renderer();
    ScriptRef<ManagedRenderer> managed = HandleOf<ManagedRenderer>(&renderer);
    ScriptRef<ManagedMaterial> shared = HandleOf<ManagedMaterial>(m_Material);
    // With no slots at all, the getter answers a reference that counts as null instead of raising.
    // Setting a material then makes the missing slot, so the count goes from 0 to 1.
    renderer.SetMaterialCount(0);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(managed->get_sharedMaterial()));
    managed->set_material(shared);
    EXPECT_EQ(renderer.GetMaterialCount(), 1);
    // With three slots, the single-material setter fills slot 0 and keeps the others. It must not
    // shrink the list to one.
    renderer.SetMaterialCount(3);
    managed->set_sharedMaterial(shared);
    EXPECT_EQ(renderer.GetMaterialCount(), 3);
    EXPECT_EQ(managed->get_sharedMaterials()->GetLength(), 3);
    EXPECT_EQ(managed->get_sharedMaterials()->Get(0).Object(), shared.Object());

    // Only element 1 is set, so element 0 stays null. The array's length becomes the slot count, 3
    // down to 2, and the null element leaves slot 0 empty instead of being skipped.
    auto two = ScriptArrayOf<ScriptRef<ManagedMaterial>>::Create(2);
    two->Set(1, shared);
    managed->set_sharedMaterials(two);
    EXPECT_EQ(renderer.GetMaterialCount(), 2);
    EXPECT_EQ(renderer.GetMaterial(0).Get(), nullptr);
    // A null array raises before any slot is touched, so the count is still 2 afterwards. The
    // rfind call with position 0 is a test for the start of the message.
    const std::string raised = RaisedMessage([&] { managed->set_sharedMaterials(nullptr); });
    EXPECT_EQ(raised.rfind("NullReferenceException", 0), 0u);
    EXPECT_NE(raised.find("material array is null"), std::string::npos);
    EXPECT_EQ(renderer.GetMaterialCount(), 2);
}

TEST_F(ManagedRendererApi, APropertyBlockIsCopiedWhenSet) {
    MeshRenderer& renderer = Renderer();
    ScriptRef<ManagedRenderer> managed = HandleOf<ManagedRenderer>(&renderer);
    ScriptRef<OrvexEngine::MaterialPropertyBlock> block = New<OrvexEngine::MaterialPropertyBlock>();
    block->AddColor(7, Color{0.25f, 0.5f, 0.75f, 1});
    managed->SetPropertyBlock(block);
    // Emptying the script's block after handing it over tells a copy from a shared reference: with
    // a shared block the green value 0.5 would be gone from the renderer too.
    block->Clear();
    ColorRGBAf kept;
    ASSERT_TRUE(renderer.GetOrCreatePropertyBlock().GetColor(7, kept));
    EXPECT_EQ(kept.g, 0.5f);
    // Passing null is the way to drop the properties. It raises nothing, and property 7 can no
    // longer be found.
    managed->SetPropertyBlock(nullptr);
    EXPECT_FALSE(renderer.GetOrCreatePropertyBlock().GetColor(7, kept));
}

TEST_F(ManagedRendererApi, LineRenderersTakeCountsAndPositionsChecked) {
    GameObject& holder = *CreateGameObject("Line", "Transform", "LineRenderer", nullptr);
    m_Holders.push_back(&holder);
    // The lookup matches the exact class ID, which is what makes the downcast valid.
    auto& engine = *static_cast<LineRenderer*>(holder.QueryComponentExactClassID(kClassLineRenderer));
    ScriptRef<OrvexEngine::LineRenderer> line = HandleOf<OrvexEngine::LineRenderer>(&engine);
    LogCapture log;
    // A negative count is logged and not raised, and the line keeps its zero positions.
    line->SetVertexCount(-5);
    EXPECT_TRUE(Logged(log, "LineRenderer.SetVertexCount: Vertex count can't be set to negative value!"));
    EXPECT_EQ(engine.GetPositions().size(), 0u);
    line->SetVertexCount(2);
    line->SetPosition(1, OrvexEngine::Vector3{1, 2, 3});
    EXPECT_EQ(engine.GetPositions()[1].y, 2.0f);
    // Valid indices for two vertices are 0 and 1. Index 2 is logged as out of bounds, and neither
    // it nor -1 makes the position list grow.
    line->SetPosition(2, OrvexEngine::Vector3{});
    EXPECT_TRUE(Logged(log, "LineRenderer.SetPosition index out of bounds!"));
    line->SetPosition(-1, OrvexEngine::Vector3{});
    EXPECT_EQ(engine.GetPositions().size(), 2u);
}

TEST_F(ManagedRendererApi, BlendShapeWeightsBelowZeroAreOutOfRange) {
    GameObject& holder = *CreateGameObject("Skinned", "Transform", "SkinnedMeshRenderer", nullptr);
    m_Holders.push_back(&holder);
    auto skin = HandleOf<OrvexEngine::SkinnedMeshRenderer>(holder.QueryComponentExactClassID(kClassSkinnedMeshRenderer));
    LogCapture log;
    // No mesh is assigned, so there are no weights. Reads outside the range answer 0, while a
    // write at -1 logs the index together with the current size, here 0.
    EXPECT_EQ(skin->GetBlendShapeWeight(-1), 0.0f);
    skin->SetBlendShapeWeight(-1, 50.0f);
    EXPECT_TRUE(Logged(log, "Array index (-1) is out of bounds (size=0)"));
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0.0f);
    // The setter has no effect that the getter shows: it still answers true after false was set.
    skin->set_skinNormals(false);
    EXPECT_TRUE(skin->get_skinNormals());
}

}}  // namespace ::ORVEX_FILE_ID
