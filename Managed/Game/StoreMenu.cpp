/*
 * Runs the store screen: it opens and closes the store, switches its views, turns the displayed
 * model and keeps the currency and cards up to date. Attach takes the host and leaves the store
 * dark, Show brings it up on the first view, and Hide plays it out and switches the root off
 * later. Drag events move a target yaw that Update makes the current yaw follow. Coin and purchase
 * events, heard only while the menu is enabled, lead to static refreshes that search the scene for
 * the objects to redraw.
 */
#include "Managed/Game/StoreMenu.h"

#include <limits>
#include <string>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/StoreTabBar.h"
#include "Managed/Game/StoreTabButton.h"
#include "Managed/Game/StoreView.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Physics2DClasses.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/UIToolkit/UIButton.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/Regex.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr float kIdleDelay = 3.0f;
constexpr float kDragScale = 0.02f;
constexpr float kSnapDistance = 0.01f;
constexpr float kDeactivateDelay = 0.5f;
constexpr char kDigitsPattern[] = "^[0-9]+$";

// Takes an index from 0 to 3 and does not check it; the loops that call it stop at
// kAnimatedPanelCount.
ScriptString* PanelClip(int32_t i) {
    static ScriptString* const names[] = {Name<Names::kStorePanelClip0>(), Name<Names::kStorePanelClip1>(),
                                          Name<Names::kStorePanelClip2>(), Name<Names::kStorePanelClip3>()};
    return names[i];
}

}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Animation;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Gestures = Plugins::TouchGestures;

void StoreMenu::ctor() {
    dragSensitivity = 80.0f;
    turnLerpSpeed = 4.0f;
    // Equal to the idle delay below zero, so the display starts turning by itself straight away:
    // at time 0.1 the gap is 3.1, already over 3.
    lastDragTime = -3.0f;
    idleTurnStep = 1.0f;
}

void StoreMenu::Start() {
    view = StoreViewType::View0;
    sceneChanger = GetComponent<SceneChanger>();
    // The resting angles are read together with the transform, before any turning. TurnDisplay
    // drives only the yaw and writes the x and z from here back each time.
    if (IsLive(display) && !IsLive(displayTransform)) {
        displayTransform = display->get_transform();
        baseEuler = displayTransform->get_localEulerAngles();
    }
    AppManager::Instance()->Initialize();
    RaiseEvent(StoreStarted);
}

void StoreMenu::OnGameDataReady() {
    // Later calls do nothing, so a display the player has already turned is not reset.
    if (started) return;
    started = true;
    levelManager = LevelManager::Instance();
    ShowCurrency();
    if (IsLive(display)) {
        // Target and current yaw both start from the angle the display has now, so it does not
        // swing round from zero on the first turn.
        targetYaw = currentYaw = display->get_transform()->get_eulerAngles().y;
        TurnDisplay();
    }
}

void StoreMenu::ShowCurrency() {
    if (!IsLive(currencyLabel)) return;
    const ScriptRef<ScriptString> amount = System::Int32::ToString(LevelManager::get_Coins());
    LogLine("StoreMenu: currency " + ToUtf8(amount));
    currencyLabel->set_text(amount);
}

void StoreMenu::OnLoadingFinished() { DataReadyBehaviour::OnLoadingFinished(); }

void StoreMenu::OnEnable() {
    DataReadyBehaviour::OnEnable();
    Subscribe(true);
    // The store starts in its closed pose each time the component is enabled; Show plays the clips
    // forward again.
    StartCoroutine("PlayClosingPose"_s);
}

void StoreMenu::OnDisable() {
    DataReadyBehaviour::OnDisable();
    Subscribe(false);
}

// Both branches build their delegates afresh; removal works because delegates match on target and
// method, not on identity. The two lists have to stay the same, or a disabled menu would still be
// called by an event it never left.
void StoreMenu::Subscribe(bool subscribe) {
    using namespace ORVEX_FILE_ID;
    auto begin = BindDelegate<Gestures::TwoPositionsHandler>(this, "OnDragBegin");
    auto move = BindDelegate<Gestures::TwoPositionsHandler>(this, "OnDragMove");
    auto end = BindDelegate<Gestures::PositionHandler>(this, "OnDragEnd");
    auto viewChanged = BindDelegate<System::Action<StoreViewType>>(this, "SetView");
    auto coins = BindDelegate<LevelManager::CountCallback>(this, "OnCoinsChanged");
    auto bought = BindDelegate<System::Action<>>(this, "OnWeaponBought");
    auto& coinsMonitor = Orvex::Script::ClassMonitor(LevelManager::StaticClass());
    if (subscribe) {
        Gestures::add_DragBegin(begin);
        Gestures::add_DragMove(move);
        Gestures::add_DragEnd(end);
        StoreTabBar::add_ViewChanged(viewChanged);
        Orvex::Script::AddHandler(coinsMonitor, LevelManager::CoinsChanged, coins);
        ProgressManager::add_WeaponBought(bought);
    } else {
        Gestures::remove_DragBegin(begin);
        Gestures::remove_DragMove(move);
        Gestures::remove_DragEnd(end);
        StoreTabBar::remove_ViewChanged(viewChanged);
        Orvex::Script::RemoveHandler(coinsMonitor, LevelManager::CoinsChanged, coins);
        ProgressManager::remove_WeaponBought(bought);
    }
}

// The count passed in is ignored, as ShowCurrency reads the coins itself. The menu bar badges
// depend on what the player can afford, so they are redrawn here as well.
void StoreMenu::OnCoinsChanged(int32_t) {
    RefreshItems();
    RefreshBadges();
}

void StoreMenu::OnWeaponBought() { RefreshItems(); }

Enumerator StoreMenu::PlayClosingPose() {
    // Gives control back first, so the clips and colliders are handled when the coroutine resumes
    // and not inside OnEnable.
    co_yield nullptr;
    PlayClipsBackward();
    SetCollidersEnabled(get_transform(), false);
}

void StoreMenu::PlayClipsBackward() {
    // A missing array skips the loop, and a longer one is cut at the number of clip names. Panel i
    // plays clip i, so the order of the array matters.
    for (int32_t i = 0; animatedPanels && i < animatedPanels->GetLength() && i < kAnimatedPanelCount; ++i) {
        ScriptRef<Animation> panel = animatedPanels->Get(i);
        if (IsLive(panel)) DeviceProfile::PlayClipBackward(panel, ORVEX_FILE_ID::PanelClip(i));
    }
    if (ScriptRef<Animation> hostAnimation = HostAnimation()) DeviceProfile::PlayClipBackward(hostAnimation, Name<Names::kStoreHostClip>());
}

// Finds the host's behaviour without knowing the host's class, by reading its first field that is
// not static. The loop returns at that field whatever it holds, so a new field placed before it in
// the host class changes the result. A field of another type gives null.
ScriptRef<OrvexEngine::Behaviour> StoreMenu::HostBehaviour() {
    if (!IsLive(host)) return nullptr;
    for (const ScriptField& field : host->GetClass()->fields) {
        if (field.isStatic) continue;
        ScriptRef<OrvexEngine::Behaviour> behaviour = as_cast<OrvexEngine::Behaviour>(LoadReferenceField(host.Object(), field));
        return IsLive(behaviour) ? behaviour : nullptr;
    }
    return nullptr;
}

ScriptRef<Animation> StoreMenu::HostAnimation() {
    if (!IsLive(host)) return nullptr;
    ScriptRef<Animation> animation = host->get_gameObject()->GetComponent<Animation>();
    return IsLive(animation) ? animation : nullptr;
}

// Puts the store in its dark state before the host is taken over. The host has to be stored before
// HostBehaviour is called, because that reads it. The behaviour stays off until Show enables it.
void StoreMenu::Attach(const ScriptRef<OrvexEngine::Component>& storeHost) {
    if (IsLive(root)) root->SetActive(false);
    if (IsLive(storeCamera)) storeCamera->set_enabled(false);
    host = storeHost;
    if (ScriptRef<OrvexEngine::Behaviour> behaviour = HostBehaviour()) behaviour->set_enabled(false);
}

// Shows one panel and hides the others. An index that matches none, such as the -1 from Hide,
// hides them all.
void StoreMenu::ShowPanels(int32_t shown) {
    for (int32_t i = 0; viewPanels && i < viewPanels->GetLength() && i < kViewCount; ++i) {
        ScriptRef<StoreView> panel = viewPanels->Get(i);
        if (!IsLive(panel)) continue;
        if (i == shown) panel->Show();
        else panel->Hide();
    }
}

void StoreMenu::Show() {
    // Drops a switch-off still pending from Hide. A store hidden and shown again 0.2 seconds later
    // would otherwise go dark at 0.5 seconds.
    CancelInvoke();
    if (IsLive(root)) root->SetActive(true);
    if (IsLive(storeCamera)) storeCamera->set_enabled(true);
    for (int32_t i = 0; animatedPanels && i < animatedPanels->GetLength() && i < kAnimatedPanelCount; ++i) {
        ScriptRef<Animation> panel = animatedPanels->Get(i);
        if (IsLive(panel)) DeviceProfile::PlayClipForward(panel, ORVEX_FILE_ID::PanelClip(i));
    }
    LogLine("StoreMenu: shown");
    // A store closed on another view opens on the first one, its display shown and its tab bar
    // knowing it, so that a tap on any other tab switches at once.
    ScriptRef<StoreTabBar> tabBar = GetComponent<StoreTabBar>();
    if (IsLive(tabBar) && tabBar->tabs) {
        for (int32_t i = 0; i < tabBar->tabs->GetLength(); ++i)
            if (ScriptRef<StoreTabButton> tab = tabBar->tabs->Get(i); IsLive(tab)) tab->SetOn(i == 0);
        tabBar->currentView = StoreViewType::View0;
    }
    // Calls ShowView and not SetView: Hide closes the panels but leaves the view as it was, so a
    // store closed on View0 would find nothing changed and open with no panel.
    ShowView(StoreViewType::View0);
    SetCollidersEnabled(get_transform(), true);
    if (ScriptRef<OrvexEngine::Behaviour> behaviour = HostBehaviour()) behaviour->set_enabled(true);
    if (ScriptRef<Animation> hostAnimation = HostAnimation()) DeviceProfile::PlayClipForward(hostAnimation, Name<Names::kStoreHostClip>());
}

// The root stays active for half a second so that the closing clips can be seen. The colliders go
// off at once, so a tap during that time hits nothing in the store.
void StoreMenu::Hide() {
    Invoke("DeactivateRoot"_s, ORVEX_FILE_ID::kDeactivateDelay);
    LogLine("StoreMenu: hidden");
    ShowPanels(-1);
    PlayClipsBackward();
    SetCollidersEnabled(get_transform(), false);
}

void StoreMenu::DeactivateRoot() {
    if (IsLive(root)) root->SetActive(false);
}

void StoreMenu::Close() {
    LogLine("StoreMenu: closed");
    Hide();
    // With no listener to take over, the store opens again at once, and Show cancels the
    // switch-off that Hide has just scheduled.
    if (Closed) RaiseEvent(Closed);
    else Show();
}

// A tap on the tab already open does nothing; Show goes round this check when it needs a full
// redraw.
void StoreMenu::SetView(StoreViewType shown) {
    if (shown != view) ShowView(shown);
}

// The first two views use the panel of their own number and keep the display; any other value
// opens panel 2 and turns the display off. The view is stored last, and Update reads it to decide
// whether to turn the display.
void StoreMenu::ShowView(StoreViewType shown) {
    const bool displayed = shown == StoreViewType::View0 || shown == StoreViewType::View1;
    if (displayed) {
        ShowPanels(static_cast<int32_t>(shown));
    } else {
        ShowPanels(2);
        LogLine("StoreMenu: the display " + (IsLive(display) ? ToUtf8(display->get_gameObject()->get_name()) : std::string("(none)")) +
                " is off in this view");
    }
    if (IsLive(display)) display->get_gameObject()->SetActive(displayed);
    // The stage under the display is drawn by its touch area, which a view without the display hides too.
    if (IsLive(displayCollider)) displayCollider->SetActive(displayed);
    view = shown;
}

void StoreMenu::ReturnToMainScene() {
    if (!IsLive(sceneChanger)) return;
    sceneChanger->targetScene = GameConstants::get_MainMenuScene();
    sceneChanger->LoadTargetScene();
}

void StoreMenu::ReturnToLevelScene() {
    if (!IsLive(sceneChanger)) return;
    ScriptRef<PlanetDataVO> planet = PlanetTable::GetCurrentPlanet();
    // A level scene is looked up only for a current planet with an id. Without one the default
    // level scene is loaded, so the player still leaves the store.
    if (planet && !System::String::IsNullOrEmpty(planet->id)) {
        sceneChanger->targetScene = LevelSceneDirectory::Instance()->GetLevelSceneName();
        LogLine("StoreMenu: back to " + ToUtf8(sceneChanger->targetScene));
    } else {
        LogWarningLine("StoreMenu: no current planet scene; back to the default scene");
        sceneChanger->targetScene = GameConstants::get_DefaultLevelScene();
    }
    sceneChanger->LoadTargetScene();
}

void StoreMenu::AddDebugCurrency() {
    if (!IsLive(debugAmountLabel)) return;
    const ScriptRef<ScriptString> text = debugAmountLabel->get_text();
    // Accepts digits only, so an empty text, a sign or a space ends here without a message. What
    // still fails to parse is too large: 3000000000 passes this check but is above 2147483647.
    if (!text || !System::Text::RegularExpressions::Regex::IsMatch(text, Name<ORVEX_FILE_ID::kDigitsPattern>())) return;
    int32_t amount = 0;
    if (!System::Int32::TryParse(text, amount)) {
        LogErrorLine("StoreMenu: the debug amount " + ToUtf8(text) + " is more than the currency can hold; nothing added");
        return;
    }
    LevelManager::AddCoinsEx(amount, false, true);
}

float StoreMenu::get_TargetYaw() { return targetYaw; }
void StoreMenu::set_TargetYaw(float value) { targetYaw = value; }
float StoreMenu::get_CurrentYaw() { return currentYaw; }

// Walks the whole tree under the transform, handling the button, the 3D collider and the 2D
// collider of each object before its children. Called with the menu's own transform, it opens or
// closes the entire store to touches.
void StoreMenu::SetCollidersEnabled(const ScriptRef<OrvexEngine::Transform>& transform, bool enabled) {
    if (!IsLive(transform)) return;
    // A button is switched through itself, so that its colour follows its collider: switched behind
    // its back, a button enabled here kept the disabled colour it took while the store was closed.
    ScriptRef<UIToolkit::UIButton> button = transform->GetComponent<UIToolkit::UIButton>();
    if (IsLive(button)) button->set_isEnabled(enabled);
    ScriptRef<OrvexEngine::Collider> collider = transform->GetComponent<OrvexEngine::Collider>();
    if (IsLive(collider)) collider->set_enabled(enabled);
    ScriptRef<OrvexEngine::Collider2D> flatCollider = transform->GetComponent<OrvexEngine::Collider2D>();
    if (IsLive(flatCollider)) flatCollider->set_enabled(enabled);
    for (int32_t i = 0; i < transform->get_childCount(); ++i) SetCollidersEnabled(transform->GetChild(i), enabled);
}

// Casts a ray from the touch through the store's camera to see what the drag started on. Hitting
// the display's touch area makes it the drag target; any other hit only records whether the object
// has the store item tag. A miss changes nothing.
void StoreMenu::OnDragBegin(Vector2 position, Vector2) {
    if (!IsLive(storeCamera)) return;
    OrvexEngine::RaycastHit hit{};
    if (!OrvexEngine::Physics::Raycast(storeCamera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f)), hit,
                                       std::numeric_limits<float>::infinity()))
        return;
    ScriptRef<OrvexEngine::GameObject> hitObject = hit.get_collider()->get_gameObject();
    if (IsLive(displayCollider) && hitObject == displayCollider) dragTarget = displayCollider;
    else touchedTaggedObject = hitObject->get_tag()->Equals(static_cast<const ScriptString*>(Name<Names::kStoreItemTag>()));
}

void StoreMenu::OnDragMove(Vector2, Vector2 delta) {
    if (!IsLive(dragTarget) || dragTarget != displayCollider) return;
    // With the default sensitivity, one unit of movement is 80 * 0.02 = 1.6 degrees. A drag of 10
    // to the right lowers the target by 16, since the sign is turned round.
    targetYaw += -delta.x * dragSensitivity * ORVEX_FILE_ID::kDragScale;
    // Restarts the idle wait, so the display does not turn by itself while it is being dragged.
    lastDragTime = OrvexEngine::Time::get_time();
}

void StoreMenu::OnDragEnd(Vector2) {
    dragTarget = nullptr;
    touchedTaggedObject = false;
}

void StoreMenu::Update() {
    // View2 has its display switched off, so there is nothing to turn.
    if (view == StoreViewType::View2) return;
    TurnDisplay();
}

void StoreMenu::TurnDisplay() {
    if (!IsLive(displayTransform)) return;
    // More than three seconds after the last drag, each call pushes the target on by one step. The
    // current yaw then follows, as it does after a drag.
    if (OrvexEngine::Time::get_time() - lastDragTime > ORVEX_FILE_ID::kIdleDelay) targetYaw += idleTurnStep;
    if (currentYaw == targetYaw) return;
    // Covers a share of the remaining gap: from 0 towards 10 with a frame of 0.05 seconds and
    // speed 4, the share is 0.2 and the yaw becomes 2.
    currentYaw = OrvexEngine::Mathf::Lerp(currentYaw, targetYaw, OrvexEngine::Time::get_deltaTime() * turnLerpSpeed);
    // Easing alone keeps getting closer without a clean end. Snapping within 0.01 makes the two
    // values equal, so the check above can skip the rotation next time.
    if (OrvexEngine::Mathf::Abs(targetYaw - currentYaw) < ORVEX_FILE_ID::kSnapDistance) currentYaw = targetYaw;
    displayTransform->set_localRotation(OrvexEngine::Quaternion::Euler(baseEuler.x, currentYaw, baseEuler.z));
}

// Static and based on a search, so it needs no list of open menus or cards. Each card redraws from
// its own record; the tier icon is not part of that.
void StoreMenu::RefreshItems() {
    const ScriptRef<ScriptArray> stores = FindObjectsOfType(OrvexEngine::TypeOfClass<StoreMenu>());
    for (int32_t i = 0; i < stores->GetLength(); ++i) script_cast<StoreMenu>(stores->GetReference(i))->ShowCurrency();
    const ScriptRef<ScriptArray> entries = FindObjectsOfType(OrvexEngine::TypeOfClass<StoreListItem_Upgrade>());
    for (int32_t i = 0; i < entries->GetLength(); ++i) script_cast<StoreListItem_Upgrade>(entries->GetReference(i))->ShowRecord();
}

void StoreMenu::RefreshBadges() {
    const ScriptRef<ScriptArray> bars = FindObjectsOfType(OrvexEngine::TypeOfClass<SectorMap_MenuBar>());
    for (int32_t i = 0; i < bars->GetLength(); ++i) script_cast<SectorMap_MenuBar>(bars->GetReference(i))->ShowAffordableCount();
}

}  // namespace Game

// The values double as panel indexes: ShowView casts View0 and View1 straight to a position in the
// panel array.
ORVEX_REGISTER(Game::StoreMenu::StoreViewType, Game::kGameImage, "", "StoreViewType") {
    c.nestedIn<Game::StoreMenu>().constant("View0", 0).constant("View1", 1).constant("View2", 2);
}
// Several methods are reached by name: the handlers bound in Subscribe, the PlayClosingPose
// coroutine and the delayed DeactivateRoot. Their names here have to match those strings.
ORVEX_REGISTER(Game::StoreMenu, Game::kGameImage, "", "StoreMenu") {
    c.field(ORVEX_FIELD(Public, currencyLabel)).field(ORVEX_FIELD(Public, host)).field(ORVEX_FIELD(Public, root))
     .field(ORVEX_FIELD(Public, display)).field(ORVEX_FIELD(Public, displayCollider)).field(ORVEX_FIELD(Public, storeCamera))
     .field(ORVEX_FIELD(Public, viewPanels)).field(ORVEX_FIELD(Public, animatedPanels)).field(ORVEX_FIELD(Public, debugAmountLabel))
     .field(ORVEX_FIELD(Public, dragSensitivity)).field(ORVEX_FIELD(Public, turnLerpSpeed)).field(ORVEX_FIELD(Public, lastDragTime))
     .field(ORVEX_FIELD(Public, idleTurnStep)).field(ORVEX_FIELD(Private, sceneChanger)).field(ORVEX_FIELD(Private, levelManager))
     .field(ORVEX_FIELD(Private, displayTransform)).field(ORVEX_FIELD(Private, baseEuler)).field(ORVEX_FIELD(Private, dragTarget))
     .field(ORVEX_FIELD(Private, touchedTaggedObject)).field(ORVEX_FIELD(Private, targetYaw)).field(ORVEX_FIELD(Private, currentYaw))
     .field(ORVEX_FIELD(Private, started)).field(ORVEX_FIELD(Private, view))
     .event(ORVEX_EVENT_OF(Public, Closed)).event(ORVEX_STATIC_EVENT_OF(Public, StoreStarted))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnGameDataReady)).method(ORVEX_METHOD(Public, OnLoadingFinished))
     .method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, Attach), {"storeHost"}).method(ORVEX_METHOD(Public, Show)).method(ORVEX_METHOD(Public, Hide))
     .method(ORVEX_METHOD(Public, DeactivateRoot)).method(ORVEX_METHOD(Public, Close)).method(ORVEX_METHOD(Public, SetView), {"shown"})
     .method(ORVEX_METHOD(Public, ReturnToMainScene)).method(ORVEX_METHOD(Public, ReturnToLevelScene))
     .method(ORVEX_METHOD(Public, AddDebugCurrency))
     .property("TargetYaw", ORVEX_METHOD(Public, get_TargetYaw), ORVEX_METHOD(Public, set_TargetYaw))
     .property("CurrentYaw", ORVEX_METHOD(Public, get_CurrentYaw), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, SetCollidersEnabled), {"transform", "enabled"})
     .method(ORVEX_METHOD(Public, OnDragBegin), {"position", "startPosition"})
     .method(ORVEX_METHOD(Public, OnDragMove), {"position", "delta"}).method(ORVEX_METHOD(Public, OnDragEnd), {"position"})
     .method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Private, PlayClosingPose))
     .method(ORVEX_STATIC_METHOD(Public, RefreshItems)).method(ORVEX_STATIC_METHOD(Public, RefreshBadges))
     .method(ORVEX_METHOD(Public, OnCoinsChanged), {"coins"}).method(ORVEX_METHOD(Public, OnWeaponBought));
}
