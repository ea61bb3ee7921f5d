/*
 * Turns finger events into presses on the title menu's buttons. OnEnable hooks three handlers to
 * the gesture events, and each one casts a ray from the menu camera through the finger's position
 * to find the object under it. Down and move keep pressedButton and its look in step with the
 * finger, and up decides whether something is activated. Only playButton leads anywhere: it has
 * the scene changer load a scene, with a different target on the first play.
 */
#include "Managed/Game/TitleTouchMenu.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/TouchMenuButton.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/Plugins/AdExternal.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr int kRayReachShift = 18;
}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::GameObject;
using Plugins::TouchGestures;

void TitleTouchMenu::ctor() { rayReach = 512; }

void TitleTouchMenu::Start() {
    AppManager::Instance();
    Plugins::AdNetworkSDK::AdExternal::cacheInPlay(Plugins::AdNetworkSDK::AdLocation::locationFromName(Name<Names::kTitleAdLocation>()));
    // Can be null; Activate tests it before use.
    sceneChanger = get_gameObject()->GetComponent<SceneChanger>();
    // Takes the constructor's 512 to 512 * 2^18 = 134217728 units, so a pick made before Start has
    // only the short reach.
    rayReach <<= ORVEX_FILE_ID::kRayReachShift;
}

void TitleTouchMenu::OnEnable() {
    ScriptRef<TitleTouchMenu> self(this);
    TouchGestures::add_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDown"));
    TouchGestures::add_FingerUp(BindDelegate<TouchGestures::FingerPositionTimeHandler>(self, "OnFingerUp"));
    TouchGestures::add_FingerMove(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerMove"));
}

// The gesture events are static and do not end with this menu, so each handler added in OnEnable
// is taken off here, with the same delegate type and method name.
void TitleTouchMenu::OnDisable() {
    ScriptRef<TitleTouchMenu> self(this);
    TouchGestures::remove_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDown"));
    TouchGestures::remove_FingerUp(BindDelegate<TouchGestures::FingerPositionTimeHandler>(self, "OnFingerUp"));
    TouchGestures::remove_FingerMove(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerMove"));
    StopAllCoroutines();
}

// Gives the object whose collider the ray meets; null without a live camera, a hit or a live
// collider.
ScriptRef<GameObject> TitleTouchMenu::Pick(Vector2 position) {
    if (!IsLive(menuCamera)) return nullptr;
    OrvexEngine::RaycastHit hit{};
    const OrvexEngine::Ray ray = menuCamera->ScreenPointToRay(OrvexEngine::Vector3(position.x, position.y, 0.0f));
    if (!OrvexEngine::Physics::Raycast(ray, hit, static_cast<float>(rayReach), OrvexEngine::Physics::kDefaultRaycastLayers))
        return nullptr;
    ScriptRef<OrvexEngine::Collider> collider = hit.get_collider();
    return IsLive(collider) ? collider->get_gameObject() : nullptr;
}

ScriptRef<TouchMenuButton> TitleTouchMenu::EnabledButtonOn(const ScriptRef<GameObject>& object) {
    if (!IsLive(object)) return nullptr;
    ScriptRef<TouchMenuButton> button = object->GetComponent<TouchMenuButton>();
    return IsLive(button) && button->get_enabled() ? button : nullptr;
}

void TitleTouchMenu::OnFingerDown(int32_t, Vector2 position) {
    ScriptRef<GameObject> picked = Pick(position);
    // The ray reports a single object, so one on another layer that takes the hit ends the search.
    if (!IsLive(picked) || picked->get_layer() != Names::kMenuButtonLayer) return;
    ScriptRef<TouchMenuButton> button = EnabledButtonOn(picked);
    if (button) Press(button);
}

// Sliding off the buttons releases the pressed one, and sliding on to another moves the press
// over. Staying on the same one returns early, so its look is not set again.
void TitleTouchMenu::OnFingerMove(int32_t, Vector2 position) {
    ScriptRef<TouchMenuButton> button = EnabledButtonOn(Pick(position));
    if (!button) {
        ReleasePressed();
        return;
    }
    if (button == pressedButton) return;
    ReleasePressed();
    Press(button);
}

// The finger leaves the menu as it lifts: the button it pressed goes back to its rest look.
void TitleTouchMenu::OnFingerUp(int32_t, Vector2 position, float) {
    if (IsLive(pressedButton)) {
        pressedButton->ShowReleased();
        pressedButton = nullptr;
    }
    // What counts is where the finger lifts, not which button it first touched.
    ScriptRef<GameObject> picked = Pick(position);
    if (!IsLive(picked) || picked->get_layer() != Names::kMenuButtonLayer) return;
    if (IsLive(picked->GetComponent<TouchMenuButton>())) Activate(picked);
}

void TitleTouchMenu::Activate(const ScriptRef<GameObject>& button) {
    if (button != playButton) return;
    if (!IsLive(sceneChanger)) {
        LogErrorLine("TitleTouchMenu: no scene changer beside the menu");
        return;
    }
    // A missing key marks the first play. Only then is targetScene replaced here; otherwise the
    // scene changer keeps the target it already has.
    if (!PrefsStore::HasKey(Name<Names::kFirstPlayKey>())) {
        // Both marks reach the disk in one save: a kill between two saves kept the first alone.
        PrefsStore::Batch firstPlay;
        // The batch ends with this block, before the scene load below.
        PrefsStore::SetString(Name<Names::kFirstPlayKey>(), Name<Names::kFirstPlayValue>());
        PrefsStore::SetInt(Name<Names::kPlayedOnceKey>(), 1);
        sceneChanger->targetScene = GameConstants::get_FirstPlayScene();
    }
    sceneChanger->LoadTargetScene();
}

// Overwrites pressedButton without restoring the old button's look, so OnFingerMove calls
// ReleasePressed first.
void TitleTouchMenu::Press(const ScriptRef<TouchMenuButton>& button) {
    button->ShowPressed();
    pressedButton = button;
}

// Also runs with nothing pressed, on each move over empty space, hence the null test.
void TitleTouchMenu::ReleasePressed() {
    if (pressedButton) pressedButton->ShowReleased();
    pressedButton = nullptr;
}

}  // namespace Game

// OnEnable and OnDisable bind the finger handlers by the names registered here, so a rename has to
// reach all three places.
ORVEX_REGISTER(Game::TitleTouchMenu, Game::kGameImage, "", "TitleTouchMenu") {
    c.field(ORVEX_FIELD(Public, menuCamera)).field(ORVEX_FIELD(Public, playButton)).field(ORVEX_FIELD(Public, otherButtons))
     .field(ORVEX_FIELD(Public, pressedButton)).field(ORVEX_FIELD(Public, sceneChanger)).field(ORVEX_FIELD(Public, rayReach))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnFingerDown), {"index", "position"})
     .method(ORVEX_METHOD(Private, OnFingerMove), {"index", "position"})
     .method(ORVEX_METHOD(Private, OnFingerUp), {"index", "position", "held"})
     .method(ORVEX_METHOD(Public, Pick), {"position"}).method(ORVEX_METHOD(Private, Activate), {"button"});
}
