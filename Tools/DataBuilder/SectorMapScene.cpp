#include "Tools/DataBuilder/SectorMapScene.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/SectorMap_PlanetLabel.h"
#include "Managed/Game/SectorMap_PlanetPip.h"
#include "Managed/Game/UIManager.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/GestureInput.h"
#include "Tools/DataBuilder/HudWidgets.h"
#include "Tools/DataBuilder/MapPanels.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/NoticeCard.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Color;

// The map lies in the plane z = 0; its camera looks along +z from in front of it and follows the
// focused planet along x.
const Vector3f kMapCameraHome(0, 0, -10);
constexpr float kMapFieldOfView = 60.0f;
// Zoomed to a planet, the camera stands this far in front of it and above it, so that the planet
// shows below the briefing panel.
constexpr float kPlanetViewOffsetZ = -4.5f;
constexpr float kPlanetViewOffsetY = 1.2f;
constexpr float kPlanetRadius = 0.45f;
const ColorRGBAf kSpaceColour(0.03f, 0.03f, 0.1f, 1.0f);
const ColorRGBAf kAmbientColour(0.25f, 0.25f, 0.3f, 1.0f);

// Planet widgets are drawn in interface pixels of this size in the map's units.
constexpr float kWidgetUnit = 0.01f;
// The name shows under the rating pips: above the planet, the briefing's panels would cover it
// when the camera zooms in.
constexpr float kNameTagHeight = -112.0f;
// From the camera's home a capital of the name stays 8 pixels high on the smallest screen.
constexpr float kNameTextScale = 1.15f;
constexpr float kPipRowHeight = -75.0f;
constexpr float kPipStep = 34.0f;
constexpr int kPipCount = 3;
// A path bar runs between the planets' markers.
constexpr float kPathBarInset = 70.0f;
constexpr float kPathBarThickness = 8.0f;
constexpr float kMarkerSize = 120.0f;
// The unlit pips' tint, as the sprites are built and as the pips set it again, and the paths' track.
const ColorRGBA32 kPipUnlit(90, 100, 120, 255);
const Color kPipUnlitColour(90 / 255.0f, 100 / 255.0f, 120 / 255.0f, 1.0f);
const Color kPipLitColour(0.98f, 0.84f, 0.24f, 1.0f);

// The interface is laid out for the map's panels; its UI root fits their layout whole on the flow's
// screen, far from the map. It shows this many interface pixels each way.
constexpr float kInterfaceHeight = float(kFlowInterfaceHeight);
constexpr float kInterfaceWidth = kInterfaceHeight * float(kFlowScreenWidth) / float(kFlowScreenHeight);
// The root's scale, which its UI root keeps: the interface's height spans two units.
constexpr float kInterfaceScale = 2.0f / kInterfaceHeight;
const Vector3f kInterfacePlace(0, -1000, 0);
constexpr float kInterfaceCameraDepth = -1000.0f;
// Behind every widget, so that a tap that misses them all meets it and goes on to the map.
constexpr float kTapThroughDepth = 100.0f;
// In the interface's middle, in front of the panels, the pause panel and the briefing's weapon
// previews, which lie halfway from the panels to the interface camera: the widgets test depth.
const Vector2f kNoticeAt(0, 0);
constexpr float kNoticeDepth = -750.0f;
// The currency sits in the band the interface shows above the panels' layout.
const Vector2f kCurrencyAt(-440, (kInterfaceHeight + kInterfaceLayoutHeight) / 4);
const Vector2f kCurrencySize(116, 80);
// The count reads from beside the coin, and its backing grows to the right of it, a digit's width a
// digit, so that the largest count stays clear of the coin.
constexpr float kCurrencyLeft = -29.0f;
constexpr int32_t kCurrencyPadding = 16;
const Vector2f kPauseSize(640, 420);
const Vector2f kResumeButtonSize(260, 80);
const Vector2f kResumeButtonAt(0, -80);
const ColorRGBA32 kPauseShade(8, 10, 20, 170);
const Color kCurrencyFlashColour(1.0f, 0.85f, 0.3f, 1.0f);
const Color kCurrencyNormalColour(1.0f, 1.0f, 1.0f, 1.0f);

// The manager and the store it loads under itself, far from the map and the interface: the store
// draws with a camera of its own.
const Vector3f kManagerPlace(0, 1000, 0);
// While the store is open the map camera looks at empty space below the map.
const Vector3f kStoreViewPlace(0, -20, -10);

constexpr char kRevealClip[] = "planetReveal";
constexpr float kRevealTime = 0.5f;

struct PlanetPlace {
    const char* id;
    const char* title;
    Vector3f position;
};
const PlanetPlace kPlanets[] = {{Names::kFirstPlanetId, Names::kFirstPlanetName, Vector3f(0, -1.3f, 0)},
                                {Names::kSecondPlanetId, Names::kSecondPlanetName, Vector3f(2.0f, 0.4f, 0)},
                                {Names::kSpecialPlanetId, Names::kSpecialPlanetName, Vector3f(-2.0f, 0.6f, 0)}};
// Each path bar leads from the first planet of the pair to the second, as the records link them.
const int kPaths[][2] = {{0, 1}, {1, 2}, {1, 0}, {2, 1}};

Transform& TransformOf(GameObject& object) { return *object.GetTransformPtr(); }

void SetDepth(GameObject& object, float z) {
    const Vector3f at = TransformOf(object).GetLocalPosition();
    TransformOf(object).SetLocalPosition(Vector3f(at.x, at.y, z));
}

// A point of the map through the map camera at its home, as the flow's screen shows it.
FlowPoint MapFlowPoint(const Vector3f& at) {
    const float halfHeight = (at.z - kMapCameraHome.z) * std::tan(kMapFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float halfWidth = halfHeight * float(kFlowScreenWidth) / float(kFlowScreenHeight);
    return FlowPointOfViewport(0.5f + 0.5f * (at.x - kMapCameraHome.x) / halfWidth, 0.5f + 0.5f * (at.y - kMapCameraHome.y) / halfHeight);
}

// A point of the interface, in interface pixels from its centre.
FlowPoint InterfaceFlowPoint(const Vector2f& at) {
    return FlowPointOfViewport(0.5f + at.x / kInterfaceWidth, 0.5f + at.y / kInterfaceHeight);
}

bool AddLighting(SceneBuild& scene) {
    RenderSettings* settings = scene.AddLevelObject<RenderSettings>(kClassRenderSettings);
    GameObject* sunObject = scene.AddGameObject("Sun");
    Light* sun = sunObject != nullptr ? scene.AddComponent<Light>(*sunObject, kClassLight) : nullptr;
    if (settings == nullptr || sun == nullptr) return false;
    settings->SetAmbientLight(kAmbientColour);
    sun->SetType(kLightDirectional);
    Quaternionf rotation;
    LookRotation(Vector3f(0.5f, -0.6f, 1.0f), Vector3f(0, 1, 0), rotation);
    TransformOf(*sunObject).SetLocalRotation(rotation);
    return true;
}

// The camera of the map's planets: everything but the interface.
Camera* AddMapCamera(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("MapCamera", kMapCameraHome);
    Camera* camera = object != nullptr ? scene.AddComponent<Camera>(*object, kClassCamera) : nullptr;
    if (camera == nullptr) return nullptr;
    camera->SetFov(kMapFieldOfView);
    camera->SetClearFlags(kClearSolidColor);
    camera->SetBackgroundColor(kSpaceColour);
    camera->SetCullingMask(~(1u << Names::kHudLayer));
    camera->SetDepth(0.0f);
    return camera;
}

// The planet's label, its rating pips and the ring that marks it, in interface pixels on a panel
// of their own.
bool AddPlanetWidgets(UIPrefabBuild& ui, GameObject& widgets, Game::SectorMap_Planet& planet) {
    GameObject* tag = ui.Node(widgets, "NameTag", Vector2f(0, kNameTagHeight));
    ScriptRef<Game::SectorMap_PlanetLabel> label = tag != nullptr ? ui.Scene().AddScript<Game::SectorMap_PlanetLabel>(*tag) : nullptr;
    if (!label || !ui.Panel(widgets)) return false;
    label->label = ui.Label(*tag, "Text", "", Vector2f(0, 0), ui.LineHeight(true) * kNameTextScale, 3, true);
    label->scaledObject = ObjectHandle(*tag);
    label->singleCharScale = OrvexEngine::Vector3(1.4f, 1.4f, 1.0f);
    label->multiCharScale = OrvexEngine::Vector3(1.0f, 1.0f, 1.0f);
    planet.markerWidget = ui.Sprite(widgets, "Marker", Names::kSpriteRing, Vector2f(0, 0), Vector2f(kMarkerSize, kMarkerSize), 1);
    if (!label->label || !planet.markerWidget) return false;
    for (int i = 0; i < kPipCount; ++i) {
        GameObject* pipObject = ui.Node(widgets, "Pip", Vector2f(kPipStep * float(i - 1), kPipRowHeight));
        ScriptRef<Game::SectorMap_PlanetPip> pip = pipObject != nullptr ? ui.Scene().AddScript<Game::SectorMap_PlanetPip>(*pipObject) : nullptr;
        if (!pip) return false;
        pip->widget = ui.SpriteOn(*pipObject, Names::kSpriteStar, Vector2f(30, 30), 2, kPipUnlit);
        pip->unlitColor = kPipUnlitColour;
        pip->litColor = kPipLitColour;
        if (!pip->widget) return false;
    }
    return true;
}

struct MapPlanet {
    GameObject* object = nullptr;
    GameObject* widgets = nullptr;
    ScriptRef<Game::SectorMap_Planet> planet;
};

// A planet players see and tap: a sphere with its collider on the default layer, its records' two
// keys, its title, and its reveal, which pops it up from nothing.
MapPlanet AddPlanet(UIPrefabBuild& ui, const BattleAssets& assets, GameObject& root, const PlanetPlace& place, AnimationClip& reveal) {
    SceneBuild& scene = ui.Scene();
    MapPlanet made;
    made.object = scene.AddGameObject(place.id, place.position, 0, &root);
    GameObject* surface = made.object != nullptr ? scene.AddGameObject("Surface", Vector3f(0, 0, 0), 0, made.object) : nullptr;
    Material* look = PlanetLookOf(assets, place.id);
    if (surface == nullptr || look == nullptr || !AddPrimitive(scene, *surface, *assets.sphere, *look) ||
        AddSphereCollider(scene, *made.object, kPlanetRadius, false, true) == nullptr || !ui.Animate(*made.object, {&reveal}, false))
        return {};
    TransformOf(*surface).SetLocalScale(Vector3f(kPlanetRadius, kPlanetRadius, kPlanetRadius));
    made.planet = scene.AddScript<Game::SectorMap_Planet>(*made.object);
    made.widgets = made.planet ? ui.Node(*made.object, "Widgets") : nullptr;
    if (made.widgets == nullptr) return {};
    TransformOf(*made.widgets).SetLocalScale(Vector3f(kWidgetUnit, kWidgetUnit, kWidgetUnit));
    made.planet->tableKey = ScriptString::FromUtf8(Names::kScoredSector);
    made.planet->planetKey = ScriptString::FromUtf8(place.id);
    made.planet->sourceScene = ScriptString::FromUtf8(place.title);
    return AddPlanetWidgets(ui, *made.widgets, *made.planet) ? made : MapPlanet{};
}

// A bar from one planet's marker toward the other's, filling from its start.
bool AddPathBar(UIPrefabBuild& ui, const MapPlanet& from, const MapPlanet& to) {
    const Vector3f between = TransformOf(*to.object).GetLocalPosition() - TransformOf(*from.object).GetLocalPosition();
    const float length = std::sqrt(between.x * between.x + between.y * between.y) / kWidgetUnit - 2.0f * kPathBarInset;
    const float angle = std::atan2(between.y, between.x);
    const Vector2f start(std::cos(angle) * kPathBarInset, std::sin(angle) * kPathBarInset);
    GameObject* object = ui.Node(*from.widgets, "PathBar", start);
    ScriptRef<Game::SectorMap_PathBar> bar = object != nullptr ? ui.Scene().AddScript<Game::SectorMap_PathBar>(*object) : nullptr;
    ScriptRef<UIToolkit::UISlider> slider = bar ? ui.Scene().AddScript<UIToolkit::UISlider>(*object) : nullptr;
    const Vector2f size(length, kPathBarThickness);
    if (!slider || !ui.Sprite(*object, "Track", Names::kSpriteBar, Vector2f(length / 2, 0), size, 0, kPipUnlit)) return false;
    TransformOf(*object).SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), angle));
    GameObject* fillObject = ui.Node(*object, "Fill");
    ScriptRef<UIToolkit::UISprite> fill = fillObject != nullptr ? ui.SpriteOn(*fillObject, Names::kSpriteBarFill, size, 1) : nullptr;
    if (!fill || !SetSaved(*fill, "pivot", UIToolkit::UIWidget::Pivot::Left)) return false;
    slider->foreground = TransformHandle(*fillObject);
    slider->rawValue = 0.0f;
    bar->slider = slider;
    bar->targetPlanet = to.planet;
    return true;
}

GameObject* AddPlanets(UIPrefabBuild& ui, const BattleAssets& assets) {
    GameObject* root = ui.Scene().AddGameObject("Planets");
    AnimationClip* reveal = root != nullptr ? ui.Clip(MapPopClip(kRevealClip, kRevealTime)) : nullptr;
    if (reveal == nullptr) return nullptr;
    MapPlanet planets[std::size(kPlanets)];
    for (size_t i = 0; i < std::size(kPlanets); ++i) {
        planets[i] = AddPlanet(ui, assets, *root, kPlanets[i], *reveal);
        if (planets[i].object == nullptr) return nullptr;
    }
    for (const auto& path : kPaths)
        if (!AddPathBar(ui, planets[path[0]], planets[path[1]])) return nullptr;
    return root;
}

// The interface's camera draws and picks the interface layer alone, over the map.
Camera* AddInterfaceCamera(SceneBuild& scene, GameObject& root) {
    GameObject* object = scene.AddGameObject("InterfaceCamera", Vector3f(0, 0, kInterfaceCameraDepth), Names::kHudLayer, &root);
    Camera* camera = object != nullptr ? scene.AddComponent<Camera>(*object, kClassCamera) : nullptr;
    ScriptRef<UIToolkit::UICamera> events = camera != nullptr ? scene.AddScript<UIToolkit::UICamera>(*object) : nullptr;
    if (!events) return nullptr;
    events->receiverLayers.m_Mask = int32_t(1u << Names::kHudLayer);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    camera->SetNear(0.01f);
    camera->SetFar(4.0f);
    camera->SetClearFlags(kClearDepthOnly);
    camera->SetDepth(1.0f);
    camera->SetCullingMask(1u << Names::kHudLayer);
    return camera;
}

// The coins the player holds, top left: a backing that stretches to the digits and the count.
bool AddCurrency(UIPrefabBuild& ui, GameObject& interface, Game::UIManager& manager) {
    GameObject* group = ui.Node(interface, "Currency", kCurrencyAt);
    ScriptRef<UIToolkit::UISprite> backing =
        group != nullptr && ui.Panel(*group)
            ? ui.Sprite(*group, "Backing", Names::kSpritePanelFrame, Vector2f(kCurrencyLeft, 0), kCurrencySize, 0)
            : nullptr;
    if (!backing || !SetSaved(*backing, "pivot", UIToolkit::UIWidget::Pivot::Left) ||
        !ui.Sprite(*group, "Coin", Names::kSpriteDisc, Vector2f(-kCurrencySize.x * 0.8f, 0), Vector2f(56, 56), 1, MapPanelLook::kGold))
        return false;
    manager.currencyGroup = ObjectHandle(*group);
    manager.currencyBackground = backing;
    const float height = ui.LineHeight(true);
    manager.currencyLabel = ui.Label(*group, "Amount", "0", Vector2f(kCurrencyLeft + float(kCurrencyPadding), 0), height, 2, true);
    manager.digitWidth = std::ceil(ui.TextWidth("0", height, true));
    manager.currencyPadding = kCurrencyPadding;
    manager.currencyFlashColor = kCurrencyFlashColour;
    manager.currencyNormalColor = kCurrencyNormalColour;
    return manager.currencyLabel && SetSaved(*manager.currencyLabel, "pivot", UIToolkit::UIWidget::Pivot::Left);
}

// Shown while the map is paused, in front of every other panel: a shade over the whole interface
// dims what lies behind and takes its taps, and the panel's one button resumes.
bool AddPausePanel(UIPrefabBuild& ui, GameObject& interface, GameObject& managerObject, Game::UIManager& manager) {
    GameObject* panel = ui.Node(interface, "PausePanel");
    GameObject* shade = panel != nullptr && ui.Panel(*panel) ? ui.Node(*panel, "Shade") : nullptr;
    // The shade's size is its scale, which its collider takes on.
    if (shade == nullptr || !ui.SpriteOn(*shade, Names::kSpriteWhite, Vector2f(kInterfaceWidth, kInterfaceHeight), 9, kPauseShade) ||
        ui.Collider(*shade, Vector2f(1, 1)) == nullptr ||
        !ui.Sprite(*panel, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), kPauseSize, 10) ||
        !ui.Label(*panel, "Title", "Paused", Vector2f(0, 100), ui.LineHeight(true), 11, true) ||
        !ui.Button(*panel, "ResumeButton", "Resume", kResumeButtonAt, kResumeButtonSize, &managerObject, "Resume", 11))
        return false;
    SetDepth(*panel, -10.0f);
    // Behind the panel's button, so that a tap on it meets the button first.
    SetDepth(*shade, 1.0f);
    panel->SetActive(false);
    manager.pausePanel = ObjectHandle(*panel);
    return true;
}

// The UI root with the interface camera, the root the manager loads its panels under, the
// currency display, the pause panel and the object a tap passes through.
Camera* AddInterface(UIPrefabBuild& ui, GameObject& managerObject, Game::UIManager& manager) {
    SceneBuild& scene = ui.Scene();
    GameObject* root = scene.AddGameObject("MapInterface", kInterfacePlace, Names::kHudLayer);
    ScriptRef<UIToolkit::UIRoot> uiRoot = root != nullptr ? scene.AddScript<UIToolkit::UIRoot>(*root) : nullptr;
    Camera* camera = uiRoot ? AddInterfaceCamera(scene, *root) : nullptr;
    GameObject* interface = camera != nullptr ? ui.Node(*root, "Interface") : nullptr;
    GameObject* through = interface != nullptr ? ui.Node(*root, Names::kMapPickIgnoreName) : nullptr;
    if (through == nullptr || ui.Collider(*through, Vector2f(kInterfaceWidth, kInterfaceHeight)) == nullptr) return nullptr;
    SetDepth(*through, kTapThroughDepth);
    uiRoot->scalingStyle = UIToolkit::UIRoot::Scaling::FixedHeight;
    uiRoot->manualHeight = int32_t(kInterfaceHeight);
    TransformOf(*root).SetLocalScale(Vector3f(kInterfaceScale, kInterfaceScale, kInterfaceScale));
    manager.interfaceCamera = SceneBuild::Handle<OrvexEngine::Camera>(*camera);
    manager.interfaceRoot = ObjectHandle(*interface);
    GameObject* notice = AddCurrency(ui, *interface, manager) && AddPausePanel(ui, *interface, managerObject, manager)
                             ? AddNoticeCard(ui, *interface, 0, Vector3f(kNoticeAt.x, kNoticeAt.y, 0))
                             : nullptr;
    if (notice == nullptr) return nullptr;
    SetDepth(*notice, kNoticeDepth);
    return camera;
}

}}  // namespace ::ORVEX_FILE_ID

FlowPoint MapFirstPlanetFlowPoint() { return ORVEX_FILE_ID::MapFlowPoint(ORVEX_FILE_ID::kPlanets[0].position); }
FlowPoint MapSecondPlanetFlowPoint() { return ORVEX_FILE_ID::MapFlowPoint(ORVEX_FILE_ID::kPlanets[1].position); }
FlowPoint MapPlayButtonFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(MapPlanetPanelPlayPlace()); }
FlowPoint MapSlotFlowPoint(int index) { return ORVEX_FILE_ID::InterfaceFlowPoint(MapPlanetPanelSlotPlace(index)); }
FlowPoint MapNoticeFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(ORVEX_FILE_ID::kNoticeAt); }
FlowPoint MapStoreButtonFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(MapMenuBarStorePlace()); }
FlowPoint MapPauseButtonFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(MapMenuBarPausePlace()); }
FlowPoint MapResumeButtonFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(ORVEX_FILE_ID::kResumeButtonAt); }
FlowPoint MapSettingsButtonFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(MapMenuBarSettingsPlace()); }
FlowPoint MapMusicSwitchFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(MapMenuBarMusicPlace()); }
FlowPoint MapSettingsDoneFlowPoint() { return ORVEX_FILE_ID::InterfaceFlowPoint(MapMenuBarSettingsDonePlace()); }

bool AddSectorMapScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, const BattleAssets& assets,
                       const BattlePrefabs& prefabs) {
    using namespace ORVEX_FILE_ID;
    GameUIKit kit;
    if (!FindGameUIKit(table, kit) || !AddLighting(scene)) return false;
    UIPrefabBuild ui(scene, objects, table, kit, kSectorMapClipPathID);
    Camera* mapCamera = AddMapCamera(scene);
    GameObject* managerObject = mapCamera != nullptr ? scene.AddGameObject(Names::kSectorMapScene, kManagerPlace) : nullptr;
    ScriptRef<Game::UIManager> manager =
        managerObject != nullptr && scene.AddScript<Game::SceneChanger>(*managerObject) ? scene.AddScript<Game::UIManager>(*managerObject) : nullptr;
    GameObject* planets = manager ? AddPlanets(ui, assets) : nullptr;
    GameObject* storeView = planets != nullptr ? scene.AddGameObject("StoreView", kStoreViewPlace) : nullptr;
    if (storeView == nullptr || AddInterface(ui, *managerObject, *manager) == nullptr) return false;
    manager->mapCamera = SceneBuild::Handle<OrvexEngine::Camera>(*mapCamera);
    manager->planetRoot = ObjectHandle(*planets);
    manager->storeViewAnchor = TransformHandle(*storeView);
    manager->planetViewOffsetZ = kPlanetViewOffsetZ;
    manager->planetViewOffsetY = kPlanetViewOffsetY;
    return AddGestureInput(scene, prefabs) && ui.Finish();
}
