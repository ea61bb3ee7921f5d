#include "Tools/DataBuilder/LoadingScene.h"

#include <cstdint>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/GameHudLook.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgets.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The target scene loads in beside this one, so the screen stands far from where scenes place
// their views, and everything it shows lies under its object, which goes when the load is done.
const Vector3f kScreenPlace(0.0f, 5000.0f, 0.0f);
// The camera shows the flow's screen height in units, so that units are points, and it draws over
// the target scene's views while that comes in.
constexpr float kViewHalfHeight = kFlowScreenHeight / 2.0f;
constexpr float kCameraDepth = 10.0f;
const ColorRGBAf kBackColour(0.02f, 0.03f, 0.1f, 1.0f);
// The closing clip folds the content away while the screen waits to go.
constexpr float kClosingTime = 0.15f;
const Vector2f kBarPlace(0, -20);
const Vector2f kBarSize(240, 14);
const Vector2f kTipPlace(0, -80);
constexpr int32_t kTipWidth = 280;
constexpr int32_t kTipLines = 2;

Camera* AddCamera(SceneBuild& scene, GameObject& screen) {
    GameObject* object = scene.AddGameObject("LoadingCamera", Vector3f(0, 0, -100), Names::kHudLayer, &screen);
    Camera* camera = object != nullptr ? scene.AddComponent<Camera>(*object, kClassCamera) : nullptr;
    if (camera == nullptr) return nullptr;
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kViewHalfHeight);
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(kBackColour);
    camera->SetCullingMask(1u << Names::kHudLayer);
    camera->SetDepth(kCameraDepth);
    return camera;
}

// The bar's fill grows from its left end over the track.
ScriptRef<UIToolkit::UISlider> AddProgressBar(UIPrefabBuild& build, GameObject& content) {
    GameObject* bar = build.Node(content, "ProgressBar", kBarPlace);
    const ScriptRef<UIToolkit::UISlider> slider = bar != nullptr ? build.Scene().AddScript<UIToolkit::UISlider>(*bar) : nullptr;
    if (!slider || !build.Sprite(*bar, "Track", Names::kSpriteBar, Vector2f(0, 0), kBarSize + Vector2f(6, 6), 1)) return nullptr;
    GameObject* fillObject = build.Node(*bar, "Fill", Vector2f(-kBarSize.x / 2, 0));
    const ScriptRef<UIToolkit::UISprite> fill = fillObject != nullptr ? build.SpriteOn(*fillObject, Names::kSpriteBarFill, kBarSize, 2) : nullptr;
    if (!fill || !SetSaved(*fill, "pivot", UIToolkit::UIWidget::Pivot::Left)) return nullptr;
    slider->foreground = TransformHandle(*fillObject);
    slider->rawValue = 0.0f;
    return slider;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddLoadingScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table) {
    using namespace ORVEX_FILE_ID;
    GameUIKit kit;
    if (!FindGameUIKit(table, kit)) return false;
    UIPrefabBuild build(scene, objects, table, kit, kLoadingSceneClipPathID);
    GameObject* screen = scene.AddGameObject(Names::kLoadingScene, kScreenPlace, Names::kHudLayer);
    const ScriptRef<Game::LoadingScreen> loading = screen != nullptr && build.Panel(*screen) && AddCamera(scene, *screen) != nullptr
                                                       ? scene.AddScript<Game::LoadingScreen>(*screen)
                                                       : nullptr;
    GameObject* content = loading ? build.Node(*screen, "Content") : nullptr;
    GameObject* overlay = content != nullptr ? build.Node(*screen, "Overlay") : nullptr;
    if (overlay == nullptr || !build.Label(*content, "Heading", "LOADING", Vector2f(0, 40), build.LineHeight(true), 3, true))
        return false;
    loading->progressBar = AddProgressBar(build, *content);
    loading->tipLabel = loading->progressBar ? build.Label(*content, "Tip", "", kTipPlace, build.LineHeight(), 3) : nullptr;
    if (!loading->tipLabel || !SetSaved(*loading->tipLabel, "lineWidth", kTipWidth) || !SetSaved(*loading->tipLabel, "maxLineCount", kTipLines))
        return false;
    loading->overlayRoot = ObjectHandle(*overlay);
    const UIClipRecipe closing =
        GameHudLook::ScaleClip("loadingClose", "Content", Vector3f(1, 1, 1), Vector3f(1, 0.02f, 1), kClosingTime);
    return !GameHudLook::AddClips(build, *screen, {closing}).empty() && build.Finish();
}
