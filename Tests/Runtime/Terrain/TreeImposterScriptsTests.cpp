// The tree imposters' renders inside a camera's culling of its terrains, with scripts that want
// "OnRenderObject": those renders call none, so a script cannot destroy a terrain or the camera
// while the cull walks them; a script that switches a terrain off as the camera renders takes the
// trees the camera culled with it. The script runtime runs over the device of the
// GfxDevice tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Terrain/Terrain.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptManagerListener.h"
#include "Tests/Runtime/Terrain/TerrainRenderingFixture.h"
#include "Tests/Support/ScriptAttaching.h"

namespace TreeImposterTestScripts {

inline constexpr const char* kImage = "TreeImposterTestScripts";

// The current camera's name per call, and an action run after recording.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
std::function<void()>& CallAction() {
    static std::function<void()> action;
    return action;
}

class RenderObjectWatcher final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RenderObjectWatcher);
public:
    void OnRenderObject() {
        Camera* camera = GetRenderManager().GetCurrentCamera();
        Calls().push_back(camera != nullptr ? camera->GetGameObject().GetName() : "none");
        if (CallAction()) CallAction()();
    }
};

// Records the event's name, then runs the action.
void RecordAndAct(const char* event) {
    Calls().push_back(event);
    if (CallAction()) CallAction()();
}

class RenderCallWatcher final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RenderCallWatcher);
public:
    void OnPreRender() { RecordAndAct("OnPreRender"); }
    void OnWillRenderObject() { RecordAndAct("OnWillRenderObject"); }
};

}  // namespace TreeImposterTestScripts

ORVEX_REGISTER(TreeImposterTestScripts::RenderObjectWatcher, TreeImposterTestScripts::kImage, "", "RenderObjectWatcher") {
    c.method(ORVEX_METHOD(Private, OnRenderObject));
}

ORVEX_REGISTER(TreeImposterTestScripts::RenderCallWatcher, TreeImposterTestScripts::kImage, "", "RenderCallWatcher") {
    c.method(ORVEX_METHOD(Public, OnPreRender)).method(ORVEX_METHOD(Public, OnWillRenderObject));
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using TreeImposterTestScripts::CallAction;
using TreeImposterTestScripts::Calls;

const bool s_Listening = ListenForScriptManager(TreeImposterTestScripts::kImage, "TreeImposterTestScripts.dll",
                                                {"OrvexEngine.dll", "TreeImposterTestScripts.dll"});

// A terrain of one tree prototype, its trees alone drawn, before the camera.
class TreeImposterScripts : public TerrainRenderingTest {
protected:
    void SetUp() override {
        TerrainRenderingTest::SetUp();
        m_Data = MakeTerrainAsset(0, Vector3f(4, 10, 4), [](int, int) { return 0; });
        m_Camera = &MakeCamera(false);
        m_Material = Material::CreateMaterial(*FindShader("Test/Tree"), 0);
        Mesh& mesh = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
        MeshRenderer& prefab = MakeRenderer(mesh, m_Material, Vector3f(0, 0, 0));
        static_cast<MeshFilter*>(AddComponentByName(prefab.GetGameObject(), "MeshFilter", nullptr))->SetSharedMesh(&mesh);
        TreeCatalog& catalog = m_Data->GetTreeCatalog();
        catalog.GetPrototypes().assign(1, TreePrototype());
        catalog.GetPrototypes()[0].prefab = &prefab.GetGameObject();
        TreeInstance tree;
        tree.position = Vector3f(0.5f, 0, 0.5f);
        tree.color = tree.lightmapColor = ColorRGBA32(255, 255, 255, 255);
        catalog.GetInstances().assign(1, tree);
        catalog.RefreshTreePrototypes();
        MakeTerrain();
        GameObject& watcher = *CreateGameObject("Watcher", "Transform", nullptr);
        m_Objects.push_back(&watcher);
        AttachScript(watcher, Orvex::Script::ScriptClassOf<TreeImposterTestScripts::RenderObjectWatcher>::Get());
        Calls().clear();
    }
    void TearDown() override {
        CallAction() = nullptr;
        // What a script destroyed is no longer the fixture's to destroy.
        std::erase_if(m_Objects, [](GameObject* object) { return !IsNothingOrLive(object); });
        TerrainRenderingTest::TearDown();
        Object::DestroySingleObject(m_Material);
        m_Data.reset();
    }

    GameObject& MakeTerrain() {
        GameObject& terrain = *CreateGameObject("Terrain", "Transform", "Terrain", nullptr);
        m_Objects.push_back(&terrain);
        auto& component = *static_cast<Terrain*>(terrain.QueryComponentExactClassID(kClassTerrain));
        component.SetTerrainData(m_Data.get());
        component.GetSceneTerrain().renderFlags = kRenderTrees;
        m_Terrain = PPtr<GameObject>(&terrain);
        return terrain;
    }

    TerrainDataPtr m_Data;
    Camera* m_Camera = nullptr;
    Material* m_Material = nullptr;
    PPtr<GameObject> m_Terrain;
};

TEST_F(TreeImposterScripts, TheImpostersRendersCallNoScriptsOnRenderObject) {
    ASSERT_TRUE(RenderTexture::IsEnabled());
    RenderFrame();
    EXPECT_EQ(Calls(), std::vector<std::string>({"Camera"}));
}

// A script called after a render destroys the terrain or the camera: called only after the
// camera's own render, it leaves no walk reading what it freed.
TEST_F(TreeImposterScripts, AScriptThatDestroysTheTerrainOrTheCameraRunsAfterTheTerrainsAreCulled) {
    for (bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "camera" : "terrain");
        GameObject& terrain = m_Terrain.Get() != nullptr ? *m_Terrain.Get() : MakeTerrain();
        const PPtr<GameObject> doomed(camera ? &m_Camera->GetGameObject() : &terrain);
        CallAction() = [&] {
            if (doomed.Get() != nullptr) DestroyObjectHighLevel(doomed.Get());
        };
        Calls().clear();
        RenderFrame();
        EXPECT_EQ(doomed.Get(), nullptr);
        EXPECT_EQ(Calls(), std::vector<std::string>({"Camera"}));
    }
}

// A script that switches a terrain off as the camera is told of its render (as a camera that
// should not show the terrain does), or as a renderer is told it will render: the terrain's trees
// go with it, and the camera went on to draw the trees it had culled from their freed memory.
// They are not drawn; the next frame with the terrain on again draws them.
TEST_F(TreeImposterScripts, ATerrainAScriptSwitchesOffAsTheCameraRendersTakesItsCulledTreesWithIt) {
    using TreeImposterTestScripts::RenderCallWatcher;
    AttachScript(m_Camera->GetGameObject(), Orvex::Script::ScriptClassOf<RenderCallWatcher>::Get());
    // The tree stands 5 units before the camera, in the middle of the frame; the told renderer to
    // its left.
    m_Camera->GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(32, 0, 27));
    MeshRenderer& told = MakeRenderer(MakeQuads({{-0.5f, Vector3f(0, 0, -1)}}), m_Material, Vector3f(30.5f, 0, 31));
    AttachScript(told.GetGameObject(), Orvex::Script::ScriptClassOf<RenderCallWatcher>::Get());
    told.RefreshSceneNode();
    Terrain& terrain = *static_cast<Terrain*>(m_Terrain.Get()->QueryComponentExactClassID(kClassTerrain));
    for (const std::string event : {"OnPreRender", "OnWillRenderObject"}) {
        SCOPED_TRACE(event);
        RenderFrame();
        ASSERT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255));
        CallAction() = [&] {
            if (Calls().back() == event) terrain.SetEnabled(false);
        };
        LogCapture log;
        RenderFrame();
        CallAction() = nullptr;
        EXPECT_FALSE(terrain.GetEnabled());
        EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 0, 0, 255));
        terrain.SetEnabled(true);
        RenderFrame();
        EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 0, 0, 255));
        for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    }
}

}}  // namespace ::ORVEX_FILE_ID
