// Calls by name on script behaviours: delayed and repeated invocations, messages to a game
// object, its children and its parents, destruction from scripts, and scriptable objects.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptableObjectCreation.h"
#include "Runtime/Mono/ScriptingDestroy.h"
#include "Runtime/Mono/ScriptingInvoke.h"
#include "Runtime/Mono/ScriptingSendMessage.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/ScriptApiTestScripts.h"
#include "Tests/Support/DirectHierarchyLinks.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Events = std::vector<std::string>;

template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }

// Each test starts in a playing world with an empty event list and its own scene. The usual
// pattern is to set up objects, call Take to drop the events of the setup, act, and compare what
// Take returns next.
class ScriptCallsTest : public testing::Test {
protected:
    void SetUp() override {
        SetIsWorldPlaying(true);
        // Two frames run before the list is cleared, so whatever the first frames record stays out
        // of the tests' expectations.
        scene.RunFrame();
        scene.RunFrame();
        ScriptEvents().clear();
    }
    // Runs before the fixture's members are destroyed, so the scene is taken down with the world
    // no longer playing.
    void TearDown() override { SetIsWorldPlaying(false); }
    // Returns the events since the last call and empties the list. The copy has to come before the
    // clear, and two calls in a row give the events once and then an empty list.
    static Events Take() {
        Events events = EventsWithoutFixedSteps();
        ScriptEvents().clear();
        return events;
    }
    static int Count(const Events& events, const std::string& event) {
        // Compares whole strings including the object's name: "a:Tick" does not count a Tick of
        // another object, nor "a:Tock".
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    void Invoke(MonoBehaviour& behaviour, const char* name, float delay, float repeat = 0.0f) {
        // The reference holds the managed string for as long as the call needs it.
        ScriptRef<ScriptString> text = ScriptString::FromUtf8(name);
        InvokeDelayed(behaviour, text.Get(), delay, repeat);
    }
    // The first script event of that name destroys its behaviour; Reset runs outside play only.
    static void DestroyTheBehaviourIn(const char* event) {
        // Static because the hook runs after this function has returned, and the lambda reaches it
        // without a capture. Each call overwrites the name for the next hook.
        static std::string s_Event;
        s_Event = event;
        // The play mode set here stays in force after the call: a loop over "Reset" and then
        // "Awake" is out of play in its first round and back in play in its second.
        SetIsWorldPlaying(s_Event != "Reset");
        ScriptEventAction() = [](MonoBehaviour& behaviour, const std::string& name) {
            if (name != s_Event) return;
            // Cleared before the destruction, so that events raised by the destruction do not come
            // back into this hook.
            ScriptEventAction() = nullptr;
            DestroyObjectHighLevel(&behaviour);
        };
    }
    // Frames of a quarter second each.
    void RunSeconds(float seconds) {
        // The loop counts in steps of 0.25, which a float holds exactly: 1.0 gives four frames (0,
        // 0.25, 0.5, 0.75) and 1.5 gives six. A length between two steps is rounded up, so 1.1
        // would give five.
        for (float done = 0.0f; done < seconds; done += 0.25f) scene.RunFrame(15);
    }

    BehaviourScene scene;
};

TEST_F(ScriptCallsTest, AnInvocationWithNoDelayRunsAtTheNextPassNotInsideTheCall) {
    MonoBehaviour& target = scene.Add(scene.Make("a"), ClassOf<ApiScripts::InvokeTarget>());
    // Drops what adding the behaviour recorded, so that the empty list expected after Invoke
    // speaks of the invocation alone.
    Take();
    Invoke(target, "Tick", 0.0f);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(IsInvoking(target, "Tick"));
    EXPECT_FALSE(IsInvoking(target, "Tock"));
    scene.RunFrame();
    EXPECT_EQ(Count(Take(), "a:Tick"), 1);
    EXPECT_FALSE(IsInvoking(target, "Tick"));
    // A second frame shows that the entry was used up by its first run and does not come back.
    scene.RunFrame();
    EXPECT_EQ(Count(Take(), "a:Tick"), 0);
}

TEST_F(ScriptCallsTest, ARepeatRateMustBeZeroOrAboveTheMinimum) {
    MonoBehaviour& target = scene.Add(scene.Make("a"), ClassOf<ApiScripts::InvokeTarget>());
    // Three ways to miss the minimum: the limit itself, which shows that the rate must be strictly
    // larger, a negative rate, and NaN. NaN makes every ordered comparison false, so a check
    // written only as "smaller than the limit" would let it through.
    for (float rate : {0.00001f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        std::string message;
        try {
            Invoke(target, "Tick", 0.0f, rate);
        } catch (const ScriptException& e) {
            message = e.GetException()->GetClass()->name + ": " + ToUtf8(e.GetException()->message);
        }
        EXPECT_EQ(message, "OrvexException: Invoke repeat rate has to be larger than 0.00001F)") << rate;
    }
    // The exception comes before anything is queued: none of the three refused calls left a
    // pending entry.
    EXPECT_FALSE(IsInvoking(target, "Tick"));
    // A rate of 0 is a single invocation.
    Invoke(target, "Tick", 0.0f, 0.0f);
    // Three frames, so that a rate of 0 taken for a repetition on every pass would show as more
    // than one Tick.
    for (int i = 0; i < 3; ++i) scene.RunFrame();
    EXPECT_EQ(Count(Take(), "a:Tick"), 1);
}

TEST_F(ScriptCallsTest, RepeatingInvocationsRunUntilCancelledByTheirExactName) {
    MonoBehaviour& target = scene.Add(scene.Make("a"), ClassOf<ApiScripts::InvokeTarget>());
    Invoke(target, "Tick", 0.0f, 0.5f);
    Invoke(target, "Tock", 0.0f, 0.5f);
    // One second holds at least two runs at a rate of 0.5. The test asks for a lower bound, so it
    // does not depend on which frame the first run falls into.
    RunSeconds(1.0f);
    Events events = Take();
    EXPECT_GE(Count(events, "a:Tick"), 2);
    EXPECT_GE(Count(events, "a:Tock"), 2);
    CancelInvoke(target, "tick");
    CancelInvoke(target, "Tick");
    EXPECT_FALSE(IsInvoking(target, "Tick"));
    // Two repetitions of one behaviour are separate entries: with Tick gone, Tock still has to run
    // at least twice in the next second.
    EXPECT_TRUE(IsInvoking(target, "Tock"));
    RunSeconds(1.0f);
    events = Take();
    EXPECT_EQ(Count(events, "a:Tick"), 0);
    EXPECT_GE(Count(events, "a:Tock"), 2);
    CancelAllInvokes(target);
    EXPECT_FALSE(IsInvoking(target, "Tock"));
    RunSeconds(1.0f);
    EXPECT_EQ(Count(Take(), "a:Tock"), 0);
}

// The invoked method cancels its own repetition, all of them, or destroys its behaviour.
TEST_F(ScriptCallsTest, ARepeatingInvocationEndedFromInsideItsMethodRunsNoMore) {
    enum class End { CancelByName, CancelAll, Destroy };
    for (const End end : {End::CancelByName, End::CancelAll, End::Destroy}) {
        // Static so that the lambda below, which captures nothing, can read which way of ending
        // this round tests.
        static End s_End;
        s_End = end;
        MonoBehaviour& target = scene.Add(scene.Make("a"), ClassOf<ApiScripts::InvokeTarget>());
        Invoke(target, "Tick", 0.0f, 0.25f);
        // Due long after the one second run below, so it is still pending when the count is
        // checked. It shows whether ending Tick touched the behaviour's other entry.
        Invoke(target, "Tock", 5.0f);
        // The hook gets the bare event name, "Tick", while the recorded list holds it with the
        // object's name, "a:Tick". It runs inside the invoked method, so the repetition is ended
        // while the manager is still busy with that very call.
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            if (event != "Tick") return;
            if (s_End == End::CancelByName) CancelInvoke(b, "Tick");
            if (s_End == End::CancelAll) CancelAllInvokes(b);
            if (s_End == End::Destroy) DestroyObjectHighLevel(&b);
        };
        // At a rate of 0.25 one second would hold several Ticks; a count of exactly 1 means that
        // the first run was also the last.
        RunSeconds(1.0f);
        ScriptEventAction() = nullptr;
        const Events events = Take();
        EXPECT_EQ(Count(events, "a:Tick"), 1) << static_cast<int>(end);
        // Cancelling all takes the waiting Tock along, so there is nothing left to wait for and
        // the rest of the round is skipped.
        if (end == End::CancelAll) {
            EXPECT_EQ(scene.delayed.GetPendingCount(), 0u);
            continue;
        }
        // The other invocation stays: run on, or dropped when due for a destroyed behaviour.
        EXPECT_EQ(scene.delayed.GetPendingCount(), 1u) << static_cast<int>(end);
        // Only in this case is the behaviour still alive. After End::Destroy the reference is
        // dangling and must not be passed on.
        if (end == End::CancelByName) {
            EXPECT_FALSE(IsInvoking(target, "Tick"));
        }
        // With the second already run this makes six, past the five of Tock's delay. The entry
        // leaves the queue in both remaining cases, but the method runs only if its behaviour
        // still exists.
        RunSeconds(5.0f);
        EXPECT_EQ(Count(Take(), "a:Tock"), end == End::Destroy ? 0 : 1) << static_cast<int>(end);
        EXPECT_EQ(scene.delayed.GetPendingCount(), 0u) << static_cast<int>(end);
    }
}

TEST_F(ScriptCallsTest, InvokedMethodsRunOnDisabledBehavioursAndInactiveObjects) {
    GameObject& a = scene.Make("a");
    MonoBehaviour& target = scene.Add(a, ClassOf<ApiScripts::InvokeTarget>());
    target.SetEnabled(false);
    Invoke(target, "Tick", 0.0f);
    // Methods with parameters and unknown names are skipped silently.
    Invoke(target, "NeedsArgument", 0.0f);
    Invoke(target, "Missing", 0.0f);
    scene.RunFrame();
    // Deactivated before Tock is even queued, so both the queuing and the run happen on an
    // inactive object. The behaviour is also still disabled from above.
    a.SetActive(false);
    Invoke(target, "Tock", 0.0f);
    scene.RunFrame();
    const Events events = Take();
    EXPECT_EQ(Count(events, "a:Tick"), 1);
    EXPECT_EQ(Count(events, "a:Tock"), 1);
    EXPECT_EQ(Count(events, "a:NeedsArgument"), 0);
}

TEST_F(ScriptCallsTest, AMessageReachesEveryBehaviourOfAnActiveObjectEnabledOrNot) {
    GameObject& a = scene.Make("a");
    MonoBehaviour& first = scene.Add(a, ClassOf<ApiScripts::Receiver>());
    scene.Add(a, ClassOf<ApiScripts::SecondReceiver>());
    // A third behaviour that answers no "Hit": the message has to pass it by, and only two events
    // are expected from three behaviours.
    scene.Add(a, ClassOf<TestScripts::EventScript>());
    first.SetEnabled(false);
    Take();
    EXPECT_TRUE(SendMessageToBehaviours(a, "Hit", nullptr));
    EXPECT_EQ(Take(), (Events{"a:Hit", "a:Hit"}));
    // The result tells whether a behaviour took the message; an unknown name gives false and
    // raises nothing.
    EXPECT_FALSE(SendMessageToBehaviours(a, "NoSuchMethod", nullptr));
    a.SetActive(false);
    // Drops the events of the deactivation, so that the empty list below shows that the message
    // itself reached no one.
    Take();
    EXPECT_FALSE(SendMessageToBehaviours(a, "Hit", nullptr));
    EXPECT_TRUE(Take().empty());
}

TEST_F(ScriptCallsTest, AMessageCarriesItsArgumentAndStartsAReturnedCoroutine) {
    GameObject& a = scene.Make("a");
    scene.Add(a, ClassOf<ApiScripts::Receiver>());
    Take();
    const float amount = 2.5f;
    // Damage takes a float, so the argument travels as a boxed R4 value. The reference keeps the
    // box alive across the call.
    ScriptRef<ScriptObject> boxed = Orvex::Script::BoxValue(Orvex::Script::GetPrimitiveClass(ScriptKind::R4), &amount);
    EXPECT_TRUE(SendMessageToBehaviours(a, "Damage", boxed.Get()));
    EXPECT_TRUE(SendMessageToBehaviours(a, "Spawn", nullptr));
    // "Spawn begin" is there before a frame has run: the send itself starts the coroutine and runs
    // it up to its first yield. The part after the yield follows in the next frame.
    EXPECT_EQ(Take(), (Events{"a:Damage 2.5", "a:Spawn begin"}));
    scene.RunFrame();
    EXPECT_EQ(Count(Take(), "a:Spawn end"), 1);
}

TEST_F(ScriptCallsTest, AReceiverThatDestroysItsObjectEndsTheWalk) {
    GameObject& a = scene.Make("a");
    scene.Add(a, ClassOf<ApiScripts::Receiver>());
    scene.Add(a, ClassOf<ApiScripts::SecondReceiver>());
    ScriptEventAction() = [](MonoBehaviour& behaviour, const std::string& event) {
        if (event == "Hit") DestroyObjectHighLevel(behaviour.GetGameObjectPtr());
    };
    Take();
    // The first receiver destroys the whole object, and the second behaviour with it. The message
    // still counts as received, so the result is true although the walk ended early.
    EXPECT_TRUE(SendMessageToBehaviours(a, "Hit", nullptr));
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Take(), (Events{"a:Hit"}));
}

// A receiver that removes itself or a behaviour before it from the object moves the later ones
// up the component list: they still hear the message, once each.
TEST_F(ScriptCallsTest, AReceiverThatRemovesABehaviourBeforeTheNextTakesNoneOutOfTheMessage) {
    for (const bool removesItself : {true, false}) {
        GameObject& a = scene.Make("a");
        // Stands before the receivers in the component list: Transform 0, bystander 1, then the
        // receivers at 2, 3 and 4. Whichever of the two is removed during the first Hit, the
        // receiver at 3 moves to 2. A walk that simply went on to index 3 would skip it and count
        // two Hits instead of three.
        MonoBehaviour& bystander = scene.Add(a, ClassOf<TestScripts::EventScript>());
        scene.Add(a, ClassOf<ApiScripts::Receiver>());
        scene.Add(a, ClassOf<ApiScripts::SecondReceiver>());
        scene.Add(a, ClassOf<ApiScripts::Receiver>());
        static MonoBehaviour* s_Bystander;
        static bool s_RemovesItself;
        s_Bystander = &bystander;
        s_RemovesItself = removesItself;
        ScriptEventAction() = [](MonoBehaviour& behaviour, const std::string& event) {
            if (event != "Hit") return;
            // Only the first Hit removes something; the later receivers must find the hook gone.
            ScriptEventAction() = nullptr;
            DestroyObjectHighLevel(s_RemovesItself ? &behaviour : s_Bystander);
        };
        Take();
        EXPECT_TRUE(SendMessageToBehaviours(a, "Hit", nullptr));
        ScriptEventAction() = nullptr;
        EXPECT_EQ(Count(Take(), "a:Hit"), 3) << removesItself;
    }
}

TEST_F(ScriptCallsTest, BroadcastGoesDownDepthFirstAndUpwardsToTheRoot) {
    GameObject& root = scene.Make("root");
    GameObject& first = scene.MakeChild("first", root);
    GameObject& grandchild = scene.MakeChild("grandchild", first);
    GameObject& second = scene.MakeChild("second", root);
    for (GameObject* g : {&root, &first, &grandchild, &second}) scene.Add(*g, ClassOf<ApiScripts::Receiver>());
    Take();
    EXPECT_TRUE(BroadcastMessageToBehaviours(root, "Hit", nullptr));
    // Each object comes before its children, and a child's whole subtree before the next sibling:
    // grandchild is reached before second.
    EXPECT_EQ(Take(), (Events{"root:Hit", "first:Hit", "grandchild:Hit", "second:Hit"}));
    // The way up visits only the ancestors, so second, a sibling of first, hears nothing.
    EXPECT_TRUE(SendMessageUpwardsToBehaviours(grandchild, "Hit", nullptr));
    EXPECT_EQ(Take(), (Events{"grandchild:Hit", "first:Hit", "root:Hit"}));
    EXPECT_FALSE(BroadcastMessageToBehaviours(root, "NoSuchMethod", nullptr));
}

// A child's receiver that destroys its own object, moves it away or adds siblings takes no sibling
// out of the broadcast and adds none to it: every child there was when the walk reached its parent
// hears the message once.
TEST_F(ScriptCallsTest, ABroadcastReachesTheChildrenThereWereWhateverTheirReceiversDo) {
    enum class Act { kDestroy, kMove, kAddSibling };
    for (const Act act : {Act::kDestroy, Act::kMove, Act::kAddSibling}) {
        GameObject& root = scene.Make("root");
        GameObject& elsewhere = scene.Make("elsewhere");
        for (const char* name : {"first", "second", "third"}) scene.Add(scene.MakeChild(name, root), ClassOf<ApiScripts::Receiver>());
        int added = 0;
        // Captures locals of this round by reference, so the hook has to be cleared before the
        // round ends.
        ScriptEventAction() = [&](MonoBehaviour& behaviour, const std::string& event) {
            GameObject& owner = *behaviour.GetGameObjectPtr();
            if (event != "Hit") return;
            // The limit keeps a failing test finite. If the broadcast took in added children, each
            // of them would add another one on its own Hit, without end.
            if (act == Act::kAddSibling && added < 10) {
                ++added;
                scene.Add(scene.MakeChild("added", root), ClassOf<ApiScripts::Receiver>());
            }
            if (std::string(owner.GetName()) != "first") return;
            if (act == Act::kDestroy) DestroyObjectHighLevel(&owner);
            if (act == Act::kMove) owner.GetTransformPtr()->SetParent(elsewhere.GetTransformPtr());
        };
        Take();
        EXPECT_TRUE(BroadcastMessageToBehaviours(root, "Hit", nullptr));
        ScriptEventAction() = nullptr;
        // The same list for all three acts. With kAddSibling each of the three receivers adds a
        // child, so three new ones exist by the end and none of them appears here.
        EXPECT_EQ(Take(), (Events{"first:Hit", "second:Hit", "third:Hit"})) << int(act);
    }
}

// A chain far deeper than the stack could take in calls, one per level.
TEST_F(ScriptCallsTest, ABroadcastReachesTheBottomOfAHundredThousandLevelsDeepHierarchy) {
    constexpr int kLevels = 100000;
    std::vector<Transform*> chain;
    for (int i = 0; i < kLevels; ++i) {
        Transform* t = scene.Make(i == 0 ? "top" : i + 1 == kLevels ? "bottom" : "L").GetTransformPtr();
        // Uses the direct link helper instead of SetParent to build the chain level by level from
        // the top.
        if (!chain.empty()) LinkUnder(*t, *chain.back());
        chain.push_back(t);
    }
    // Only the two ends get a receiver. The walk has to cross all the levels between, which have
    // none, and the event list stays at two entries.
    scene.Add(chain.front()->GetGameObject(), ClassOf<ApiScripts::Receiver>());
    scene.Add(chain.back()->GetGameObject(), ClassOf<ApiScripts::Receiver>());
    Take();
    EXPECT_TRUE(BroadcastMessageToBehaviours(chain.front()->GetGameObject(), "Hit", nullptr));
    EXPECT_EQ(Take(), (Events{"top:Hit", "bottom:Hit"}));
    // The links go before the scene is torn down, so that no destruction has to work its way down
    // the whole chain.
    for (Transform* t : chain) UnlinkDirectly(*t);
}

// A negative delay is a delay of 0.
TEST_F(ScriptCallsTest, DestroyDisablesTheObjectAndItsChildrenAtOnceAndDestroysAtTheNextPass) {
    for (const float delay : {0.0f, -1.0f}) {
        GameObject& parent = scene.Make("parent");
        GameObject& child = scene.MakeChild("child", parent);
        GameObject& grandchild = scene.MakeChild("grandchild", child);
        for (GameObject* g : {&parent, &child, &grandchild}) scene.Add(*g, ClassOf<TestScripts::EventScript>());
        scene.RunFrame();
        Take();
        // The object is looked up by ID from here on, because its pointer must not be used once
        // the destroy has been carried out.
        const int id = parent.GetInstanceID();
        ScriptingDestroy(&parent, delay);
        // At once means the object and its direct children: grandchild is missing here. Its
        // OnDisable is recorded only when the hierarchy is destroyed in the next frame, and then
        // exactly once.
        EXPECT_EQ(Take(), (Events{"parent:OnDisable", "child:OnDisable"})) << delay;
        ASSERT_NE(Object::IDToPointer(id), nullptr) << delay;
        scene.RunFrame();
        EXPECT_EQ(Object::IDToPointer(id), nullptr) << delay;
        const Events events = Take();
        EXPECT_EQ(Count(events, "grandchild:OnDisable"), 1) << delay;
        EXPECT_EQ(Count(events, "parent:OnDestroy"), 1) << delay;
    }
}

// An OnDisable that destroys its own game object at once, on the destroyed object or on one of its
// children, ends the disabling of that object's behaviours; the rest of the hierarchy goes on.
TEST_F(ScriptCallsTest, AnOnDisableThatDestroysItsObjectDuringDestroyEndsThatObjectsWalk) {
    for (const char* destroyer : {"parent", "first"}) {
        static std::string s_Destroyer;
        s_Destroyer = destroyer;
        GameObject& parent = scene.Make("parent");
        GameObject& first = scene.MakeChild("first", parent);
        scene.MakeChild("second", parent);
        // Two behaviours on each object, so that one is still waiting for its OnDisable when the
        // first one destroys the object.
        for (GameObject* g : {&parent, &first, &parent.GetTransformPtr()->GetChild(1)->GetGameObject()})
            for (int k = 0; k < 2; ++k) scene.Add(*g, ClassOf<TestScripts::EventScript>());
        scene.RunFrame();
        Take();
        const int id = parent.GetInstanceID();
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            if (event != "OnDisable" || s_Destroyer != b.GetGameObjectPtr()->GetName()) return;
            // Cleared first, because the destruction disables the object's other behaviour, and
            // that OnDisable must not start a second destruction.
            ScriptEventAction() = nullptr;
            DestroyObjectHighLevel(b.GetGameObjectPtr());
        };
        ScriptingDestroy(&parent, 0.0f);
        ScriptEventAction() = nullptr;
        const Events events = Take();
        // One OnDisable for each of the two behaviours, whether it came from the disabling walk or
        // from the destruction inside it. A higher count would mean that a behaviour was disabled
        // twice.
        EXPECT_EQ(Count(events, std::string(destroyer) + ":OnDisable"), 2) << destroyer;
        // Checked for this destroyer only: here the parent and the other child outlive the hook,
        // and the walk must still reach both of their behaviours.
        if (s_Destroyer == "first") {
            EXPECT_EQ(Count(events, "parent:OnDisable"), 2);
            EXPECT_EQ(Count(events, "second:OnDisable"), 2);
        }
        // With "parent" as destroyer the object was destroyed inside the call above, so this frame
        // must also cope with a target that is already gone.
        scene.RunFrame();
        EXPECT_EQ(Object::IDToPointer(id), nullptr) << destroyer;
        Take();
    }
}

TEST_F(ScriptCallsTest, ADelayedDestroyLeavesTheObjectWorkingUntilItIsDue) {
    GameObject& a = scene.Make("a");
    scene.Add(a, ClassOf<TestScripts::EventScript>());
    scene.RunFrame();
    const int id = a.GetInstanceID();
    ScriptingDestroy(&a, 2.0f);
    Take();
    // Six frames make 1.5 seconds, short of the delay of 2. The further second below makes 2.5 and
    // passes it.
    RunSeconds(1.5f);
    ASSERT_NE(Object::IDToPointer(id), nullptr);
    const Events events = Take();
    EXPECT_GT(Count(events, "a:Update"), 0);
    EXPECT_EQ(Count(events, "a:OnDisable"), 0);
    RunSeconds(1.0f);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
}

// A delay of no number or of infinity never passes: the object keeps working and its behaviours
// stay enabled, and a destroy given any other delay still comes due beside it.
TEST_F(ScriptCallsTest, ADestroyWhoseDelayNeverPassesLeavesTheObjectWorking) {
    for (const float delay : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        GameObject& kept = scene.Make("kept");
        GameObject& doomed = scene.Make("doomed");
        for (GameObject* g : {&kept, &doomed}) scene.Add(*g, ClassOf<TestScripts::EventScript>());
        scene.RunFrame();
        Take();
        const int keptID = kept.GetInstanceID();
        const int doomedID = doomed.GetInstanceID();
        ScriptingDestroy(&kept, delay);
        // Queued after the destroy that never comes due. NaN compares false with every time, so an
        // entry carrying it could upset an order by due time; this one shows that later entries
        // are still found.
        ScriptingDestroy(&doomed, 0.5f);
        // Neither object is disabled yet. Disabling within the call belongs to a delay of 0 or
        // less, not to 0.5, NaN or infinity.
        EXPECT_EQ(Take(), Events{}) << delay;
        RunSeconds(1.0f);
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr) << delay;
        ASSERT_NE(Object::IDToPointer(keptID), nullptr) << delay;
        const Events events = Take();
        EXPECT_GT(Count(events, "kept:Update"), 0) << delay;
        EXPECT_EQ(Count(events, "kept:OnDisable"), 0) << delay;
        // Its destroy never comes due, so the round removes the object itself.
        DestroyObjectHighLevel(&kept);
    }
}

TEST_F(ScriptCallsTest, DestroyIsRefusedWhileTheWorldIsNotPlayingButDestroyImmediateIsNot) {
    GameObject& a = scene.Make("a");
    scene.Add(a, ClassOf<TestScripts::EventScript>());
    const int id = a.GetInstanceID();
    SetIsWorldPlaying(false);
    {
        LogCapture log;
        ScriptingDestroy(&a, 0.0f);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message,
                  "Destroy may not be called from edit mode! Use DestroyImmediate instead.\nAlso think twice if you really "
                  "want to destroy something in edit mode. Since this will destroy objects permanently.");
    }
    // A frame passes to show that the refused destroy was not queued for the next pass either.
    scene.RunFrame();
    ASSERT_NE(Object::IDToPointer(id), nullptr);
    Take();
    // No frame follows: the object is gone and OnDestroy recorded by the time this call returns.
    ScriptingDestroyImmediate(&a);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(Count(Take(), "a:OnDestroy"), 1);
}

// Scripts reach the engine's managers too (finding every object does): the frame and every later
// one use them, so a script's destroy of one, at once or later, is refused with an error. Here the
// call comes from inside the delayed-call manager's own pass, which it would have freed.
TEST_F(ScriptCallsTest, DestroyingAGameManagerFromAScriptIsRefused) {
    GameObject& a = scene.Make("a");
    MonoBehaviour& receiver = scene.Add(a, ClassOf<ApiScripts::Receiver>());
    // Gives the lambda, which captures nothing, a way to the managers owned by this test's scene.
    static BehaviourScene* s_Scene;
    s_Scene = &scene;
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        if (event != "Hit") return;
        // Only the first Hit tries the three destroys. The second, half a second later, finds no
        // hook and is there to show that the delayed-call manager still delivers.
        ScriptEventAction() = nullptr;
        ScriptingDestroyImmediate(&s_Scene->delayed);
        ScriptingDestroy(&s_Scene->time, 0.0f);
        ScriptingDestroy(&s_Scene->delayed, 1.0f);
    };
    const int delayedID = scene.delayed.GetInstanceID();
    const int timeID = scene.time.GetInstanceID();
    LogCapture log;
    Invoke(receiver, "Hit", 0.0f);
    Invoke(receiver, "Hit", 0.5f);
    // Long enough for the second Hit at 0.5 and for the delay of 1 second given to the last
    // destroy, so a destroy that had been queued after all would have happened by now.
    RunSeconds(2.0f);
    EXPECT_EQ(Object::IDToPointer(delayedID), &scene.delayed);
    EXPECT_EQ(Object::IDToPointer(timeID), &scene.time);
    EXPECT_EQ(GetDelayedCallManagerPtr(), &scene.delayed);
    EXPECT_EQ(Count(Take(), "a:Hit"), 2);
    // One error for each refused call, in the order of the calls: two about the delayed-call
    // manager and one about the time manager between them.
    ASSERT_EQ(log.Get().size(), 3u);
    EXPECT_EQ(log.Get()[0].message, "Destroying the game manager DelayedCallManager is not permitted");
    EXPECT_EQ(log.Get()[1].message, "Destroying the game manager TimeManager is not permitted");
    EXPECT_EQ(log.Get()[2].message, log.Get()[0].message);
}

TEST_F(ScriptCallsTest, AScriptableObjectMadeFromItsTypeIsAwakenedAndEnabled) {
    ScriptRef<ScriptObject> instance(CreateScriptableObjectFromType(System::Type::Of(ClassOf<TestScripts::SettingsAsset>())));
    ASSERT_TRUE(instance);
    auto* behaviour = static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(instance.Object()));
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->GetScriptType(), kScriptTypeScriptableObjectDerived);
    EXPECT_EQ(behaviour->GetGameObjectPtr(), nullptr);
    // The part before the colon is empty because a scriptable object has no game object to take a
    // name from.
    EXPECT_EQ(Take(), (Events{":Awake", ":OnEnable"}));
    EXPECT_EQ(CreateScriptableObjectFromType(nullptr), nullptr);
    // No game object owns the behaviour, so the test destroys it itself.
    DestroyObjectHighLevel(behaviour);
    Take();
    // Outside play the script's own Reset runs first.
    SetIsWorldPlaying(false);
    ScriptRef<ScriptObject> edited(CreateScriptableObjectFromType(System::Type::Of(ClassOf<TestScripts::SettingsAsset>())));
    ASSERT_TRUE(edited);
    EXPECT_EQ(Take(), (Events{":Reset", ":Awake", ":OnEnable"}));
    DestroyObjectHighLevel(static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(edited.Object())));
}

// Its script destroys the new object in Reset (outside play), Awake or OnEnable: nothing is made.
TEST_F(ScriptCallsTest, AScriptableObjectThatDestroysItselfWhileBeingMadeGivesNothing) {
    for (const char* when : {"Reset", "Awake", "OnEnable"}) {
        DestroyTheBehaviourIn(when);
        ScriptRef<ScriptObject> instance(CreateScriptableObjectFromType(System::Type::Of(ClassOf<TestScripts::SettingsAsset>())));
        // The hook clears itself when it fires; this covers the round in which it did not, so that
        // it cannot reach into the next one.
        ScriptEventAction() = nullptr;
        EXPECT_FALSE(instance) << when;
        // Shows that the script got as far as the event in question, so the empty result comes
        // from the destruction there and not from an earlier failure.
        EXPECT_EQ(Count(Take(), std::string(":") + when), 1) << when;
    }
}

// A singleton that creates its instance in its own Awake, before it has stored one: each new
// object's Awake creates another, one level deeper, until the creation is refused with an error and
// gives null; before, the creations nested until the stack ran out. The nesting unwinds, so a later
// creation is made.
TEST_F(ScriptCallsTest, AScriptableObjectCreatingItselfInAwakeIsRefusedOnceNestedTooDeep) {
    std::vector<int> made;
    int refused = 0;
    ScriptEventAction() = [&made, &refused](MonoBehaviour& behaviour, const std::string& event) {
        if (event != "Awake") return;
        // Noted before the nested creation, so the list runs from the outermost object to the
        // deepest. The creation below comes back into this same hook through the new object's
        // Awake.
        made.push_back(behaviour.GetInstanceID());
        if (!OrvexEngine::ScriptableObject::CreateInstance(System::Type::Of(ClassOf<TestScripts::SettingsAsset>())))
            ++refused;
    };
    LogCapture log;
    const auto type = System::Type::Of(ClassOf<TestScripts::SettingsAsset>());
    EXPECT_TRUE(OrvexEngine::ScriptableObject::CreateInstance(type));
    ScriptEventAction() = nullptr;
    // The outermost creation and 31 nested ones reach their Awake. The Awake of the 32nd object
    // asks for another and gets null, so the refusal is counted once, at the deepest level only.
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(refused, 1);
    // Being refused a further object does not harm those already begun: as the calls return, each
    // of the 32 goes on to its OnEnable.
    EXPECT_EQ(Count(Take(), ":OnEnable"), 32);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Can't create the scriptable object 'SettingsAsset' because scriptable objects are "
                                    "being created from their own Awake 32 levels deep.");
    // The hook is off by now, so this makes a single object. It succeeds only if the depth went
    // back down after the refusal.
    const ScriptRef<OrvexEngine::ScriptableObject> later = OrvexEngine::ScriptableObject::CreateInstance(type);
    ASSERT_TRUE(later);
    made.push_back(ScriptingWrapper::GetInstanceID(later.Object()));
    for (const int id : made) DestroyObjectHighLevel(Object::IDToPointer(id));
    Take();
}

TEST_F(ScriptCallsTest, AnAddedScriptThatDestroysItselfBeforeAddComponentReturnsGivesNothing) {
    for (const char* when : {"Reset", "Awake"}) {
        DestroyTheBehaviourIn(when);
        // Named after the event, which makes the recorded entry read "Reset:Reset" or
        // "Awake:Awake".
        GameObject& gameObject = scene.Make(when);
        std::string error;
        Component* added = AddComponent(gameObject, kClassMonoBehaviour, ClassOf<TestScripts::ResetScript>(), &error);
        ScriptEventAction() = nullptr;
        EXPECT_EQ(added, nullptr) << when;
        // What remains is the Transform; the destroyed script has left no entry in the component
        // list.
        EXPECT_EQ(gameObject.GetComponentCount(), 1) << when;
        EXPECT_EQ(Count(Take(), std::string(when) + ":" + when), 1) << when;
    }
}

TEST_F(ScriptCallsTest, AScriptableObjectMadeWithNewWorksLikeOneMadeFromItsTypeWithAWarning) {
    LogCapture log;
    ScriptRef<ApiScripts::ConstructedData> data = New<ApiScripts::ConstructedData>();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Api.ConstructedData must be instantiated using the ScriptableObject.CreateInstance method instead of new "
              "ConstructedData.");
    auto* behaviour = static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(data.Object()));
    ASSERT_NE(behaviour, nullptr);
    // The link holds in both directions: the managed object leads to the behaviour, and the
    // behaviour names it as its instance.
    EXPECT_EQ(behaviour->GetInstance(), data.Object());
    // The class's own constructor body ran as well, not only the part that creates the engine
    // object.
    EXPECT_EQ(data->value, 5);
    EXPECT_EQ(Take(), (Events{":Awake", ":OnEnable"}));
    // Made by the engine, the constructor's call changes nothing.
    log.Clear();
    ScriptRef<OrvexEngine::ScriptableObject> made =
        OrvexEngine::ScriptableObject::CreateInstance(System::Type::Of(ClassOf<ApiScripts::ConstructedData>()));
    ASSERT_TRUE(made);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(Take(), (Events{":Awake", ":OnEnable"}));
    DestroyObjectHighLevel(behaviour);
    DestroyObjectHighLevel(static_cast<MonoBehaviour*>(ScriptingWrapper::GetCachedPtr(made.Object())));
}

}}  // namespace ::ORVEX_FILE_ID
