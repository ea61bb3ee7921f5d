/*
 * Follows enemies by name and draws a blip for each one that has a widget. Spawn events fill a
 * table of transforms under the bare name and tables of blips under a prefixed key; removal events
 * empty them, at once or through a coroutine. Update turns the display and walks the transforms,
 * moving the matching blips. Tagged blips also stand in a third table, through which the pull
 * events set their frame rate. The handlers use the tables without creating them, so Awake has to
 * come before the first event.
 */
#include "Managed/Game/UI_Gameplay_Radar.h"

#include "Managed/Game/BattleController.h"
#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyIndicatorManager.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Handler = EnemyBehavior::EnemyHandler;
using Named = BuildingPullModule::Named;
using Str = UI_Gameplay_Radar::Str;

namespace { namespace ORVEX_FILE_ID {
constexpr float kRemoveDelay = 2.0f;
// An offset from the prefab's own position for a new blip; PlaceBlip sets the position outright
// and so replaces it.
constexpr float kBlipLift = 3.0f;
constexpr float kDegreesPerRadian = 57.29578f;
// The blip tables use this prefixed key while trackedEnemies uses the bare name. A lookup with the
// wrong one finds nothing and raises no error.
Str KeyOf(const Str& name) { return System::String::Concat(EnemyIndicatorManager::get_markerPrefix(), name); }
}}  // namespace ::ORVEX_FILE_ID

using ORVEX_FILE_ID::KeyOf;

// At 0.2 an enemy 50 units from the world origin is drawn 10 units from the display's centre.
void UI_Gameplay_Radar::ctor() { blipScale = 0.2f; }

void UI_Gameplay_Radar::Awake() {
    trackedEnemies = New<Tracked>();
    blips = New<Blips>();
    taggedBlips = New<TaggedBlips>();
}

void UI_Gameplay_Radar::Start() {
    // Without a live controller at this moment viewTransform is left as it is, and UpdateRadar
    // skips the turning for as long as it is not live.
    if (IsLive(BattleController::instance)) viewTransform = BattleController::instance->get_transform();
}

// A null blips table is what makes a late DestroyBlip or RemoveBlipLater do nothing, hence their
// tests.
void UI_Gameplay_Radar::OnDestroy() {
    viewTransform = nullptr;
    trackedEnemies = nullptr;
    blips = nullptr;
}

void UI_Gameplay_Radar::OnEnable() { Wire(true); }

void UI_Gameplay_Radar::OnDisable() { Wire(false); }

// The units are the building pullers: their start engages the target, their taking the building
// releases it.
void UI_Gameplay_Radar::Wire(bool subscribe) {
    // Both directions bind fresh delegates, so removal relies on a handler matching by its target
    // and method, not by being the same object. Each add needs its remove below, as these events
    // are static and outlive the radar.
    const ScriptRef<UI_Gameplay_Radar> self(this);
    const ScriptRef<Handler> spawned = BindDelegate<Handler>(self, "OnEnemySpawned");
    const ScriptRef<Handler> tagged = BindDelegate<Handler>(self, "OnTaggedEnemySpawned");
    const ScriptRef<Handler> removed = BindDelegate<Handler>(self, "OnEnemyRemoved");
    const ScriptRef<Named> engaged = BindDelegate<Named>(self, "OnUnitEngaged");
    const ScriptRef<Named> released = BindDelegate<Named>(self, "OnUnitReleased");
    if (subscribe) {
        EnemySpawner::add_EnemySpawned(spawned);
        EnemySpawner::add_ScriptedEnemySpawned(tagged);
        EnemyBehavior::add_EnemyRemoved(removed);
        BuildingPullModule::add_PullStarted(engaged);
        BuildingPullModule::add_BuildingTaken(released);
    } else {
        EnemySpawner::remove_EnemySpawned(spawned);
        EnemySpawner::remove_ScriptedEnemySpawned(tagged);
        EnemyBehavior::remove_EnemyRemoved(removed);
        BuildingPullModule::remove_PullStarted(engaged);
        BuildingPullModule::remove_BuildingTaken(released);
    }
}

void UI_Gameplay_Radar::Update() { UpdateRadar(); }

// Gives null, after logging, when the prefab or the display is not live, so callers must test the
// result. The lift is left to them.
ScriptRef<OrvexEngine::GameObject> UI_Gameplay_Radar::AddBlip(const ScriptRef<OrvexEngine::Component>& prefab, const Str& key) {
    if (!IsLive(prefab) || !IsLive(display)) {
        LogErrorLine("Radar: no blip prefab or display for " + ToUtf8(key));
        return nullptr;
    }
    ScriptRef<OrvexEngine::GameObject> blip = UIToolkit::UITools::AddChild(display->get_gameObject(), prefab->get_gameObject());
    blip->set_name(key);
    return blip;
}

void UI_Gameplay_Radar::OnEnemySpawned(const ScriptRef<EnemyBehavior>& enemy) {
    const Str name = enemy->get_gameObject()->get_name();
    // The first enemy under a name keeps its entry; a second spawn before it is untracked is
    // logged and dropped.
    if (trackedEnemies->ContainsKey(name)) {
        LogErrorLine("Radar: " + ToUtf8(name) + " is tracked already");
        return;
    }
    trackedEnemies->Add(name, enemy->get_transform());
    const Str key = KeyOf(name);
    // An untracked name can still have a blip, since RemoveBlipLater untracks first and destroys
    // later. Clearing it before set_Item keeps the table from losing its reference to a blip that
    // still stands.
    DestroyBlip(key);
    ScriptRef<OrvexEngine::GameObject> blip = AddBlip(blipPrefab, key);
    // The enemy stays tracked without a blip; UpdateRadar's lookup then misses and passes over it.
    if (!blip) return;
    ScriptRef<UIToolkit::UIWidget> widget = blip->GetComponent<UIToolkit::UIWidget>();
    if (widget) widget->MarkAsChanged();
    blip->get_transform()->set_localPosition(blip->get_transform()->get_localPosition() + Vector3(0.0f, ORVEX_FILE_ID::kBlipLift, 0.0f));
    blips->set_Item(key, widget);
}

void UI_Gameplay_Radar::OnTaggedEnemySpawned(const ScriptRef<EnemyBehavior>& enemy) {
    const Str name = enemy->get_gameObject()->get_name();
    if (trackedEnemies->ContainsKey(name)) {
        LogErrorLine("Radar: tagged " + ToUtf8(name) + " is tracked already");
        return;
    }
    trackedEnemies->Add(name, enemy->get_transform());
    const Str key = KeyOf(name);
    DestroyBlip(key);
    ScriptRef<OrvexEngine::GameObject> blip = AddBlip(taggedBlipPrefab, key);
    ScriptRef<UI_Gameplay_SpriteFrameSwitch> frames = blip ? blip->GetComponent<UI_Gameplay_SpriteFrameSwitch>() : nullptr;
    if (!frames) {
        LogErrorLine("Radar: the tagged blip of " + ToUtf8(name) + " has no frame switch");
        return;
    }
    // Rate 0 holds the blip on one frame until OnUnitEngaged sets it going.
    frames->set_framesPerSecond(0);
    frames->Refresh();
    blip->get_transform()->set_localPosition(blip->get_transform()->get_localPosition() + Vector3(0.0f, ORVEX_FILE_ID::kBlipLift, 0.0f));
    // The widget is what UpdateRadar places, the switch what SetTaggedRate drives. Both sit on the
    // same object, and DestroyBlip clears both entries.
    blips->set_Item(key, blip->GetComponent<UIToolkit::UIWidget>());
    taggedBlips->set_Item(key, frames);
    LogLine("Radar: tagged blip " + ToUtf8(key) + " " + ToUtf8(blip->get_name()));
}

void UI_Gameplay_Radar::OnEnemyRemoved(const ScriptRef<EnemyBehavior>& enemy) {
    const Str name = enemy->get_gameObject()->get_name();
    // An enemy that left the battle goes from the radar at once.
    if (enemy->escaped) {
        RemoveBlip(name);
        return;
    }
    // The coroutine is started by its name as text, with the enemy's name as its one argument, so
    // renaming the method means changing this string too.
    StartCoroutine("RemoveBlipLater"_s, ScriptRef<ScriptObject>::FromObject(name.Object()));
}

// Untracking comes before the wait for two reasons: UpdateRadar stops moving the blip, and a spawn
// under the same name is accepted meanwhile. The widget found now is remembered, because the key
// alone cannot tell the old blip from a new one.
Enumerator UI_Gameplay_Radar::RemoveBlipLater(Str name) {
    // The blip freezes where it is while it waits.
    if (trackedEnemies && trackedEnemies->ContainsKey(name)) trackedEnemies->Remove(name);
    const Str key = KeyOf(name);
    ScriptRef<UIToolkit::UIWidget> waiting;
    if (blips) blips->TryGetValue(key, waiting);
    auto wait = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kRemoveDelay);
    co_yield wait;
    // A pooled enemy spawned again under its name within the wait has a new blip, which stays
    // its own two seconds when it is removed again.
    ScriptRef<UIToolkit::UIWidget> current;
    if (blips && blips->TryGetValue(key, current) && current == waiting) DestroyBlip(key);
}

// The immediate removal, for a tracked name. An untracked one is logged and any blip under its key
// is left alone, such as one still waiting in RemoveBlipLater.
void UI_Gameplay_Radar::RemoveBlip(const Str& name) {
    if (!trackedEnemies->ContainsKey(name)) {
        LogErrorLine("Radar: removing " + ToUtf8(name) + " untracked");
        return;
    }
    trackedEnemies->Remove(name);
    DestroyBlip(KeyOf(name));
}

void UI_Gameplay_Radar::DestroyBlip(const Str& key) {
    if (!blips) return;
    ScriptRef<UIToolkit::UIWidget> blip;
    ScriptRef<UI_Gameplay_SpriteFrameSwitch> tagged;
    // Both tables are read before either entry is removed, since the references are needed for the
    // destruction. A tagged blip is destroyed through its switch and skips the widget branch, as
    // both lead to one object.
    const bool isTagged = taggedBlips->TryGetValue(key, tagged);
    const bool known = blips->TryGetValue(key, blip);
    blips->Remove(key);
    if (isTagged) {
        taggedBlips->Remove(key);
        // Destruction is immediate, so the old object is gone before a spawn handler adds its
        // replacement under the same name.
        if (IsLive(tagged)) OrvexEngine::Object::DestroyImmediate(tagged->get_gameObject());
    } else if (known && IsLive(blip)) {
        OrvexEngine::Object::DestroyImmediate(blip->get_gameObject());
    }
}

void UI_Gameplay_Radar::SetTaggedRate(const Str& targetName, int32_t frameRate) {
    ScriptRef<UI_Gameplay_SpriteFrameSwitch> frames;
    // A target without a tagged blip is normal here and is passed over without a log line.
    if (!taggedBlips->TryGetValue(KeyOf(targetName), frames)) return;
    // Going back to frame 0 first makes an engaged blip start its cycle from the beginning and a
    // released one come to rest on its first frame.
    frames->SetFrame(0, true);
    frames->set_framesPerSecond(frameRate);
}

void UI_Gameplay_Radar::OnUnitEngaged(const Str& targetName) {
    LogLine("Radar: unit engaged " + ToUtf8(targetName));
    SetTaggedRate(targetName, kEngagedFrameRate);
}

void UI_Gameplay_Radar::OnUnitReleased(const Str& targetName) {
    LogLine("Radar: unit released " + ToUtf8(targetName));
    SetTaggedRate(targetName, 0);
}

void UI_Gameplay_Radar::UpdateRadar() {
    if (IsLive(viewTransform) && IsLive(display))
        display->set_eulerAngles(Vector3(0.0f, 0.0f, -viewTransform->get_eulerAngles().z));
    // Names are collected first because RemoveBlipLater removes entries from trackedEnemies, which
    // must not change while the loop walks it. The list is made only when a dead transform turns
    // up.
    ScriptRef<System::List<Str>> destroyed;
    for (const auto& pair : *trackedEnemies) {
        if (!IsLive(pair.Value)) {
            if (!destroyed) destroyed = New<System::List<Str>>();
            destroyed->Add(pair.Key);
            continue;
        }
        ScriptRef<UIToolkit::UIWidget> blip;
        if (blips->TryGetValue(KeyOf(pair.Key), blip) && IsLive(blip)) PlaceBlip(pair.Value, blip->get_transform());
    }
    // Destroyed by a script, an enemy never leaves play through its removal: its blip stood frozen
    // for the rest of the battle. It goes as a removed enemy's does.
    for (int32_t i = 0; destroyed && i < destroyed->get_Count(); ++i)
        StartCoroutine("RemoveBlipLater"_s, ScriptRef<ScriptObject>::FromObject(destroyed->get_Item(i).Object()));
}

// Works out the blip's place in polar form around the world origin. The distance takes in z as
// well, while the direction comes from x and y.
void UI_Gameplay_Radar::PlaceBlip(const ScriptRef<Transform>& enemy, const ScriptRef<Transform>& blip) {
    using OrvexEngine::Mathf;
    const Vector3 centre = Vector3::get_zero();
    const Vector3 p = enemy->get_position();
    const float d = Vector3::Distance(centre, p);
    // The subtraction turns the angle back to the enemy's own direction. For an enemy at (10, 0,
    // 0), Atan2(-10, 0) gives -90 degrees and the bearing is -360, so with a scale of 0.2 the blip
    // lands at (2, 0). For (0, 10, 0) the bearing is -270 and the blip lands at (0, 2).
    const float bearing = Mathf::Atan2(centre.x - p.x, centre.y + p.y) * ORVEX_FILE_ID::kDegreesPerRadian - 270.0f;
    const float radians = bearing / ORVEX_FILE_ID::kDegreesPerRadian;
    blip->set_localPosition(Vector3(d * Mathf::Cos(radians) * blipScale, d * Mathf::Sin(radians) * blipScale, 0.0f));
}

}  // namespace Game

// The method names given as text to BindDelegate and StartCoroutine above all stand in this table;
// a rename has to reach both places.
ORVEX_REGISTER(Game::UI_Gameplay_Radar, Game::kGameImage, "", "UI_Gameplay_Radar") {
    c.field(ORVEX_FIELD(Public, blipPrefab)).field(ORVEX_FIELD(Public, taggedBlipPrefab)).field(ORVEX_FIELD(Public, trackedEnemies))
     .field(ORVEX_FIELD(Public, blips)).field(ORVEX_FIELD(Public, taggedBlips)).field(ORVEX_FIELD(Public, viewTransform))
     .field(ORVEX_FIELD(Public, display)).field(ORVEX_FIELD(Public, blipScale))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnDestroy)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Public, OnEnemySpawned), {"enemy"}).method(ORVEX_METHOD(Public, OnTaggedEnemySpawned), {"enemy"})
     .method(ORVEX_METHOD(Public, OnEnemyRemoved), {"enemy"}).method(ORVEX_METHOD(Public, RemoveBlipLater), {"name"})
     .method(ORVEX_METHOD(Public, RemoveBlip), {"name"})
     .method(ORVEX_METHOD(Public, OnUnitEngaged), {"targetName"}).method(ORVEX_METHOD(Public, OnUnitReleased), {"targetName"})
     .method(ORVEX_METHOD(Public, UpdateRadar));
}
