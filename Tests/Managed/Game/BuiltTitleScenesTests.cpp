// The title and loading scenes as the data builder writes them into the game's folder, looked at
// before the files are written: the title's touch menu with its changer aimed at the map, its
// camera and five labelled 3-D buttons on the menu's layer, the gestures it hears, and the exported
// point of the play button, the ad network's manager at the scene's root; the loading screen with its bar, tip, overlay root and closing clip,
// and nothing of its scene outside the screen's object, which goes when the target is in.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/TitleTouchMenu.h"
#include "Managed/Game/TouchMenuButton.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/AdManager.h"
#include "Managed/Plugins/GestureFlags.h"
#include "Managed/Plugins/PerFingerGestureFlags.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/TitleScene.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The objects of the game object `root` and all below it, and their components.
void CollectIDs(GameObject& root, std::vector<int>& ids) {
    ids.push_back(root.GetInstanceID());
    for (int i = 0; i < root.GetComponentCount(); ++i) ids.push_back(root.GetComponentPtrAtIndex(i)->GetInstanceID());
    Transform& transform = *root.GetTransformPtr();
    for (int i = 0; i < transform.GetChildrenCount(); ++i) CollectIDs(transform.GetChild(i)->GetGameObject(), ids);
}

// The prefab filed under `path` in the resource manager among `objects`: its objects' instance IDs,
// none when nothing is filed there.
std::vector<int> LayoutPrefabIDs(const std::vector<Object*>& objects, const std::string& path) {
    std::vector<int> ids;
    for (Object* object : objects)
        if (object->GetClassID() == kClassResourceManager)
            for (const auto& [filed, prefab] : static_cast<ResourceManager*>(object)->GetContainer())
                if (auto* root = dynamic_cast<GameObject*>(static_cast<Object*>(prefab)); root != nullptr && filed == path) CollectIDs(*root, ids);
    return ids;
}

// The title's scene goes into "mainData" with the global managers, with the menu its device profile
// loads from the flow's layout folder; the loading scene (level 1) into its own file.
struct BuiltScenes {
    OrvexTest::TemporaryFolder folder;
    BuildObjects objects;
    std::vector<int> title;
    std::vector<int> loading;
    bool built = false;
    BuiltScenes() {
        ResetTagsAndLayers();
        built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [this](BuildObjectTable& table) {
            if (!BuildBattleContent(objects, table)) return false;
            title = IDsOf(table.ObjectsOf("mainData"));
            const std::vector<int> menu =
                LayoutPrefabIDs(table.ObjectsOf("mainData"), Lower(std::string(Names::kLayoutDefault) + Names::kLayoutPathSeparator + kTitleMenuLayout));
            title.insert(title.end(), menu.begin(), menu.end());
            loading = IDsOf(table.ObjectsOf("level0"));
            return true;
        });
        ResetTagsAndLayers();
    }
    // The resource manager files its paths in lower case.
    static std::string Lower(std::string path) {
        for (char& c : path) c = char(std::tolower(static_cast<unsigned char>(c)));
        return path;
    }
    // Kept by instance ID: the global managers the build made beside the title's scene go with
    // the build.
    static std::vector<int> IDsOf(const std::vector<Object*>& objects) {
        std::vector<int> ids;
        for (Object* object : objects) ids.push_back(object->GetInstanceID());
        return ids;
    }
};

std::vector<Object*> Alive(const std::vector<int>& ids) {
    std::vector<Object*> objects;
    for (int id : ids)
        if (Object* object = Object::IDToPointer(id)) objects.push_back(object);
    return objects;
}

MonoBehaviour* BehaviourOf(const std::vector<int>& ids, const char* className) {
    for (Object* object : Alive(ids))
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(object); behaviour != nullptr && behaviour->GetScriptClassName() == className)
            return behaviour;
    return nullptr;
}

template <class T> ScriptRef<T> ScriptOf(MonoBehaviour* behaviour) {
    return behaviour != nullptr ? ScriptRef<T>::FromObject(behaviour->GetInstance()) : nullptr;
}

template <class T> T* EngineOf(const ScriptRef<ScriptObject>& script) { return script ? ScriptingObjectToObject<T>(script.Get()) : nullptr; }

GameObject* EngineObject(const ScriptRef<OrvexEngine::GameObject>& object) { return EngineOf<GameObject>(object); }

bool Below(GameObject& object, GameObject& root) {
    for (Transform* at = object.GetTransformPtr(); at != nullptr; at = at->GetParent())
        if (at == root.GetTransformPtr()) return true;
    return false;
}

class BuiltTitleScenesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { scenes = std::make_unique<BuiltScenes>(); }
    static void TearDownTestSuite() { scenes.reset(); }
    void SetUp() override { ASSERT_TRUE(scenes->built); }

    static inline std::unique_ptr<BuiltScenes> scenes;
};

TEST_F(BuiltTitleScenesTest, TheTitlesMenuLeavesForTheMapThroughFiveLabelledButtonsOnTheMenuLayerAndHearsTheFingersMotion) {
    MonoBehaviour* menuBehaviour = BehaviourOf(scenes->title, "TitleTouchMenu");
    MonoBehaviour* changerBehaviour = BehaviourOf(scenes->title, "SceneChanger");
    ASSERT_TRUE(menuBehaviour != nullptr && changerBehaviour != nullptr);
    EXPECT_EQ(menuBehaviour->GetGameObjectPtr(), changerBehaviour->GetGameObjectPtr());
    const ScriptRef<Game::TitleTouchMenu> menu = ScriptOf<Game::TitleTouchMenu>(menuBehaviour);
    const std::string map = Names::kSectorMapScene;
    EXPECT_EQ(ToUtf8(ScriptOf<Game::SceneChanger>(changerBehaviour)->targetScene), map);
    // The first play also opens on the map.
    EXPECT_EQ(ToUtf8(Game::GameConstants::get_FirstPlayScene()), map);

    Camera* camera = EngineOf<Camera>(menu->menuCamera);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->GetCullingMask() & (1u << Names::kMenuButtonLayer));
    ASSERT_TRUE(menu->otherButtons);
    ASSERT_EQ(menu->otherButtons->GetLength(), 4);
    std::vector<GameObject*> buttons = {EngineObject(menu->playButton)};
    for (int32_t i = 0; i < 4; ++i) buttons.push_back(EngineObject(menu->otherButtons->Get(i)));
    std::set<std::string> texts;
    for (GameObject* button : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLayer(), uint32_t(Names::kMenuButtonLayer)) << button->GetName();
        EXPECT_NE(button->QueryComponentExactClassID(kClassBoxCollider), nullptr) << button->GetName();
        MonoBehaviour* look = nullptr;
        for (int i = 0; i < button->GetComponentCount(); ++i)
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(button->GetComponentPtrAtIndex(i));
                behaviour != nullptr && behaviour->GetScriptClassName() == "TouchMenuButton")
                look = behaviour;
        const ScriptRef<Game::TouchMenuButton> touch = ScriptOf<Game::TouchMenuButton>(look);
        ASSERT_TRUE(touch && touch->mainWidget && touch->secondWidget) << button->GetName();
        const ScriptRef<UIToolkit::UILabel> label = as_cast<UIToolkit::UILabel>(touch->mainWidget);
        ASSERT_TRUE(label) << button->GetName();
        texts.insert(ToUtf8(label->get_text()));
    }
    EXPECT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts.count(""), 0u);

    const ScriptRef<Plugins::TouchInputBackend> gestures = ScriptOf<Plugins::TouchInputBackend>(BehaviourOf(scenes->title, "TouchInputBackend"));
    ASSERT_TRUE(gestures && gestures->prefabs && gestures->flags);
    EXPECT_TRUE(gestures->prefabs->fingerMotion);
    EXPECT_TRUE(gestures->flags->perFinger->motion);
}

// The exported point, cast through the menu camera onto the flow's screen, lands on the play
// button's box and on no other.
TEST_F(BuiltTitleScenesTest, ThePlayButtonsPointFallsOnThePlayButtonAlone) {
    const ScriptRef<Game::TitleTouchMenu> menu = ScriptOf<Game::TitleTouchMenu>(BehaviourOf(scenes->title, "TitleTouchMenu"));
    ASSERT_TRUE(menu);
    Camera* camera = EngineOf<Camera>(menu->menuCamera);
    ASSERT_TRUE(camera != nullptr && camera->GetOrthographic());
    const FlowPoint point = TitlePlayButtonPoint();
    const float unitsPerPoint = 2.0f * camera->GetOrthographicSize() / float(kFlowScreenHeight);
    const Vector3f eye = camera->GetGameObject().GetTransformPtr()->GetPosition();
    const float x = eye.x + (point.x - kFlowScreenWidth / 2.0f) * unitsPerPoint;
    const float y = eye.y + (kFlowScreenHeight / 2.0f - point.y) * unitsPerPoint;
    auto hits = [x, y](GameObject* button) {
        const auto* box = static_cast<BoxCollider*>(button->QueryComponentExactClassID(kClassBoxCollider));
        const Vector3f centre = button->GetTransformPtr()->GetPosition();
        return box != nullptr && std::abs(x - centre.x) < box->GetSize().x / 2 && std::abs(y - centre.y) < box->GetSize().y / 2;
    };
    EXPECT_TRUE(hits(EngineObject(menu->playButton)));
    for (int32_t i = 0; i < menu->otherButtons->GetLength(); ++i) EXPECT_FALSE(hits(EngineObject(menu->otherButtons->Get(i)))) << i;
}

// It wakes with the first scene, before the menu caches an ad, and keeps its whole object for the
// run, so the plugin's messages to it by name arrive in every scene.
TEST_F(BuiltTitleScenesTest, TheTitleHoldsTheAdManagerAloneOnAnActiveObjectAtTheScenesRoot) {
    MonoBehaviour* behaviour = BehaviourOf(scenes->title, "AdManager");
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(ScriptOf<AdManager>(behaviour));
    GameObject& object = *behaviour->GetGameObjectPtr();
    EXPECT_TRUE(object.IsSelfActive());
    EXPECT_EQ(object.GetTransformPtr()->GetParent(), nullptr);
    int managers = 0;
    for (Object* built : Alive(scenes->title))
        if (auto* other = dynamic_cast<MonoBehaviour*>(built); other != nullptr && other->GetScriptClassName() == "AdManager") ++managers;
    EXPECT_EQ(managers, 1);
    int scripts = 0;
    for (int i = 0; i < object.GetComponentCount(); ++i) scripts += dynamic_cast<MonoBehaviour*>(object.GetComponentPtrAtIndex(i)) != nullptr;
    EXPECT_EQ(scripts, 1);
}

TEST_F(BuiltTitleScenesTest, TheLoadingScreenHoldsItsBarTipOverlayRootAndClosingClipAndItsWholeSceneGoesWithIt) {
    MonoBehaviour* behaviour = BehaviourOf(scenes->loading, "LoadingScreen");
    const ScriptRef<Game::LoadingScreen> loading = ScriptOf<Game::LoadingScreen>(behaviour);
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->progressBar);
    EXPECT_TRUE(loading->tipLabel);
    GameObject& screen = *behaviour->GetGameObjectPtr();
    GameObject* overlay = EngineObject(loading->overlayRoot);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(Below(*overlay, screen));
    const auto* animation = static_cast<Animation*>(screen.QueryComponentExactClassID(kClassAnimation));
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->GetClip().IsNull());

    int cameras = 0;
    for (Object* object : Alive(scenes->loading)) {
        auto* gameObject = dynamic_cast<GameObject*>(object);
        if (gameObject == nullptr) continue;
        EXPECT_TRUE(Below(*gameObject, screen)) << gameObject->GetName();
        if (auto* camera = static_cast<Camera*>(gameObject->QueryComponentExactClassID(kClassCamera))) {
            ++cameras;
            EXPECT_TRUE(camera->GetCullingMask() & (1u << screen.GetLayer()));
        }
    }
    EXPECT_EQ(cameras, 1);
}

}}  // namespace ::ORVEX_FILE_ID
