// Level wiring by delayed named messages: action lists and their once flag, delays side by side,
// a missing target reported, and the relays that run lists (one-shot, all-cleared, zones, spawns).
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/AllClearedRelay.h"
#include "Managed/SecondaryScripts/JoystickTouchRelay.h"
#include "Managed/SecondaryScripts/TouchJoystick.h"
#include "Managed/SecondaryScripts/MessageAction.h"
#include "Managed/SecondaryScripts/OccupancyZone.h"
#include "Managed/SecondaryScripts/OneShotRelay.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SpawnWatcher.h"
#include "Managed/SecondaryScripts/TagZone.h"
#include "Managed/SecondaryScripts/WaveSpawner.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace SecondaryTests {
// Records "<object>:<message>@<game time in tenths of a second>".
class ActionReceiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ActionReceiver);
public:
    // Action lists reach these two methods by name; each one only notes its own name and the time.
    void Ping() { Record("Ping"); }
    void Pong() { Record("Pong"); }
private:
    // The body stands at the end of the file because it needs GameTime, which is declared further
    // down.
    void Record(const char* message);
};
}  // namespace SecondaryTests

// An action carries its message as text, so both methods are registered under the names the tests
// send.
ORVEX_REGISTER(SecondaryTests::ActionReceiver, SecondaryGame::kSecondaryScriptsImage, "SecondaryTests", "ActionReceiver") {
    c.method(ORVEX_METHOD(Public, Ping)).method(ORVEX_METHOD(Public, Pong));
}

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::ActionList;
using SecondaryGame::MessageAction;
using SecondaryTests::ActionReceiver;
using Events = std::vector<std::string>;

// Stamps and waiting times both use this clock, so they can be compared without regard to how long
// a test really takes.
double GameTime() { return GetTimeManager().GetCurTime(); }

// Gives the script side of a native behaviour. T has to be the class the behaviour was added with.
template <class T> ScriptRef<T> ScriptOf(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }

// One object serves as the target of the messages, and its ActionReceiver as the host that runs
// the lists. A test builds actions, wraps them in a list and runs it on the host, lets game time
// pass with RunFor and then reads the arrivals with Take. Without RunFor in between, delayed
// messages have had no time to arrive.
class ActionLists : public testing::Test {
protected:
    void SetUp() override {
        scene.RunFrame();
        receiver = &scene.Make("receiver");
        host = ScriptOf<ActionReceiver>(scene.Add(*receiver, ActionReceiver::StaticClass()));
        // Setting up the receiver may leave events of its own, so the record is emptied before the
        // test begins.
        OrvexTest::ScriptEvents().clear();
    }
    // Without toReceiver the target stays null, which is the case of a missing target.
    ScriptRef<MessageAction> Action(const char* message, float delay, bool toReceiver = true) {
        ScriptRef<MessageAction> action = New<MessageAction>();
        if (toReceiver) action->target = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(receiver));
        action->message = ScriptString::FromUtf8(message);
        action->delay = delay;
        return action;
    }
    // The array is exactly as long as the argument list, so an empty list gives an array of length
    // 0 and not a null one.
    static ScriptRef<ActionList> List(std::initializer_list<ScriptRef<MessageAction>> actions) {
        ScriptRef<ActionList> list = New<ActionList>();
        list->actions = ScriptArrayOf<ScriptRef<MessageAction>>::Create(int32_t(actions.size()));
        int32_t i = 0;
        for (const ScriptRef<MessageAction>& action : actions) list->actions->Set(i++, action);
        return list;
    }
    // Frames of 0.05 s for the given game time.
    void RunFor(double seconds) {
        // The loop stops a millionth of a second early, so that rounding in the added steps does
        // not cost an extra frame: 0.2 s takes four frames and not five.
        const double end = GameTime() + seconds;
        while (GameTime() < end - 1e-6) scene.RunFrame(3);
    }
    // Leaves out the engine's own fixed-step and render entries and empties the record, so each
    // call gives only what arrived since the last one.
    static Events Take() {
        Events events = OrvexTest::EventsWithoutFixedSteps();
        events.erase(std::remove(events.begin(), events.end(), "frame:Render"), events.end());
        OrvexTest::ScriptEvents().clear();
        return events;
    }

    // Members are destroyed in reverse order, so the scene declared first outlives the reference
    // to the host.
    OrvexTest::BehaviourScene scene;
    GameObject* receiver = nullptr;
    ScriptRef<ActionReceiver> host;
};

TEST_F(ActionLists, DelaysRunSideBySideAndArriveInDelayOrderAboutASecondApart) {
    const double start = GameTime();
    // The later message is listed first. If the delays ran one after the other, Pong would have to
    // wait for Ping and arrive second.
    List({Action("Ping", 1.0f), Action("Pong", 0.0f)})->run(host);
    RunFor(1.5);
    const Events events = Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rfind("receiver:Pong@", 0), 0u) << events[0];
    EXPECT_EQ(events[1].rfind("receiver:Ping@", 0), 0u) << events[1];
    // The number after the '@' is the game time of arrival. Taking off the start makes it the time
    // since the list was run.
    const double pong = std::stod(events[0].substr(events[0].find('@') + 1)) - start;
    const double ping = std::stod(events[1].substr(events[1].find('@') + 1)) - start;
    // Each message can only arrive on a frame, and frames are 0.05 s apart, so the gap may be off
    // by about two frames.
    EXPECT_NEAR(ping - pong, 1.0, 0.11);
}

// Both lists are run twice. The marked one sends a single Ping and sets its done flag, while the
// other sends Pong each time.
TEST_F(ActionLists, AListMarkedOnceRunsOnlyTheFirstTime) {
    ScriptRef<ActionList> once = List({Action("Ping", 0)});
    once->once = true;
    once->run(host);
    once->run(host);
    ScriptRef<ActionList> again = List({Action("Pong", 0)});
    again->run(host);
    again->run(host);
    RunFor(0.2);
    Events events = Take();
    // The times are cut off and the events sorted, because only the number of each message matters
    // here.
    for (std::string& event : events) event = event.substr(0, event.find('@'));
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (Events{"receiver:Ping", "receiver:Pong", "receiver:Pong"}));
    EXPECT_TRUE(once->done);
}

TEST_F(ActionLists, AMissingTargetIsReportedAgainstTheHostAndTheOthersStillRun) {
    OrvexTest::LogCapture log;
    // The first action has no target. It comes before the good one, so a list that stopped at the
    // error would never send Pong.
    List({Action("Ping", 0, false), Action("Pong", 0)})->run(host);
    RunFor(0.2);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
    // The warning has to name the message, the host's object and the host's class, which together
    // lead to the faulty wiring in a level.
    EXPECT_NE(log.Get()[0].message.find("'Ping'"), std::string::npos) << log.Get()[0].message;
    EXPECT_NE(log.Get()[0].message.find("'receiver'"), std::string::npos) << log.Get()[0].message;
    EXPECT_NE(log.Get()[0].message.find("ActionReceiver"), std::string::npos) << log.Get()[0].message;
    const Events events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("receiver:Pong@", 0), 0u);
}

// The calls trace as follows: the first check finds an armed relay and does nothing, the first
// fire sends Ping and disarms it, and the second fire does nothing. The two checks after that send
// Pong each, since the all-cleared relay keeps no memory of having run.
TEST_F(ActionLists, AOneShotRelayFiresOnceAndAnAllClearedRelayChecksOnEveryCall) {
    GameObject& relays = scene.Make("relays");
    auto relay = ScriptOf<SecondaryGame::OneShotRelay>(scene.Add(relays, SecondaryGame::OneShotRelay::StaticClass()));
    relay->actions = List({Action("Ping", 0)});
    auto cleared = ScriptOf<SecondaryGame::AllClearedRelay>(scene.Add(relays, SecondaryGame::AllClearedRelay::StaticClass()));
    cleared->actions = List({Action("Pong", 0)});
    cleared->relays = ScriptArrayOf<ScriptRef<SecondaryGame::OneShotRelay>>::Create(1);
    cleared->relays->Set(0, relay);
    cleared->check();   // the relay is still armed
    relay->fire();
    relay->fire();
    cleared->check();
    cleared->check();
    RunFor(0.2);
    Events events = Take();
    for (std::string& event : events) event = event.substr(0, event.find('@'));
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (Events{"receiver:Ping", "receiver:Pong", "receiver:Pong"}));
    EXPECT_FALSE(relay->armed);
    // No relays at all counts as all cleared.
    cleared->relays = ScriptArrayOf<ScriptRef<SecondaryGame::OneShotRelay>>::Create(0);
    cleared->check();
    RunFor(0.2);
    EXPECT_EQ(Take().size(), 1u);
}

// Zones take script colliders, so the native component is returned as its script object. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
ScriptRef<OrvexEngine::Collider> AddCollider(GameObject& gameObject) {
    std::string error;
    Component* collider = AddComponentByName(gameObject, "BoxCollider", &error);
    EXPECT_NE(collider, nullptr) << error;
    return ScriptRef<OrvexEngine::Collider>::FromObject(ObjectToScriptingObject(collider));
}

// The trigger callbacks are called directly, so no physics is involved. The visitor has two
// colliders, and the zone counts colliders and not objects: 1, 2, 1, 0.
TEST_F(ActionLists, AnOccupancyZoneCountsEachColliderAndEmptiesOnlyWhenAllHaveLeft) {
    GameObject& zoneObject = scene.Make("zone");
    MonoBehaviour& behaviour = scene.Add(zoneObject, SecondaryGame::OccupancyZone::StaticClass());
    auto zone = ScriptOf<SecondaryGame::OccupancyZone>(behaviour);
    zone->enterActions = List({Action("Ping", 0)});
    zone->exitActions = List({Action("Pong", 0)});
    // The enabled flag follows the occupancy: off while empty, on from the first collider in to
    // the last one out.
    EXPECT_FALSE(behaviour.GetEnabled());
    GameObject& visitor = scene.Make("visitor");
    const ScriptRef<OrvexEngine::Collider> first = AddCollider(visitor);
    const ScriptRef<OrvexEngine::Collider> second = AddCollider(visitor);
    zone->OnTriggerEnter(first);
    zone->OnTriggerEnter(second);
    EXPECT_TRUE(behaviour.GetEnabled());
    zone->OnTriggerExit(first);
    EXPECT_TRUE(behaviour.GetEnabled());
    zone->OnTriggerExit(second);
    EXPECT_FALSE(behaviour.GetEnabled());
    RunFor(0.2);
    Events events = Take();
    for (std::string& event : events) event = event.substr(0, event.find('@'));
    // The events are not sorted here, since the enter actions have to come before the exit
    // actions. One of each shows that the second enter and the first exit ran nothing.
    EXPECT_EQ(events, (Events{"receiver:Ping", "receiver:Pong"}));
}

// A tag zone runs its lists for each matching callback. The three calls trace to nothing for the
// untagged visitor, Ping once it has the tag, and Pong for an untagged collider after the filter
// has been emptied.
TEST_F(ActionLists, ATagZoneWithAnEmptyFilterTakesEveryColliderAndOtherwiseItsTagOnly) {
    GameObject& zoneObject = scene.Make("tags");
    auto zone = ScriptOf<SecondaryGame::TagZone>(scene.Add(zoneObject, SecondaryGame::TagZone::StaticClass()));
    EXPECT_EQ(zone->tagFilter->ToUtf8(), "Player");
    zone->enterActions = List({Action("Ping", 0)});
    zone->exitActions = List({Action("Pong", 0)});
    GameObject& visitor = scene.Make("visitor");
    const ScriptRef<OrvexEngine::Collider> collider = AddCollider(visitor);
    zone->OnTriggerEnter(collider);   // untagged: not the player
    ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&visitor))->set_tag(ScriptString::FromUtf8("Player"));
    zone->OnTriggerEnter(collider);
    zone->tagFilter = ScriptString::FromUtf8("");
    // This collider never entered the zone, yet its exit runs the actions: unlike the occupancy
    // zone, this one does not depend on an earlier enter.
    zone->OnTriggerExit(AddCollider(scene.Make("untagged")));
    RunFor(0.2);
    Events events = Take();
    for (std::string& event : events) event = event.substr(0, event.find('@'));
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (Events{"receiver:Ping", "receiver:Pong"}));
}

TEST_F(ActionLists, AWaveSpawnerRunsItsActionsOnceEverythingItSpawnedIsGone) {
    GameObject& prefab = scene.Make("drone");
    GameObject& spawnerObject = scene.Make("spawner");
    // The spawner's children are its spawn points, so two of them give two clones.
    for (const char* point : {"left", "right"}) scene.MakeChild(point, spawnerObject);
    MonoBehaviour& behaviour = scene.Add(spawnerObject, SecondaryGame::WaveSpawner::StaticClass());
    auto spawner = ScriptOf<SecondaryGame::WaveSpawner>(behaviour);
    spawner->prefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&prefab));
    spawner->actions = List({Action("Ping", 0)});
    // The spawner switches itself off in its first frame and comes on again when a wave is
    // spawned.
    scene.RunFrame();
    EXPECT_FALSE(behaviour.GetEnabled());
    behaviour.StartCoroutineByName("spawnWave", nullptr);
    RunFor(0.1);
    ASSERT_EQ(spawner->spawned->get_Count(), 2);
    // The clones were made by the spawner and not by the scene, so the scene has to be told about
    // them.
    for (int32_t i = 0; i < 2; ++i) scene.Track(*ScriptingObjectToObject<GameObject>(spawner->spawned->get_Item(i).Object()));
    EXPECT_TRUE(behaviour.GetEnabled());
    // The newer one goes first: the older one still holds the list.
    spawner->spawned->get_Item(1)->SetActive(false);
    RunFor(0.2);
    // The count stays at 2 although one clone is inactive: nothing is taken off the list while its
    // first entry is still active.
    EXPECT_EQ(spawner->spawned->get_Count(), 2);
    spawner->spawned->get_Item(0)->SetActive(false);
    RunFor(0.3);
    EXPECT_FALSE(behaviour.GetEnabled());
    Events events = Take();
    // Exactly one event means that the actions ran once for the whole wave and not once for each
    // clone.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("receiver:Ping@", 0), 0u);

    // Without spawn points the next update runs the actions.
    GameObject& bare = scene.Make("bare");
    MonoBehaviour& empty = scene.Add(bare, SecondaryGame::WaveSpawner::StaticClass());
    // The prefab is left unset, since without spawn points nothing is cloned. The list of spawned
    // objects is empty from the start, which counts as all gone.
    ScriptOf<SecondaryGame::WaveSpawner>(empty)->actions = List({Action("Pong", 0)});
    scene.RunFrame();
    empty.StartCoroutineByName("spawnWave", nullptr);
    RunFor(0.2);
    events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("receiver:Pong@", 0), 0u);
}

TEST_F(ActionLists, ASpawnWatcherWithoutAPoolWatchesItsCloneAndWithNoActionsNeverChecks) {
    GameObject& prefab = scene.Make("crate");
    GameObject& watcherObject = scene.Make("watcher");
    MonoBehaviour& behaviour = scene.Add(watcherObject, SecondaryGame::SpawnWatcher::StaticClass());
    auto watcher = ScriptOf<SecondaryGame::SpawnWatcher>(behaviour);
    watcher->prefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&prefab));
    // With an empty action list the watcher still spawns its clone but stays switched off, because
    // there would be nothing to run when the clone goes.
    watcher->actions = List({});
    scene.RunFrame();
    watcher->spawn();
    scene.Track(*ScriptingObjectToObject<GameObject>(watcher->spawned.Object()));
    EXPECT_FALSE(behaviour.GetEnabled());
    watcher->actions = List({Action("Ping", 0)});
    watcher->spawn();
    // The second spawn replaces the first clone in the spawned field, so each clone is tracked
    // right after its own spawn.
    scene.Track(*ScriptingObjectToObject<GameObject>(watcher->spawned.Object()));
    EXPECT_TRUE(behaviour.GetEnabled());
    // What is watched is a copy and not the prefab, which stays active throughout and would never
    // count as gone.
    EXPECT_NE(watcher->spawned.Object(), ObjectToScriptingObject(&prefab));
    RunFor(0.2);
    // While the clone is active the watcher keeps checking and sends nothing. Ping comes only
    // after the clone is switched off, and the watcher then switches itself off too.
    EXPECT_TRUE(Take().empty());
    watcher->spawned->SetActive(false);
    RunFor(0.2);
    EXPECT_FALSE(behaviour.GetEnabled());
    EXPECT_EQ(Take().size(), 1u);
}

// The touch relay follows the first joystick's taps: one touch run, then a release run every frame
// without taps.
TEST_F(ActionLists, AJoystickTouchRelayRunsOnATapAndReleasesEveryUntappedFrame) {
    // The joystick is made inactive so that the relay does not find it by itself and the test can
    // first look at a relay without one.
    GameObject& stickObject = scene.Make("stick", false);
    auto stick = ScriptOf<SecondaryGame::TouchJoystick>(scene.Add(stickObject, SecondaryGame::TouchJoystick::StaticClass()));
    GameObject& relayObject = scene.Make("relay");
    auto relay = ScriptOf<SecondaryGame::JoystickTouchRelay>(scene.Add(relayObject, SecondaryGame::JoystickTouchRelay::StaticClass()));
    relay->touchActions = List({Action("Ping", 0)});
    relay->releaseActions = List({Action("Pong", 0)});
    scene.RunFrame();   // its start finds no active joystick: nothing happens without one
    RunFor(0.2);
    EXPECT_TRUE(Take().empty());
    relay->sticks = ScriptArrayOf<ScriptRef<SecondaryGame::TouchJoystick>>::Create(1);
    relay->sticks->Set(0, stick);
    // The tap count is set before another frame runs, so the first frame in which the relay has a
    // stick is already a tapped one.
    stick->tapCount = 1;
    RunFor(0.3);
    stick->tapCount = 0;
    RunFor(0.3);
    Events events = Take();
    for (std::string& event : events) event = event.substr(0, event.find('@'));
    // The count stays at 1 for about six frames, yet the touch actions run once: a tap that lasts
    // does not repeat them.
    EXPECT_EQ(std::count(events.begin(), events.end(), "receiver:Ping"), 1);
    // The number of releases depends on how many frames run, so the test asks only for more than
    // one, which already rules out a single release per tap.
    EXPECT_GE(std::count(events.begin(), events.end(), "receiver:Pong"), 2);
    EXPECT_EQ(events.front(), "receiver:Ping");
}

}}  // namespace ::ORVEX_FILE_ID

// The behaviour itself is passed along, and the events read back start with its object's name, as
// in "receiver:Ping@" followed by the time.
void SecondaryTests::ActionReceiver::Record(const char* message) {
    OrvexTest::RecordEvent(this, std::string(message) + "@" + std::to_string(ORVEX_FILE_ID::GameTime()));
}
