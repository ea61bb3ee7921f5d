/*
 * Runs the planet map: its camera, fingers, briefing, store, pause and totals. Fingers and focus
 * requests move cameraTarget, and UpdateCamera lets cameraPosition follow it, passing only x on to
 * the camera. Trips to a planet or the store are tweens that own the camera meanwhile; locked and
 * cameraEnabled hold the follow off, and FollowFromCamera hands the camera back. The state field
 * admits one mode at a time, and the later stages of a trip are delayed calls that a new request
 * may have to cancel. Nothing follows until OnLevelLoaded has set the map up.
 */
#include "Managed/Game/UIManager.h"

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/Catalogue.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/DueDelay.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/SectorMap_PlanetLabel.h"
#include "Managed/Game/SectorMap_PlanetPanel.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/TouchRevealToggle.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/TweenRotation.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UITweener.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

// The follow covers a share of the remaining gap each frame and so might never close it; a gap
// below this counts as arrival.
constexpr float kFollowArrival = 0.001f;
// Negative, so the target moves against the finger and the map appears to move with it: with
// dragSpeed 1, a delta of 100 along the frame's right axis moves the target 2 units the other way.
constexpr float kDragScale = -0.02f;
constexpr float kPlanetTweenTime = 1.0f;
constexpr float kPanelShowDelay = 0.5f;
constexpr float kMenuReturnDelay = 0.5f;
// Slightly longer than the default storeTweenTime of 0.75, so the input normally returns after the
// camera has come to rest. A longer tween time outlasts it, and then the IsCameraMoving tests keep
// the follow off.
constexpr float kStoreReturnDelay = 0.8f;
constexpr float kCurrencyScaleTime = 1.0f;
constexpr float kMusicStep = 0.1f;
constexpr int32_t kStoreTrack = 5;
constexpr int32_t kMapTrack = 1;
constexpr int32_t kSingleDigitLimit = 10;
constexpr float kAwardBannerDepth = -10.0f;
// A view ray whose depth component is below this runs along the map's plane and meets it nowhere.
constexpr float kParallelLimit = 1e-6f;

// Panels and labels are optional in a scene, so a missing or destroyed one is passed over here
// instead of at each caller.
void SetObjectActive(const ScriptRef<OrvexEngine::Component>& component, bool active) {
    if (IsLive(component)) component->get_gameObject()->SetActive(active);
}

// Both directions bind the same target and method name, so what WireSources adds is what it later
// removes.
template <class D> void Toggle(bool subscribe, void (*add)(const ScriptRef<D>&), void (*remove)(const ScriptRef<D>&),
                               const ScriptRef<UIManager>& self, const char* method) {
    (subscribe ? add : remove)(BindDelegate<D>(self, method));
}

// The loaded panel's screen; a prefab without it is logged and the map goes on without that screen.
template <class T> ScriptRef<T> ComponentOf(const ScriptRef<OrvexEngine::GameObject>& object, const char* what) {
    if (!IsLive(object)) return nullptr;
    const ScriptRef<T> found = object->GetComponent<T>();
    if (!IsLive(found)) LogErrorLine(std::string("Map: the ") + what + " prefab " + ToUtf8(object->get_name()) + " carries no " + what);
    return found;
}

void SetLabel(const ScriptRef<UIToolkit::UILabel>& label, const std::string& text) {
    if (IsLive(label)) label->set_text(ScriptString::FromUtf8(text));
}

// The bit of a finger in the mask of presses begun on the interface; none for an index outside it.
uint32_t FingerBit(int32_t finger) { return finger >= 0 && finger < 32 ? uint32_t(1) << finger : 0u; }

}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::TouchGestures;
using Str = UIManager::Str;

void UIManager::ctor() {
    startZoom = 10.0f;
    minZoom = 1.0f;
    maxZoom = 20.0f;
    zoomEnabled = true;
    zoomSpeed = 2.0f;
    dragSpeed = 1.0f;
    cameraEnabled = true;
    followSpeed = 8.0f;
    storeTweenTime = 0.75f;
    digitWidth = 58.0f;
    currencyFadeDelay = 1.0f;
    currencyFadeTime = 1.0f;
    planetViewOffsetZ = 0.7f;
    planetViewOffsetY = 0.4f;
    startPlanetKey = Name<Names::kMapStartPlanetKey>();
    // The first double tap on a planet is swallowed by FocusOnTap, which then clears this flag.
    skipFirstTapFocus = true;
    state = MapState::Map;
    inputEnabled = true;
    zoom = 10.0f;
    recordCameraPosition = true;
    savedCameraRotation = OrvexEngine::Quaternion::get_identity();
    // No text has a length of -1, so the first amount shown sizes the background whatever its
    // number of digits.
    shownDigits = -1;
    planets = New<Planets>();
}

// ---- engine messages -----------------------------------------------------------------------------

void UIManager::OnEnable() {
    // A disable drops the dictionary; registering after a later enable needs one again.
    if (!planets) planets = New<Planets>();
    WireSources(true);
    // OnCurrencyChanged replaces only x of this scale, so y and z must be the background's own.
    if (IsLive(currencyBackground)) currencyBackgroundScale = currencyBackground->get_transform()->get_localScale();
}

void UIManager::OnDisable() {
    WireSources(false);
    // While the map is disabled there is no dictionary; lookup, refresh, name tags and star totals
    // test for that.
    planets = nullptr;
}

// These sources are static and outlive the map, so a disabled map has to leave each of them or it
// would still be called. A source added here is handled for both enable and disable.
void UIManager::WireSources(bool subscribe) {
    const ScriptRef<UIManager> self(this);
    if (subscribe) SubscribeGestures();
    else UnsubscribeGestures();
    ORVEX_FILE_ID::Toggle(subscribe, &LoadingScreen::add_Loaded, &LoadingScreen::remove_Loaded, self, "OnLevelLoaded");
    ORVEX_FILE_ID::Toggle(subscribe, &SectorMap_PathBar::add_PlanetReached, &SectorMap_PathBar::remove_PlanetReached, self, "OnPlanetRevealed");
    // CoinsChanged is a plain delegate field rather than an event with accessors. Combine and
    // Remove return a new delegate and leave the old one as it was, so the result has to be stored
    // back.
    const auto current = ScriptRef<System::Delegate>::FromObject(LevelManager::CoinsChanged.Object());
    const auto mine = ScriptRef<System::Delegate>::FromObject(
        BindDelegate<LevelManager::CountCallback>(self, "OnCurrencyChanged").Object());
    LevelManager::CoinsChanged = script_cast<LevelManager::CountCallback>(
        subscribe ? System::Delegate::Combine(current, mine) : System::Delegate::Remove(current, mine));
    ORVEX_FILE_ID::Toggle(subscribe, &ProgressManager::add_AwardGranted, &ProgressManager::remove_AwardGranted, self, "OnAwardGranted");
}

void UIManager::Start() {
    allPlanetsUnlocked = AppManager::Instance()->get_AllPlanetsUnlocked();
    if (IsLive(currencyGroup)) UIToolkit::UITools::SetActive(currencyGroup, true);
    // This gives the store's return a pose from the start; each later visit to the store replaces
    // it as needed.
    if (IsLive(mapCamera)) {
        savedCameraPosition = mapCamera->get_transform()->get_position();
        savedCameraRotation = mapCamera->get_transform()->get_rotation();
    }
    BuildInterface();
}

void UIManager::Update() {
    // Before OnLevelLoaded, cameraHome is not yet taken from the scene, and following would give
    // the camera a wrong height and depth.
    if (initialized) UpdateCamera();
}

// ---- building ------------------------------------------------------------------------------------

ScriptRef<OrvexEngine::GameObject> UIManager::LoadPanel(const char* resource, const ScriptRef<OrvexEngine::GameObject>& parent) {
    // The device profile's suffix comes first in the path, so each layout has its own prefab under
    // the same resource name. A missing one yields null, which ComponentOf accepts and turns into
    // a missing screen.
    const Str path = System::String::Concat(DeviceProfile::ResourceSuffix(), Name<Names::kLayoutPathSeparator>(),
                                            ScriptString::FromUtf8(resource));
    const ScriptRef<OrvexEngine::GameObject> prefab = as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(path));
    if (!IsLive(prefab)) {
        LogErrorLine("Map: no panel prefab at " + ToUtf8(path));
        return nullptr;
    }
    return UIToolkit::UITools::AddChild(parent, prefab);
}

void UIManager::BuildInterface() {
    state = MapState::Map;
    const ScriptRef<OrvexEngine::GameObject> panelObject = LoadPanel(Names::kMapPlanetPanelPrefab, interfaceRoot);
    const ScriptRef<OrvexEngine::GameObject> menuObject = LoadPanel(Names::kMapMenuBarPrefab, interfaceRoot);
    const ScriptRef<OrvexEngine::GameObject> bannerObject = LoadPanel(Names::kMapAwardBannerPrefab, interfaceRoot);
    planetPanel = ORVEX_FILE_ID::ComponentOf<SectorMap_PlanetPanel>(panelObject, "planet panel");
    menuBar = ORVEX_FILE_ID::ComponentOf<SectorMap_MenuBar>(menuObject, "menu bar");
    if (IsLive(bannerObject)) {
        // Any script on the banner will do, because it is used only to reach the banner's labels
        // and its object.
        awardBanner = bannerObject->GetComponent<OrvexEngine::MonoBehaviour>();
        const ScriptRef<OrvexEngine::Transform> banner = bannerObject->get_transform();
        // The shift is relative: a banner whose prefab sits at z 5 ends up at z -5.
        banner->set_localPosition(banner->get_localPosition() + Vector3(0.0f, 0.0f, ORVEX_FILE_ID::kAwardBannerDepth));
    }
    const Str overlayPath = System::String::Concat(DeviceProfile::ResourceSuffix(), Name<Names::kLayoutPathSeparator>(),
                                                   Name<Names::kMapOverlayPrefab>());
    const ScriptRef<OrvexEngine::GameObject> overlay = as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(overlayPath));
    // The overlay is optional, so its absence is not logged, unlike that of the panels loaded
    // through LoadPanel.
    if (IsLive(overlay)) UIToolkit::UITools::AddChild(interfaceRoot, overlay);

    const ScriptRef<UIManager> self(this);
    const auto handler = [&self](const char* method) { return BindDelegate<System::Action<>>(self, method); };
    if (IsLive(menuBar)) {
        menuBar->add_StoreRequested(handler("OnStoreRequested"));
        menuBar->add_PauseRequested(handler("Pause"));
        menuBar->get_gameObject()->SetActive(false);
    }
    if (IsLive(planetPanel)) {
        planetPanel->add_Closed(handler("OnPlanetPanelClosed"));
        planetPanel->add_PlayRequested(handler("OnPlayPressed"));
    }
    BuildStore();
    // As long as no planet is registered this returns at once; OnLevelLoaded calls it again when
    // there is something to count.
    UpdateStarTotals();
}

void UIManager::BuildStore() {
    // The store and its backdrop hang below this object, not below interfaceRoot like the other
    // panels.
    const ScriptRef<OrvexEngine::GameObject> storeObject = LoadPanel(Names::kMapStorePrefab, get_gameObject());
    const Str backdropPath = System::String::Concat(DeviceProfile::ResourceSuffix(), Name<Names::kLayoutPathSeparator>(),
                                                    Name<Names::kMapStoreBackdropPrefab>());
    const ScriptRef<OrvexEngine::GameObject> backdropPrefab = as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(backdropPath));
    ScriptRef<OrvexEngine::GameObject> backdrop;
    if (IsLive(backdropPrefab)) {
        backdrop = UIToolkit::UITools::AddChild(get_gameObject(), backdropPrefab);
        // The prefab's layer is put back explicitly, since cameras and picks choose by layer and
        // the copy must not depend on what its new parent gave it.
        backdrop->set_layer(backdropPrefab->get_layer());
    } else {
        LogErrorLine("Map: no store backdrop prefab at " + ToUtf8(backdropPath));
    }
    storeMenu = ORVEX_FILE_ID::ComponentOf<StoreMenu>(storeObject, "store");
    if (!IsLive(storeMenu)) return;
    storeMenu->add_Closed(BindDelegate<System::Action<>>(this, "OnStoreClosed"));
    if (IsLive(backdrop)) storeMenu->Attach(backdrop->get_transform());
}

// ---- initialisation and planets ------------------------------------------------------------------

void UIManager::OnLevelLoaded() {
    GetSceneChanger();
    // No coin change need have happened yet, so the present amount is passed in by hand to fill
    // the label.
    OnCurrencyChanged(LevelManager::get_Coins());
    if (!planets) planets = New<Planets>();
    if (IsLive(planetRoot)) {
        // The true includes inactive objects; planets switched off in the scene would otherwise
        // never be registered and could not be shown later.
        const auto found = planetRoot->GetComponentsInChildren<SectorMap_Planet>(true);
        for (int32_t i = 0; i < found->GetLength(); ++i) RegisterPlanet(found->Get(i));
    } else {
        LogWarningLine("Map: no planet root");
    }
    // A second pass, because LinkPlanet looks neighbours up in the dictionary: linking during
    // registration would miss those not registered yet.
    for (const auto& entry : *planets) {
        const ScriptRef<SectorMap_Planet> planet = entry.Value;
        if (!IsLive(planet)) continue;
        const ScriptRef<PlanetDataVO> record = PlanetTable::GetPlanet(planet->tableKey, planet->planetKey);
        // A planet the table does not know has nothing to show, so it is hidden and gets neither
        // setup nor links.
        if (!record) {
            planet->get_gameObject()->SetActive(false);
            continue;
        }
        planet->Setup(record, allPlanetsUnlocked);
        // A locked planet is set up but not linked; its visibility is left to RefreshPlanets.
        if (allPlanetsUnlocked || record->unlocked) {
            planet->get_gameObject()->SetActive(true);
            LinkPlanet(planet);
        }
    }
    if (!IsLive(dragFrame)) dragFrame = get_transform();
    zoom = SetZoom(startZoom);
    // Taken before any follow or trip has moved the camera. Every later position of the follow
    // borrows its height and depth from here.
    if (IsLive(mapCamera)) cameraHome = mapCamera->get_transform()->get_position();
    const ScriptRef<OrvexEngine::Rigidbody> body = get_gameObject()->GetComponent<OrvexEngine::Rigidbody>();
    if (IsLive(body)) body->set_freezeRotation(true);
    // Both are off only until the focus below finds a planet: its RefreshPlanets turns them on
    // again.
    inputEnabled = false;
    zoomEnabled = false;
    FocusLastPlanet();
    if (AppManager::Instance()->get_GroupFocus()) LogLine("Map: the camera focuses planet groups");
    UpdateStarTotals();
    // The menu waits hidden from the build of the interface until the map is ready; showing it
    // leaves the settings closed, so that opening a planet hides the bar itself.
    if (IsLive(menuBar)) {
        menuBar->get_gameObject()->SetActive(true);
        menuBar->ShowMenu();
    }
    // Set last, so Update does not move the camera on a map that is only half set up.
    initialized = true;
}

void UIManager::RegisterPlanet(const ScriptRef<SectorMap_Planet>& planet) {
    if (!IsLive(planet) || !planet->planetKey) return;
    // The first planet with a key keeps it. Add would throw on a duplicate, and OnLevelLoaded may
    // come across planets that are registered already.
    if (planets->ContainsKey(planet->planetKey)) return;
    planet->record = PlanetTable::GetPlanet(planet->tableKey, planet->planetKey);
    planets->Add(planet->planetKey, planet);
}

ScriptRef<SectorMap_Planet> UIManager::PlanetOf(const Str& key) {
    ScriptRef<SectorMap_Planet> planet;
    // Unknown keys, null keys, destroyed planets and a missing dictionary all come out as null, so
    // callers need one test.
    if (!planets || !key || !planets->TryGetValue(key, planet) || !IsLive(planet)) return nullptr;
    return planet;
}

void UIManager::LinkPlanet(const ScriptRef<SectorMap_Planet>& planet) {
    const ScriptRef<PlanetDataVO> record = planet->record;
    if (!record || !record->neighbourIds) {
        LogLine("Map: planet " + ToUtf8(planet->planetKey) + " has no links");
        return;
    }
    const int32_t count = record->neighbourIds->get_Count();
    // One slot for each neighbour id, at the same index. A neighbour that is not found leaves its
    // slot empty, and such an array must not reach SetLinks.
    const auto linked = SectorMap_Planet::PlanetArray::Create(count);
    bool complete = true;
    for (int32_t i = 0; i < count; ++i) {
        // Links name a planet by its sector path; the map keys planets by their own key.
        const Str link = record->neighbourIds->get_Item(i);
        const ScriptRef<PlanetDataVO> linkedRecord = PlanetTable::FindPlanetByPath(link);
        // A link that is no known path is tried as a planet key itself.
        const Str key = linkedRecord ? linkedRecord->id : link;
        const ScriptRef<SectorMap_Planet> neighbour = PlanetOf(key);
        if (!neighbour) {
            LogWarningLine("Map: linked planet " + ToUtf8(key) + " is not on the map");
            // The loop goes on so that each missing neighbour is logged. With three ids and the
            // second missing, slots 0 and 2 are filled, but none of the planet's links are drawn.
            complete = false;
            continue;
        }
        linked->Set(i, neighbour);
    }
    if (complete) planet->SetLinks(linked, linkRevealDelay);
    else LogLine("Map: the links of " + ToUtf8(planet->planetKey) + " are not drawn");
}

// Makes visibility match the unlock state and measures the map anew. It also gives the input back,
// even when there are no planets to walk through, so a caller that wants the fingers held must
// switch them off afterwards.
void UIManager::RefreshPlanets() {
    inputEnabled = true;
    zoomEnabled = true;
    ScriptRef<SectorMap_Planet> smallest;
    ScriptRef<SectorMap_Planet> largest;
    if (!planets) return;
    for (const auto& entry : *planets) {
        const ScriptRef<SectorMap_Planet> planet = entry.Value;
        if (!IsLive(planet)) continue;
        const bool shown = allPlanetsUnlocked || (planet->record && planet->record->unlocked);
        planet->get_gameObject()->SetActive(shown);
        const float x = planet->get_transform()->get_localPosition().x;
        // Planets are compared by local x, and hidden ones take part too, so the bounds span the
        // whole map and not just the unlocked part.
        if (!smallest || x < smallest->get_transform()->get_localPosition().x) smallest = planet;
        if (!largest || x > largest->get_transform()->get_localPosition().x) largest = planet;
    }
    // The bounds hold full world positions, though the drag code reads only their x. With no live
    // planet the previous bounds stay.
    if (smallest) minBound = smallest->get_transform()->get_position();
    if (largest) maxBound = largest->get_transform()->get_position();
}

void UIManager::OnPlanetRevealed(const ScriptRef<SectorMap_Planet>& planet) {
    if (!IsLive(planet)) return;
    planet->get_gameObject()->SetActive(true);
    // A planet that was seen before simply appears; the reveal is for new ones, for those without
    // a record, and for a map with everything unlocked.
    if (allPlanetsUnlocked || !planet->record || !planet->record->seen) planet->PlayReveal();
}

void UIManager::ShowPlanet(const ScriptRef<PlanetDataVO>& record, bool refresh) {
    LogLine(std::string("Map: show planet, refresh ") + (refresh ? "true" : "false"));
    // A refresh wins over the record: when both are given, the camera is not sent to the planet.
    if (refresh) RefreshPlanets();
    else if (record) FocusPlanet(record->id);
}

// ---- focus ---------------------------------------------------------------------------------------

void UIManager::FocusPlanet(const Str& key) {
    // Refreshed first, so the planet is shown or hidden and the bounds are measured before the
    // camera sets off.
    RefreshPlanets();
    const ScriptRef<SectorMap_Planet> planet = PlanetOf(key);
    if (!planet) {
        // A stale key (a planet no longer on this map) leaves the camera where it is.
        LogWarningLine("Map: no planet " + ToUtf8(key) + " to focus");
        return;
    }
    SetFocusTransform(planet->get_transform());
    SelectPlanet(planet);
    // SetFocusTransform holds the fingers until the glide arrives. A focus by key gives them back
    // at once, so a drag can change the glide; a focus by double tap waits.
    inputEnabled = true;
}

void UIManager::FocusPlanetGroup(const Str& key) {
    LogLine("Map: focusing the group of " + ToUtf8(key));
    RefreshPlanets();
    const ScriptRef<SectorMap_Planet> planet = PlanetOf(key);
    if (!planet) {
        LogWarningLine("Map: no planet " + ToUtf8(key) + " to focus");
        return;
    }
    const ScriptRef<Transforms> group = New<Transforms>();
    group->Add(planet->get_transform());
    if (planet->pathBars)
        for (int32_t i = 0; i < planet->pathBars->GetLength(); ++i) {
            const ScriptRef<SectorMap_PathBar> bar = planet->pathBars->Get(i);
            // A bar listed twice would pull the average towards itself, hence the test.
            if (IsLive(bar) && !group->Contains(bar->get_transform())) group->Add(bar->get_transform());
        }
    const Vector3 average = AveragePosition(group);
    LogLine("Map: group centre " + std::to_string(average.x) + ", " + std::to_string(average.y) + ", " + std::to_string(average.z));
    // A planet at x 2 with bars at x 4 and 6 puts the target at x 4. Unlike FocusPlanet, this
    // selects no planet and sets no focus transform.
    cameraTarget = average;
}

void UIManager::FocusLastPlanet() {
    const ScriptRef<PlanetDataVO> selected = PlanetTable::GetCurrentPlanet();
    // A new run has no selection yet: the planet played last is taken from the preferences.
    Str key = selected ? selected->id : nullptr;
    // The current selection goes first, and the saved key is read only when there is none.
    if (System::String::IsNullOrEmpty(key) && SaveStateManager::HasMapSelection()) key = SaveStateManager::GetMapSelection();
    if (System::String::IsNullOrEmpty(key)) {
        LogWarningLine("Map: no planet was played last");
        return;
    }
    if (AppManager::Instance()->get_GroupFocus()) FocusPlanetGroup(key);
    else FocusPlanet(key);
}

void UIManager::SetFocusTransform(const ScriptRef<OrvexEngine::Transform>& target) {
    // Asking again for the planet already being approached must not undo a drag made in the
    // meantime. ArriveAtTarget clears the transform, so the same planet can be focused again
    // later.
    if (target == focusTransform) return;
    focusTransform = target;
    // With a null or destroyed target the last focus position stays, and the camera goes there.
    if (IsLive(target)) focusPosition = target->get_position();
    ResetTargetToFocus();
}

// The fingers wait for the follow's arrival; with the camera there already, it has arrived.
void UIManager::ResetTargetToFocus() {
    // The follow works along x only: a focus at (7, 3, 1) gives the target (7, 0, 0).
    cameraTarget = Vector3(focusPosition.x, 0.0f, 0.0f);
    inputEnabled = cameraPosition == cameraTarget;
}

void UIManager::FocusOnTap(const ScriptRef<OrvexEngine::Transform>& target) {
    // Only a double tap reaches this method from the fingers, so a single tap does not use up the
    // skip.
    if (skipFirstTapFocus) {
        skipFirstTapFocus = false;
        return;
    }
    SetFocusTransform(target);
}

void UIManager::SelectPlanet(const ScriptRef<SectorMap_Planet>& planet) {
    if (!IsLive(planet)) return;
    LogLine("Map: selected planet " + ToUtf8(planet->planetKey));
    PlanetTable::set_CurrentPlanet(planet->record);
}

// Selects the start planet without moving the camera; an unknown key leaves the current selection
// as it is.
void UIManager::SelectPlanetByKey() {
    const ScriptRef<SectorMap_Planet> planet = PlanetOf(startPlanetKey);
    if (!planet) {
        LogWarningLine("Map: no start planet " + ToUtf8(startPlanetKey));
        return;
    }
    PlanetTable::set_CurrentPlanet(planet->record);
}

// ---- camera --------------------------------------------------------------------------------------

// While the camera is at a planet or on its way to or from it, the tweens own it: a drag ended
// meanwhile (a second finger) would have the follow take it back to the map's height. So does the
// move back from the store, which runs on the clock of real time while the map's input comes back
// on the game's: after a stalled frame the input came first, and a follow that arrived under the
// move left the camera where the move ended while it took the camera to be at the target, so that
// the next drag made the map jump. The follow takes its place from the camera until the move ends.
void UIManager::UpdateCamera() {
    // The store's trip clears cameraEnabled and a planet's trip sets locked; either one keeps the
    // follow away from the camera.
    if (!cameraEnabled || locked) return;
    if (IsCameraMoving()) {
        FollowFromCamera();
        return;
    }
    // Exact equality is reliable here because ArriveAtTarget copies the target instead of coming
    // close to it.
    if (cameraPosition == cameraTarget) return;
    // At 0.02 seconds a frame and the default speed of 8 the share is 0.16, so a gap of 10 shrinks
    // to 8.4 in one frame.
    cameraPosition = Vector3::Lerp(cameraPosition, cameraTarget, OrvexEngine::Time::get_deltaTime() * followSpeed);
    if (Vector3::Distance(cameraPosition, cameraTarget) < ORVEX_FILE_ID::kFollowArrival) ArriveAtTarget();
    if (!IsLive(mapCamera)) return;
    const ScriptRef<OrvexEngine::Transform> camera = mapCamera->get_transform();
    // The y and z of cameraPosition never reach the camera, so a target with height, such as a
    // group's average, still leaves the camera at its own height.
    camera->set_position(Vector3(cameraPosition.x, cameraHome.y, cameraHome.z));
    if (recordCameraPosition) lastCameraPosition = camera->get_position();
}

bool UIManager::IsCameraMoving() {
    if (!IsLive(mapCamera)) return false;
    const ScriptRef<UIToolkit::TweenPosition> tween = mapCamera->get_gameObject()->GetComponent<UIToolkit::TweenPosition>();
    // The component can remain on the camera after its move, so its enabled flag tells, not its
    // presence.
    return IsLive(tween) && tween->get_enabled();
}

void UIManager::TweenCamera(Vector3 position, float seconds, int32_t easing) {
    if (!IsLive(mapCamera)) return;
    const ScriptRef<UIToolkit::TweenPosition> tween = UIToolkit::TweenPosition::Begin(mapCamera->get_gameObject(), seconds, position);
    tween->easing = static_cast<UIToolkit::UITweener::Easing>(easing);
    // Begin may hand back the component of an earlier move. The finish message left by
    // ReturnCamera would then unlock the map at the end of the wrong trip.
    tween->finishReceiver = nullptr;
    tween->finishMessage = nullptr;
}

void UIManager::ArriveAtTarget() {
    cameraPosition = cameraTarget;
    inputEnabled = true;
    recordCameraPosition = true;
    // With the transform cleared, the next request for the same planet is not taken for a repeat.
    focusTransform = nullptr;
}

// A glide still under way as the camera leaves the map for a planet or the store ends where it is
// heading: left to run, the follow outlasts the camera's move and takes the camera from the planet
// or the store's view back to the map's height, and a return to where the glide was would make the
// map jump at the next drag. True when there was one.
bool UIManager::EndGlide() {
    // With the target at x 12 and the follow at x 9, both end at 12 and the result is true, while
    // the camera itself is still at 9 until the caller's tween takes it on. While the follow is
    // off there is no glide to end.
    if (!cameraEnabled || !initialized || cameraPosition == cameraTarget) return false;
    ArriveAtTarget();
    lastCameraPosition = GlideEnd();
    return true;
}

Vector3 UIManager::GlideEnd() { return Vector3(cameraTarget.x, cameraHome.y, cameraHome.z); }

// A planet tapped while the camera is still coming back from the store's view: the briefing's
// return goes to the map's pose kept before the store, not to a point on the way, and the camera
// turns back as it zooms; the store's return still due would take it from the planet.
void UIManager::ZoomToPlanet(const ScriptRef<SectorMap_Planet>& planet) {
    // Asked before the cancel below, since a pending return is one of the signs it goes by.
    const bool fromStore = IsReturningFromStore();
    CancelInvoke(Name<Names::kMapStoreReturnMethod>());
    // Must run before the follow is switched back on: on the way from the store the follow is off,
    // and a gap to the target is then not a glide.
    const bool glided = EndGlide();
    // The store's return dropped, the follow it would have given back at its end comes back now.
    if (fromStore) cameraEnabled = true;
    if (IsLive(mapCamera)) {
        // The return goes to the end of a glide if there was one, else to the pose kept before the
        // store, else to where the camera stands now.
        panelReturnPosition = glided ? GlideEnd() : fromStore ? savedCameraPosition : mapCamera->get_transform()->get_position();
        if (fromStore) UIToolkit::TweenRotation::Begin(mapCamera->get_gameObject(), ORVEX_FILE_ID::kPlanetTweenTime, savedCameraRotation);
    }
    // Has to come after EndGlide, whose arrival turns the input on.
    inputEnabled = false;
    locked = true;
    const Vector3 at = planet->get_transform()->get_position();
    // The default offsets take the camera for a planet at (4, 1, 0) to (4, 1.4, 0.7).
    TweenCamera(Vector3(at.x, at.y + planetViewOffsetY, at.z + planetViewOffsetZ), ORVEX_FILE_ID::kPlanetTweenTime,
                static_cast<int32_t>(UIToolkit::UITweener::Easing::EaseOut));
}

void UIManager::ReturnCamera() {
    inputEnabled = false;
    if (!IsLive(mapCamera)) {
        // Without a camera there is no tween to report its end, so the map is unlocked here or it
        // would stay locked.
        UnlockMap();
        return;
    }
    TweenCamera(panelReturnPosition, ORVEX_FILE_ID::kPlanetTweenTime, static_cast<int32_t>(UIToolkit::UITweener::Easing::Linear));
    const ScriptRef<UIToolkit::TweenPosition> tween = mapCamera->get_gameObject()->GetComponent<UIToolkit::TweenPosition>();
    // Set after TweenCamera, which clears both fields. UnlockMap thus follows the end of this one
    // move.
    tween->finishReceiver = get_gameObject();
    tween->finishMessage = Name<Names::kMapUnlockMethod>();
}

void UIManager::UnlockMap() {
    // Cleared before FollowFromCamera, which does not count an arrival while the map is locked.
    locked = false;
    inputEnabled = true;
    FollowFromCamera();
    ORVEX_FILE_ID::SetObjectActive(planetPanel, false);
    // With no planet excepted, this brings back the tags that OpenPlanetPanel hid.
    ShowNameTags(nullptr, true);
}

// The briefing's panels cover the planets beside the one briefed, but a name tag hangs below its
// planet and would show under a panel's edge, a label without its planet.
void UIManager::ShowNameTags(const ScriptRef<SectorMap_Planet>& except, bool shown) {
    if (!planets) return;
    for (const auto& entry : *planets) {
        const ScriptRef<SectorMap_Planet> planet = entry.Value;
        if (IsLive(planet) && planet != except && IsLive(planet->nameTag)) planet->nameTag->get_gameObject()->SetActive(shown);
    }
}

float UIManager::SetZoom(float value) {
    // The bounds are the scene's and may cross; the managed clamp takes them as they are.
    zoom = OrvexEngine::Mathf::Clamp(value, minZoom, maxZoom);
    return zoom;
}

void UIManager::OnPinch(int32_t, float delta) {
    if (OrvexEngine::Time::get_timeScale() == 0.0f) return;
    // The clamp takes care of overshoot: zoom 19, delta 1 and speed 2 ask for 21 and get the
    // default maximum of 20.
    if (zoomEnabled) SetZoom(zoom + delta * zoomSpeed);
}

// ---- fingers -------------------------------------------------------------------------------------

void UIManager::SubscribeGestures() {
    // Enabling, closing the store and EnableMapInput all come through here; subscribing twice
    // would apply each drag twice.
    if (gesturesSubscribed) return;
    gesturesSubscribed = true;
    const ScriptRef<UIManager> self(this);
    TouchGestures::add_FingerDragBegin(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnDragBegin"));
    TouchGestures::add_FingerDragMove(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnDragMove"));
    TouchGestures::add_FingerDragEnd(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnDragEnd"));
    TouchGestures::add_FingerTap(BindDelegate<TouchGestures::FingerTapHandler>(self, "OnFingerTap"));
    TouchGestures::add_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDown"));
}

void UIManager::UnsubscribeGestures() {
    // There is no guard in this direction, as removing a handler that is not there changes
    // nothing.
    gesturesSubscribed = false;
    const ScriptRef<UIManager> self(this);
    TouchGestures::remove_FingerDragBegin(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnDragBegin"));
    TouchGestures::remove_FingerDragMove(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnDragMove"));
    TouchGestures::remove_FingerDragEnd(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnDragEnd"));
    TouchGestures::remove_FingerTap(BindDelegate<TouchGestures::FingerTapHandler>(self, "OnFingerTap"));
    TouchGestures::remove_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDown"));
}

void UIManager::EnableMapInput() {
    SubscribeGestures();
    cameraEnabled = true;
    // Without this the follow would resume from where it stood before the trip and the map would
    // jump.
    FollowFromCamera();
}

// The follow takes the camera up from where a planet's or the store's move left it, so that a
// target moved meanwhile is glided to rather than jumped to. A planet focused meanwhile where the
// camera came back to has been arrived at: the follow, at rest there, would never give the fingers
// back.
void UIManager::FollowFromCamera() {
    // Only x is taken over, because the camera's height and depth come from cameraHome and are not
    // part of the follow.
    if (IsLive(mapCamera)) cameraPosition.x = mapCamera->get_transform()->get_position().x;
    if (!locked && cameraPosition == cameraTarget) ArriveAtTarget();
}

void UIManager::DisableMapInput() {
    UnsubscribeGestures();
    // This stops the follow but not a tween: a trip under way still reaches its end.
    cameraEnabled = false;
}

void UIManager::OnDragBegin(int32_t, Vector2, Vector2) {}

void UIManager::OnDragMove(int32_t, Vector2, Vector2 delta) { DragBy(delta, false); }

void UIManager::OnDragMoveFree(int32_t, Vector2, Vector2 delta) { DragBy(delta, true); }

// Moves the target, not the camera; UpdateCamera brings the camera after it. Nothing happens while
// the game is paused, a trip has the camera, or the fingers are waiting for an arrival.
void UIManager::DragBy(Vector2 delta, bool keepVertical) {
    if (OrvexEngine::Time::get_timeScale() == 0.0f || !inputEnabled || locked) return;
    const ScriptRef<OrvexEngine::Transform> frame = IsLive(dragFrame) ? dragFrame : get_transform();
    // The drag goes along the frame's own axes, so a turned frame turns the direction of the drag
    // too.
    Vector3 motion = ORVEX_FILE_ID::kDragScale * dragSpeed * (frame->get_right() * delta.x + frame->get_up() * delta.y);
    float resistance = 0.0f;
    // Past a bound the drag grows heavier: half a unit beyond gives a resistance of 0.5 and a
    // quarter of the motion, and from one unit on the target moves no further.
    if (cameraTarget.x < minBound.x) resistance = std::clamp(minBound.x - cameraTarget.x, 0.0f, 1.0f);
    else if (cameraTarget.x > maxBound.x) resistance = std::clamp(cameraTarget.x - maxBound.x, 0.0f, 1.0f);
    motion = motion * ((1.0f - resistance) * (1.0f - resistance));
    if (!keepVertical) motion.y = 0.0f;
    cameraTarget = invertDrag ? cameraTarget - motion : cameraTarget + motion;
    lastDragTime = OrvexEngine::Time::get_time();
}

void UIManager::OnDragEnd(int32_t, Vector2) { ClampTargetToBounds(); }

void UIManager::ClampTargetToBounds() {
    // With bounds 0 and 10, a target at -2 goes to 0, one at 12 to 10, and one at 5 stays. Only
    // the target jumps; the follow then glides the map back from its overshoot.
    const float x = std::max(minBound.x, cameraTarget.x);
    cameraTarget.x = x == cameraTarget.x ? std::min(maxBound.x, cameraTarget.x) : x;
}

void UIManager::OnFingerDown(int32_t finger, Vector2 position) {
    const uint32_t bit = ORVEX_FILE_ID::FingerBit(finger);
    const uint32_t mask = uint32_t(fingersDownOnInterface);
    // Under the pause every press counts as begun on the interface, so its tap does not open a
    // planet if the game resumes before the finger lifts.
    const bool onInterface = state == MapState::Paused || IsLive(PickInterfaceObject(position));
    // Each press sets or clears its own finger's bit, so nothing remains from an earlier press.
    // Finger 1 has bit 2: a mask of 1 becomes 3 on the interface and stays 1 off it. A finger
    // outside the mask changes nothing.
    fingersDownOnInterface = int32_t(onInterface ? mask | bit : mask & ~bit);
}

void UIManager::OnFingerTap(int32_t finger, Vector2 position, int32_t tapCount) {
    if (locked) return;
    ScriptRef<OrvexEngine::GameObject> hit = PickInterfaceObject(position);
    if (IsLive(hit)) {
        LogLine("Map: tapped " + ToUtf8(hit->get_name()));
        return;
    }
    // The tap ended off the interface but may have begun on a panel that has closed since; without
    // this test it would reach the planet behind.
    if (uint32_t(fingersDownOnInterface) & ORVEX_FILE_ID::FingerBit(finger)) {
        LogLine("Map: a tap begun on the interface");
        return;
    }
    hit = PickWorldObject(position);
    if (!IsLive(hit)) return;
    const ScriptRef<SectorMap_Planet> planet = hit->GetComponent<SectorMap_Planet>();
    if (!IsLive(planet)) return;
    // One tap opens the briefing, two move the camera, and higher counts do nothing.
    if (tapCount == 1) OpenPlanetPanel(planet);
    else if (tapCount == 2) FocusOnTap(planet->get_transform());
}

ScriptRef<OrvexEngine::GameObject> UIManager::Pick(const ScriptRef<OrvexEngine::Camera>& camera, Vector2 position, int32_t layerMask) {
    if (!IsLive(camera)) return nullptr;
    OrvexEngine::RaycastHit hit{};
    const OrvexEngine::Ray ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    // The ray has no length limit; the layer mask alone decides what can be hit.
    if (!OrvexEngine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), layerMask)) return nullptr;
    const ScriptRef<OrvexEngine::Collider> collider = hit.get_collider();
    return IsLive(collider) ? collider->get_gameObject() : nullptr;
}

// The interface camera picks on the interface layer only, so that a planet behind a panel is not
// taken for an interface object.
ScriptRef<OrvexEngine::GameObject> UIManager::PickInterfaceObject(Vector2 position) {
    const int32_t layer = OrvexEngine::LayerMask::NameToLayer(Name<Names::kInterfaceLayerName>());
    // An unknown layer name gives a negative number, which must not be used as a shift count.
    if (layer < 0) return nullptr;
    const ScriptRef<OrvexEngine::GameObject> hit = Pick(interfaceCamera, position, 1 << layer);
    // An object of this name lets the tap through: it counts as no hit, so the world behind it is
    // picked.
    if (IsLive(hit) && hit->get_name()->Equals(std::string_view(Names::kMapPickIgnoreName))) return nullptr;
    return hit;
}

ScriptRef<OrvexEngine::GameObject> UIManager::PickWorldObject(Vector2 position) {
    return Pick(mapCamera, position, OrvexEngine::Physics::kDefaultRaycastLayers);
}

Vector3 UIManager::ScreenToGroundPoint(Vector2 position) {
    if (!IsLive(mapCamera)) return Vector3(0.0f, 0.0f, 0.0f);
    const OrvexEngine::Ray ray = mapCamera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    const Vector3 direction = ray.get_direction();
    if (std::fabs(direction.z) < ORVEX_FILE_ID::kParallelLimit) {
        LogWarningLine("Map: the view ray never meets the map's plane");
        return Vector3(0.0f, 0.0f, 0.0f);
    }
    // The map's plane is z = 0. A ray starting at z -10 with a depth component of 0.5 meets it at
    // distance 20.
    return ray.GetPoint(-ray.get_origin().z / direction.z);
}

Vector3 UIManager::AveragePosition(const ScriptRef<Transforms>& transforms) {
    Vector3 sum(0.0f, 0.0f, 0.0f);
    const int32_t count = transforms ? transforms->get_Count() : 0;
    // An empty or null list gives the origin and keeps the division below from dividing by zero.
    if (count == 0) return sum;
    for (int32_t i = 0; i < count; ++i) sum = sum + transforms->get_Item(i)->get_position();
    return sum * (1.0f / static_cast<float>(count));
}

float UIManager::ClampAngle(float angle, float min, float max) {
    // Takes off one full turn at most: 400 becomes 40, while 800 becomes 440 and is then held by
    // the clamp.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return OrvexEngine::Mathf::Clamp(angle, min, max);
}

// ---- planet panel --------------------------------------------------------------------------------

void UIManager::OpenPlanetPanel(const ScriptRef<SectorMap_Planet>& planet) {
    if (state != MapState::Map) return;
    state = MapState::PlanetPanel;
    if (locked) return;
    if (PlanetTable::GetCurrentPlanet() != planet->record) SelectPlanet(planet);
    // The panel gets its planet while it is still hidden, ahead of the delayed call that opens it.
    SetPanelPlanet(planet);
    ZoomToPlanet(planet);
    // Name tags of the other planets go; the briefed planet keeps its own.
    ShowNameTags(planet, false);
    if (IsLive(menuBar)) menuBar->HideMenu();
    if (IsLive(planetPanel))
        ORVEX_FILE_ID::SetLabel(planetPanel->scoreLabel, std::string(Names::kMapScorePrefix) + std::to_string(planet->bestScore));
    // The panel comes after 0.5 seconds, halfway through the camera's move of 1 second.
    Invoke(Name<Names::kMapPlanetPanelShowMethod>(), ORVEX_FILE_ID::kPanelShowDelay);
}

void UIManager::SetPanelPlanet(const ScriptRef<SectorMap_Planet>& planet) {
    // A planet without a source scene gives an empty name rather than null.
    selectedPlanetName = planet->sourceScene ? System::String::ToUpper(planet->sourceScene) : ""_s;
    if (IsLive(planetPanel)) planetPanel->SetPlanet(planet->record);
}

void UIManager::ShowPlanetPanel() {
    if (!IsLive(planetPanel)) return;
    planetPanel->get_gameObject()->SetActive(true);
    planetPanel->Open();
}

void UIManager::OnPlanetPanelClosed() {
    // The state is free at once, while locked lasts until the camera is back. In between, taps are
    // refused but a store request is accepted, and OnStoreRequested has to deal with that lock.
    state = MapState::Map;
    ReturnCamera();
    // The delayed call is made on the bar itself, so cancelling this object's calls does not touch
    // it.
    if (IsLive(menuBar)) menuBar->Invoke(Name<Names::kMapMenuShowMethod>(), ORVEX_FILE_ID::kMenuReturnDelay);
}

void UIManager::OnPlayPressed() {
    state = MapState::Map;
    PlayLevel();
}

ScriptRef<SceneChanger> UIManager::GetSceneChanger() {
    // Looked up again only when there is none or it was destroyed; the result may still be null,
    // so PlayLevel tests it.
    if (!IsLive(sceneChanger)) sceneChanger = get_gameObject()->GetComponent<SceneChanger>();
    return sceneChanger;
}

void UIManager::PlayLevel() {
    GetSceneChanger();
    const ScriptRef<PlanetDataVO> selected = PlanetTable::GetCurrentPlanet();
    const Str scene = selected ? SectorMap_Planet::SceneNameOf(selected) : nullptr;
    Str target;
    if (!System::String::IsNullOrEmpty(scene)) {
        // Saved before the scene changes, so FocusLastPlanet can find the planet in a run that has
        // no selection yet. The default level leaves the saved key alone.
        SaveStateManager::SetMapSelection(selected->id);
        target = scene;
    } else {
        LogWarningLine("Map: no planet with a scene is selected: the default level is loaded");
        target = GameConstants::get_DefaultLevelScene();
    }
    if (!IsLive(sceneChanger)) {
        LogErrorLine("Map: no scene changer to leave for " + ToUtf8(target));
        return;
    }
    sceneChanger->targetScene = target;
    sceneChanger->LoadTargetScene();
}

// ---- store and pause -----------------------------------------------------------------------------

void UIManager::OnStoreRequested() {
    if (state != MapState::Map) return;
    state = MapState::Store;
    UnsubscribeGestures();
    // Asked again before the camera is back from the last visit, the camera is at or on its way
    // from the store's view: the returns still due would take this visit's view and fingers away,
    // and the pose to come back to is still the one kept before that visit.
    const bool returning = IsReturningFromStore();
    // The question above had to come first: after these two cancels, a return that had not yet
    // begun to move the camera would no longer be noticed.
    CancelInvoke(Name<Names::kMapStoreReturnMethod>());
    CancelInvoke(Name<Names::kMapStoreReturnedMethod>());
    // Asked while the camera is on its way back from a briefing, the store's move takes the place
    // of that return and of the unlock at its end, which would never come: the map is freed now and
    // the pose to come back to is the one the return was heading for.
    const bool fromPlanet = locked;
    // The gestures go with the store, and the end of a drag under way with them: the store ends it.
    ClampTargetToBounds();
    // Comes after the clamp, which may itself start a glide back to the bounds, and before the
    // follow is switched off, since EndGlide finds nothing while it is off.
    const bool glided = EndGlide();
    if (fromPlanet) UnlockMap();
    // The store's moves own the camera until the map's input comes back at the end of the return:
    // a drag as the store closes would otherwise take the camera from the store's view at once.
    cameraEnabled = false;
    // One checked time serves both the camera's move and the delayed call below, so the store
    // appears as the camera arrives.
    const float tweenTime = StoreTweenTime();
    if (IsLive(mapCamera)) {
        // The pose to come back to is the end of a glide if there was one; during a return the
        // kept pose stays, and after a briefing it is where the briefing's return was heading. The
        // rotation is likewise kept during a return, when the camera may be half turned.
        if (glided) savedCameraPosition = GlideEnd();
        else if (!returning) savedCameraPosition = fromPlanet ? panelReturnPosition : mapCamera->get_transform()->get_position();
        if (!returning) savedCameraRotation = mapCamera->get_transform()->get_rotation();
        // Without an anchor the camera stays where it is and the store still opens after the same
        // time.
        if (IsLive(storeViewAnchor)) {
            TweenCamera(storeViewAnchor->get_position(), tweenTime, static_cast<int32_t>(UIToolkit::UITweener::Easing::EaseInOut));
            UIToolkit::TweenRotation::Begin(mapCamera->get_gameObject(), tweenTime, storeViewAnchor->get_rotation());
        }
    }
    Invoke(Name<Names::kMapStoreShownMethod>(), tweenTime);
}

// The move back runs on the clock of real time and may outlast the input's return after a stalled
// frame; while the map is free, a move under way is that one.
bool UIManager::IsReturningFromStore() {
    // Three signs cover the whole way back: the wait before the move, the wait for the input, and
    // a move that outlasts both. A locked map is left out of the third, as its move belongs to a
    // planet.
    return IsInvoking(Name<Names::kMapStoreReturnMethod>()) || IsInvoking(Name<Names::kMapStoreReturnedMethod>()) ||
           (!locked && IsCameraMoving());
}

float UIManager::StoreTweenTime() {
    // The scene's value passes through DueDelay on each use, so the tweens and the delayed calls
    // get it from the same check.
    return DueDelay(storeTweenTime, [] { return "Map: the store's move time"; });
}

void UIManager::ShowStore() {
    SoundManager::PlayMusic(ORVEX_FILE_ID::kStoreTrack, ORVEX_FILE_ID::kMusicStep);
    if (!IsLive(storeMenu)) return;
    // The object has to be active before Show is called on its screen.
    storeMenu->get_gameObject()->SetActive(true);
    storeMenu->Show();
}

void UIManager::OnStoreClosed() {
    state = MapState::Map;
    // The fingers are back before the follow is. A drag made now moves the target only, and the
    // map glides to it when the camera is handed back.
    SubscribeGestures();
    if (IsLive(storeMenu)) storeMenu->Hide();
    // The camera waits one tween time before it sets off. With 0.75 seconds for that and 0.8 for
    // the input, the map is fully back after 1.55 seconds of game time.
    Invoke(Name<Names::kMapStoreReturnMethod>(), StoreTweenTime());
    SoundManager::PlayMusic(ORVEX_FILE_ID::kMapTrack, ORVEX_FILE_ID::kMusicStep);
}

void UIManager::ReturnFromStore() {
    if (IsLive(mapCamera)) {
        const float tweenTime = StoreTweenTime();
        // Starts from wherever the camera is and ends at the pose kept when the store was asked
        // for.
        TweenCamera(savedCameraPosition, tweenTime, static_cast<int32_t>(UIToolkit::UITweener::Easing::EaseInOut));
        UIToolkit::TweenRotation::Begin(mapCamera->get_gameObject(), tweenTime, savedCameraRotation);
    }
    if (IsLive(menuBar)) menuBar->ShowMenu();
    // Counted from the start of the move, not from its end.
    Invoke(Name<Names::kMapStoreReturnedMethod>(), ORVEX_FILE_ID::kStoreReturnDelay);
}

void UIManager::Pause() {
    // Only the free map can be paused, so Resume may return to the map state without remembering
    // another.
    if (state != MapState::Map) return;
    state = MapState::Paused;
    if (IsLive(pausePanel)) pausePanel->SetActive(true);
    TouchRevealToggle::togglesEnabled = false;
    // Game time stands still from here, and the delayed calls with it. The drag and pinch handlers
    // test for exactly this zero.
    OrvexEngine::Time::set_timeScale(0.0f);
}

void UIManager::Resume() {
    state = MapState::Map;
    if (IsLive(pausePanel)) pausePanel->SetActive(false);
    TouchRevealToggle::togglesEnabled = true;
    // The scale goes back to 1, not to whatever it was before the pause.
    OrvexEngine::Time::set_timeScale(1.0f);
}

// ---- currency, stars, award, notice --------------------------------------------------------------

void UIManager::OnCurrencyChanged(int32_t amount) {
    if (IsLive(currencyGroup)) UIToolkit::UITools::SetActive(currencyGroup, true);
    if (!IsLive(currencyLabel)) return;
    currencyLabel->set_text(ScriptString::FromUtf8(std::to_string(amount)));
    // Each change starts the wait anew: with a delay of 1 second, changes at 0 and 0.6 seconds
    // lead to one fade at 1.6.
    CancelInvoke(Name<Names::kMapCurrencyFadeMethod>());
    Invoke(Name<Names::kMapCurrencyFadeMethod>(), currencyFadeDelay);
    if (IsLive(currencyScaleTween)) OrvexEngine::Object::Destroy(currencyScaleTween);
    // A fade still running would go on writing its colours over the flash set at the end of this
    // method.
    if (IsLive(currencyColorTween)) OrvexEngine::Object::Destroy(currencyColorTween);
    const int32_t digits = currencyLabel->get_text() ? currencyLabel->get_text()->GetLength() : 0;
    // The background is resized only when the length of the text changes: 120 to 150 leaves it
    // alone, 99 to 100 widens it.
    if (digits != shownDigits && IsLive(currencyBackground)) {
        shownDigits = digits;
        // The padding counts on both sides: three digits at the default width of 58 with a padding
        // of 10 give 194.
        const Vector3 scale(digitWidth * static_cast<float>(shownDigits) + 2.0f * static_cast<float>(currencyPadding),
                            currencyBackgroundScale.y, currencyBackgroundScale.z);
        const ScriptRef<UIToolkit::TweenScale> tween =
            UIToolkit::TweenScale::Begin(currencyBackground->get_gameObject(), ORVEX_FILE_ID::kCurrencyScaleTime, scale);
        tween->easing = UIToolkit::UITweener::Easing::ElasticOut;
    }
    currencyLabel->set_color(currencyFlashColor);
}

void UIManager::FadeCurrencyLabel() {
    if (!IsLive(currencyLabel)) return;
    const ScriptRef<UIToolkit::TweenColor> tween =
        UIToolkit::TweenColor::Begin(currencyLabel->get_gameObject(), currencyFadeTime, currencyNormalColor);
    tween->steepEasing = true;
    // Kept so that the next change of the amount can stop this fade.
    currencyColorTween = tween;
}

void UIManager::UpdateStarTotals() {
    // Without a menu bar the totals are not saved either, as everything below is skipped.
    if (!planets || planets->get_Count() == 0 || !IsLive(menuBar)) return;
    // Counted from zero on every call, so repeated calls do not add up.
    starsPossible = 0;
    starsEarned = 0;
    int32_t objectivesDone = 0;
    const ScriptRef<ObjectiveManager> objectives = ObjectiveManager::Instance();
    for (const auto& entry : *planets) {
        const ScriptRef<SectorMap_Planet> planet = entry.Value;
        if (!IsLive(planet) || !planet->record) continue;
        // Planets whose id carries the marker count neither towards the possible stars nor towards
        // the earned ones or the objectives.
        if (planet->record->id && System::String::Contains(planet->record->id, Name<Names::kSpecialPlanetMarker>())) continue;
        // Every counted planet adds the full number, locked or not. The earned stars below are
        // added in 64 bits before the cap, and a negative count adds nothing.
        starsPossible += Names::kMostStarsPerLevel;
        // Saturating: a damaged save's counts must not wrap the total, which is saved again.
        starsEarned = int32_t(std::min<int64_t>(std::numeric_limits<int32_t>::max(), int64_t(starsEarned) + std::max(0, planet->starsEarned)));
        objectivesDone += objectives->CountCompleted(planet->record);
    }
    {
        // Saved as one pair: a kill between the two left the next launch's session start
        // reporting this visit's stars with the last visit's objectives.
        PrefsStore::Batch totals;
        // The block around this pair ends the batch before the labels change and the listeners of
        // StarTotalsChanged run.
        SaveStateManager::SetSummaryFirst(starsEarned);
        SaveStateManager::SetSummarySecond(objectivesDone);
    }
    // Below ten the prefix goes in front, so 7 is shown with it and 12 without.
    const std::string earned = (starsEarned < ORVEX_FILE_ID::kSingleDigitLimit ? std::string(Names::kMapStarPadPrefix) : std::string()) +
                               std::to_string(starsEarned);
    ORVEX_FILE_ID::SetLabel(menuBar->earnedStarsLabel, earned);
    ORVEX_FILE_ID::SetLabel(menuBar->possibleStarsLabel, std::to_string(starsPossible));
    // Listeners get the possible stars first and the earned ones second.
    if (StarTotalsChanged) RaiseEvent(StarTotalsChanged, starsPossible, starsEarned);
}

void UIManager::OnAwardGranted() {
    const Str awardName = Catalogue::Instance()->get_CurrentAwardName();
    // Logged before the banner is looked at, so an award is reported even where no banner was
    // loaded. A missing name is sent as an empty string.
    AnalyticsManager::LogEvent(Name<Names::kMapAwardEventName>(), Name<Names::kMapAwardEventDetail>(), awardName ? awardName : ""_s);
    if (!IsLive(awardBanner)) return;
    const auto labels = awardBanner->GetComponentsInChildren<UIToolkit::UILabel>(true);
    // The true finds labels on a hidden banner, and the text is in place before the banner is
    // shown.
    if (labels && labels->GetLength() > 0) labels->Get(0)->set_text(ProgressManager::awardMessage);
    ORVEX_FILE_ID::SetObjectActive(awardBanner, true);
}

void UIManager::ShowMakerNoticeOnce() {
    if (PrefsStore::GetInt(Name<Names::kMapNoticeDoneKey>()) == 1) return;
    // Here the key's presence counts and not its value, whereas the key above must hold 1.
    if (PrefsStore::HasKey(Name<Names::kMapNoticeShownKey>())) {
        LogLine("Map: the maker notice was shown before");
        return;
    }
    LogLine("Map: showing the maker notice");
    if (IsLive(menuBar)) menuBar->OpenMakerPageLogged(false);
    PrefsStore::SetInt(Name<Names::kMapNoticeShownKey>(), 1);
}

void UIManager::LogDebugMessage() { LogLine("Map: debug message"); }

float UIManager::get_Zoom() { return zoom; }
float UIManager::GetZoom() { return zoom; }
Vector3 UIManager::get_CameraTarget() { return cameraTarget; }
// Applies neither the bounds nor the input rules; the follow glides to whatever is set, and the
// next drag's end clamps it.
void UIManager::set_CameraTarget(Vector3 value) { cameraTarget = value; }
Vector3 UIManager::get_CameraPosition() { return cameraPosition; }
ScriptRef<OrvexEngine::Transform> UIManager::get_FocusTransform() { return focusTransform; }

}  // namespace Game

ORVEX_REGISTER(Game::UIManager::MapState, Game::kGameImage, "", "MapState") {
    c.nestedIn<Game::UIManager>().constant("Map", 0).constant("PlanetPanel", 1).constant("Store", 2).constant("Paused", 3);
}

ORVEX_REGISTER(Game::UIManager, Game::kGameImage, "", "UIManager") {
    using Game::UIManager;
    // Handlers that the code above binds by a string, such as OnDragMove or OnStoreClosed, stand
    // here under the same spelling; a rename has to change both places.
    c.event(ORVEX_STATIC_EVENT_OF(Public, StarTotalsChanged)).field(ORVEX_FIELD(Public, linkRevealDelay))
     .field(ORVEX_FIELD(Public, pausePanel)).field(ORVEX_FIELD(Public, mapCamera)).field(ORVEX_FIELD(Public, interfaceCamera))
     .field(ORVEX_FIELD(Public, storeViewAnchor)).field(ORVEX_FIELD(Public, dragFrame)).field(ORVEX_FIELD(Public, planetRoot))
     .field(ORVEX_FIELD(Public, interfaceRoot)).field(ORVEX_FIELD(Public, currencyGroup)).field(ORVEX_FIELD(Public, currencyBackground))
     .field(ORVEX_FIELD(Public, currencyLabel)).field(ORVEX_FIELD(Public, currencyScaleTween))
     .field(ORVEX_FIELD(Public, currencyColorTween))
     .field(ORVEX_FIELD(Public, startZoom)).field(ORVEX_FIELD(Public, minZoom)).field(ORVEX_FIELD(Public, maxZoom))
     .field(ORVEX_FIELD(Public, zoomEnabled)).field(ORVEX_FIELD(Public, zoomSpeed)).field(ORVEX_FIELD(Public, dragSpeed))
     .field(ORVEX_FIELD(Public, invertDrag)).field(ORVEX_FIELD(Public, cameraEnabled)).field(ORVEX_FIELD(Public, followSpeed))
     .field(ORVEX_FIELD(Public, storeTweenTime)).field(ORVEX_FIELD(Public, digitWidth)).field(ORVEX_FIELD(Public, currencyPadding))
     .field(ORVEX_FIELD(Public, currencyFlashColor)).field(ORVEX_FIELD(Public, currencyNormalColor))
     .field(ORVEX_FIELD(Public, currencyFadeDelay)).field(ORVEX_FIELD(Public, currencyFadeTime))
     .field(ORVEX_FIELD(Public, planetViewOffsetZ)).field(ORVEX_FIELD(Public, planetViewOffsetY))
     .field(ORVEX_FIELD(Public, startPlanetKey)).field(ORVEX_FIELD(Public, skipFirstTapFocus))
     .field(ORVEX_FIELD(Private, state)).field(ORVEX_FIELD(Private, initialized)).field(ORVEX_FIELD(Private, inputEnabled))
     .field(ORVEX_FIELD(Private, locked)).field(ORVEX_FIELD(Private, zoom)).field(ORVEX_FIELD(Private, cameraTarget))
     .field(ORVEX_FIELD(Private, cameraPosition)).field(ORVEX_FIELD(Private, focusTransform)).field(ORVEX_FIELD(Private, focusPosition))
     .field(ORVEX_FIELD(Private, lastCameraPosition)).field(ORVEX_FIELD(Private, recordCameraPosition))
     .field(ORVEX_FIELD(Private, cameraHome)).field(ORVEX_FIELD(Private, minBound)).field(ORVEX_FIELD(Private, maxBound))
     .field(ORVEX_FIELD(Private, savedCameraPosition)).field(ORVEX_FIELD(Private, savedCameraRotation))
     .field(ORVEX_FIELD(Private, panelReturnPosition)).field(ORVEX_FIELD(Private, lastDragTime))
     .field(ORVEX_FIELD(Private, currencyBackgroundScale)).field(ORVEX_FIELD(Private, shownDigits))
     .field(ORVEX_FIELD(Private, starsPossible)).field(ORVEX_FIELD(Private, starsEarned))
     .field(ORVEX_FIELD(Private, allPlanetsUnlocked)).field(ORVEX_FIELD(Private, selectedPlanetName))
     .field(ORVEX_FIELD(Private, sceneChanger)).field(ORVEX_FIELD(Private, planets)).field(ORVEX_FIELD(Private, planetPanel))
     .field(ORVEX_FIELD(Private, menuBar)).field(ORVEX_FIELD(Private, storeMenu)).field(ORVEX_FIELD(Private, awardBanner))
     .field(ORVEX_FIELD(Private, gesturesSubscribed)).field(ORVEX_FIELD(Private, fingersDownOnInterface))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnLevelLoaded)).method(ORVEX_METHOD(Public, OnPlanetRevealed), {"planet"})
     .method(ORVEX_METHOD(Public, OnCurrencyChanged), {"amount"}).method(ORVEX_METHOD(Public, OnAwardGranted))
     .method(ORVEX_METHOD(Public, OnDragBegin), {"finger", "position", "delta"})
     .method(ORVEX_METHOD(Public, OnDragMove), {"finger", "position", "delta"})
     .method(ORVEX_METHOD(Public, OnDragMoveFree), {"finger", "position", "delta"})
     .method(ORVEX_METHOD(Public, OnDragEnd), {"finger", "position"})
     .method(ORVEX_METHOD(Public, OnFingerDown), {"finger", "position"})
     .method(ORVEX_METHOD(Public, OnFingerTap), {"finger", "position", "tapCount"})
     .method(ORVEX_METHOD(Public, OnPinch), {"finger", "delta"})
     .method(ORVEX_METHOD(Public, OnStoreRequested)).method(ORVEX_METHOD(Public, Pause)).method(ORVEX_METHOD(Public, Resume))
     .method(ORVEX_METHOD(Public, OnPlanetPanelClosed)).method(ORVEX_METHOD(Public, OnPlayPressed))
     .method(ORVEX_METHOD(Public, OnStoreClosed)).method(ORVEX_METHOD(Public, ShowStore))
     .method(ORVEX_METHOD(Public, ReturnFromStore)).method(ORVEX_METHOD(Public, ShowPlanetPanel))
     .method(ORVEX_METHOD(Public, FadeCurrencyLabel)).method(ORVEX_METHOD(Public, UnlockMap))
     .method(ORVEX_METHOD(Public, SetZoom), {"value"}).method(ORVEX_METHOD(Public, SetFocusTransform), {"target"})
     .method(ORVEX_METHOD(Public, ResetTargetToFocus)).method(ORVEX_METHOD(Public, BuildInterface))
     .method(ORVEX_METHOD(Public, BuildStore)).method(ORVEX_METHOD(Public, UpdateStarTotals))
     .method(ORVEX_METHOD(Public, RefreshPlanets)).method(ORVEX_METHOD(Public, FocusPlanet), {"key"})
     .method(ORVEX_METHOD(Public, FocusPlanetGroup), {"key"}).method(ORVEX_METHOD(Public, FocusLastPlanet))
     .method(ORVEX_METHOD(Public, ShowPlanet), {"record", "refresh"})
     .method(ORVEX_METHOD(Public, EnableMapInput)).method(ORVEX_METHOD(Public, DisableMapInput))
     .method(ORVEX_METHOD(Public, SubscribeGestures)).method(ORVEX_METHOD(Public, UnsubscribeGestures))
     .method(ORVEX_METHOD(Public, GetSceneChanger)).method(ORVEX_METHOD(Public, SelectPlanet), {"planet"})
     .method(ORVEX_METHOD(Public, SelectPlanetByKey)).method(ORVEX_METHOD(Public, FocusOnTap), {"target"})
     .method(ORVEX_METHOD(Public, LinkPlanet), {"planet"}).method(ORVEX_METHOD(Public, OpenPlanetPanel), {"planet"})
     .method(ORVEX_METHOD(Public, ZoomToPlanet), {"planet"}).method(ORVEX_METHOD(Public, ReturnCamera))
     .method(ORVEX_METHOD(Public, SetPanelPlanet), {"planet"}).method(ORVEX_METHOD(Public, PlayLevel))
     .method(ORVEX_METHOD(Public, RegisterPlanet), {"planet"})
     .method(ORVEX_METHOD(Public, PickInterfaceObject), {"position"}).method(ORVEX_METHOD(Public, PickWorldObject), {"position"})
     .method(ORVEX_METHOD(Public, ScreenToGroundPoint), {"position"})
     .method(ORVEX_STATIC_METHOD(Public, AveragePosition), {"transforms"})
     .method(ORVEX_STATIC_METHOD(Public, ClampAngle), {"angle", "min", "max"})
     .method(ORVEX_METHOD(Public, ShowMakerNoticeOnce)).method(ORVEX_METHOD(Public, LogDebugMessage))
     .property("Zoom", ORVEX_METHOD(Public, get_Zoom), kNoAccessor).method(ORVEX_METHOD(Public, GetZoom))
     .property("CameraTarget", ORVEX_METHOD(Public, get_CameraTarget), ORVEX_METHOD(Public, set_CameraTarget))
     .property("CameraPosition", ORVEX_METHOD(Public, get_CameraPosition), kNoAccessor)
     .property("FocusTransform", ORVEX_METHOD(Public, get_FocusTransform), kNoAccessor);
}
