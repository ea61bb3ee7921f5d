// Script behaviours in a scene: the event order across enabling, disabling and destruction, the
// managers they join, Awake's exception, scriptable objects, and messages and calls with an
// argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObjectScriptCalls.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/IAudio.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourPropertyBinding.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Events = std::vector<std::string>;

template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }

// The kind picks the class of the box and the value supplies its bytes through a bare address, so
// the two must agree in size and type. That is why callers spell out int32_t(3) for I4, 2.5 for R8
// and 0.25f for R4.
template <class T> ScriptRef<ScriptObject> Boxed(ScriptKind kind, T value) {
    return Orvex::Script::BoxValue(Orvex::Script::GetPrimitiveClass(kind), &value);
}

class MonoBehaviourTest : public testing::Test {
protected:
    void SetUp() override {
        // The first frames of a new clock are frozen.
        scene.RunFrame();
        scene.RunFrame();
        // Drops what those two frames recorded, so each test starts from an empty list.
        ScriptEvents().clear();
    }
    // The events recorded since the last call.
    static Events Take() {
        // Calls from fixed steps are left out of the answer but cleared with the rest. How many
        // fixed steps fall in a frame would otherwise leak into the expected lists. A test that
        // cares about FixedUpdate reads ScriptEvents() directly.
        Events events = EventsWithoutFixedSteps();
        ScriptEvents().clear();
        return events;
    }

    BehaviourScene scene;
};

// Events read "name:event", and "frame:Render" marks the rendering of each frame. Awake and
// OnEnable come inside Add itself, while Start waits for the first frame and comes only once, so
// the later enabling brings OnEnable without Start. Disabling the behaviour and deactivating its
// object give the same OnDisable, and destruction gives OnDisable before OnDestroy.
TEST_F(MonoBehaviourTest, EventsFollowEnableDisableAndDestroy) {
    GameObject& a = scene.Make("a");
    MonoBehaviour& behaviour = scene.Add(a, ClassOf<TestScripts::EventScript>());
    EXPECT_EQ(Take(), (Events{"a:Awake", "a:OnEnable"}));
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"a:Start", "a:Update", "a:LateUpdate", "frame:Render"}));
    behaviour.SetEnabled(false);
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"a:OnDisable", "frame:Render"}));
    behaviour.SetEnabled(true);
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"a:OnEnable", "a:Update", "a:LateUpdate", "frame:Render"}));
    a.Deactivate(kNormalDeactivate);
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"a:OnDisable", "frame:Render"}));
    a.Activate();
    EXPECT_EQ(Take(), (Events{"a:OnEnable"}));
    DestroyObjectHighLevel(&a);
    EXPECT_EQ(Take(), (Events{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(MonoBehaviourTest, BehavioursJoinOnlyTheManagersOfTheirMethods) {
    // A behaviour in a manager has its Start run by that manager's pass, before the delayed one.
    struct Case {
        ScriptClass* klass;
        bool inUpdate, inFixedUpdate, inLateUpdate;
    };
    const Case cases[] = {
        {ClassOf<TestScripts::EventScript>(), true, true, true},
        {ClassOf<TestScripts::StartOnlyScript>(), false, false, false},
        {ClassOf<TestScripts::MainAndStartScript>(), false, false, true},
    };
    // The order must match the three flags of a case: update, fixed update, late update.
    BaseBehaviourManager* managers[] = {&GetBehaviourManager(), &GetFixedBehaviourManager(), &GetLateBehaviourManager()};
    for (const Case& c : cases) {
        const bool expected[] = {c.inUpdate, c.inFixedUpdate, c.inLateUpdate};
        for (int m = 0; m < 3; ++m) {
            // A new object for each manager, because Start runs once. With a shared object, the
            // first pass that ran Start would make the behaviour look absent from the later
            // managers.
            GameObject& g = scene.Make("g");
            scene.Add(g, c.klass);
            ScriptEvents().clear();
            managers[m]->Update();
            const Events events = ScriptEvents();
            const bool started = std::find(events.begin(), events.end(), "g:Start") != events.end();
            EXPECT_EQ(started, expected[m]) << c.klass->name << " manager " << m;
            DestroyObjectHighLevel(&g);
        }
    }
    // Start without any per-frame method still comes at the next delayed-call pass.
    GameObject& s = scene.Make("s");
    scene.Add(s, ClassOf<TestScripts::StartOnlyScript>());
    Take();
    // The script joined no manager, so only the delayed-call pass can run its Start. The frame
    // after it shows that Start is not repeated.
    scene.delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    EXPECT_EQ(Take(), (Events{"s:Start"}));
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"frame:Render"}));
}

// A walk that runs a behaviour's Start (it joined after the last delayed-call pass) calls its
// method only if Start left it running: a script that switches itself off in Start gets no call.
TEST_F(MonoBehaviourTest, AStartRunByAFrameCallThatTurnsTheBehaviourOffSkipsTheCall) {
    static bool s_Disable;
    struct Case {
        const char* method;
        bool disable;  // else its game object goes inactive
    };
    // Each of the three walks is tried with both ways of switching off: the behaviour itself, then
    // its game object.
    const Case cases[] = {{"Update", true}, {"FixedUpdate", true}, {"LateUpdate", true},
                          {"Update", false}, {"FixedUpdate", false}, {"LateUpdate", false}};
    for (const Case& c : cases) {
        s_Disable = c.disable;
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            if (event != "Start") return;
            if (s_Disable)
                b.SetEnabled(false);
            else
                b.GetGameObject().SetActive(false);
        };
        GameObject& g = scene.Make("g");
        scene.Add(g, ClassOf<TestScripts::EventScript>());
        Take();
        const std::string method = c.method;
        // The late manager is the default, and the two lines below replace it for the other
        // methods.
        BaseBehaviourManager* manager = &GetLateBehaviourManager();
        if (method == "Update") manager = &GetBehaviourManager();
        if (method == "FixedUpdate") manager = &GetFixedBehaviourManager();
        // The manager is run by itself, without a frame, so no delayed-call pass gets to Start
        // first. The walk has to run the pending Start, see that the behaviour is now off and skip
        // its own call.
        manager->Update();
        // The fixed steps' calls are part of what is checked.
        EXPECT_EQ(ScriptEvents(), (Events{"g:Start", "g:OnDisable"})) << c.method << (c.disable ? " disabled" : " inactive");
        ScriptEventAction() = nullptr;
        DestroyObjectHighLevel(&g);
        ScriptEvents().clear();
    }
}

TEST_F(MonoBehaviourTest, GUIAndRenderObjectListsTakeOnlyTheirScripts) {
    const BehaviourListNode& gui = GetGUIManager().GetGUIScripts();
    BehaviourListNode render;
    // An empty list is a head linked to itself, so "next is the head" is the test for empty here,
    // and "next's next is the head" the test for exactly one entry.
    render.prev = render.next = &render;
    SetScriptRenderObjectList(&render);
    GameObject& g = scene.Make("g");
    MonoBehaviour& drawing = scene.Add(g, ClassOf<TestScripts::GUIScript>());
    scene.Add(g, ClassOf<TestScripts::NoEventScript>());
    // Two scripts were added, but only the one with the drawing methods is in either list; the
    // script without events joins neither.
    EXPECT_EQ(gui.next->owner, &drawing);
    EXPECT_EQ(gui.next->next, &gui);
    EXPECT_EQ(render.next->owner, &drawing);
    EXPECT_EQ(render.next->next, &render);
    Take();
    // What a camera calls for each behaviour of the list.
    static_cast<MonoBehaviour*>(render.next->owner)->CallOnRenderObject();
    EXPECT_EQ(Take(), (Events{"g:OnRenderObject"}));
    drawing.SetEnabled(false);
    EXPECT_EQ(gui.next, &gui);
    EXPECT_EQ(render.next, &render);
    // The list head is a local of this test, so the global pointer to it has to be cleared before
    // the test returns.
    SetScriptRenderObjectList(nullptr);
    render.prev = render.next = nullptr;
}

TEST_F(MonoBehaviourTest, AnExceptionInAwakeDisablesOnlyThatBehaviour) {
    GameObject& t = scene.Make("t");
    MonoBehaviour* throwing = nullptr;
    {
        ConsoleCapture console;
        throwing = &scene.Add(t, ClassOf<TestScripts::ThrowingAwakeScript>());
        EXPECT_NE(console.Text().find("InvalidOperationException: awake failed"), std::string::npos) << console.Text();
    }
    MonoBehaviour& other = scene.Add(t, ClassOf<TestScripts::EventScript>());
    // The throwing script gets Awake and then OnDisable with no OnEnable between them. The second
    // script on the same object goes through its usual pair, so the exception did not stop the
    // object's other behaviours.
    EXPECT_EQ(Take(), (Events{"t:Awake", "t:OnDisable", "t:Awake", "t:OnEnable"}));
    EXPECT_FALSE(throwing->GetEnabled());
    EXPECT_FALSE(throwing->IsAddedToManager());
    EXPECT_TRUE(other.IsAddedToManager());
    scene.RunFrame();
    // Both scripts share the name "t", so one Start and one Update mean that only the second
    // script ran.
    EXPECT_EQ(Take(), (Events{"t:Start", "t:Update", "t:LateUpdate", "frame:Render"}));
    // Enabling it later runs OnEnable and Start, not Awake again.
    throwing->SetEnabled(true);
    scene.RunFrame();
    // The single Start belongs to the script just enabled, since the other had its own a frame
    // ago. There are now two Updates, one from each script, and still one LateUpdate, because only
    // one of the two scripts records it.
    EXPECT_EQ(Take(), (Events{"t:OnEnable", "t:Start", "t:Update", "t:Update", "t:LateUpdate", "frame:Render"}));
}

TEST_F(MonoBehaviourTest, AwakeCasesThatSkipOnEnable) {
    // Disabling itself in Awake.
    GameObject& d = scene.Make("d");
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        // The switch happens while the behaviour is still waking. It gets OnDisable although
        // OnEnable never came, and the enabling that would follow Awake is skipped.
        if (event == "Awake") b.SetEnabled(false);
    };
    scene.Add(d, ClassOf<TestScripts::EventScript>());
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Take(), (Events{"d:Awake", "d:OnDisable"}));

    // Loaded disabled: awakened, but neither enabled nor started until enabled.
    GameObject& l = scene.Make("l");
    // Awake does not depend on the enabled flag, only on the game object being active. OnEnable
    // and Start do depend on it and are made up for when the flag is set.
    MonoBehaviour& loaded = scene.AddDisabled(l, ClassOf<TestScripts::EventScript>());
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"l:Awake", "frame:Render"}));
    loaded.SetEnabled(true);
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"l:OnEnable", "l:Start", "l:Update", "l:LateUpdate", "frame:Render"}));

    // Never active: never awakened, so neither disabled nor destroyed.
    GameObject& h = scene.Make("h", false);
    scene.Add(h, ClassOf<TestScripts::EventScript>());
    DestroyObjectHighLevel(&h);
    // An object that was never active leaves no trace at all: destruction calls OnDisable and
    // OnDestroy only on behaviours that have been awakened.
    EXPECT_EQ(Take(), Events{});
}

// Turning an object back on from an OnDisable of its own deactivation, or of its parent's, is
// refused: the object stays off, flagged off, and a later SetActive turns it on as usual.
TEST_F(MonoBehaviourTest, TurningAnObjectBackOnInsideItsDeactivationIsRefusedAndLeavesItOff) {
    // The script sits on the parent or on the child. In the second case the parent is already in
    // the middle of turning its children off when the child asks for it back.
    for (const bool fromChild : {false, true}) {
        GameObject& parent = scene.Make("parent");
        GameObject& child = scene.MakeChild("child", parent);
        scene.Add(fromChild ? child : parent, ClassOf<TestScripts::EventScript>());
        static int s_ParentID;
        s_ParentID = parent.GetInstanceID();
        ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
            // The parent is found by its instance ID, kept in a static that the lambda can read
            // without a capture. The same SetActive call is used further down, outside the
            // callback, where it succeeds.
            if (event == "OnDisable") static_cast<GameObject*>(Object::IDToPointer(s_ParentID))->SetActive(true);
        };
        Take();
        LogCapture log;
        parent.SetActive(false);
        ScriptEventAction() = nullptr;
        // One refusal, one line: the message is given once and not for each object in the
        // hierarchy.
        ASSERT_EQ(log.Get().size(), 1u) << fromChild;
        EXPECT_EQ(log.Get()[0].message, "GameObject is already being activated or deactivated.");
        EXPECT_FALSE(parent.IsSelfActive()) << fromChild;
        EXPECT_FALSE(parent.IsActive()) << fromChild;
        EXPECT_FALSE(child.IsActive()) << fromChild;
        parent.SetActive(true);
        EXPECT_TRUE(child.IsActive()) << fromChild;
        const char* name = fromChild ? "child" : "parent";
        // One OnDisable and one OnEnable in all. The refused call brought no events of its own,
        // and the OnEnable comes from the SetActive after the action was removed.
        EXPECT_EQ(Take(), (Events{std::string(name) + ":OnDisable", std::string(name) + ":OnEnable"})) << fromChild;
        DestroyObjectHighLevel(&parent);
        Take();
    }
}

// Turning its subtree back on from an OnDisable of its own deactivation is refused before any
// flag changes.
TEST_F(MonoBehaviourTest, TurningASubtreeBackOnInsideItsDeactivationIsRefusedBeforeAnyFlagChanges) {
    GameObject& parent = scene.Make("parent");
    GameObject& child = scene.MakeChild("child", parent);
    // The child is switched off by itself first, so that the recursive call would have a flag to
    // change. If the call set flags before noticing the refusal, the child's own flag would be on
    // at the end, which the last check rules out.
    child.SetActive(false);
    scene.Add(parent, ClassOf<TestScripts::EventScript>());
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        if (event == "OnDisable") b.GetGameObject().SetActiveRecursively(true);
    };
    LogCapture log;
    parent.SetActive(false);
    ScriptEventAction() = nullptr;
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "GameObject is already being activated or deactivated.");
    EXPECT_FALSE(parent.IsSelfActive());
    EXPECT_FALSE(parent.IsActive());
    EXPECT_FALSE(child.IsSelfActive());
}

// A behaviour that disables itself in its OnEnable and enables itself in its OnDisable switches
// inside its own switch: 32 levels deep the next switch is refused with an error, where before it
// went on until the stack ran out. It stays as its last switch left it, in its managers as its flag
// says. A chain of behaviours each disabling the next from its OnDisable nests as deep but is no
// loop, and goes through.
TEST_F(MonoBehaviourTest, ABehaviourSwitchingItselfBackInItsOwnCallbacksIsRefusedOnceNestedTooDeep) {
    GameObject& g = scene.Make("g");
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        // Goes through the managed Behaviour class, so the switch takes the way a script's own
        // "enabled = false" takes.
        const auto script = ScriptRef<OrvexEngine::Behaviour>::FromObject(b.GetInstance());
        if (event == "OnEnable") script->set_enabled(false);
        if (event == "OnDisable") script->set_enabled(true);
    };
    LogCapture log;
    MonoBehaviour& looping = scene.Add(g, ClassOf<TestScripts::EventScript>());
    ScriptEventAction() = nullptr;
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Can't disable 'g' because it is being enabled and disabled from its own OnEnable "
                                    "and OnDisable 32 levels deep.");
    // The refused switch was a disable, so the last one carried out was an enable. The flag is
    // therefore on, and the behaviour is in its managers to match. The frame below confirms it was
    // joined once: one Start, one Update and one LateUpdate, despite the many OnEnable calls.
    EXPECT_TRUE(looping.GetEnabled());
    EXPECT_TRUE(looping.IsAddedToManager());
    Take();
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"g:Start", "g:Update", "g:LateUpdate", "frame:Render"}));

    std::vector<MonoBehaviour*> chain;
    // 40 behaviours nest deeper than the limit of 32. The chain passes because the depth is
    // counted for each behaviour by itself, and each of these switches only once.
    for (int i = 0; i < 40; ++i) chain.push_back(&scene.Add(scene.Make("c"), ClassOf<TestScripts::EventScript>()));
    ScriptEventAction() = [&chain](MonoBehaviour& b, const std::string& event) {
        // Only behaviours of the chain fire while this action is set, so find never returns the
        // end and adding one goes at most to the end. The last behaviour has no next and stops the
        // chain there.
        const auto next = std::find(chain.begin(), chain.end(), &b) + 1;
        if (event == "OnDisable" && next != chain.end()) (*next)->SetEnabled(false);
    };
    log.Clear();
    chain.front()->SetEnabled(false);
    ScriptEventAction() = nullptr;
    EXPECT_TRUE(log.Get().empty());
    for (MonoBehaviour* behaviour : chain) EXPECT_FALSE(behaviour->IsAddedToManager());
    Take();
}

// An object moved under an inactive parent that moves itself again from the OnDisable this
// brings is refused: it would keep the inactive state of the parent it left.
TEST_F(MonoBehaviourTest, MovingAnObjectInsideTheDeactivationItsMoveBroughtIsRefused) {
    GameObject& holder = scene.Make("holder", false);
    GameObject& moving = scene.Make("moving");
    scene.Add(moving, ClassOf<TestScripts::EventScript>());
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        if (event == "OnDisable") b.GetGameObject().GetTransformPtr()->SetParent(nullptr);
    };
    Take();
    LogCapture log;
    // The holder is inactive, so this move turns the object off, and its OnDisable asks for a
    // second move while the first is still under way. The second is refused and the object stays
    // under the holder.
    moving.GetTransformPtr()->SetParent(holder.GetTransformPtr());
    ScriptEventAction() = nullptr;
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Cannot change GameObject hierarchy while activating or deactivating the parent.");
    EXPECT_EQ(moving.GetTransformPtr()->GetParent(), holder.GetTransformPtr());
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(Take(), Events{"moving:OnDisable"});
    // The object's own flag was never cleared, so it wakes as soon as the parent it ended up under
    // does.
    holder.SetActive(true);
    EXPECT_EQ(Take(), Events{"moving:OnEnable"});
}

// An object moved under an inactive parent that destroys that parent from the OnDisable this
// brings survives as a root of its own, and wakes up again there.
TEST_F(MonoBehaviourTest, AnObjectCutLooseFromTheParentItWasMovingUnderWakesUpAsARoot) {
    GameObject& holder = scene.Make("holder", false);
    GameObject& moving = scene.Make("moving");
    scene.Add(moving, ClassOf<TestScripts::EventScript>());
    static int s_HolderID;
    // The holder is kept by instance ID because it is destroyed in the middle of the move.
    // Afterwards its reference must not be used, while the lookup by ID answers null and can be
    // checked.
    s_HolderID = holder.GetInstanceID();
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        if (event == "OnDisable") DestroyObjectHighLevel(Object::IDToPointer(s_HolderID));
    };
    Take();
    LogCapture log;
    moving.GetTransformPtr()->SetParent(holder.GetTransformPtr());
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Object::IDToPointer(s_HolderID), nullptr);
    // Reported when the destruction counts its objects and again when it collects them.
    ASSERT_FALSE(log.Get().empty());
    for (const LoggedMessage& message : log.Get())
        EXPECT_EQ(message.message, "Cannot destroy GameObject while it is being activated or deactivated.");
    // The object was turned off only because of the holder. With the holder gone it has no parent
    // and its own flag is still set, so it has to be woken again, and the OnEnable in the last
    // check is that waking.
    EXPECT_EQ(moving.GetTransformPtr()->GetParent(), nullptr);
    EXPECT_TRUE(moving.IsSelfActive());
    EXPECT_TRUE(moving.IsActive());
    EXPECT_EQ(Take(), (Events{"moving:OnDisable", "moving:OnEnable"}));
}

// The same cut, from the parent's side: an object turned off below its parent destroys the parent
// from its OnDisable. The object and what lies below it stay, as roots' worlds away from where
// their matrices were last made, and are placed by their own positions.
TEST_F(MonoBehaviourTest, AnObjectCutLooseFromADestroyedParentIsPlacedAsARoot) {
    GameObject& parent = scene.Make("parent");
    GameObject& leaving = scene.MakeChild("leaving", parent);
    GameObject& below = scene.MakeChild("below", leaving);
    scene.Add(leaving, ClassOf<TestScripts::EventScript>());
    parent.GetTransformPtr()->SetPosition(Vector3f(10, 0, 0));
    leaving.GetTransformPtr()->SetLocalPosition(Vector3f(1, 0, 0));
    below.GetTransformPtr()->SetLocalPosition(Vector3f(0, 2, 0));
    // Reading the matrices now has them worked out with the parent in place: 10 + 1 = 11 for the
    // first object, and the same x with y = 2 for the one below it. A matrix kept from here would
    // show up as wrong after the parent is gone.
    EXPECT_EQ(leaving.GetTransformPtr()->GetLocalToWorldMatrix().GetPosition(), Vector3f(11, 0, 0));
    EXPECT_EQ(below.GetTransformPtr()->GetLocalToWorldMatrix().GetPosition(), Vector3f(11, 2, 0));
    // Cleared so that a set flag at the end can only come from the loss of the parent.
    for (GameObject* g : {&leaving, &below}) g->GetTransformPtr()->SetHasChanged(false);
    static int s_ParentID;
    s_ParentID = parent.GetInstanceID();
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        if (event == "OnDisable") DestroyObjectHighLevel(Object::IDToPointer(s_ParentID));
    };
    {
        // Catches the lines the destruction logs during the switch; this test is about the placing
        // and does not check them.
        LogCapture log;
        leaving.SetActive(false);
    }
    ScriptEventAction() = nullptr;
    ASSERT_EQ(Object::IDToPointer(s_ParentID), nullptr);
    ASSERT_EQ(leaving.GetTransformPtr()->GetParent(), nullptr);
    for (GameObject* g : {&leaving, &below}) {
        Transform& transform = *g->GetTransformPtr();
        EXPECT_TRUE(transform.GetHasChanged()) << g->GetName();
        // Compares the matrix with the position worked out from the local values. Without the
        // parent the first object lies at (1, 0, 0) and the one below it at (1, 2, 0); a stale
        // matrix would still say 11.
        EXPECT_EQ(transform.GetLocalToWorldMatrix().GetPosition(), transform.GetPosition()) << g->GetName();
    }
    EXPECT_EQ(below.GetTransformPtr()->GetPosition(), Vector3f(1, 2, 0));
}

// An object moved under an inactive parent turns its children off with it: their OnDisable already
// finds them where the move put them, in their matrices as in their positions.
TEST_F(MonoBehaviourTest, AChildTurnedOffByItsParentsMoveFindsItsMatrixWhereTheMovePutIt) {
    GameObject& holder = scene.Make("holder", false);
    GameObject& moving = scene.Make("moving");
    GameObject& child = scene.MakeChild("child", moving);
    scene.Add(child, ClassOf<TestScripts::EventScript>());
    holder.GetTransformPtr()->SetPosition(Vector3f(100, 0, 0));
    child.GetTransformPtr()->SetLocalPosition(Vector3f(1, 0, 0));
    // Has the matrix worked out before the move, so that a value left over from here would be
    // noticed in the callback.
    EXPECT_EQ(child.GetTransformPtr()->GetLocalToWorldMatrix().GetPosition(), Vector3f(1, 0, 0));
    static Vector3f s_Matrix, s_Position;
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        if (event != "OnDisable") return;
        Transform& transform = *b.GetGameObjectPtr()->GetTransformPtr();
        s_Matrix = transform.GetLocalToWorldMatrix().GetPosition();
        s_Position = transform.GetPosition();
    };
    Take();
    // With 0 the local positions are kept and not the world ones. The moved object takes the
    // holder's place at x = 100, and its child, 1 further on, lands at 101. Keeping world
    // positions would have left the child at 1.
    moving.GetTransformPtr()->SetParent(holder.GetTransformPtr(), 0);
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Take(), Events{"child:OnDisable"});
    EXPECT_EQ(s_Position, Vector3f(101, 0, 0));
    // Both values were read inside OnDisable, so the matrix has to be renewed before the callback
    // runs and not merely by the end of the move.
    EXPECT_EQ(s_Matrix, s_Position);
}

// A script added from a script that destroys itself, or its game object, in its Awake comes back
// as null, with no line in the log: there is nothing to report.
TEST_F(MonoBehaviourTest, AScriptThatDestroysItselfInAwakeIsAddedAsNullWithoutALogLine) {
    for (const bool wholeObject : {false, true}) {
        GameObject& g = scene.Make("g");
        static bool s_WholeObject;
        s_WholeObject = wholeObject;
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            if (event != "Awake") return;
            if (s_WholeObject)
                DestroyObjectHighLevel(&b.GetGameObject());
            else
                DestroyObjectHighLevel(&b);
        };
        LogCapture log;
        // This way of adding can answer null, which the destruction inside Awake must lead to. The
        // class is passed by type, as a script would do it.
        EXPECT_EQ(AddComponentWithTypeForScript(g, ClassOf<TestScripts::EventScript>()), nullptr) << wholeObject;
        ScriptEventAction() = nullptr;
        EXPECT_TRUE(log.Get().empty()) << wholeObject << " " << (log.Get().empty() ? "" : log.Get()[0].message);
        // When the whole object was destroyed, its reference is no longer valid and there is
        // nothing left to destroy.
        if (!wholeObject) DestroyObjectHighLevel(&g);
        Take();
    }
    // Adding by type made the class its script.
    DestroyObjectHighLevel(GetIScriptComponents()->FindScriptForClass(ClassOf<TestScripts::EventScript>(), false));
}

// Each child there is when the detaching starts is detached once: one whose wake-up, under an
// inactive parent, puts it back under that parent stays there rather than being detached, woken
// and put back without end; the children after it are detached all the same.
TEST_F(MonoBehaviourTest, DetachingChildrenDetachesEachChildFoundOnce) {
    GameObject& parent = scene.Make("parent", false);
    GameObject& rejoining = scene.MakeChild("rejoining", parent);
    GameObject& last = scene.MakeChild("last", parent);
    scene.Add(rejoining, ClassOf<TestScripts::EventScript>());
    static int s_ParentID, s_Rejoins;
    s_ParentID = parent.GetInstanceID();
    s_Rejoins = 0;
    // Bounded, so that detaching without end fails the test rather than hanging it.
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        // Counts the wake-ups of the child that goes back under its parent. Past 100 it stops
        // going back, and the count check below then fails.
        if (event != "OnEnable" || ++s_Rejoins > 100) return;
        b.GetGameObject().GetTransformPtr()->SetParent(static_cast<GameObject*>(Object::IDToPointer(s_ParentID))->GetTransformPtr());
    };
    Take();
    const auto transform = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(parent.GetTransformPtr()));
    // Called on the managed Transform, since the loop over the children is what is under test
    // here.
    transform->DetachChildren();
    ScriptEventAction() = nullptr;
    // The child was woken once: detaching gave it Awake and OnEnable, going back under the
    // inactive parent gave it OnDisable. A loop that ran until no child was left would have taken
    // it again.
    EXPECT_EQ(s_Rejoins, 1);
    EXPECT_EQ(rejoining.GetTransformPtr()->GetParent(), parent.GetTransformPtr());
    EXPECT_FALSE(rejoining.IsActive());
    EXPECT_EQ(last.GetTransformPtr()->GetParent(), nullptr);
    EXPECT_EQ(Take(), (Events{"rejoining:Awake", "rejoining:OnEnable", "rejoining:OnDisable"}));
}

// A child on its way out refuses to leave its parent; its OnDestroy detaching the parent's
// children still detaches the others.
TEST_F(MonoBehaviourTest, DetachingChildrenPassesOverAChildOnItsWayOut) {
    GameObject& parent = scene.Make("parent");
    GameObject& leaving = scene.MakeChild("leaving", parent);
    GameObject& other = scene.MakeChild("other", parent);
    scene.Add(leaving, ClassOf<TestScripts::EventScript>());
    static int s_ParentID;
    s_ParentID = parent.GetInstanceID();
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        // Only OnDestroy starts the detaching. By then the child is already being destroyed, so
        // the parent's loop has to step past it and still reach the other child.
        if (event != "OnDestroy") return;
        auto* transform = static_cast<GameObject*>(Object::IDToPointer(s_ParentID))->GetTransformPtr();
        ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(transform))->DetachChildren();
    };
    DestroyObjectHighLevel(&leaving);
    ScriptEventAction() = nullptr;
    EXPECT_EQ(other.GetTransformPtr()->GetParent(), nullptr);
    // The other child was detached and the dying one left with its destruction, so neither is
    // still counted.
    EXPECT_EQ(parent.GetTransformPtr()->GetChildrenCount(), 0);
}

// A child detached from an inactive parent wakes up; its Awake here destroys that parent, and
// the detaching stops rather than read the freed parent's children.
TEST_F(MonoBehaviourTest, DetachingChildrenWhoseWakeUpDestroysTheParentStops) {
    GameObject& parent = scene.Make("parent", false);
    GameObject& first = scene.MakeChild("first", parent);
    scene.MakeChild("second", parent);
    scene.Add(first, ClassOf<TestScripts::EventScript>());
    static int s_ParentID;
    s_ParentID = parent.GetInstanceID();
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        // Awake comes because detaching takes the child out from under an inactive parent for the
        // first time. It runs inside the loop over that parent's children, so the loop has to
        // notice that the parent no longer exists before it reads the next one.
        if (event == "Awake") DestroyObjectHighLevel(Object::IDToPointer(s_ParentID));
    };
    const auto transform = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(parent.GetTransformPtr()));
    // Taken beforehand, so that the check after the detaching does not touch an object that may be
    // gone.
    const int firstID = first.GetInstanceID();
    transform->DetachChildren();
    ScriptEventAction() = nullptr;
    EXPECT_EQ(Object::IDToPointer(s_ParentID), nullptr);
    // The reference to the first child is used only after this lookup shows that it survived its
    // parent.
    ASSERT_NE(Object::IDToPointer(firstID), nullptr);
    EXPECT_EQ(first.GetTransformPtr()->GetParent(), nullptr);
    EXPECT_TRUE(first.IsActive());
}

// A script whose OnDestroy destroys its parent at once, when its own game object or the script
// alone is destroyed: the parent goes with its other children and each script hears OnDestroy
// once. The script alone is still on its game object when the parent's destruction reaches it,
// which that destruction reports.
TEST_F(MonoBehaviourTest, DestroyingTheParentFromOnDestroyFreesEachObjectOnce) {
    for (const bool whole : {true, false}) {
        GameObject& parent = scene.Make("p");
        GameObject& child = scene.MakeChild("c", parent);
        GameObject& sibling = scene.MakeChild("s", parent);
        MonoBehaviour& script = scene.Add(child, ClassOf<TestScripts::EventScript>());
        scene.Add(sibling, ClassOf<TestScripts::EventScript>());
        static int s_ParentID;
        s_ParentID = parent.GetInstanceID();
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            // The name check lets only the child start the parent's destruction. The sibling runs
            // the same script, and its OnDestroy would otherwise ask for it again.
            if (event == "OnDestroy" && std::string(b.GetName()) == "c")
                DestroyObjectHighLevel(Object::IDToPointer(s_ParentID));
        };
        // The IDs are collected while the three objects exist; afterwards the lookups replace the
        // references, which are no longer valid.
        const int ids[] = {parent.GetInstanceID(), child.GetInstanceID(), sibling.GetInstanceID()};
        Take();
        LogCapture log;
        if (whole)
            DestroyObjectHighLevel(&child);
        else
            DestroyObjectHighLevel(&script);
        ScriptEventAction() = nullptr;
        if (whole) {
            EXPECT_TRUE(log.Get().empty());
        } else {
            // In this branch only the script is being destroyed, so its game object is still a
            // full member of the hierarchy when the parent goes. The line in the log reports that
            // case and nothing else.
            ASSERT_EQ(log.Get().size(), 1u);
            EXPECT_EQ(log.Get()[0].message, "DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour");
        }
        const Events events = Take();
        EXPECT_EQ(std::count(events.begin(), events.end(), "c:OnDestroy"), 1) << whole;
        EXPECT_EQ(std::count(events.begin(), events.end(), "s:OnDestroy"), 1) << whole;
        for (int id : ids) EXPECT_EQ(Object::IDToPointer(id), nullptr) << whole;
        // A frame over the managers would run into any entry left behind for the freed scripts.
        scene.RunFrame();
    }
}

TEST_F(MonoBehaviourTest, DestroyingItselfOrItsObjectInAnyEventLeavesTheSceneWorking) {
    const char* events[] = {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable"};
    for (const bool whole : {false, true}) {
        for (const char* when : events) {
            static std::string s_When;
            static bool s_Whole;
            s_When = when;
            s_Whole = whole;
            ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
                if (event != s_When) return;
                // The action removes itself the first time it fires. An action still set therefore
                // means that the event has not come yet, which the two checks below rely on.
                ScriptEventAction() = nullptr;
                if (s_Whole)
                    DestroyObjectHighLevel(b.GetGameObjectPtr());
                else
                    DestroyObjectHighLevel(&b);
            };
            GameObject& g = scene.Make("g");
            // A second script that has to survive when only the first is destroyed.
            scene.Add(g, ClassOf<TestScripts::NoEventScript>());
            std::string error;
            Component* added = AddComponent(g, kClassMonoBehaviour, ClassOf<TestScripts::EventScript>(), &error);
            // Awake or OnEnable may already have destroyed the component, in which case there is
            // no pointer to read and 0 stands for "none".
            const int id = added != nullptr ? added->GetInstanceID() : 0;
            scene.RunFrame();
            scene.RunFrame();
            // OnDisable does not come from running frames, so the behaviour is switched off by
            // hand. It is looked up again by its ID, because the pointer from the adding is not
            // kept.
            if (ScriptEventAction()) {   // OnDisable: not reached yet
                ASSERT_NE(Object::IDToPointer(id), nullptr) << when;
                static_cast<MonoBehaviour*>(Object::IDToPointer(id))->SetEnabled(false);
                scene.RunFrame();
            }
            EXPECT_FALSE(ScriptEventAction()) << when;
            ScriptEventAction() = nullptr;
            if (!whole) {
                // What remains is the component the object is made with and the script without
                // events. In the other case the object itself is gone and is not touched.
                EXPECT_EQ(g.GetComponentCount(), 2) << when;
                DestroyObjectHighLevel(&g);
            }
            scene.RunFrame();
            Take();
        }
    }
}

// Has the shape the delayed-call manager asks for, and ignores the second argument. The object
// handed over must be a MonoBehaviour, since the cast does not check it.
void EnableBehaviour(Object* behaviour, void*) { static_cast<MonoBehaviour*>(behaviour)->SetEnabled(true); }

TEST_F(MonoBehaviourTest, AFrameCallBeforeTheDelayedStartRunsStartFirstAndOnce) {
    // Enabled from the delayed-call pass after Update: its delayed Start must wait for the next
    // pass, so LateUpdate runs it first.
    GameObject& l = scene.Make("l");
    MonoBehaviour& late = scene.AddDisabled(l, ClassOf<TestScripts::EventScript>());
    Take();
    // Due at once, so the call runs in the next delayed-call pass. That pass comes after the
    // frame's Update, which the behaviour therefore misses in this frame.
    scene.delayed.CallDelayed(&EnableBehaviour, &late, 0.0f, nullptr, 0.0f, nullptr,
                              DelayedCallManager::kRunDynamicFrameRate);
    scene.RunFrame();
    // Start comes right before LateUpdate, run by the late walk. The next frame has Update and
    // LateUpdate but no second Start, so the delayed Start was dropped once the walk had run it.
    EXPECT_EQ(Take(), (Events{"l:OnEnable", "l:Start", "l:LateUpdate", "frame:Render"}));
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"l:Update", "l:LateUpdate", "frame:Render"}));
}

TEST_F(MonoBehaviourTest, MainRunsBeforeStartOnce) {
    GameObject& m = scene.Make("m");
    scene.Add(m, ClassOf<TestScripts::MainAndStartScript>());
    scene.RunFrame();
    scene.RunFrame();
    // Main and Start both belong to the first frame, in that order; the second frame has only the
    // per-frame call.
    EXPECT_EQ(Take(), (Events{"m:Main", "m:Start", "m:LateUpdate", "frame:Render", "m:LateUpdate", "frame:Render"}));
}

TEST_F(MonoBehaviourTest, ScriptableObjectsAreAwakenedAtLoadAndDisabledAtDestruction) {
    MonoBehaviour& asset = scene.MakeAsset(ClassOf<TestScripts::SettingsAsset>(), "settings");
    EXPECT_EQ(asset.GetScriptType(), kScriptTypeScriptableObjectDerived);
    EXPECT_STREQ(asset.GetName(), "settings");
    // An asset has no game object and needs no frame: making it is enough to wake and enable it.
    // It gets no Start.
    EXPECT_EQ(Take(), (Events{"settings:Awake", "settings:OnEnable"}));
    // Holds the managed instance past the destruction of its engine object, so that its cleared
    // pointer and ID can still be read.
    ScriptRef<ScriptObject> instance = ScriptRef<ScriptObject>::FromObject(asset.GetInstance());
    DestroyObjectHighLevel(&asset);
    EXPECT_EQ(Take(), (Events{"settings:OnDisable", "settings:OnDestroy"}));
    // The instance no longer names an engine object.
    EXPECT_EQ(ScriptingWrapper::GetCachedPtr(instance.Object()), nullptr);
    EXPECT_EQ(ScriptingWrapper::GetInstanceID(instance.Object()), 0);
}

TEST_F(MonoBehaviourTest, DestroyingItselfInOnDestroyCallsNothingMore) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::EventScript>());
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        // Asks for a destruction that is already running. The request is logged, and neither event
        // is repeated.
        if (event == "OnDestroy") DestroyObjectHighLevel(&b);
    };
    LogCapture log;
    DestroyObjectHighLevel(&behaviour);
    ScriptEventAction() = nullptr;
    EXPECT_FALSE(log.Get().empty());
    EXPECT_EQ(Take(), (Events{"g:Awake", "g:OnEnable", "g:OnDisable", "g:OnDestroy"}));
    // The script was removed once; the component the object is made with remains.
    EXPECT_EQ(g.GetComponentCount(), 1);
}

TEST_F(MonoBehaviourTest, LoadingBuildsTheInstanceFromTheScriptAndAwakensAtFinishLoad) {
    MonoScript* script = CreateMonoScriptForClass(ClassOf<TestScripts::EventScript>());
    GameObject& g = scene.Make("loaded");
    MonoBehaviour& source = scene.Add(g, ClassOf<TestScripts::NoEventScript>());
    // The behaviour was built for another class. Giving it the script replaces that class, as the
    // next check shows.
    source.SetScript(PPtr<MonoScript>(script));
    EXPECT_EQ(source.GetClass(), ClassOf<TestScripts::EventScript>());
    Take();
    dynamic_array<uint8_t> buffer;
    WriteObjectToBuffer(source, buffer, 0);

    // An empty behaviour with no class and no game object. Everything it knows about its script
    // has to come from the buffer.
    auto* copy = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    ReadObjectFromBuffer(*copy, buffer, 0);
    EXPECT_EQ(copy->GetScript(), PPtr<MonoScript>(script));
    ASSERT_NE(copy->GetInstance(), nullptr);
    EXPECT_EQ(copy->GetInstance()->GetClass(), ClassOf<TestScripts::EventScript>());
    EXPECT_EQ(copy->GetScriptFullName(), "Scene.EventScript");
    EXPECT_EQ(copy->GetScriptClassName(), "EventScript");
    // Reading builds the managed instance but wakes nothing, since the object is not yet complete.
    EXPECT_EQ(Take(), Events{});
    // The copy has to be on its game object before its load is finished: Awake and OnEnable come
    // from FinishLoad, and the name in their events is the game object's.
    g.AddComponentInternal(copy);
    copy->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(Take(), (Events{"loaded:Awake", "loaded:OnEnable"}));
    DestroyObjectHighLevel(&g);
    // The script goes last, after both behaviours that refer to it have been destroyed with their
    // object.
    Object::DestroySingleObject(script);
}

// The world counts as playing for the scope.
struct PlayingScope {
    PlayingScope() { SetIsWorldPlaying(true); }
    ~PlayingScope() { SetIsWorldPlaying(false); }
};

TEST_F(MonoBehaviourTest, AnInvalidScriptClassLeavesTheBehaviourWithoutInstance) {
    // The warnings below are given only while playing; the next test makes the same mistakes
    // without this scope and finds an empty log.
    PlayingScope playing;
    struct Case {
        ScriptClass* klass;
        const char* warning;
    };
    const Case cases[] = {
        {ClassOf<TestScripts::AbstractScript>(),
         "The class named 'AbstractScript' is abstract. The script class can't be abstract!"},
        {ClassOf<TestScripts::PlainClass>(),
         "The class named 'PlainClass' is not derived from MonoBehaviour or ScriptableObject!"},
    };
    for (const Case& c : cases) {
        GameObject& g = scene.Make("g");
        LogCapture log;
        MonoBehaviour& behaviour = scene.Add(g, c.klass);
        ASSERT_FALSE(log.Get().empty()) << c.warning;
        EXPECT_EQ(log.Get()[0].message, c.warning);
        EXPECT_EQ(log.Get()[0].mode, kLogModeWarning);
        // The component itself is added and stays. It has no managed instance, so method lookups
        // answer null and no message counts as supported, and callers have to allow for that.
        EXPECT_EQ(behaviour.GetInstance(), nullptr);
        EXPECT_EQ(behaviour.GetMethod(kUpdate), nullptr);
        EXPECT_EQ(behaviour.GetSupportedMessages(), 0u);
        DestroyObjectHighLevel(&g);
    }
    // Without any class, setting it and the class query warn that the script is missing.
    GameObject& g = scene.Make("g");
    LogCapture log;
    MonoBehaviour& empty = scene.Add(g, nullptr);
    EXPECT_EQ(empty.GetScriptClass(), nullptr);
    // One line comes from setting the missing class and one from the query for it. The query
    // repeats the warning each time it is asked.
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "The referenced script on this Behaviour is missing!");
    EXPECT_EQ(log.Get()[1].message, "The referenced script on this Behaviour is missing!");
    EXPECT_EQ(empty.GetScriptFullName(), "");
    EXPECT_EQ(Take(), Events{});
}

TEST_F(MonoBehaviourTest, ScriptProblemsAreOnlyReportedWhilePlaying) {
    GameObject& g = scene.Make("g");
    LogCapture log;
    MonoBehaviour& invalid = scene.Add(g, ClassOf<TestScripts::PlainClass>());
    MonoBehaviour& empty = scene.Add(g, nullptr);
    EXPECT_EQ(empty.GetScriptClass(), nullptr);
    EXPECT_EQ(invalid.GetInstance(), nullptr);
    // Both behaviours end up without an instance exactly as they do while playing. Only the
    // reporting differs.
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(MonoBehaviourTest, ManagersRunScriptsInTheirExecutionOrder) {
    // Made before the behaviours are added, so that adding by class finds these scripts and their
    // order. The checks below confirm that it does.
    MonoScript* late = CreateMonoScriptForClass(ClassOf<TestScripts::EventScript>());
    MonoScript* early = CreateMonoScriptForClass(ClassOf<TestScripts::CoroutineRunner>());
    late->SetExecutionOrder(10);
    early->SetExecutionOrder(-5);
    GameObject& a = scene.Make("a");
    GameObject& b = scene.Make("b");
    MonoBehaviour& first = scene.Add(a, ClassOf<TestScripts::EventScript>());
    MonoBehaviour& second = scene.Add(b, ClassOf<TestScripts::CoroutineRunner>());
    EXPECT_EQ(first.GetScript(), PPtr<MonoScript>(late));
    EXPECT_EQ(second.GetExecutionOrder(), -5);
    scene.RunFrame();
    // The second object was added last, yet its Update comes first, because -5 sorts before 10.
    // The pending Start of the first object comes ahead of both Updates.
    EXPECT_EQ(Take(), (Events{"a:Awake", "a:OnEnable", "a:Start", "b:Update", "a:Update", "a:LateUpdate",
                              "frame:Render"}));
    // Behaviours first, scripts after them, so that no behaviour is left pointing at a destroyed
    // script.
    DestroyObjectHighLevel(&a);
    DestroyObjectHighLevel(&b);
    Object::DestroySingleObject(late);
    Object::DestroySingleObject(early);
}

TEST_F(MonoBehaviourTest, AnUnloadedScriptableObjectIsDisabled) {
    MonoScript* script = CreateMonoScriptForClass(ClassOf<TestScripts::SettingsAsset>());
    MonoBehaviour& asset = scene.MakeAsset(ClassOf<TestScripts::SettingsAsset>(), "settings");
    EXPECT_EQ(asset.GetScript(), PPtr<MonoScript>(script));
    Take();
    // Gives OnDisable without destroying anything; the asset is still there and is destroyed
    // separately below.
    EXPECT_TRUE(asset.CallDisableOnScriptableObject());
    EXPECT_EQ(Take(), (Events{"settings:OnDisable"}));
    DestroyObjectHighLevel(&asset);
    Take();
    Object::DestroySingleObject(script);
}

TEST_F(MonoBehaviourTest, AnimationCurvesBindTheEnabledFlag) {
    const MonoBehaviourPropertyBinding* binding = GetMonoBehaviourPropertyBinding();
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(GetAnimationBindingRegistry().Find(kClassMonoBehaviour, kMonoBehaviourBindingSlot), binding);
    EXPECT_TRUE(binding->AcceptsAttribute("m_Enabled", false));
    EXPECT_FALSE(binding->AcceptsAttribute("m_Enabled", true));
    EXPECT_FALSE(binding->AcceptsAttribute("m_Name", false));
    EXPECT_EQ(binding->GetValueType(), 100001);
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::EventScript>());
    EXPECT_EQ(binding->GetFloatValue(behaviour), 1.0f);
    // The size of the value decides and not its sign: -0.5 enables. The limit lies between 0.0009,
    // which still counts as zero, and 0.002, which does not.
    const struct {
        float value;
        bool enabled;
    } cases[] = {{0.0005f, false}, {-0.5f, true}, {0.0f, false}, {0.002f, true}, {-0.0009f, false}};
    for (const auto& c : cases) {
        binding->SetFloatValue(behaviour, c.value);
        EXPECT_EQ(behaviour.GetEnabled(), c.enabled) << c.value;
        // Only the flag is stored, so the value read back is 1 or 0 and not the one written: after
        // 0.002 it reads 1.
        EXPECT_EQ(binding->GetFloatValue(behaviour), c.enabled ? 1.0f : 0.0f) << c.value;
    }
}

// ---- The GUI call, image effects and audio filters --------------------------------------------

class GUICallTest : public MonoBehaviourTest {
protected:
    // The actions in these tests may refer to locals of the test, so they must not outlive it. The
    // current event is shared by the whole GUI state, and some tests leave it marked as used.
    void TearDown() override {
        ScriptEventAction() = nullptr;
        GetGUIState().GetCurrentEvent().type = kInputEventIgnore;
    }
};

TEST_F(GUICallTest, OnGUIRunsAfterStartWithTheBehavioursStateCurrent) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::GUIStartScript>());
    Take();
    GUIState& gui = GetGUIState();
    std::vector<const ObjectGUIState*> current;
    // Runs at each recorded event. The nesting count is 1 inside OnGUI and 0 inside Start, so
    // Start runs before the GUI call has made the behaviour's state current.
    ScriptEventAction() = [&](MonoBehaviour& b, const std::string& event) {
        if (event == "OnGUI") current.push_back(gui.GetCurrentObjectState());
        EXPECT_EQ(gui.GetNestingCount(), event == "OnGUI" ? 1 : 0);
        (void)b;
    };
    // The answer is false because no script used the event. The second call shows that Start is
    // not run again.
    EXPECT_FALSE(behaviour.DoGUI(1, 0));
    EXPECT_FALSE(behaviour.DoGUI(1, 0));
    EXPECT_EQ(Take(), (Events{"g:Start", "g:OnGUI", "g:OnGUI"}));
    // One state for the behaviour's life, current only while its call runs.
    ObjectGUIState* state = &behaviour.GetOrCreateGUIState();
    EXPECT_EQ(current, (std::vector<const ObjectGUIState*>{state, state}));
    EXPECT_EQ(gui.GetCurrentObjectState(), nullptr);
    EXPECT_EQ(gui.GetNestingCount(), 0);
    // A behaviour without OnGUI takes no GUI call.
    MonoBehaviour& plain = scene.Add(g, ClassOf<TestScripts::NoEventScript>());
    // The answer is the same as for an unused event, so a caller cannot tell the two cases apart
    // from it.
    EXPECT_FALSE(plain.DoGUI(1, 0));
    EXPECT_TRUE(behaviour.UsesGUILayout());
}

// The GUI call that runs a pending Start skips OnGUI when Start disabled the behaviour.
TEST_F(GUICallTest, AStartThatDisablesTheBehaviourSkipsItsOnGUI) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::GUIStartScript>());
    Take();
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        if (event == "Start") b.SetEnabled(false);
    };
    // The object state and the nesting count must be left as they were even though the call ends
    // early.
    EXPECT_FALSE(behaviour.DoGUI(1, 0));
    EXPECT_EQ(Take(), (Events{"g:Start"}));
    EXPECT_EQ(GetGUIState().GetNestingCount(), 0);
}

TEST_F(GUICallTest, TheCallAnswersWhetherTheEventWasUsed) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::GUIScript>());
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        if (event == "OnGUI") GetGUIState().GetCurrentEvent().type = kGUIEventUsed;
    };
    EXPECT_TRUE(behaviour.DoGUI(1, 0));
    ScriptEventAction() = nullptr;
    // The event still carries the "used" mark from the first call. It gets a new type, so the
    // second answer depends on the second call alone.
    GetGUIState().GetCurrentEvent().type = kInputEventMouseDown;
    EXPECT_FALSE(behaviour.DoGUI(1, 0));
}

TEST_F(GUICallTest, AGUICallInsideAnotherRestoresTheOuterState) {
    GameObject& g = scene.Make("g");
    GameObject& h = scene.Make("h");
    MonoBehaviour& outer = scene.Add(g, ClassOf<TestScripts::GUIScript>());
    MonoBehaviour& inner = scene.Add(h, ClassOf<TestScripts::GUIStartScript>());
    Take();
    const ObjectGUIState* afterInner = nullptr;
    ScriptEventAction() = [&](MonoBehaviour& b, const std::string& event) {
        // The inner behaviour's events come through this action too. Without the check its own
        // OnGUI would start another inner call, and so on without end.
        if (&b != &outer || event != "OnGUI") return;
        inner.DoGUI(1, 0);
        // Read after the inner call has returned and before the outer one has, which is the moment
        // when the outer state has to be back.
        afterInner = GetGUIState().GetCurrentObjectState();
    };
    outer.DoGUI(1, 0);
    EXPECT_EQ(Take(), (Events{"g:OnGUI", "h:Start", "h:OnGUI"}));
    EXPECT_EQ(afterInner, &outer.GetOrCreateGUIState());
    EXPECT_EQ(GetGUIState().GetCurrentObjectState(), nullptr);
}

TEST_F(GUICallTest, AnExceptionInOnGUIIsLoggedWithTheBehaviourAndEndsTheCall) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::GUIScript>());
    ScriptEventAction() = [](MonoBehaviour&, const std::string& event) {
        if (event != "OnGUI") return;
        // The event is marked as used before the exception, and the call still answers false: a
        // call that ended in an exception does not count as having used the event.
        GetGUIState().GetCurrentEvent().type = kGUIEventUsed;
        RaiseSystemException("InvalidOperationException", "gui failed");
    };
    ConsoleCapture console;
    EXPECT_FALSE(behaviour.DoGUI(1, 0));
    const std::string text = console.Text();
    const size_t first = text.find("InvalidOperationException: gui failed");
    EXPECT_NE(first, std::string::npos) << text;
    // Searching on from just past the first hit shows that the exception is logged once.
    EXPECT_EQ(text.find("InvalidOperationException: gui failed", first + 1), std::string::npos) << text;
    EXPECT_EQ(GetGUIState().GetCurrentObjectState(), nullptr);
    EXPECT_EQ(GetGUIState().GetNestingCount(), 0);
}

TEST_F(GUICallTest, ABehaviourThatDestroysItselfInOnGUIEndsTheCallCleanly) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::GUIScript>());
    ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
        if (event == "OnGUI") DestroyObjectHighLevel(&b);
    };
    // The behaviour is freed during this call, so DoGUI may not touch it after the script returns,
    // and the test does not use the reference again.
    EXPECT_FALSE(behaviour.DoGUI(1, 0));
    EXPECT_EQ(g.GetComponentCount(), 1);
    EXPECT_EQ(GetGUIState().GetCurrentObjectState(), nullptr);
    // The list is back to a head that points at itself, so the freed behaviour is no longer in it.
    EXPECT_EQ(GetGUIManager().GetGUIScripts().next, &GetGUIManager().GetGUIScripts());
}

TEST_F(MonoBehaviourTest, AnImageEffectJoinsItsCameraWhileEnabled) {
    GameObject& g = scene.Make("g");
    std::string error;
    // The camera has to be on the object before the effect is added, since the effect joins the
    // camera it finds at that time.
    auto* camera = static_cast<Camera*>(AddComponent(g, kClassCamera, nullptr, &error));
    ASSERT_NE(camera, nullptr) << error;
    MonoBehaviour& effect = scene.Add(g, ClassOf<TestScripts::ImageEffectScript>());
    ASSERT_EQ(camera->GetImageFilters().GetAfterOpaqueFilters().size(), 1u);
    // A copy, so it stays readable when the list changes below.
    const ImageFilter filter = camera->GetImageFilters().GetAfterOpaqueFilters()[0];
    EXPECT_EQ(filter.behaviour, &effect);
    EXPECT_TRUE(filter.afterOpaque);
    EXPECT_FALSE(filter.transformsToLDR);
    Take();
    // Calls what the camera would call, with no textures; the script reports both as null.
    filter.callback(filter.behaviour, nullptr, nullptr);
    EXPECT_EQ(Take(), (Events{"g:OnRenderImage null null"}));
    effect.SetEnabled(false);
    EXPECT_TRUE(camera->GetImageFilters().GetAfterOpaqueFilters().empty());
    effect.SetEnabled(true);
    EXPECT_EQ(camera->GetImageFilters().GetAfterOpaqueFilters().size(), 1u);
    // Without a camera there is nothing to join.
    GameObject& h = scene.Make("h");
    MonoBehaviour& alone = scene.Add(h, ClassOf<TestScripts::ImageEffectScript>());
    // Leaving must cope with never having joined a camera.
    alone.SetEnabled(false);
    DestroyObjectHighLevel(&effect);
    EXPECT_TRUE(camera->GetImageFilters().GetAfterOpaqueFilters().empty());
}

// An audio module that hands out numbered units and records what is asked of them; installed
// while it lives.
class RecordingAudioModule final : public IAudio {
public:
    // Construction and destruction set and clear the one global module, so only one of these may
    // live at a time.
    RecordingAudioModule() { SetAudioModule(this); }
    ~RecordingAudioModule() override { SetAudioModule(nullptr); }
    void SetPaused(bool) override {}
    void FixedUpdate() override {}
    void Update() override {}
    void StopVideoTextures() override {}
    void UpdateVideoTextures() override {}
    void PauseVideoTextures() override {}
    // A unit is just the address of the next slot in the array below. It is passed round and
    // compared but never read as a real unit. There are four slots, so a test may create at most
    // four.
    AudioFilterUnit* CreateCustomFilter(Behaviour& behaviour) override {
        calls.push_back(std::string("create ") + behaviour.GetName());
        return reinterpret_cast<AudioFilterUnit*>(&units[created++]);
    }
    // The effect has the same address as its unit, so a test can tell which unit an answer belongs
    // to.
    AudioKit::Effect* GetFilterDSP(AudioFilterUnit& unit) override { return reinterpret_cast<AudioKit::Effect*>(&unit); }
    void SetBypass(AudioKit::Effect&, bool bypass) override { calls.push_back(bypass ? "bypass" : "run"); }
    void ReleaseCustomFilter(AudioFilterUnit*) override { calls.push_back("release"); }

    // Creating, switching and releasing share one list, which lets a test check their order as
    // well as their number.
    std::vector<std::string> calls;
    // Storage of the handed-out units, aligned as a unit is.
    uint64_t units[4] = {};
    int created = 0;
};

TEST_F(MonoBehaviourTest, AnAudioFilterScriptGetsOneUnitThatRunsWhileEnabled) {
    RecordingAudioModule audio;
    GameObject& g = scene.Make("g");
    MonoBehaviour& filter = scene.Add(g, ClassOf<TestScripts::AudioFilterScript>());
    scene.Add(g, ClassOf<TestScripts::EventScript>());
    // The second script has no audio method and asks for no unit, so the list holds the calls for
    // the first script only.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"create g", "run"}));
    EXPECT_EQ(filter.GetAudioFilterDSP(), reinterpret_cast<AudioKit::Effect*>(&audio.units[0]));
    filter.SetEnabled(false);
    filter.SetEnabled(true);
    DestroyObjectHighLevel(&filter);
    // The unit is made once and kept while the script is off: switching only bypasses it and runs
    // it again. Destruction bypasses it before releasing it.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"create g", "run", "bypass", "run", "bypass", "release"}));
    // A behaviour on an inactive object, or without the module, makes none.
    audio.calls.clear();
    GameObject& off = scene.Make("off", false);
    MonoBehaviour& idle = scene.Add(off, ClassOf<TestScripts::AudioFilterScript>());
    EXPECT_EQ(idle.GetAudioFilterDSP(), nullptr);
    // Taken out early, while the recorder is still alive, so that a wrong call on it would still
    // show up in its list.
    SetAudioModule(nullptr);
    GameObject& h = scene.Make("h");
    EXPECT_EQ(scene.Add(h, ClassOf<TestScripts::AudioFilterScript>()).GetAudioFilterDSP(), nullptr);
    EXPECT_TRUE(audio.calls.empty());
}

// A script that leaves its managers inside its own OnEnable, Awake or OnDisable (disabling and
// enabling itself, or deactivating its game object) ends up joined exactly as its final state
// says: one OnEnable, one image effect while enabled and active, its audio filter running only
// then, and its Start still due.
TEST_F(MonoBehaviourTest, LeavingTheManagersInsideAnEventLeavesOneConsistentJoin) {
    RecordingAudioModule audio;
    struct Case {
        const char* event;
        void (*act)(MonoBehaviour& behaviour);
        bool disableFirst;
        Events events;
        bool joined;
    };
    // In the Awake case the script enables itself before Awake returns, and no second OnEnable may
    // follow. In the OnDisable case it comes back during the switch-off. In the last case it
    // leaves inside its OnEnable and has to stay out, although the enabling that called it was not
    // finished.
    const Case cases[] = {
        {"Awake", [](MonoBehaviour& b) { b.SetEnabled(false); b.SetEnabled(true); }, false,
         {"j:Awake", "j:OnDisable", "j:OnEnable"}, true},
        {"OnDisable", [](MonoBehaviour& b) { b.SetEnabled(true); }, true,
         {"j:Awake", "j:OnEnable", "j:OnDisable", "j:OnEnable"}, true},
        {"OnEnable", [](MonoBehaviour& b) { b.GetGameObjectPtr()->SetActive(false); }, false,
         {"j:Awake", "j:OnEnable", "j:OnDisable"}, false},
    };
    for (const Case& c : cases) {
        static const Case* s_Case;
        s_Case = &c;
        audio.calls.clear();
        GameObject& g = scene.Make("j");
        std::string error;
        auto* camera = static_cast<Camera*>(AddComponent(g, kClassCamera, nullptr, &error));
        ASSERT_NE(camera, nullptr) << error;
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            if (event != s_Case->event) return;
            // Removed before acting, because the act brings further events and must not be run
            // again by them.
            ScriptEventAction() = nullptr;
            s_Case->act(b);
        };
        MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::JoiningScript>());
        // Only the OnDisable case needs a push from outside; the other two events come from the
        // adding.
        if (c.disableFirst) behaviour.SetEnabled(false);
        ScriptEventAction() = nullptr;
        EXPECT_EQ(Take(), c.events) << c.event;
        // The two lists are added up, so an effect left in either of them is counted.
        EXPECT_EQ(camera->GetImageFilters().GetAfterOpaqueFilters().size() +
                      camera->GetImageFilters().GetFinalFilters().size(),
                  c.joined ? 1u : 0u)
            << c.event;
        // The last call recorded tells the state the unit was left in. Whatever came before, it
        // must be "run" if the script is joined and anything else if it is not.
        const bool running = !audio.calls.empty() && audio.calls.back() == "run";
        EXPECT_EQ(running, c.joined) << c.event;
        scene.RunFrame();
        // Start is still due in the cases that stay joined, and the switching has neither lost nor
        // doubled it. The script that left its managers gets no Start.
        const Events started = c.joined ? Events{"j:Start", "frame:Render"} : Events{"frame:Render"};
        EXPECT_EQ(Take(), started) << c.event;
        // Joining again later registers one effect, not a second.
        if (!c.joined) g.SetActive(true);
        EXPECT_EQ(camera->GetImageFilters().GetAfterOpaqueFilters().size() +
                      camera->GetImageFilters().GetFinalFilters().size(),
                  1u)
            << c.event;
        DestroyObjectHighLevel(&g);
        Take();
    }
}

// A script whose OnDestroy brings it back into its managers (enabling itself again, or waking
// its game object) leaves them again before it is freed: its camera keeps no image effect of
// the freed behaviour, and the OnEnable gets its OnDisable.
TEST_F(MonoBehaviourTest, ABehaviourBackInItsManagersFromItsOwnOnDestroyLeavesThemBeforeItIsFreed) {
    struct Case {
        const char* name;
        bool active;
        void (*act)(MonoBehaviour& behaviour);
        Events events;
    };
    const Case cases[] = {
        {"enabled again", true, [](MonoBehaviour& b) { b.SetEnabled(false); b.SetEnabled(true); },
         {"j:OnDisable", "j:OnDestroy", "j:OnEnable", "j:OnDisable"}},
        {"game object woken", false, [](MonoBehaviour& b) { b.GetGameObjectPtr()->SetActive(true); },
         {"j:OnDestroy", "j:OnEnable", "j:OnDisable"}},
    };
    for (const Case& c : cases) {
        static const Case* s_Case;
        s_Case = &c;
        GameObject& g = scene.Make("j");
        std::string error;
        auto* camera = static_cast<Camera*>(AddComponent(g, kClassCamera, nullptr, &error));
        ASSERT_NE(camera, nullptr) << error;
        MonoBehaviour& behaviour = scene.Add(g, ClassOf<TestScripts::JoiningScript>());
        // In the second case the object is already off when the script is destroyed, so its
        // OnDestroy has no OnDisable before it. The pair that follows belongs to the waking done
        // inside OnDestroy.
        g.SetActive(c.active);
        Take();
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            // This action stays set for the whole destruction, since OnDestroy comes only once.
            if (event == "OnDestroy") s_Case->act(b);
        };
        DestroyObjectHighLevel(&behaviour);
        ScriptEventAction() = nullptr;
        EXPECT_EQ(Take(), c.events) << c.name;
        // The next effect to join finds the camera's list as it was.
        MonoBehaviour& next = scene.Add(g, ClassOf<TestScripts::JoiningScript>());
        const std::vector<ImageFilter>& filters = camera->GetImageFilters().GetFinalFilters();
        // An entry left over from the destroyed script would make this 2, and the camera would
        // call a freed behaviour.
        ASSERT_EQ(filters.size(), 1u) << c.name;
        EXPECT_EQ(filters[0].behaviour, &next) << c.name;
        Take();
        scene.RunFrame();
        // One Start, from the new script: the destroyed one left none pending.
        EXPECT_EQ(Take(), (Events{"j:Start", "frame:Render"})) << c.name;
        DestroyObjectHighLevel(&g);
        Take();
    }
}

// A game object on its way out is not switched on again by its destruction's own callbacks: an
// OnDestroy that wakes it, or its whole hierarchy, wakes none of its components, which would
// otherwise join their managers again while they are freed.
TEST_F(MonoBehaviourTest, AnOnDestroyThatWakesItsDyingGameObjectWakesNothing) {
    struct Case {
        const char* event;
        void (*act)(MonoBehaviour& behaviour);
    };
    // The first case wakes only its own object from the parent's OnDestroy. The second goes from
    // the child up to the root and asks for the whole hierarchy.
    const Case cases[] = {
        {"p:OnDestroy", [](MonoBehaviour& b) { b.GetGameObjectPtr()->SetActive(true); }},
        {"c:OnDestroy",
         [](MonoBehaviour& b) { b.GetGameObjectPtr()->GetTransformPtr()->GetRoot().GetGameObject().SetActiveRecursively(true); }},
    };
    for (const Case& c : cases) {
        static const Case* s_Case;
        s_Case = &c;
        GameObject& parent = scene.Make("p");
        GameObject& child = scene.MakeChild("c", parent);
        scene.Add(parent, ClassOf<TestScripts::EventScript>());
        scene.Add(child, ClassOf<TestScripts::EventScript>());
        scene.RunFrame();
        Take();
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            // The full "name:event" text is compared, because both objects run the same script and
            // only one of them is meant to act.
            if (std::string(b.GetName()) + ":" + event == s_Case->event) s_Case->act(b);
        };
        const int parentID = parent.GetInstanceID(), childID = child.GetInstanceID();
        DestroyObjectHighLevel(&parent);
        ScriptEventAction() = nullptr;
        // Switching off reaches the child first, and destruction starts with the parent. No
        // OnEnable appears anywhere, so the waking was ignored both for the object itself and for
        // the hierarchy above it.
        EXPECT_EQ(Take(), (Events{"c:OnDisable", "p:OnDisable", "p:OnDestroy", "c:OnDestroy"})) << c.event;
        EXPECT_EQ(Object::IDToPointer(parentID), nullptr) << c.event;
        EXPECT_EQ(Object::IDToPointer(childID), nullptr) << c.event;
        scene.RunFrame();
        EXPECT_EQ(Take(), (Events{"frame:Render"})) << c.event;
    }
}

// ---- Calls with an argument and messages ----------------------------------------------------

class ScriptMessageTest : public MonoBehaviourTest {
protected:
    void SetUp() override {
        // The base has to run first: it gets the frozen frames over with and clears the list. The
        // Take below then drops the Awake and OnEnable of the added script.
        MonoBehaviourTest::SetUp();
        g = &scene.Make("m");
        behaviour = &scene.Add(*g, ClassOf<TestScripts::ArgumentScript>());
        Take();
    }
    // Calls a method directly by name, without going through the message table. A result that is
    // an enumerator is started as a coroutine.
    void Call(const char* method, ScriptObject* argument) {
        behaviour->CallMethodAndStartCoroutine(behaviour->FindMethod(method), argument);
    }
    void Send(const MessageIdentifier& message, MessageData data) { g->SendMessage(message, data); }
    // A float travels as its raw bits in the integer field, not as a converted number: 1.5 is
    // carried as 0x3FC00000, where a plain cast would make it 1. Going through an unsigned 32-bit
    // value keeps the upper bits zero for negative floats too.
    static MessageData FloatData(float value) {
        MessageData data;
        data.type = MessageIdentifier::kFloat;
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        data.data = static_cast<intptr_t>(bits);
        return data;
    }

    GameObject* g = nullptr;
    MonoBehaviour* behaviour = nullptr;
};

TEST_F(ScriptMessageTest, OneArgumentIsConvertedToTheParameterKind) {
    struct Case {
        const char* method;
        ScriptRef<ScriptObject> argument;
        const char* event;
    };
    // The box keeps the sender's kind and the call converts it to what the method takes. Turning a
    // floating number into an integer drops the fraction, so -2.7 becomes -2, and a value out of
    // range stops at the limit, so 1e12 becomes 2147483647. The references keep the boxes alive
    // until their call.
    const Case cases[] = {
        {"TakeFloat", Boxed(ScriptKind::I4, int32_t(3)), "m:TakeFloat 3"},
        {"TakeFloat", Boxed(ScriptKind::R8, 2.5), "m:TakeFloat 2.5"},
        {"TakeFloat", Boxed(ScriptKind::R4, 0.25f), "m:TakeFloat 0.25"},
        {"TakeDouble", Boxed(ScriptKind::R4, 1.5f), "m:TakeDouble 1.5"},
        {"TakeDouble", Boxed(ScriptKind::I4, int32_t(-4)), "m:TakeDouble -4"},
        {"TakeInt", Boxed(ScriptKind::R4, -2.7f), "m:TakeInt -2"},
        {"TakeInt", Boxed(ScriptKind::R8, 1e12), "m:TakeInt 2147483647"},
        {"TakeInt", Boxed(ScriptKind::I4, int32_t(5)), "m:TakeInt 5"},
        {"TakeString", ScriptRef<ScriptObject>::FromObject(CreateScriptingString("hi").Object()), "m:TakeString hi"},
    };
    for (const Case& c : cases) {
        Call(c.method, c.argument.Object());
        EXPECT_EQ(Take(), Events{c.event}) << c.method;
    }
    // Not convertible: the call goes through reflection instead of straight to the method.
    LogCapture log;
    // A string is not turned into a number. The method does not run, and nothing is logged either.
    Call("TakeFloat", CreateScriptingString("x").Object());
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(ScriptMessageTest, AParameterCountThatCannotBeServedIsAnError) {
    LogCapture log;
    // One argument for two parameters, none for two, and none for one. A null argument counts as
    // "no parameters" in the message, so it is not passed on as a null value.
    Call("TakeTwo", Boxed(ScriptKind::I4, int32_t(1)).Object());
    Call("TakeTwo", nullptr);
    Call("TakeInt", nullptr);
    ASSERT_EQ(log.Get().size(), 3u);
    EXPECT_EQ(log.Get()[0].message, "Failed to call function TakeTwo of class ArgumentScript\nCalling function TakeTwo "
                                    "with 1 parameter but the function requires 2.");
    EXPECT_EQ(log.Get()[1].message, "Failed to call function TakeTwo of class ArgumentScript\nCalling function TakeTwo "
                                    "with no parameters but the function requires 2.");
    EXPECT_EQ(log.Get()[2].message, "Failed to call function TakeInt of class ArgumentScript\nCalling function TakeInt "
                                    "with no parameters but the function requires 1.");
    EXPECT_EQ(log.Get()[0].mode, kLogModeError);
    // The count is checked before the call, so no method ran with a missing argument.
    EXPECT_EQ(Take(), Events{});
}

TEST_F(ScriptMessageTest, MessagesPassTheirArgumentByKind) {
    Send(kMsgOnJointBreak, FloatData(1.5f));
    Send(kMsgOnLevelWasLoaded, MessageData::Int(4));
    Send(kMsgOnApplicationPause, MessageData::Bool(true));
    Send(kMsgOnAnimatorIK, MessageData::Int(2));
    Send(kMsgOnCollisionEnter, MessageData());
    EXPECT_EQ(Take(), (Events{"m:OnJointBreak 1.5", "m:OnLevelWasLoaded 4", "m:OnApplicationPause true",
                              "m:OnAnimatorIK 2", "m:OnCollisionEnter"}));
    // A sender that gives no value: the parameter's zero value.
    Send(kMsgOnLevelWasLoaded, MessageData());
    Send(kMsgOnJointBreak, MessageData());
    EXPECT_EQ(Take(), (Events{"m:OnLevelWasLoaded 0", "m:OnJointBreak 0"}));
    // Disabled: only messages without the when-enabled option arrive.
    behaviour->SetEnabled(false);
    // Drops the OnDisable or anything else the switch recorded, so that only the messages are
    // compared.
    Take();
    // This message has the when-enabled option and is swallowed; the next one lacks it and reaches
    // the disabled script.
    Send(kMsgOnAnimatorIK, MessageData::Int(3));
    Send(kMsgOnLevelWasLoaded, MessageData::Int(5));
    EXPECT_EQ(Take(), (Events{"m:OnLevelWasLoaded 5"}));
}

// A method that takes System.Object receives a message's number or flag boxed.
TEST_F(ScriptMessageTest, AValueMessageReachesAnObjectParameterBoxed) {
    GameObject& other = scene.Make("o");
    scene.Add(other, ClassOf<TestScripts::ObjectMessageScript>());
    Take();
    // The fixture's Send goes to its own object, so this test needs one for the other object.
    const auto send = [&](const MessageIdentifier& message, MessageData data) { other.SendMessage(message, data); };
    send(kMsgOnJointBreak, FloatData(1.5f));
    send(kMsgOnLevelWasLoaded, MessageData::Int(4));
    send(kMsgOnApplicationPause, MessageData::Bool(true));
    // With no value there is nothing to box, so an object parameter gets null, where an int
    // parameter gets 0 for the same message.
    send(kMsgOnLevelWasLoaded, MessageData());
    EXPECT_EQ(Take(), (Events{"o:OnJointBreak Single 1.5", "o:OnLevelWasLoaded Int32 4", "o:OnApplicationPause Boolean true",
                              "o:OnLevelWasLoaded null"}));
}

// A method that takes a value for a message of any object gets the value out of a box of its
// class, and its zero value when the sender gives no object.
TEST_F(ScriptMessageTest, AnObjectMessageReachesAValueParameterUnboxed) {
    GameObject& other = scene.Make("v");
    scene.Add(other, ClassOf<TestScripts::ValueHitScript>());
    Take();
    // The message data holds only a bare pointer to the box, so this reference has to stay until
    // both sends are over.
    const ScriptRef<ScriptObject> boxed = Orvex::Script::Box(OrvexEngine::Vector3(1.0f, 2.0f, 3.0f));
    MessageData data;
    data.type = MessageIdentifier::kControllerColliderHit;
    data.scriptingObject = boxed.Object();
    other.SendMessage(kMsgOnControllerColliderHit, data);
    // The kind stays set and only the object is taken away, which has to give the parameter's zero
    // value and not an error.
    data.scriptingObject = nullptr;
    other.SendMessage(kMsgOnControllerColliderHit, data);
    EXPECT_EQ(Take(), (Events{"v:OnControllerColliderHit 1 2 3", "v:OnControllerColliderHit 0 0 0"}));
}

TEST_F(ScriptMessageTest, AnObjectArgumentMustFitTheParameter) {
    // An object of a class that is no Component, for a method that takes one. The send is refused
    // with a line that names both classes, and the method does not run.
    ScriptRef<ScriptObject> plain = CreateScriptObject(ClassOf<TestScripts::PlainClass>());
    MessageData data;
    data.type = MessageIdentifier::kControllerColliderHit;
    data.scriptingObject = plain.Object();
    {
        LogCapture log;
        Send(kMsgOnControllerColliderHit, data);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message,
                  "OnControllerColliderHit couldn't be called because the expected parameter Component doesn't match "
                  "PlainClass.");
    }
    EXPECT_EQ(Take(), Events{});
    // The script's own instance is a Component and fits. Null fits too and reaches the method as
    // null.
    data.scriptingObject = behaviour->GetInstance();
    Send(kMsgOnControllerColliderHit, data);
    data.scriptingObject = nullptr;
    Send(kMsgOnControllerColliderHit, data);
    EXPECT_EQ(Take(), (Events{"m:OnControllerColliderHit object", "m:OnControllerColliderHit null"}));
}

TEST_F(ScriptMessageTest, EnumeratorResultsRunAsCoroutines) {
    Send(kMsgOnBecameVisible, MessageData());
    behaviour->CallMethodAndStartCoroutine(behaviour->FindMethod("TakeSteps"), Boxed(ScriptKind::I4, int32_t(2)).Object());
    // Each generator runs up to its first yield inside the call itself, before any frame.
    EXPECT_EQ(Take(), (Events{"m:visible first", "m:step 0"}));
    scene.RunFrame();
    scene.RunFrame();
    // Both resume in the first of the two frames and come to their end there, so the second frame
    // only renders.
    EXPECT_EQ(Take(), (Events{"m:visible second", "m:step 1", "frame:Render", "frame:Render"}));
    EXPECT_TRUE(behaviour->GetActiveCoroutines().IsEmpty());
}

TEST_F(ScriptMessageTest, SupportedMessagesFollowTheHandledMessages) {
    // The mask follows from the methods the class has, and it holds only these two bits although
    // the class handles more messages than that.
    EXPECT_EQ(behaviour->GetSupportedMessages(), kHasCollisionEnterExit | kHasOnAnimatorIK);
    MonoBehaviour& stay = scene.Add(*g, ClassOf<TestScripts::CollisionStayScript>());
    EXPECT_EQ(stay.GetSupportedMessages(), kHasCollisionStay);
    // The game object joins the masks of its components. The others are masked out, since the
    // object may carry further bits.
    EXPECT_EQ(g->GetSupportedMessages() & (kHasCollisionStay | kHasCollisionEnterExit | kHasOnAnimatorIK),
              kHasCollisionStay | kHasCollisionEnterExit | kHasOnAnimatorIK);
    MonoBehaviour& none = scene.Add(*g, ClassOf<TestScripts::NoEventScript>());
    EXPECT_EQ(none.GetSupportedMessages(), 0u);
}

TEST_F(ScriptMessageTest, FinishingALoadSeesAScriptChangedSinceTheConsistencyStep) {
    // Has the object work out its mask while the script still handles collisions, which the next
    // line makes sure of.
    g->CheckConsistency();
    ASSERT_EQ(g->GetSupportedMessages() & kHasCollisionEnterExit, uint32_t(kHasCollisionEnterExit));
    behaviour->SetClass(ClassOf<TestScripts::NoEventScript>());
    // The class was swapped after the mask was made. Finishing the load has to work the mask out
    // again, or the object would go on claiming collision messages for a script that has no such
    // method.
    g->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(g->GetSupportedMessages() & kHasCollisionEnterExit, 0u);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A loaded script behaviour whose game object does not list it is added to that game object as
// its load is finished, and wakes there; an Awake that destroys the behaviour or the whole game
// object ends the repair and the load's finishing, which touch neither again.
TEST_F(MonoBehaviourTest, AnUnlistedBehaviourDestroyedByItsAwakeAsItsLoadIsRepairedIsLeftAlone) {
    for (const bool whole : {false, true}) {
        static bool s_Whole;
        s_Whole = whole;
        GameObject& g = scene.Make("g");
        const int gameObjectID = g.GetInstanceID();
        auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
        const int behaviourID = behaviour->GetInstanceID();
        // Sets only the behaviour's side of the link. The game object is not told, which gives the
        // mismatch that finishing the load has to repair.
        behaviour->SetGameObjectInternal(&g);
        behaviour->SetClass(ClassOf<TestScripts::EventScript>());
        ScriptEventAction() = [](MonoBehaviour& b, const std::string& event) {
            if (event != "Awake") return;
            // Removed first, so that the destruction's own events find no action.
            ScriptEventAction() = nullptr;
            // The cast gives both branches one common type, Object*.
            DestroyObjectHighLevel(s_Whole ? static_cast<Object*>(b.GetGameObjectPtr()) : &b);
        };
        LogCapture log;
        FinishReadObject(*behaviour, kAwakeFromRead);
        ScriptEventAction() = nullptr;
        ASSERT_FALSE(log.Get().empty()) << whole;
        EXPECT_EQ(log.Get()[0].message, "CheckConsistency: GameObject does not reference component MonoBehaviour. Fixing.");
        // Awake comes from the repair. The destruction inside it brings OnDisable and OnDestroy,
        // and no OnEnable may follow, neither from the repair nor from the rest of the load.
        EXPECT_EQ(Take(), (Events{"g:Awake", "g:OnDisable", "g:OnDestroy"})) << whole;
        EXPECT_EQ(Object::IDToPointer(behaviourID), nullptr) << whole;
        if (whole) {
            EXPECT_EQ(Object::IDToPointer(gameObjectID), nullptr);
        } else {
            // Compares the lookup with the address of the object before using it; in the other
            // branch the object is gone and only its ID may be asked about.
            ASSERT_EQ(Object::IDToPointer(gameObjectID), &g);
            EXPECT_EQ(g.GetComponentCount(), 1);
        }
        scene.RunFrame();
        // The frame shows no Start and no Update, so nothing of the destroyed behaviour was left
        // in the managers or in the delayed calls.
        EXPECT_EQ(Take(), Events{"frame:Render"}) << whole;
    }
}

}}  // namespace ::ORVEX_FILE_ID
