// Every screen resource as the data builder writes it, shown under a UI root and drawn by the UI
// camera at the game's screen size: each of its panels (its root, when it has none of its own)
// draws a background, so the pixel at the panel's centre is not the camera's clear colour.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIDrawCall.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/BuiltScreenContent.h"
#include "Tests/Managed/UIToolkit/UIDrawnTestSupport.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::BuiltScreens;

// The game's landscape screen.
constexpr int kWidth = 1136;
constexpr int kHeight = 640;

class ScreenPanelsDrawnTest : public UIToolkitTests::UIDrawnTest {
protected:
    void SetUp() override {
        UIDrawnTest::SetUp();
        // The screens' cameras read the pointer as they wake.
        previousInput = GetInputManagerPtr();
        input = std::make_unique<InputManager>(kMemManager);
        input->Reset();
        SetManagerPtrInContext(kInputManagerIndex, input.get());
        ASSERT_TRUE(BuiltScreens().built) << (BuiltScreens().buildLog.empty() ? "" : BuiltScreens().buildLog.front());
        resources.emplace();
    }
    void TearDown() override {
        // The scene's objects go first: they hold the prefabs' scripts.
        UIDrawnTest::TearDown();
        resources.reset();
        SetManagerPtrInContext(kInputManagerIndex, previousInput);
    }

    // The prefab shown under the root with only its look running, as the existing screen shows it.
    ScriptRef<OrvexEngine::GameObject> ShowLook(const std::string& path) {
        GameObject* prefab = resources->LoadGameObject(path);
        if (prefab == nullptr) return nullptr;
        const ScriptRef<OrvexEngine::GameObject> made = UIToolkit::UITools::AddChild(
            rootObject, ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(prefab)));
        if (!made) return nullptr;
        // Only the look is drawn: the screens' own behaviours, which start the game's managers, stay off.
        const auto behaviours = made->GetComponentsInChildren<OrvexEngine::MonoBehaviour>(true);
        for (int32_t i = 0; i < behaviours->GetLength(); ++i) {
            const ScriptRef<OrvexEngine::MonoBehaviour> behaviour = behaviours->Get(i);
            if (!as_cast<UIToolkit::UIWidget>(behaviour) && !as_cast<UIToolkit::UIPanel>(behaviour)) behaviour->set_enabled(false);
        }
        made->SetActive(true);   // as its screen shows it
        return made;
    }

    std::optional<OrvexTest::BuiltScreenResources> resources;
    std::unique_ptr<InputManager> input;
    InputManager* previousInput = nullptr;
};

TEST_F(ScreenPanelsDrawnTest, EveryPanelOfEveryScreenResourceDrawsItsBackground) {
    // One prefab may serve several layouts: each is drawn once.
    std::set<GameObject*> drawn;
    for (const char* suffix : OrvexTest::kLayoutSuffixes)
        for (const char* name : Game::Names::kScreenResources) {
            if (!OrvexTest::IsLayoutResource(name)) continue;
            const std::string path = OrvexTest::LayoutPath(suffix, name);
            GameObject* prefab = resources->LoadGameObject(path);
            if (prefab == nullptr || !drawn.insert(prefab).second) continue;   // a missing one is the names walk's fault
            const ScriptRef<OrvexEngine::GameObject> made = ShowLook(path);
            ASSERT_TRUE(made) << path;
            Draw(kWidth, kHeight);
            // Widgets without a panel of their own are drawn by the root's: then the resource's root is its panel.
            const auto panels = made->GetComponentsInChildren<UIToolkit::UIPanel>();
            std::vector<ScriptRef<OrvexEngine::GameObject>> centres;
            for (int32_t i = 0; i < panels->GetLength(); ++i) centres.push_back(panels->Get(i)->get_gameObject());
            if (centres.empty()) centres.push_back(made);
            for (const ScriptRef<OrvexEngine::GameObject>& panel : centres) {
                const Vector3 centre = rootObject->get_transform()->InverseTransformPoint(panel->get_transform()->get_position());
                EXPECT_FALSE(OrvexTest::PixelNear(Probe(centre.x, centre.y), 0, 0, 0, 255))
                    << path << ": panel '" << panel->get_name()->ToUtf8() << "' shows the clear colour at its centre (" << centre.x
                    << ", " << centre.y << ")";
            }
            OrvexEngine::Object::DestroyImmediate(made);
        }
}

// The store over its host, both in the plane of the interface: its upgrade list clips with a shader
// of its own, which the fixture makes before the game's loaded interface shader, so in an order of
// shaders alone the list would draw first and the backings over it.
TEST_F(ScreenPanelsDrawnTest, TheStoresClippedUpgradeListDrawsOverTheStoreAndHostBackings) {
    const char* suffix = Game::Names::kLayoutDefault;
    ASSERT_TRUE(ShowLook(OrvexTest::LayoutPath(suffix, Game::Names::kMapStoreBackdropPrefab)));
    const ScriptRef<OrvexEngine::GameObject> store = ShowLook(OrvexTest::LayoutPath(suffix, Game::Names::kMapStorePrefab));
    ASSERT_TRUE(store);
    ScriptRef<UIToolkit::UIPanel> list;
    const auto panels = store->GetComponentsInChildren<UIToolkit::UIPanel>(true);
    for (int32_t i = 0; i < panels->GetLength(); ++i)
        if (panels->Get(i)->get_clipping() == UIToolkit::UIDrawCall::Clipping::SoftClip) list = panels->Get(i);
    ASSERT_TRUE(list);
    // The list's entries are made by its game behaviour, which stays off: a red quad stands in for one.
    const ScriptRef<OrvexEngine::Texture2D> white = New<OrvexEngine::Texture2D>(2, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 2; ++x) white->SetPixel(x, y, OrvexEngine::Color(1, 1, 1, 1));
    white->Apply();
    const ScriptRef<OrvexEngine::Material> material = MakeUIMaterial("entry");
    material->set_mainTexture(white);
    const ScriptRef<UIToolkitTests::UITestQuad> entry =
        AddQuad(list->get_gameObject(), material, 0, Vector3(0, 0, 0), Vector3(100, 100, 1));
    entry->set_color(OrvexEngine::Color(1, 0, 0, 1));
    Draw(kWidth, kHeight);
    const Vector3 centre = rootObject->get_transform()->InverseTransformPoint(list->get_transform()->get_position());
    const Pixel seen = Probe(centre.x, centre.y);
    EXPECT_TRUE(OrvexTest::PixelNear(seen, 255, 0, 0, 255)) << seen[0] << " " << seen[1] << " " << seen[2];
    OrvexEngine::Object::DestroyImmediate(white);
}

// The store's top bar and its footer wear the same frame: where neither has a text on it, the bar
// shows the footer's colour, with nothing of the widgets below it (such as a label magnified by a
// parent's scale) drawn over it.
TEST_F(ScreenPanelsDrawnTest, TheStoresTopBarShowsItsFrameUncoveredLikeTheFooter) {
    const ScriptRef<OrvexEngine::GameObject> store =
        ShowLook(OrvexTest::LayoutPath(Game::Names::kLayoutDefault, Game::Names::kMapStorePrefab));
    ASSERT_TRUE(store);
    Draw(kWidth, kHeight);
    const auto placeOf = [&](const char* path) {
        const ScriptRef<OrvexEngine::Transform> bar = store->get_transform()->Find(ScriptString::FromUtf8(path));
        return bar ? rootObject->get_transform()->InverseTransformPoint(bar->get_position()) : Vector3(0, 0, 0);
    };
    const Vector3 top = placeOf("Root/TopBar/Frame");
    const Vector3 footer = placeOf("Root/Footer/Frame");
    ASSERT_NE(top.y, footer.y);
    for (const float x : {-300.0f, -200.0f, 200.0f}) {
        const Pixel frame = Probe(x, footer.y);
        const Pixel seen = Probe(x, top.y);
        EXPECT_TRUE(OrvexTest::PixelNear(seen, frame[0], frame[1], frame[2], frame[3], 6))
            << "at x " << x << ": " << seen[0] << " " << seen[1] << " " << seen[2] << " over the frame's " << frame[0] << " " << frame[1]
            << " " << frame[2];
    }
}

}}  // namespace ::ORVEX_FILE_ID
