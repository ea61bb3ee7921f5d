/*
 * Builds the world that the sector map tests run in and offers short ways to drive and read it.
 * SetUp adds physics and the interface layer to the base world; BuildScene then fills the planet
 * table, files the prefabs as resources, places cameras and planets, and activates the map object
 * last. The scene members stay null until BuildScene has run, so the other helpers depend on it.
 * Tests go on by raising the loading report and running frames, then read the map's own objects or
 * the shared call log. TearDown puts back the static state that would otherwise reach the next
 * test.
 */
#include "Tests/Managed/Game/SectorMapScene.h"

#include <gtest/gtest.h>

#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/SectorMap_PlanetPanel.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/TouchRevealToggle.h"
#include "Managed/Game/UIManager.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Managed/Game/SectorMapEventRecorder.h"

namespace OrvexTest {

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// The id is the bare planet key, while links carry the sector as well: beta's id is "beta", but
// alpha links to it as "inner_beta".
ScriptRef<PlanetDataVO> MakeRecord(const char* id, std::initializer_list<const char*> links) {
    ScriptRef<PlanetDataVO> planet = New<PlanetDataVO>();
    planet->id = Text(id);
    planet->name = Text(std::string("Planet ") + id);
    for (const char* link : links) planet->neighbourIds->Add(Text(link));
    return planet;
}

// Adds an engine component by class name. A failure is reported with the engine's error text, but
// the scene goes on being built, so later failures may stem from this one.
void AddComponent(GameObject& gameObject, const char* name) {
    std::string error;
    EXPECT_NE(AddComponentByName(gameObject, name, &error), nullptr) << error;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Names = Game::Names;
using Game::DeviceProfile;
using Game::IsLive;
using Game::LoadingScreen;
using Game::PlanetTable;
using Game::SceneChanger;
using Game::SceneLoadCarrier;
using Game::SectorDataVO;
using Game::SectorListVO;
using Game::SectorMap_MenuBar;
using Game::SectorMap_PathBar;
using Game::SectorMap_Planet;
using Game::SectorMap_PlanetPanel;
using Game::StoreMenu;
using Game::TouchRevealToggle;
using Game::UIManager;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// The physics library is started once for the whole suite, while SetUp makes a fresh physics
// manager for each test.
void SectorMapTest::SetUpTestSuite() { InitializePhysics(); }

void SectorMapTest::TearDownTestSuite() { CleanupPhysics(); }

void SectorMapTest::SetUp() {
    GameWorldTest::SetUp();
    m_Physics = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kPhysicsManagerIndex, m_Physics);
    ResetTagsAndLayers();
    // Registered after the reset, so the name goes into a fresh layer table.
    RegisterLayer(kInterfaceLayer, Names::kInterfaceLayerName);
    // The call log is shared by the whole process; emptying it here keeps entries from earlier
    // tests out of this one.
    TakeCalls();
}

void SectorMapTest::TearDown() {
    // The map is switched off first, while the objects it refers to and the physics manager still
    // exist. The pointer is null in a test that never called BuildScene.
    if (mapObject != nullptr) mapObject->Deactivate(kNormalDeactivate);
    // Carrier finds its object by name, so one left over from a scene change could be taken for
    // the next test's own.
    if (ScriptRef<SceneLoadCarrier> carrier = Carrier()) OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());
    // The time scale and the toggle switch are static and outlive the scene, so a test that
    // changed them would alter the next one.
    OrvexEngine::Time::set_timeScale(1.0f);
    TouchRevealToggle::togglesEnabled = true;
    ResetTagsAndLayers();
    TakeCalls();
    GameWorldTest::TearDown();
    // The physics manager outlasts the base tear-down, so scene objects with colliders go while it
    // still exists. Its slot is cleared before it is destroyed, which keeps the context from
    // holding a dangling pointer.
    SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
    Object::DestroySingleObject(m_Physics);
}

void SectorMapTest::BuildPlanetTable() {
    ScriptRef<SectorListVO> list = New<SectorListVO>();
    list->sectors = New<System::List<ScriptRef<SectorDataVO>>>();
    ScriptRef<SectorDataVO> sector = New<SectorDataVO>();
    sector->id = ORVEX_FILE_ID::Text("inner");
    sector->name = ORVEX_FILE_ID::Text("Inner");
    // Alpha and beta link to each other, while specialgamma has no links and nobody links to it.
    // Unlocking alpha's neighbours therefore opens beta and leaves specialgamma locked.
    sector->planetList->Add(ORVEX_FILE_ID::MakeRecord("alpha", {"inner_beta"}));
    sector->planetList->Add(ORVEX_FILE_ID::MakeRecord("beta", {"inner_alpha"}));
    sector->planetList->Add(ORVEX_FILE_ID::MakeRecord("specialgamma", {}));
    list->sectors->Add(sector);
    // The table object is not kept: later access goes through static calls, which find data only
    // once Build has run. That is why the unlocking below has to follow it.
    New<PlanetTable>()->Build(list);
    // Alpha was won: beta opens, its reveal still to be shown.
    PlanetTable::UnlockNeighbours(ORVEX_FILE_ID::Text("inner"), ORVEX_FILE_ID::Text("alpha"));
}

// A name in `left` still gets its object, so the caller always has a valid reference, but no
// resource entry. A name in `bare` gets the entry without the script, and a null class means no
// script in either case.
GameObject& SectorMapTest::Prefab(const char* name, ScriptClass* klass, const std::vector<std::string>& left,
                                  const std::vector<std::string>& bare) {
    const auto listed = [name](const std::vector<std::string>& names) { return std::find(names.begin(), names.end(), name) != names.end(); };
    // Made inactive, so the prefab serves as a template and does not take part in the scene
    // itself.
    GameObject& prefab = scene.Make(name, false);
    if (klass != nullptr && !listed(bare)) scene.Add(prefab, klass);
    // The path is the device's layout suffix, the separator and the name, so an entry is found
    // only by a lookup that uses the same layout.
    if (!listed(left))
        resourceEntries.emplace_back(ToUtf8(DeviceProfile::ResourceSuffix()) + Names::kLayoutPathSeparator + name, PPtr<Object>(&prefab));
    return prefab;
}

// The root stays at the origin, so x is also the world position. The box collider gives a tap on
// the map something to hit.
GameObject& SectorMapTest::MakePlanet(const char* key, float x, GameObject& root) {
    GameObject& planet = scene.MakeChild(key, root);
    planet.GetTransformPtr()->SetLocalPosition(Vector3f(x, 0, 0));
    ORVEX_FILE_ID::AddComponent(planet, "BoxCollider");
    return planet;
}

void SectorMapTest::BuildScene(const std::vector<std::string>& left, const std::vector<std::string>& bare) {
    BuildPlanetTable();
    GameObject& panel = Prefab(Names::kMapPlanetPanelPrefab, SectorMap_PlanetPanel::StaticClass(), left, bare);
    GameObject& menu = Prefab(Names::kMapMenuBarPrefab, SectorMap_MenuBar::StaticClass(), left, bare);
    Prefab(Names::kMapAwardBannerPrefab, UIToolkit::UILabel::StaticClass(), left, bare);
    GameObject& store = Prefab(Names::kMapStorePrefab, StoreMenu::StaticClass(), left, bare);
    // The screens get their child objects before the resources are stored. StoreResources comes
    // after the last Prefab call, because each call adds its entry to the list being stored.
    FitScreens(panel, menu, store);
    Handle(Prefab(Names::kMapStoreBackdropPrefab, nullptr, left, bare))->set_layer(kInterfaceLayer);
    StoreResources();

    mapCameraObject = &scene.Make("mapCamera");
    ORVEX_FILE_ID::AddComponent(*mapCameraObject, "Camera");
    mapCameraObject->GetTransformPtr()->SetPosition(Vector3f(0, 0, -10));
    interfaceCameraObject = &scene.Make("interfaceCamera");
    ORVEX_FILE_ID::AddComponent(*interfaceCameraObject, "Camera");
    // This camera is the map camera moved by 100 along x. An object at 104 therefore appears
    // through it where x 4 does on the map, and one at 100 where x 0 does.
    interfaceCameraObject->GetTransformPtr()->SetPosition(Vector3f(100, 0, -10));
    // Seen through the interface camera, the button covers beta's place on the screen and the
    // tap-through object alpha's.
    button = &scene.Make("button");
    button->GetTransformPtr()->SetPosition(Vector3f(104, 0, 0));
    tapThrough = &scene.Make(Names::kMapPickIgnoreName);
    tapThrough->GetTransformPtr()->SetPosition(Vector3f(100, 0, 0));
    // Both objects get the same collider and layer, so the name is what tells the tap-through
    // object from the button.
    for (GameObject* object : {button, tapThrough}) {
        ORVEX_FILE_ID::AddComponent(*object, "BoxCollider");
        Handle(*object)->set_layer(kInterfaceLayer);
    }

    GameObject& root = scene.Make("planets");
    // The children are made in the order beta, specialgamma, alpha, so sibling order differs from
    // their order along x.
    beta = &MakePlanet("beta", 4, root);
    special = &MakePlanet("specialgamma", 8, root);
    alpha = &MakePlanet("alpha", 0, root);
    GameObject& bar = scene.MakeChild("barToBeta", *alpha);
    barToBeta = Script<SectorMap_PathBar>(scene.Add(bar, SectorMap_PathBar::StaticClass()));
    // The keys are filled in after the script is added but before the map object is activated, so
    // they are in place when the map starts. The title goes into sourceScene and is separate from
    // the record's name: specialgamma has "Planet gamma" here and "Planet specialgamma" in the
    // table.
    const auto planet = [&](GameObject& object, const char* key, const char* title) {
        ScriptRef<SectorMap_Planet> made = Script<SectorMap_Planet>(scene.Add(object, SectorMap_Planet::StaticClass()));
        made->tableKey = ORVEX_FILE_ID::Text("inner");
        made->planetKey = ORVEX_FILE_ID::Text(key);
        made->sourceScene = ORVEX_FILE_ID::Text(title);
        return made;
    };
    betaPlanet = planet(*beta, "beta", "Planet beta");
    specialPlanet = planet(*special, "specialgamma", "Planet gamma");
    // The bar was made before any planet script existed, so its target can only be set now.
    barToBeta->targetPlanet = betaPlanet;
    alphaPlanet = planet(*alpha, "alpha", "Planet alpha");

    GameObject& interfaceRoot = scene.Make("interface");
    GameObject& currency = scene.Make("currency");
    currencyLabel = Label("currencyLabel");
    currencyBackground = Label("currencyBackground");
    currencyBackground->get_transform()->set_localScale(Vector3(58, 30, 1));
    pausePanel = &scene.Make("pause", false);
    GameObject& storeView = scene.Make("storeView");
    storeView.GetTransformPtr()->SetPosition(Vector3f(0, 5, -5));

    // Kept inactive while the references are assigned. On an active object the scripts would wake
    // as they are added, before the cameras and the planet root are known.
    mapObject = &scene.Make("map", false);
    changer = Script<SceneChanger>(scene.Add(*mapObject, SceneChanger::StaticClass()));
    map = Script<UIManager>(scene.Add(*mapObject, UIManager::StaticClass()));
    map->mapCamera = Handle(*mapCameraObject)->GetComponent<OrvexEngine::Camera>();
    map->interfaceCamera = Handle(*interfaceCameraObject)->GetComponent<OrvexEngine::Camera>();
    map->planetRoot = Handle(root);
    map->interfaceRoot = Handle(interfaceRoot);
    map->currencyGroup = Handle(currency);
    map->currencyLabel = currencyLabel;
    map->currencyBackground = currencyBackground;
    map->pausePanel = Handle(*pausePanel);
    map->storeViewAnchor = Handle(storeView)->get_transform();
    mapObject->Activate();
    m_Physics->SimulateZeroTimeScale();   // the colliders join the physics world
    scene.RunFrame();                     // Start
}

// Raises a static event, so it reaches the map only after BuildScene has activated it.
void SectorMapTest::ReportLoaded() { RaiseEvent(LoadingScreen::Loaded); }

// Waits for exact equality, so the camera has to land on its target and not merely come near. It
// gives up after 600 frames, or 20 seconds, without failing; the caller has to check the position.
void SectorMapTest::Settle() {
    for (int i = 0; i < 600 && !(map->get_CameraPosition() == map->get_CameraTarget()); ++i) scene.RunFrame(2);
}

// Adding a half rounds to the nearest frame: 0.9 seconds give 27 frames and 0.5 give 15, even if
// the float product falls just short. Anything under a sixtieth of a second runs no frame at all.
void SectorMapTest::RunSeconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 30.0f + 0.5f); frames > 0; --frames) scene.RunFrame(2);
}

// The depth in z is dropped, leaving the point in the form of a touch position.
Vector2 SectorMapTest::OnScreen(const ScriptRef<OrvexEngine::Camera>& camera, Vector3 world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return Vector2(screen.x, screen.y);
}

Vector2 SectorMapTest::OnMap(GameObject& object) { return OnScreen(map->mapCamera, Handle(object)->get_transform()->get_position()); }

ScriptRef<OrvexEngine::GameObject> SectorMapTest::Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

ScriptRef<UIToolkit::UILabel> SectorMapTest::Label(const char* name) {
    return Script<UIToolkit::UILabel>(scene.Add(scene.Make(name), UIToolkit::UILabel::StaticClass()));
}

// A prefab listed as bare has no screen script, so the lookup finds nothing live and its part is
// skipped. The loadout and settings children begin active, which lets PanelOpened and
// MenuShownAgain recognise the map's calls by their having been switched off.
void SectorMapTest::FitScreens(GameObject& panel, GameObject& menu, GameObject& store) {
    if (const ScriptRef<SectorMap_PlanetPanel> screen = Handle(panel)->GetComponent<SectorMap_PlanetPanel>(); IsLive(screen)) {
        screen->nameLabel = Script<UIToolkit::UILabel>(scene.Add(scene.MakeChild("name", panel), UIToolkit::UILabel::StaticClass()));
        screen->loadoutAnimator = Handle(scene.MakeChild("loadout", panel));
    }
    if (const ScriptRef<SectorMap_MenuBar> screen = Handle(menu)->GetComponent<SectorMap_MenuBar>(); IsLive(screen)) {
        screen->hint = Handle(scene.MakeChild("hint", menu));
        screen->settingsPanel = Handle(scene.MakeChild("settings", menu));
    }
    if (const ScriptRef<StoreMenu> screen = Handle(store)->GetComponent<StoreMenu>(); IsLive(screen))
        screen->root = Handle(scene.MakeChild("storeRoot", store));
}

// Read from the map on each call, so a test sees the screen the map holds at that moment and not
// the prefab. The state checks below use it without a null test and therefore need a scene whose
// screens were filed with their scripts.
ScriptRef<SectorMap_PlanetPanel> SectorMapTest::Panel() { return map->planetPanel; }
ScriptRef<SectorMap_MenuBar> SectorMapTest::Menu() { return map->menuBar; }

bool SectorMapTest::PanelOpened() {
    return Panel()->get_gameObject()->get_activeSelf() && !Panel()->loadoutAnimator->get_activeSelf();
}
bool SectorMapTest::MenuHintShown() { return Menu()->hint->get_activeSelf(); }
bool SectorMapTest::MenuShownAgain() { return !Menu()->settingsOpen && !Menu()->settingsPanel->get_activeSelf(); }
bool SectorMapTest::StoreRootShown() { return map->storeMenu->root->get_activeSelf(); }

// Returns null when no object has the carrier's name, when that object is already destroyed, or
// when it lacks the script.
ScriptRef<SceneLoadCarrier> SectorMapTest::Carrier() {
    const ScriptRef<OrvexEngine::GameObject> object = OrvexEngine::GameObject::Find(ORVEX_FILE_ID::Text(Names::kSceneCarrierObject));
    return IsLive(object) ? object->GetComponent<SceneLoadCarrier>() : nullptr;
}

// Swapping with an empty vector hands over the entries and clears the shared log in one step, so
// each entry is returned once.
std::vector<std::string> SectorMapTest::TakeCalls() {
    std::vector<std::string> taken;
    taken.swap(MapCalls());
    return taken;
}

}  // namespace OrvexTest
