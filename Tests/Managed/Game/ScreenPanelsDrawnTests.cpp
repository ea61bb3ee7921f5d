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
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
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
            const ScriptRef<OrvexEngine::GameObject> made = UIToolkit::UITools::AddChild(
                rootObject, ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(prefab)));
            ASSERT_TRUE(made) << path;
            // Only the look is drawn: the screens' own behaviours, which start the game's managers, stay off.
            const auto behaviours = made->GetComponentsInChildren<OrvexEngine::MonoBehaviour>(true);
            for (int32_t i = 0; i < behaviours->GetLength(); ++i) {
                const ScriptRef<OrvexEngine::MonoBehaviour> behaviour = behaviours->Get(i);
                if (!as_cast<UIToolkit::UIWidget>(behaviour) && !as_cast<UIToolkit::UIPanel>(behaviour)) behaviour->set_enabled(false);
            }
            made->SetActive(true);   // as its screen shows it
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

}}  // namespace ::ORVEX_FILE_ID
