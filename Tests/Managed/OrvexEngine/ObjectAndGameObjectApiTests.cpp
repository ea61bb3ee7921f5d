// Scripts cloning, naming, destroying and finding objects, creating game objects and looking
// their components up, through the managed Object, GameObject and Component classes.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Support/DirectHierarchyLinks.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using ManagedObject = OrvexEngine::Object;
using ManagedGameObject = OrvexEngine::GameObject;
using ManagedTransform = OrvexEngine::Transform;
using ManagedComponent = OrvexEngine::Component;

// Turns an engine object into a typed script handle. The caller picks T; the overload below fills
// it in for game objects.
template <class T> ScriptRef<T> HandleOf(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }
ScriptRef<ManagedGameObject> HandleOf(GameObject& gameObject) { return HandleOf<ManagedGameObject>(&gameObject); }
template <class T> ScriptRef<System::Type> TypeOf() { return OrvexEngine::TypeOfClass<T>(); }
// A null string gives a marker text, so a comparison fails with something readable instead of
// dereferencing null.
std::string Text(const ScriptRef<ScriptString>& text) { return text ? text->ToUtf8() : "<null>"; }

// True when one captured message contains the text; the other messages don't matter.
bool Logged(const LogCapture& log, const std::string& text) {
    for (const LoggedMessage& entry : log.Get())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

// GoogleTest builds a new fixture for each test, so each starts with its own scene. The scene
// makes objects, adds scripts, runs frames and gives access to the time and delayed-call managers
// that the manager test hands to scripts.
class ManagedObjectApi : public testing::Test {
protected:
    BehaviourScene scene;
};

TEST_F(ManagedObjectApi, ClonesAppendCloneToTheNameEachTime) {
    ScriptRef<ManagedGameObject> enemy = HandleOf(scene.Make("Enemy"));
    // The suffix goes onto the source's current name, so cloning a clone stacks it.
    ScriptRef<ManagedObject> clone = ManagedObject::Instantiate(enemy);
    ScriptRef<ManagedObject> cloneOfClone = ManagedObject::Instantiate(clone);
    EXPECT_EQ(Text(clone->get_name()), "Enemy(Clone)");
    EXPECT_EQ(Text(cloneOfClone->get_name()), "Enemy(Clone)(Clone)");
    // At a pose: the clone's transform is placed there.
    ScriptRef<ManagedObject> placed =
        ManagedObject::Instantiate(enemy, OrvexEngine::Vector3{1, 2, 3}, OrvexEngine::Quaternion::get_identity());
    // Instantiate returns the base Object, so the result is cast before its transform can be asked
    // for.
    ScriptRef<ManagedGameObject> placedObject = script_cast<ManagedGameObject>(placed);
    EXPECT_EQ(placedObject->get_transform()->get_position(), (OrvexEngine::Vector3{1, 2, 3}));
    // A null source is refused before the engine; a destroyed one raises the null reference.
    EXPECT_EQ(RaisedExceptionName([] { ManagedObject::Instantiate(nullptr); }), "ArgumentException");
    ScriptRef<ManagedGameObject> gone = HandleOf(scene.Make("Gone"));
    // Only the engine object goes; the script handle stays non-null, which is the case the next
    // check needs.
    DestroyObjectHighLevel(ScriptingObjectToObject<Object>(gone.Object()));
    EXPECT_EQ(RaisedMessage([&] { ManagedObject::Instantiate(gone); }), "NullReferenceException");
    // The clones were made by Instantiate and not by scene.Make, so the test destroys them itself.
    for (const ScriptRef<ManagedObject>& made : {clone, cloneOfClone, placed})
        DestroyObjectHighLevel(ScriptingObjectToObject<Object>(made.Object()));
}

// Finding every object hands scripts the engine's managers too. A copy of the script manager loaded
// as a second one (reloading the scripts, which dropped every script's instance, and taking over
// its slot); a destroyed manager left every later frame without it. Both are refused, logged.
TEST_F(ManagedObjectApi, GameManagersAreNeitherCopiedNorDestroyedByScripts) {
    // The playing state is global, so it is switched off again at the end of the test.
    SetIsWorldPlaying(true);
    MonoBehaviour& behaviour = scene.Add(scene.Make("Holder"), TestScripts::PlainStart::StaticClass());
    // Reloading the scripts would replace this instance, so the same pointer at the end shows that
    // no reload happened.
    ScriptObject* const instance = behaviour.GetInstance();
    Object* const scripts = GetManagerPtrFromContext(kMonoManagerIndex);
    ASSERT_NE(scripts, nullptr);
    LogCapture log;
    EXPECT_EQ(ManagedObject::Instantiate(HandleOf<ManagedObject>(scripts)), nullptr);
    // Both Instantiate forms have to refuse, and the pose form is tried with the time manager.
    EXPECT_EQ(ManagedObject::Instantiate(HandleOf<ManagedObject>(&scene.time), OrvexEngine::Vector3{},
                                         OrvexEngine::Quaternion::get_identity()),
              nullptr);
    ManagedObject::DestroyImmediate(HandleOf<ManagedObject>(scripts));
    // Destroy, unlike DestroyImmediate, can leave its work for later, so a frame is run before the
    // managers are checked.
    ManagedObject::Destroy(HandleOf<ManagedObject>(&scene.delayed));
    scene.RunFrame();
    EXPECT_EQ(GetManagerPtrFromContext(kMonoManagerIndex), scripts);
    EXPECT_EQ(GetDelayedCallManagerPtr(), &scene.delayed);
    EXPECT_EQ(behaviour.GetInstance(), instance);
    // The size is asserted before indexing, and the four messages stand in the order of the four
    // calls above.
    ASSERT_EQ(log.Get().size(), 4u);
    EXPECT_EQ(log.Get()[0].message, "Instantiating the game manager MonoManager is not permitted");
    EXPECT_EQ(log.Get()[1].message, "Instantiating the game manager TimeManager is not permitted");
    EXPECT_EQ(log.Get()[2].message, "Destroying the game manager MonoManager is not permitted");
    EXPECT_EQ(log.Get()[3].message, "Destroying the game manager DelayedCallManager is not permitted");
    SetIsWorldPlaying(false);
}

TEST_F(ManagedObjectApi, StringFormNamesTheEngineClassOrNull) {
    GameObject& root = scene.Make("Root");
    // The handle is taken while the object lives and kept past its destruction. ToString then
    // answers the text null, but get_name raises.
    ScriptRef<ManagedTransform> transform = HandleOf(root)->get_transform();
    EXPECT_EQ(Text(transform->ToString()), "Root (OrvexEngine.Transform)");
    EXPECT_EQ(Text(HandleOf(root)->ToString()), "Root (OrvexEngine.GameObject)");
    DestroyObjectHighLevel(&root);
    EXPECT_EQ(Text(transform->ToString()), "null");
    EXPECT_EQ(RaisedExceptionName([&] { transform->get_name(); }), "NullReferenceException");
}

TEST_F(ManagedObjectApi, NamesAndHideFlagsReachTheEngineObject) {
    GameObject& g = scene.Make("Before");
    ScriptRef<ManagedGameObject> handle = HandleOf(g);
    handle->set_name(ScriptString::FromUtf8("After"));
    EXPECT_STREQ(g.GetName(), "After");
    // 0x13 has bits 0x10, 0x2 and 0x1 set; only the lower two reach the engine object, which
    // leaves 0x3.
    handle->set_hideFlags(static_cast<OrvexEngine::HideFlags>(0x13));
    EXPECT_EQ(g.GetHideFlags(), 0x3);
}

TEST_F(ManagedObjectApi, DestroyWithADelayWaitsWhileNoDelayDisablesBehavioursAtOnce) {
    SetIsWorldPlaying(true);
    GameObject& later = scene.Make("Later");
    MonoBehaviour& laterBehaviour = scene.Add(later, TestScripts::PlainStart::StaticClass());
    GameObject& now = scene.Make("Now");
    MonoBehaviour& nowBehaviour = scene.Add(now, TestScripts::PlainStart::StaticClass());
    // IDs are kept because the references dangle once the objects are gone; IDToPointer then
    // answers null.
    const int laterID = later.GetInstanceID();
    const int nowID = now.GetInstanceID();
    ManagedObject::Destroy(HandleOf(later), 2.0f);
    // Without a delay the object lives on until the frame runs, but its behaviour is disabled
    // within this call. With a delay the behaviour stays enabled while the object waits.
    ManagedObject::Destroy(HandleOf(now));
    EXPECT_TRUE(laterBehaviour.GetEnabled());
    EXPECT_FALSE(nowBehaviour.GetEnabled());
    scene.RunFrame();
    EXPECT_EQ(Object::IDToPointer(nowID), nullptr);
    EXPECT_NE(Object::IDToPointer(laterID), nullptr);
    // Frames of a tenth of a second: still there at 1.8 s, gone by 2.3 s.
    for (int frame = 0; frame < 17; ++frame) scene.RunFrame(6);
    EXPECT_NE(Object::IDToPointer(laterID), nullptr);
    EXPECT_TRUE(laterBehaviour.GetEnabled());
    for (int frame = 0; frame < 5; ++frame) scene.RunFrame(6);
    EXPECT_EQ(Object::IDToPointer(laterID), nullptr);
    // Null and destroyed objects are ignored by every destroy form.
    ManagedObject::Destroy(nullptr);
    ManagedObject::DestroyImmediate(nullptr, true);
    ManagedObject::DontDestroyOnLoad(nullptr);
    SetIsWorldPlaying(false);
}

TEST_F(ManagedObjectApi, FindingByTypeTakesTheLowestInstanceIDAndRefusesInvalidTypes) {
    GameObject& first = scene.Make("First");
    GameObject& second = scene.Make("Second");
    // Made inactive, so the search by type must leave it out.
    scene.Make("Hidden", false);
    ScriptRef<ScriptArray> found = ManagedObject::FindObjectsOfType(TypeOf<ManagedGameObject>());
    ASSERT_TRUE(found);
    for (int32_t i = 0; i < found->GetLength(); ++i)
        EXPECT_STRNE(ScriptingObjectToObject<Object>(found->GetReference(i).Object())->GetName(), "Hidden");
    // Starting from 0 works because objects made at run time have negative IDs, so the first one
    // already lowers it.
    int lowestID = 0;
    for (int32_t i = 0; i < found->GetLength(); ++i)
        lowestID = std::min(lowestID, ScriptingObjectToObject<Object>(found->GetReference(i).Object())->GetInstanceID());
    ScriptRef<ManagedGameObject> lowest = ManagedObject::FindObjectOfType<ManagedGameObject>();
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->GetInstanceID(), lowestID);
    // Objects made at run time have negative IDs: the newer of the two comes first.
    EXPECT_LT(second.GetInstanceID(), first.GetInstanceID());
    LogCapture log;
    // A null type gives null and a log entry from the array form, but an exception from the single
    // form.
    EXPECT_FALSE(ManagedObject::FindObjectsOfType(nullptr));
    EXPECT_TRUE(Logged(log, "FindAllObjectsOfType: Invalid Type"));
    EXPECT_EQ(RaisedExceptionName([] { ManagedObject::FindObjectOfType(nullptr); }), "NullReferenceException");
}

TEST_F(ManagedObjectApi, NewGameObjectsAreNamedAndHoldOnlyTheirTransform) {
    ScriptRef<ManagedGameObject> unnamed = New<ManagedGameObject>();
    EXPECT_EQ(Text(unnamed->get_name()), "New Game Object");
    // An empty type list adds nothing, so both constructors end with one component, the transform.
    ScriptRef<ManagedGameObject> named =
        New<ManagedGameObject>(ScriptRef<ScriptString>(ScriptString::FromUtf8("Ship")),
                               ScriptArrayOf<ScriptRef<System::Type>>::Create(0));
    EXPECT_EQ(Text(named->get_name()), "Ship");
    for (const ScriptRef<ManagedGameObject>& made : {unnamed, named}) {
        auto* engine = ScriptingObjectToObject<GameObject>(made.Object());
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->GetComponentCount(), 1);
        EXPECT_TRUE(ManagedObject::op_Implicit(made->get_transform()));
        // These objects were not made by the scene, so they are destroyed here.
        DestroyObjectHighLevel(engine);
    }
    // The number 6 makes no primitive and gives null.
    EXPECT_FALSE(ManagedGameObject::CreatePrimitive(static_cast<OrvexEngine::PrimitiveType>(6)));
    // The constructor's internal call is public: a script handing it no object gets an exception.
    EXPECT_EQ(RaisedExceptionName([] { ManagedGameObject::Internal_CreateGameObject(nullptr, nullptr); }),
              "NullReferenceException");
}

TEST_F(ManagedObjectApi, ComponentsAreAddedByTypeInOrderAndANullListFailsAfterCreation) {
    // The script asset the class is added through, made as loading it would, so the test owns it.
    MonoScript* script = CreateMonoScriptForClass(TestScripts::PlainStart::StaticClass());
    script->SetName("PlainStart");
    auto types = ScriptArrayOf<ScriptRef<System::Type>>::Create(1);
    types->Set(0, TypeOf<TestScripts::PlainStart>());
    // The constructor adds the listed types, so the object has a PlainStart before AddComponent is
    // called. The same class can be added again, which makes two.
    ScriptRef<ManagedGameObject> made =
        New<ManagedGameObject>(ScriptRef<ScriptString>(ScriptString::FromUtf8("Made")), types);
    EXPECT_TRUE(made->GetComponent<TestScripts::PlainStart>());
    ScriptRef<TestScripts::PlainStart> added = made->AddComponent<TestScripts::PlainStart>();
    ASSERT_TRUE(added);
    EXPECT_EQ(made->GetComponents<TestScripts::PlainStart>()->GetLength(), 2);
    // By engine class name; an unknown name adds nothing.
    EXPECT_TRUE(made->AddComponent(ScriptString::FromUtf8("MeshFilter")));
    {
        LogCapture log;
        EXPECT_FALSE(made->AddComponent(ScriptString::FromUtf8("NoSuchComponent")));
    }
    DestroyObjectHighLevel(ScriptingObjectToObject<Object>(made.Object()));
    // With no list to fill, the search only returns the count.
    const int before = static_cast<int>(Object::FindAllDerivedObjects(kClassGameObject, nullptr, false));
    // The object is created and named before the null list is read, so the exception leaves a live
    // object called Half behind.
    EXPECT_EQ(RaisedExceptionName([] {
                  New<ManagedGameObject>(ScriptRef<ScriptString>(ScriptString::FromUtf8("Half")),
                                         ScriptRef<ScriptArrayOf<ScriptRef<System::Type>>>());
              }),
              "NullReferenceException");
    // The failed constructor returned no handle, so the leftover is found by its path.
    Transform* half = Transform::FindActiveTransformByPath("Half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(static_cast<int>(Object::FindAllDerivedObjects(kClassGameObject, nullptr, false)), before + 1);
    DestroyObjectHighLevel(half->GetGameObjectPtr());
    // The script asset goes last, after the objects with behaviours of its class have been
    // destroyed.
    Object::DestroySingleObject(script);
}

TEST_F(ManagedObjectApi, GenericLookupsAnswerArraysOfTheSearchedTypeEvenWhenEmpty) {
    GameObject& g = scene.Make("G");
    ScriptRef<ManagedGameObject> handle = HandleOf(g);
    auto transforms = handle->GetComponents<ManagedTransform>();
    ASSERT_TRUE(transforms);
    EXPECT_EQ(transforms->GetLength(), 1);
    // No match gives an array of length 0, so callers can loop without a null test.
    auto none = handle->GetComponents<TestScripts::PlainStart>();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetLength(), 0);
    // The untyped view is needed to ask for the element class, which must be PlainStart and not a
    // base class even with nothing inside.
    EXPECT_EQ(ScriptRef<ScriptArray>::FromObject(none.Object())->GetElementClass(), TestScripts::PlainStart::StaticClass());
    ScriptRef<ManagedComponent> transform = handle->get_transform();
    auto viaComponent = transform->GetComponents<TestScripts::PlainStart>();
    EXPECT_EQ(ScriptRef<ScriptArray>::FromObject(viaComponent.Object())->GetElementClass(), TestScripts::PlainStart::StaticClass());
    // The single lookup differs from the array form: no match is null.
    EXPECT_FALSE(handle->GetComponent<TestScripts::PlainStart>());
    EXPECT_EQ(RaisedMessage([&] { handle->GetComponent(ScriptRef<System::Type>()); }), "ArgumentException: Type cannot be null.");
}

// Root holds Hidden, which holds Below, and all three carry PlainStart, while BaseScript is on
// Hidden alone. Switching Hidden off also makes Below inactive in the hierarchy.
TEST_F(ManagedObjectApi, ChildAndParentSearchesSkipInactiveObjects) {
    GameObject& root = scene.Make("Root");
    GameObject& hidden = scene.MakeChild("Hidden", root);
    GameObject& below = scene.MakeChild("Below", hidden);
    scene.Add(hidden, TestScripts::PlainStart::StaticClass());
    scene.Add(below, TestScripts::PlainStart::StaticClass());
    MonoBehaviour& rootScript = scene.Add(root, TestScripts::PlainStart::StaticClass());
    scene.Add(hidden, TestScripts::BaseScript::StaticClass());
    hidden.SetActive(false);
    ScriptRef<System::Type> plain = TypeOf<TestScripts::PlainStart>();
    ScriptRef<System::Type> base = TypeOf<TestScripts::BaseScript>();
    // Hidden carries the script itself, yet a search that starts on an inactive object finds
    // nothing.
    EXPECT_FALSE(HandleOf(hidden)->GetComponentInChildren(plain));
    EXPECT_FALSE(HandleOf(root)->GetComponentInChildren(base));
    EXPECT_EQ(HandleOf(root)->GetComponentsInChildren(plain)->GetLength(), 1);
    // With true, inactive objects count too: Root, Hidden and Below give 3 instead of 1.
    EXPECT_EQ(HandleOf(root)->GetComponentsInChildren(plain, true)->GetLength(), 3);
    // GetComponents on an inactive object still lists its own.
    EXPECT_EQ(HandleOf(hidden)->GetComponents(plain)->GetLength(), 1);
    // Upwards: the inactive parent is skipped and the search goes on to the root.
    ScriptRef<ManagedComponent> found = HandleOf(below)->GetComponentInParent(plain);
    EXPECT_EQ(ScriptingObjectToObject<Object>(found.Object()), &rootScript);
    // Below is inactive through its parent and is left out as well, so only Root's script remains.
    EXPECT_EQ(HandleOf(below)->GetComponentsInParent(plain)->GetLength(), 1);
    EXPECT_EQ(HandleOf(below)->GetComponentsInParent(plain, true)->GetLength(), 3);
}

// Depth first, a child's whole subtree before the next child, down a chain far deeper than the
// stack could take in calls, one per level.
TEST_F(ManagedObjectApi, AChildSearchReachesTheBottomOfAHundredThousandLevelsDeepHierarchy) {
    std::vector<Transform*> chain;
    // Each new transform is linked under the last one, so the front of the chain is the top and
    // the back is the bottom, 99999 links down.
    for (int i = 0; i < 100000; ++i) {
        Transform* t = scene.Make("L").GetTransformPtr();
        if (!chain.empty()) LinkUnder(*t, *chain.back());
        chain.push_back(t);
    }
    GameObject& side = scene.Make("Side");
    // Side becomes the later child of chain[1], only two levels below the top. A search by level
    // would find it first; depth first goes down chain[2] and reaches the bottom before it.
    LinkUnder(*side.GetTransformPtr(), *chain[1]);
    MonoBehaviour& bottom = scene.Add(chain.back()->GetGameObject(), TestScripts::PlainStart::StaticClass());
    scene.Add(side, TestScripts::PlainStart::StaticClass());
    ScriptRef<ManagedComponent> found =
        HandleOf(chain.front()->GetGameObject())->GetComponentInChildren(TypeOf<TestScripts::PlainStart>());
    EXPECT_EQ(ScriptingObjectToObject<Object>(found.Object()), &bottom);
    // The links were made directly and are undone the same way before the scene is torn down, so
    // the teardown doesn't meet the deep chain.
    for (Transform* t : chain) UnlinkDirectly(*t);
    UnlinkDirectly(*side.GetTransformPtr());
}

TEST_F(ManagedObjectApi, ComponentAndGameObjectMisuseIsRefusedWithTheEnginesMessages) {
    GameObject& g = scene.Make("G");
    ScriptRef<ManagedGameObject> handle = HandleOf(g);
    {
        LogCapture log;
        // -1 is outside 0 to 31; the setter logs instead of raising, and the layer stays 0.
        handle->set_layer(-1);
        EXPECT_TRUE(Logged(log, "A game object can only be in one layer. The layer needs to be in the range [0...31]"));
        EXPECT_EQ(handle->get_layer(), 0);
    }
    // The setter has no effect here, and the getter answers false.
    handle->set_isStatic(true);
    EXPECT_FALSE(handle->get_isStatic());
    // A component without a game object.
    Object* loose = Object::Produce(kClassTransform, 0, kMemBaseObject, kCreateDefault);
    // With no owner, get_transform raises even though the component is a transform itself; the
    // other two getters answer null and false.
    ScriptRef<ManagedComponent> component = HandleOf<ManagedComponent>(loose);
    EXPECT_EQ(RaisedMessage([&] { component->get_transform(); }), "OrvexException: The component is not attached to any game object!");
    EXPECT_FALSE(component->get_gameObject());
    EXPECT_FALSE(component->get_active());
    // Produced outside the scene, so destroyed by hand.
    Object::DestroySingleObject(loose);
    // A destroyed game object's handle raises with an empty message.
    DestroyObjectHighLevel(&g);
    // The empty message leaves only the class name.
    EXPECT_EQ(RaisedMessage([&] { handle->get_layer(); }), "NullReferenceException");
}

TEST_F(ManagedObjectApi, TagsAreReadWrittenAndSearchedByName) {
    // The tables exist once engine start-up made them; this executable starts without them.
    const bool hadTables = StringToTag("Untagged") != -1;
    InitializeTagsAndLayers();
    // A tag needs a registered name before set_tag can use it; the lookup goes from name to
    // number.
    RegisterTag(20001, "Enemy");
    GameObject& a = scene.Make("A");
    GameObject& b = scene.Make("B");
    ScriptRef<ScriptString> enemy = ScriptString::FromUtf8("Enemy");
    // The helper gives an empty string when nothing was raised. The searches below need this tag,
    // so the test stops here if it was refused.
    ASSERT_EQ(RaisedMessage([&] { HandleOf(a)->set_tag(enemy); }), "");
    ScriptRef<ManagedComponent> bTransform = HandleOf(b)->get_transform();
    // A component's tag is that of its game object, so this tags B.
    bTransform->set_tag(enemy);
    EXPECT_EQ(Text(bTransform->get_tag()), "Enemy");
    EXPECT_TRUE(HandleOf(a)->CompareTag(enemy));
    auto first = ManagedGameObject::FindGameObjectsWithTag(enemy);
    EXPECT_EQ(first->GetLength(), 2);
    EXPECT_EQ(RaisedMessage([&] { HandleOf(b)->set_tag(ScriptString::FromUtf8("Nobody")); }),
              "OrvexException: Tag: Nobody is not defined!");
    b.SetTag(kUntaggedTag);
    auto second = ManagedGameObject::FindGameObjectsWithTag(enemy);
    // Each call answers a new array; the first keeps what it held.
    EXPECT_EQ(second->GetLength(), 1);
    EXPECT_EQ(first->GetLength(), 2);
    // Both names of the search must answer the same object.
    EXPECT_EQ(ManagedGameObject::FindWithTag(enemy)->GetInstanceID(), ManagedGameObject::FindGameObjectWithTag(enemy)->GetInstanceID());
    a.SetTag(12345);   // a tag without a name
    EXPECT_EQ(RaisedMessage([&] { HandleOf(a)->get_tag(); }), "OrvexException: GameObject has undefined tag!");
    // Leaves the tables as they were found: reset if they existed before, removed if this test
    // made them.
    if (hadTables)
        ResetTagsAndLayers();
    else
        CleanupTagsAndLayers();
}

TEST_F(ManagedObjectApi, MessagesReachTheBehavioursOfTheOwnerAndItsChildren) {
    GameObject& parent = scene.Make("Parent");
    GameObject& child = scene.MakeChild("Child", parent);
    scene.Add(parent, TestScripts::EventScript::StaticClass());
    scene.Add(child, TestScripts::EventScript::StaticClass());
    // The event list is shared by the scripts and keeps growing, so it is cleared before each
    // send, also of what adding the scripts may have recorded.
    ScriptEvents().clear();
    ScriptRef<ManagedComponent> transform = HandleOf(parent)->get_transform();
    ScriptRef<ScriptString> lateUpdate = ScriptString::FromUtf8("LateUpdate");
    // SendMessage stays on the owner's own scripts; the child isn't reached.
    transform->SendMessage(lateUpdate);
    EXPECT_EQ(ScriptEvents(), (std::vector<std::string>{"Parent:LateUpdate"}));
    ScriptEvents().clear();
    // Broadcasting reaches the parent before the child; sending upwards, below, starts at the
    // child and ends at the parent.
    transform->BroadcastMessage(lateUpdate, nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(ScriptEvents(), (std::vector<std::string>{"Parent:LateUpdate", "Child:LateUpdate"}));
    ScriptEvents().clear();
    HandleOf(child)->SendMessageUpwards(lateUpdate);
    EXPECT_EQ(ScriptEvents(), (std::vector<std::string>{"Child:LateUpdate", "Parent:LateUpdate"}));
    // A script behaviour's string form names its script class.
    MonoBehaviour& behaviour = static_cast<MonoBehaviour&>(*parent.GetComponentPtrAtIndex(1));
    EXPECT_EQ(Text(HandleOf<ManagedObject>(&behaviour)->ToString()), "Parent (" + behaviour.GetScriptFullName() + ")");
    // Shortcuts answer null for a class the object lacks, registered in the engine or not.
    ScriptRef<ManagedGameObject> owner = HandleOf(parent);
    // One shortcut that answers non-null makes the whole expression true, so a failure doesn't say
    // which one it was.
    const bool anyComponentShortcut = transform->get_rigidbody() || transform->get_camera() || transform->get_light() ||
                                      transform->get_animation() || transform->get_renderer() || transform->get_audio() ||
                                      transform->get_guiText() || transform->get_guiTexture() || transform->get_collider() ||
                                      transform->get_collider2D() || transform->get_particleEmitter() ||
                                      transform->get_particleSystem();
    EXPECT_FALSE(anyComponentShortcut);
    const bool anyGameObjectShortcut = owner->get_rigidbody2D() || owner->get_constantForce() || owner->get_networkView() ||
                                       owner->get_guiElement() || owner->get_hingeJoint() || owner->get_audio() ||
                                       owner->get_camera();
    EXPECT_FALSE(anyGameObjectShortcut);
    // A transform asked for its transform answers itself.
    EXPECT_EQ(transform->get_transform()->GetInstanceID(), transform->GetInstanceID());
}

}}  // namespace ::ORVEX_FILE_ID
