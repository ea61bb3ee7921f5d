#include "Tools/DataBuilder/TitleScene.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/TitleTouchMenu.h"
#include "Managed/Game/TouchMenuButton.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/AdManager.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/GestureInput.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The menu camera looks down +z at the menu from in front of it and shows the layout's height in
// units, so that a unit is a point of its screen.
float ViewHalfHeight(const ScreenLayout& layout) { return layout.height / 2.0f; }
const Vector3f kCameraPlace(0, 0, -100);
const ColorRGBAf kSpaceColour(0.02f, 0.03f, 0.1f, 1.0f);

struct MenuButtonLook {
    const char* name;
    const char* text;
    Vector2f place;
    Vector2f size;
};
// The play button under the game's name, the other four in a row along the bottom.
const MenuButtonLook kPlayButton = {"Play", "PLAY", Vector2f(0, -4), Vector2f(200, 64)};
// Lifting a finger over these does nothing; they show the menu's shape.
const MenuButtonLook kOtherButtons[] = {{"Options", "OPTIONS", Vector2f(-171, -100), Vector2f(106, 44)},
                                        {"Scores", "SCORES", Vector2f(-57, -100), Vector2f(106, 44)},
                                        {"Store", "STORE", Vector2f(57, -100), Vector2f(106, 44)},
                                        {"Credits", "CREDITS", Vector2f(171, -100), Vector2f(106, 44)}};
// The pressed look darkens the label to the glow's colour and lights the glow white.
constexpr ColorRGBA32 kGlowColour(30, 40, 110, 255);
const OrvexEngine::Color kPressedColour(kGlowColour.r / 255.0f, kGlowColour.g / 255.0f, kGlowColour.b / 255.0f, 1.0f);
const Vector2f kGlowRim(8, 8);
const OrvexEngine::Vector3 kPressScale(1.08f, 1.08f, 1.0f);

constexpr int kBackdropDepth = 0;
constexpr int kButtonDepth = 4;
constexpr int kStarCount = 28;
constexpr ColorRGBA32 kStarColour(255, 255, 255, 180);

// The stars spread evenly over the layout's screen along the plane's low-discrepancy sequence.
Vector2f StarPlace(int index, const ScreenLayout& layout) {
    constexpr double kStepX = 0.7548776662466927, kStepY = 0.5698402909980532;
    const double x = std::fmod(0.5 + kStepX * index, 1.0), y = std::fmod(0.5 + kStepY * index, 1.0);
    return Vector2f(float((x - 0.5) * kFlowScreenWidth), float((y - 0.5) * layout.height));
}

// Stars, and the game's name.
bool AddBackdrop(UIPrefabBuild& build, GameObject& root, const ScreenLayout& layout) {
    for (int i = 0; i < kStarCount; ++i) {
        const float size = 2.0f + float(i % 3);
        if (!build.Sprite(root, "Star", Names::kSpriteDisc, StarPlace(i, layout), Vector2f(size, size), kBackdropDepth + 1, kStarColour))
            return false;
    }
    return build.Label(root, "Name", Names::kGameTitle, Vector2f(0, 104), build.LineHeight(true), kBackdropDepth + 2, true) &&
           build.Label(root, "Tagline", "DEFEND THE SECTOR", Vector2f(0, 68), build.LineHeight(), kBackdropDepth + 2);
}

// Where a point of the menu lands on the flow's screen through the menu's camera.
FlowPoint TitleFlowPoint(const Vector2f& place) {
    const float viewHalfHeight = ViewHalfHeight(FlowScreenLayout());
    const float viewHalfWidth = viewHalfHeight * float(kFlowScreenWidth) / float(kFlowScreenHeight);
    return FlowPointOfViewport(0.5f + (place.x - kCameraPlace.x) / (2.0f * viewHalfWidth), 0.5f + (place.y - kCameraPlace.y) / (2.0f * viewHalfHeight));
}

// A box on the menu's layer with its touch look: a glow around its frame, which turns white while
// pressed, and its label, which takes the glow's colour.
GameObject* AddMenuButton(UIPrefabBuild& build, GameObject& root, const MenuButtonLook& look) {
    GameObject* box = build.Node(root, look.name, look.place);
    const ScriptRef<UIToolkit::UISprite> glow =
        box != nullptr ? build.Sprite(*box, "Glow", Names::kSpriteWhite, Vector2f(0, 0), look.size + kGlowRim, kButtonDepth, kGlowColour)
                       : nullptr;
    const ScriptRef<UIToolkit::UILabel> label =
        glow && build.Sprite(*box, "Background", Names::kSpriteButton, Vector2f(0, 0), look.size, kButtonDepth + 1)
            ? build.Label(*box, "Label", look.text, Vector2f(0, 0), build.LineHeight(), kButtonDepth + 2)
            : nullptr;
    const ScriptRef<Game::TouchMenuButton> button = label && build.Collider(*box, look.size) != nullptr
                                                        ? build.Scene().AddScript<Game::TouchMenuButton>(*box)
                                                        : nullptr;
    if (!button) return nullptr;
    button->mainWidget = label;
    button->secondWidget = glow;
    button->pressedColour = kPressedColour;
    button->pressScale = kPressScale;
    return box;
}

Camera* AddMenuCamera(SceneBuild& scene, GameObject& root, const ScreenLayout& layout) {
    GameObject* object = scene.AddGameObject("MenuCamera", kCameraPlace, Names::kMenuButtonLayer, &root);
    Camera* camera = object != nullptr ? scene.AddComponent<Camera>(*object, kClassCamera) : nullptr;
    if (camera == nullptr) return nullptr;
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(ViewHalfHeight(layout));
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(kSpaceColour);
    camera->SetCullingMask(1u << Names::kMenuButtonLayer);
    return camera;
}

// The ad network's manager, which the plugin answers by its object's name: it starts the ad layer
// as it wakes, before the menu caches its first ad, and stays for the rest of the run.
bool AddAdManager(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("AdManager");
    return object != nullptr && scene.AddScript<AdManager>(*object);
}

}}  // namespace ::ORVEX_FILE_ID

FlowPoint TitlePlayButtonPoint() { return ORVEX_FILE_ID::TitleFlowPoint(ORVEX_FILE_ID::kPlayButton.place); }

FlowPoint TitleOtherButtonPoint(int index) { return ORVEX_FILE_ID::TitleFlowPoint(ORVEX_FILE_ID::kOtherButtons[index].place); }

bool AddTitleMenu(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout) {
    using namespace ORVEX_FILE_ID;
    SceneBuild& scene = build.Scene();
    GameObject* root = build.Root(Names::kMainMenuScene, Names::kMenuButtonLayer);
    const ScriptRef<Game::SceneChanger> changer = root != nullptr && build.Panel(*root) ? scene.AddScript<Game::SceneChanger>(*root) : nullptr;
    const ScriptRef<Game::TitleTouchMenu> menu = changer ? scene.AddScript<Game::TitleTouchMenu>(*root) : nullptr;
    Camera* camera = menu && AddBackdrop(build, *root, layout) ? AddMenuCamera(scene, *root, layout) : nullptr;
    GameObject* play = camera != nullptr ? AddMenuButton(build, *root, kPlayButton) : nullptr;
    if (play == nullptr) return false;
    changer->targetScene = ScriptString::FromUtf8(Names::kSectorMapScene);
    menu->menuCamera = SceneBuild::Handle<OrvexEngine::Camera>(*camera);
    menu->playButton = ObjectHandle(*play);
    menu->otherButtons = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>::Create(int32_t(std::size(kOtherButtons)));
    for (int32_t i = 0; i < int32_t(std::size(kOtherButtons)); ++i) {
        GameObject* other = AddMenuButton(build, *root, kOtherButtons[i]);
        if (other == nullptr) return false;
        menu->otherButtons->Set(i, ObjectHandle(*other));
    }
    return AddLayoutResource(table, layout, kTitleMenuLayout, *root);
}

bool AddTitleScene(SceneBuild& scene, const BattlePrefabs& prefabs) {
    using namespace ORVEX_FILE_ID;
    return AddLayoutLoader(scene, "TitleLayout", kTitleMenuLayout) && AddGestureInput(scene, prefabs) && AddAdManager(scene);
}
