/*
 * Keeps a pair of HUD indicators per enemy and, on each update, shows one of the two at a height
 * that follows the angle between the player's heading and the enemy's. Spawn events enter an enemy
 * in the tracked table under its object name and its pooled indicators in two further tables under
 * a prefixed key; removal events undo both. Each update walks a snapshot of the tracked table,
 * places the indicators of live enemies and drops those of destroyed ones. The object name is the
 * one link between the tables, so it has to be unique and unchanged while the enemy is tracked.
 */
#include "Managed/Game/EnemyIndicatorManager.h"

#include "Managed/Game/BattleController.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelSettings.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicator.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorAlert.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace Game {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Handler = EnemyBehavior::EnemyHandler;
using Str = EnemyIndicatorManager::Str;

namespace { namespace ORVEX_FILE_ID {
// The indicator tables use this prefixed key while trackedEnemies uses the bare object name; a
// lookup with the wrong one of the two finds nothing.
Str KeyOf(const Str& name) { return System::String::Concat(EnemyIndicatorManager::get_markerPrefix(), name); }
std::string Text(float value) { return std::to_string(value); }
}}  // namespace ::ORVEX_FILE_ID

using ORVEX_FILE_ID::KeyOf;

ScriptString* EnemyIndicatorManager::get_markerPrefix() { return Name<Names::kEnemyMarkerPrefix>(); }

// Awake turns the two fractions into pixel heights, so changing them later moves nothing. The bias
// shifts the proximity passed to an indicator from the range 0 to 1 up to 0.2 to 1.2.
void EnemyIndicatorManager::ctor() {
    topFraction = 0.8f;
    bottomFraction = 0.08f;
    proximityBias = 0.2f;
}

// Creates the tables the handlers use without a null check, so it has to run before the first
// event arrives. On a screen 1000 pixels high the limits become 800 and 80; they are computed once
// and do not follow a later change of height. A camera that is already assigned wins over the
// search by name, and if neither gives one, PlaceOne stops before its world conversion.
void EnemyIndicatorManager::Awake() {
    trackedEnemies = New<Enemies>();
    leftIndicators = New<Indicators>();
    rightIndicators = New<Indicators>();
    const float height = static_cast<float>(OrvexEngine::Screen::get_height());
    topY = height * topFraction;
    bottomY = height * bottomFraction;
    if (IsLive(uiCamera)) return;
    ScriptRef<OrvexEngine::GameObject> cameraObject = OrvexEngine::GameObject::Find(Name<Names::kUiCameraObjectName>());
    if (IsLive(cameraObject)) uiCamera = cameraObject->GetComponent<OrvexEngine::Camera>();
}

// Without a live battle or vehicle headingSource keeps its earlier value. While that is not live,
// PlaceIndicators returns at once, so neither placing nor the clean-up of destroyed enemies
// happens.
void EnemyIndicatorManager::Start() {
    ScriptRef<BattleController> battle = BattleController::instance;
    if (!IsLive(battle)) return;
    ScriptRef<PlayerVehicle> player = battle->Vehicle();
    if (IsLive(player)) headingSource = player->get_transform();
}

void EnemyIndicatorManager::OnEnable() { Wire(true); }

void EnemyIndicatorManager::OnDisable() { Wire(false); }

// The timed steps whose start alerts an enemy are the delivery steps; the level's end is the game
// flow's won event.
void EnemyIndicatorManager::Wire(bool subscribe) {
    // The handlers are bound by name, so renaming one means changing its string here and its entry
    // in the registration below. The delegates are not kept between calls: removal depends on a
    // second bind matching the first by target and method.
    const ScriptRef<EnemyIndicatorManager> self(this);
    const ScriptRef<Handler> spawned = BindDelegate<Handler>(self, "OnEnemySpawned");
    const ScriptRef<Handler> tagged = BindDelegate<Handler>(self, "OnTaggedEnemySpawned");
    const ScriptRef<Handler> removed = BindDelegate<Handler>(self, "OnEnemyRemoved");
    const ScriptRef<DeliveryStep::Named> alert = BindDelegate<DeliveryStep::Named>(self, "OnEnemyAlert");
    const ScriptRef<System::Action<>> ended = BindDelegate<System::Action<>>(self, "ResetPlacing");
    if (subscribe) {
        EnemySpawner::add_EnemySpawned(spawned);
        EnemySpawner::add_ScriptedEnemySpawned(tagged);
        EnemyBehavior::add_EnemyRemoved(removed);
        DeliveryStep::add_DeliveryStarted(alert);
        GameFlowController::add_LevelWon(ended);
    } else {
        // This branch mirrors the one above event for event. An event added to only one of them
        // would leave a handler attached after disabling, or remove one that was never attached.
        EnemySpawner::remove_EnemySpawned(spawned);
        EnemySpawner::remove_ScriptedEnemySpawned(tagged);
        EnemyBehavior::remove_EnemyRemoved(removed);
        DeliveryStep::remove_DeliveryStarted(alert);
        GameFlowController::remove_LevelWon(ended);
    }
}

void EnemyIndicatorManager::Update() { PlaceIndicators(); }

// Returns null when the pool or the prefab is missing, and also when the spawned object has no
// indicator component, so callers check the result before using it.
ScriptRef<UI_Gameplay_EnemyIndicator> EnemyIndicatorManager::SpawnIndicator(const ScriptRef<OrvexEngine::Component>& prefab,
                                                                            const ScriptRef<Transform>& container) {
    ScriptRef<Plugins::SpawnPool> pool = FindPool(Name<Names::kHudIndicatorPool>());
    if (!pool || !IsLive(prefab)) {
        LogErrorLine("Enemy indicators: no pool or prefab to spawn an indicator from");
        return nullptr;
    }
    ScriptRef<Transform> spawned = pool->SpawnAtOrigin(prefab->get_transform());
    spawned->set_parent(container);
    return spawned->GetComponent<UI_Gameplay_EnemyIndicator>();
}

// Expects both indicators to be non-null. Setting the item replaces an entry under the same key,
// where Add would fail on a duplicate.
void EnemyIndicatorManager::Store(const Str& key, const ScriptRef<UI_Gameplay_EnemyIndicator>& left,
                                  const ScriptRef<UI_Gameplay_EnemyIndicator>& right) {
    left->get_gameObject()->set_name(key);
    right->get_gameObject()->set_name(key);
    leftIndicators->set_Item(key, left);
    rightIndicators->set_Item(key, right);
}

// The enemy is tracked before its indicators are spawned. If spawning fails it stays tracked
// without any, and PlaceOne skips it because its key is in neither indicator table.
void EnemyIndicatorManager::OnEnemySpawned(const ScriptRef<EnemyBehavior>& enemy) {
    const Str name = enemy->get_gameObject()->get_name();
    // The first spawn event for a name decides which kind of indicators it gets; a second one,
    // plain or tagged, changes nothing.
    if (trackedEnemies->ContainsKey(name)) {
        LogWarningLine("Enemy indicators: " + ToUtf8(name) + " is tracked already");
        return;
    }
    trackedEnemies->Add(name, enemy);
    ScriptRef<UI_Gameplay_EnemyIndicator> left = SpawnIndicator(basicPrefab, leftContainer);
    ScriptRef<UI_Gameplay_EnemyIndicator> right = SpawnIndicator(basicPrefab, rightContainer);
    if (!left || !right) return;
    left->Init(UI_Gameplay_EnemyIndicator::kBasicKind);
    right->Init(UI_Gameplay_EnemyIndicator::kBasicKind);
    // Applied after Init, so the prefab's own scale is the one that stays on the right indicator.
    right->get_transform()->set_localScale(basicPrefab->get_transform()->get_localScale());
    Store(KeyOf(name), left, right);
}

void EnemyIndicatorManager::OnTaggedEnemySpawned(const ScriptRef<EnemyBehavior>& enemy) {
    const Str name = enemy->get_gameObject()->get_name();
    if (trackedEnemies->ContainsKey(name)) {
        LogLine("Enemy indicators: tagged " + ToUtf8(name) + " is tracked already");
        return;
    }
    trackedEnemies->Add(name, enemy);
    ScriptRef<UI_Gameplay_EnemyIndicator> left = SpawnIndicator(alertPrefab, leftContainer);
    ScriptRef<UI_Gameplay_EnemyIndicator> right = SpawnIndicator(alertPrefab, rightContainer);
    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> leftAlert = left ? left->GetComponent<UI_Gameplay_EnemyIndicatorAlert>() : nullptr;
    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> rightAlert = right ? right->GetComponent<UI_Gameplay_EnemyIndicatorAlert>() : nullptr;
    // Covers a failed spawn as well as a prefab without the alert component, since a null
    // indicator gives a null alert above.
    if (!leftAlert || !rightAlert) {
        LogErrorLine("Enemy indicators: the alert prefab carries no alert indicator");
        return;
    }
    for (const auto& indicator : {leftAlert, rightAlert}) indicator->get_transform()->set_localScale(Vector3::get_one());
    leftAlert->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, true);
    rightAlert->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, false);
    // Repeated after Setup so that the scale ends at one whatever Setup did to it.
    for (const auto& indicator : {leftAlert, rightAlert}) indicator->get_transform()->set_localScale(Vector3::get_one());
    Store(KeyOf(name), left, right);
    // Reached only once the indicators are stored. A tagged enemy that got none is still untracked
    // through the general removal event.
    enemy->add_Removed(BindDelegate<Handler>(this, "OnTaggedEnemyGone"));
}

void EnemyIndicatorManager::OnEnemyRemoved(const ScriptRef<EnemyBehavior>& enemy) { RemoveIndicators(enemy->get_gameObject()->get_name()); }

// Detaches itself first; an enemy object that is spawned again would otherwise carry the handler
// twice. If the general removal event has already dropped the name, RemoveIndicators just returns
// false.
void EnemyIndicatorManager::OnTaggedEnemyGone(const ScriptRef<EnemyBehavior>& enemy) {
    enemy->remove_Removed(BindDelegate<Handler>(this, "OnTaggedEnemyGone"));
    RemoveIndicators(enemy->get_gameObject()->get_name());
}

// Returns true only if the name was tracked and had indicators. Taking the name out of
// trackedEnemies first makes a repeated call harmless: the second one stops at that line and
// cannot despawn the same indicators again.
bool EnemyIndicatorManager::RemoveIndicators(const Str& name) {
    if (!trackedEnemies->Remove(name)) return false;
    const Str key = KeyOf(name);
    ScriptRef<UI_Gameplay_EnemyIndicator> left, right;
    if (!leftIndicators->TryGetValue(key, left)) return false;
    rightIndicators->TryGetValue(key, right);
    leftIndicators->Remove(key);
    rightIndicators->Remove(key);
    ScriptRef<Plugins::SpawnPool> pool = FindPool(Name<Names::kHudIndicatorPool>());
    for (const auto& indicator : {left, right}) {
        // An indicator may already have been destroyed, or be null if the right table had no
        // entry. The table entries are gone by now either way.
        if (!IsLive(indicator)) continue;
        indicator->SetVisible(false);
        if (pool) pool->Despawn(indicator->get_transform());
    }
    return true;
}

// The left indicator decides whether the enemy can alert at all; the right one is then alerted if
// it is there and has the component.
void EnemyIndicatorManager::OnEnemyAlert(const Str& name) {
    const Str key = KeyOf(name);
    ScriptRef<UI_Gameplay_EnemyIndicator> left, right;
    if (!leftIndicators->TryGetValue(key, left)) {
        LogWarningLine("Enemy indicators: no indicators for the alert of " + ToUtf8(name));
        return;
    }
    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> leftAlert = left->GetComponent<UI_Gameplay_EnemyIndicatorAlert>();
    if (!leftAlert) {
        LogWarningLine("Enemy indicators: " + ToUtf8(name) + " has plain indicators, which cannot alert");
        return;
    }
    leftAlert->Alert();
    rightIndicators->TryGetValue(key, right);
    if (ScriptRef<UI_Gameplay_EnemyIndicatorAlert> rightAlert = right ? right->GetComponent<UI_Gameplay_EnemyIndicatorAlert>() : nullptr)
        rightAlert->Alert();
}

void EnemyIndicatorManager::ResetPlacing() { placing = false; }

// Takes the shorter way round the circle. For headings within [0, 360) the delta stays between 0
// and 180, which PlaceOne relies on when it divides by 180.
EnemyIndicatorManager::HeadingSplit EnemyIndicatorManager::HeadingDelta(float a, float b) {
    HeadingSplit split{0.0f, 0.0f};
    if (a < b) {
        // With a = 10 and b = 100 the result is side 1, delta 90. With b = 350 the shorter way
        // runs back through zero: side -1, delta 10 - 350 + 360 = 20.
        if (b < a + 180.0f) split = {1.0f, b - a};
        else if (a - 180.0f < 0.0f && b > a + 180.0f) split = {-1.0f, a - b + 360.0f};
    } else if (a > b) {
        // With a = 350 and b = 10 the way ahead crosses zero: 10 is below 170 and 530 is above
        // 360, so delta is 10 - (350 - 360) = 20 on side 1. With a = 190 and b = 10 the first test
        // fails, as 10 is not below 10, giving side -1 and delta 180.
        if (b < a - 180.0f) split = {1.0f, a + 180.0f > 360.0f ? b - (a - 360.0f) : b - a};
        else split = {-1.0f, a - b};
    }
    if (split.delta > 180.0f) LogErrorLine("Heading delta overflow: " + ORVEX_FILE_ID::Text(a) + " " + ORVEX_FILE_ID::Text(b) + " " +
                                           ORVEX_FILE_ID::Text(split.delta));
    return split;
}

void EnemyIndicatorManager::PlaceIndicators() {
    if (!IsLive(headingSource)) return;
    playerHeading = headingSource->get_eulerAngles().z;
    placing = false;
    // Handlers may track or forget enemies while the list is walked: walk a copy.
    ScriptRef<System::List<Str>> names = New<System::List<Str>>();
    // Names share the index of their enemy, because a destroyed enemy can no longer be asked for
    // its object's name and RemoveIndicators needs it.
    ScriptRef<System::List<ScriptRef<EnemyBehavior>>> enemies = New<System::List<ScriptRef<EnemyBehavior>>>();
    for (const auto& pair : *trackedEnemies) {
        names->Add(pair.Key);
        enemies->Add(pair.Value);
    }
    for (int32_t i = 0; i < enemies->get_Count(); ++i) {
        ScriptRef<EnemyBehavior> enemy = enemies->get_Item(i);
        // An enemy forgotten during the walk is still in the copy, but PlaceOne then finds no
        // indicators under its key and returns.
        if (IsLive(enemy)) PlaceOne(enemy);
        // Destroyed by a script, it never leaves play through its removal: its indicator stood
        // on the edge where it was last placed for the rest of the battle.
        else RemoveIndicators(names->get_Item(i));
    }
}

// The enemy's flags as the indicators read them: frozen is hidden, a pending intro is a pending
// notice, the orbit radius is the altitude and the orbit orientation its heading.
void EnemyIndicatorManager::PlaceOne(const ScriptRef<EnemyBehavior>& enemy) {
    const Str name = enemy->get_gameObject()->get_name();
    const Str key = KeyOf(name);
    ScriptRef<UI_Gameplay_EnemyIndicator> left, right;
    if (!leftIndicators->TryGetValue(key, left) || !rightIndicators->TryGetValue(key, right)) return;
    const bool hidden = enemy->frozen;
    // The pending flag is consumed only while the event has a listener, so an enemy seen earlier
    // keeps its notice for later. With a listener, a visible enemy loses the flag without the
    // event being raised.
    if (HiddenEnemyNoticed && enemy->introPending) {
        enemy->introPending = false;
        if (hidden) RaiseEvent(HiddenEnemyNoticed, name);
    }
    // The negated comparison hides an enemy exactly at the threshold too, and one whose radius is
    // not a number.
    if (hidden || enemy->dead || !(enemy->radius < LevelSettings::sharedThreshold)) {
        left->SetVisible(false);
        right->SetVisible(false);
        return;
    }
    // From here the results go into shared fields that each enemy overwrites; after the walk they
    // describe the last one placed.
    const HeadingSplit split = HeadingDelta(playerHeading, enemy->orientation.get_eulerAngles().z);
    side = split.side;
    angleDelta = split.delta;
    angleFraction = split.delta / 180.0f;
    // The exact float comparison holds because side is only ever assigned the literals 1, -1 and
    // 0. Side 0 falls to the left indicator.
    const bool onRight = side == 1.0f;
    left->SetVisible(!onRight);
    right->SetVisible(onRight);
    currentIndicator = onRight ? right : left;
    currentTransform = currentIndicator->get_transform();
    // With limits 800 and 80, a fraction of 0 gives 880 and is clamped to 800, 0.5 gives 480, and
    // 1 gives 80. A smaller angle therefore stands higher.
    targetY = OrvexEngine::Mathf::Clamp(topY - angleFraction * topY + bottomY, bottomY, topY);
    currentIndicator->get_gameObject()->SetActive(true);
    currentIndicator->SetProximity(1.0f - angleFraction + proximityBias);
    // Without a camera the indicator is shown and tinted but keeps its old height, and targetY
    // stays in pixels.
    if (!IsLive(uiCamera)) return;
    // targetY changes from screen pixels to a world coordinate here, so the clamp against the
    // pixel limits has to come first.
    targetY = uiCamera->ScreenToWorldPoint(Vector3(0.0f, targetY, 0.0f)).y;
    // Only y is replaced; x and z stay as they were, which keeps the indicator on its own edge.
    const Vector3 position = currentTransform->get_position();
    currentTransform->set_position(Vector3(position.x, targetY, position.z));
}

}  // namespace Game

// Exposes the members to the script runtime by name. The handler names that Wire and the tagged
// spawn bind by string are among them and have to stay the same in both places.
ORVEX_REGISTER(Game::EnemyIndicatorManager, Game::kGameImage, "", "EnemyIndicatorManager") {
    c.field(ORVEX_FIELD(Public, uiCamera)).field(ORVEX_FIELD(Public, basicPrefab)).field(ORVEX_FIELD(Public, alertPrefab))
     .field(ORVEX_FIELD(Public, trackedEnemies)).field(ORVEX_FIELD(Public, leftIndicators)).field(ORVEX_FIELD(Public, rightIndicators))
     .field(ORVEX_FIELD(Public, leftContainer)).field(ORVEX_FIELD(Public, rightContainer)).field(ORVEX_FIELD(Public, headingSource))
     .field(ORVEX_FIELD(Public, currentIndicator)).field(ORVEX_FIELD(Public, currentTransform))
     .field(ORVEX_FIELD(Public, topFraction)).field(ORVEX_FIELD(Public, bottomFraction)).field(ORVEX_FIELD(Public, topY))
     .field(ORVEX_FIELD(Public, bottomY)).field(ORVEX_FIELD(Public, proximityBias)).field(ORVEX_FIELD(Public, playerHeading))
     .field(ORVEX_FIELD(Public, targetY)).field(ORVEX_FIELD(Public, side)).field(ORVEX_FIELD(Public, angleDelta))
     .field(ORVEX_FIELD(Public, angleFraction)).field(ORVEX_FIELD(Public, placing))
     .event(ORVEX_STATIC_EVENT_OF(Public, HiddenEnemyNoticed))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_STATIC_METHOD(Public, get_markerPrefix))
     .method(ORVEX_METHOD(Public, OnEnemySpawned), {"enemy"}).method(ORVEX_METHOD(Public, OnTaggedEnemySpawned), {"enemy"})
     .method(ORVEX_METHOD(Public, OnEnemyRemoved), {"enemy"}).method(ORVEX_METHOD(Public, OnTaggedEnemyGone), {"enemy"})
     .method(ORVEX_METHOD(Public, RemoveIndicators), {"name"}).method(ORVEX_METHOD(Public, OnEnemyAlert), {"name"})
     .method(ORVEX_METHOD(Public, ResetPlacing)).method(ORVEX_METHOD(Public, PlaceIndicators));
}
