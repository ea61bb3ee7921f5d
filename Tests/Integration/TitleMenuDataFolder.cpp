// orvex-title-data --out DIR [--empty-target] [--loading-first]: the title menu's data folder, all
// of its levels written through the builder's scenes:
//   the title scene (level 0): the menu object with its camera, the scene changer aimed at the
//     target scene and the title touch menu; the play button and four other buttons, boxes on the
//     menu's layer in front of the camera, each with its two widgets; the gesture object that turns
//     the device's touches into finger events; an event logger;
//   the loading scene, named as the game names it, with the loading screen and an event logger;
//   the target scene and the first-play scene, each with an object whose loaded listener logs;
//   --empty-target: the changer names no target;
//   --loading-first: the loading scene is level 0, so it starts without a scene carrier.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/TitleTouchMenu.h"
#include "Managed/Game/TouchMenuButton.h"
#include "Managed/ManagedLibrary.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/GestureFlags.h"
#include "Managed/Plugins/GlobalGestureFlags.h"
#include "Managed/Plugins/PerFingerGestureFlags.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Managed/SampleScripts/SampleLoadedListener.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/File.h"
#include "Tests/Integration/TitleMenuData.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TitleMenuData;
using OrvexEngine::Color;

constexpr int kUsageError = 2;
constexpr float kButtonDistance = 10.0f;
const char* const kOtherButtons[] = {"Options", "Scores", "Store", "Credits"};
// Around the play button, clear of it.
const Vector3f kOtherButtonPlaces[] = {Vector3f(-3, 3, kButtonDistance), Vector3f(3, 3, kButtonDistance),
                                       Vector3f(-3, -3, kButtonDistance), Vector3f(3, -3, kButtonDistance)};

std::string ScenePath(const std::string& name) { return "Assets/" + name + ".scene"; }

// A box on the menu's layer with its touch button and the button's two widgets.
GameObject* AddMenuButton(SceneBuild& scene, const char* name, const Vector3f& position) {
    GameObject* box = scene.AddGameObject(name, position, Game::Names::kMenuButtonLayer);
    if (box == nullptr || scene.AddComponent<Component>(*box, kClassBoxCollider) == nullptr) return nullptr;
    ScriptRef<Game::TouchMenuButton> button = scene.AddScript<Game::TouchMenuButton>(*box);
    GameObject* label = scene.AddGameObject("Label", Vector3f(0, 0, 0), 0, box);
    GameObject* glow = scene.AddGameObject("Glow", Vector3f(0, 0, 0), 0, box);
    if (!button || label == nullptr || glow == nullptr) return nullptr;
    button->mainWidget = scene.AddScript<UIToolkit::UILabel>(*label);
    button->secondWidget = scene.AddScript<UIToolkit::UILabel>(*glow);
    button->pressedColour = Color(1.0f, 0.8f, 0.2f, 1.0f);
    return button->mainWidget && button->secondWidget ? box : nullptr;
}

// Fingers going down and up are all the menu hears, so the gesture object makes no recognizer.
bool AddGestures(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("Gestures");
    if (object == nullptr) return false;
    ScriptRef<Plugins::TouchInputBackend> gestures = scene.AddScript<Plugins::TouchInputBackend>(*object);
    ScriptRef<Plugins::RecognizerPrefabs> prefabs = scene.AddScript<Plugins::RecognizerPrefabs>(*object);
    if (!gestures || !prefabs) return false;
    gestures->prefabs = prefabs;
    Plugins::PerFingerGestureFlags& perFinger = *gestures->flags->perFinger;
    perFinger.motion = perFinger.longPress = perFinger.drag = perFinger.swipe = perFinger.tap = false;
    gestures->flags->global->enabled = false;
    return true;
}

bool AddLifeLogger(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("SampleLifeLogger");
    return object != nullptr && scene.AddScript<SampleScripts::SampleLifeLogger>(*object);
}

bool AddTitleScene(SceneBuild& scene, bool emptyTarget) {
    GameObject* menuObject = scene.AddGameObject("Menu");
    Camera* camera = menuObject != nullptr ? scene.AddComponent<Camera>(*menuObject, kClassCamera) : nullptr;
    ScriptRef<Game::SceneChanger> changer = camera != nullptr ? scene.AddScript<Game::SceneChanger>(*menuObject) : nullptr;
    ScriptRef<Game::TitleTouchMenu> menu = changer ? scene.AddScript<Game::TitleTouchMenu>(*menuObject) : nullptr;
    GameObject* play = AddMenuButton(scene, "Play", Vector3f(0, 0, kButtonDistance));
    if (!menu || play == nullptr) return false;
    changer->targetScene = ScriptString::FromUtf8(emptyTarget ? "" : kTargetScene);
    menu->menuCamera = SceneBuild::Handle<OrvexEngine::Camera>(*camera);
    menu->playButton = SceneBuild::Handle<OrvexEngine::GameObject>(*play);
    menu->otherButtons = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>::Create(int32_t(std::size(kOtherButtons)));
    for (size_t i = 0; i < std::size(kOtherButtons); ++i) {
        GameObject* other = AddMenuButton(scene, kOtherButtons[i], kOtherButtonPlaces[i]);
        if (other == nullptr) return false;
        menu->otherButtons->Set(int32_t(i), SceneBuild::Handle<OrvexEngine::GameObject>(*other));
    }
    return AddGestures(scene) && AddLifeLogger(scene);
}

bool AddLoadingScene(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("LoadingScreen");
    return object != nullptr && scene.AddScript<Game::LoadingScreen>(*object) && AddLifeLogger(scene);
}

bool AddArrivalScene(SceneBuild& scene, const char* arrival) {
    GameObject* object = scene.AddGameObject(arrival);
    return object != nullptr && scene.AddScript<SampleScripts::SampleLoadedListener>(*object);
}

bool AddScene(SceneBuild& scene, const std::string& name, bool emptyTarget) {
    if (name == kTitleScene) return AddTitleScene(scene, emptyTarget);
    if (name == Game::Names::kLoadingScene) return AddLoadingScene(scene);
    return AddArrivalScene(scene, name == kTargetScene ? kTargetArrival : kFirstPlayArrival);
}

int Usage() {
    std::fprintf(stderr, "usage: orvex-title-data --out DIR [--empty-target] [--loading-first]\n");
    return kUsageError;
}

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    using namespace ORVEX_FILE_ID;
    std::string folder;
    bool emptyTarget = false, loadingFirst = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) folder = CommandLineAbsolutePath(argv[++i]);
        else if (std::strcmp(argv[i], "--empty-target") == 0) emptyTarget = true;
        else if (std::strcmp(argv[i], "--loading-first") == 0) loadingFirst = true;
        else return Usage();
    }
    if (folder.empty()) return Usage();
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    std::vector<std::string> scenes = {kTitleScene, Game::Names::kLoadingScene, kTargetScene, Game::Names::kFirstPlayScene};
    if (loadingFirst) std::swap(scenes[0], scenes[1]);
    LevelScenes levels;
    for (const std::string& scene : scenes) levels.push_back(ScenePath(scene));
    const bool built = RunLevelsDataFolderBuild(folder, levels, [&](BuildObjects& objects, BuildObjectTable& table) {
        BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
        for (size_t level = 0; level < scenes.size(); ++level) {
            SceneBuild scene(objects, table, scripts, int(level), kExtraScenePathID);
            if (!AddScene(scene, scenes[level], emptyTarget) || !scene.Finish()) return false;
        }
        return true;
    });
    return built ? 0 : 1;
}
