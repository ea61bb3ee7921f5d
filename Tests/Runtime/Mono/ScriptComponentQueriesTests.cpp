// The component rules of script classes (required components and single instances) and the
// queries by managed type: component search, finding objects, class IDs of managed classes and
// components by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptComponentServices.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingComponentSearch.h"
#include "Runtime/Mono/ScriptingFindObjects.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/ScriptApiTestScripts.h"
#include "Tests/Support/SwappedComponentList.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }
template <class T> ScriptObject* TypeOf() { return System::Type::Of(ClassOf<T>()); }

// Runs component rules and searches against a scene of its own, with the script component services
// installed for the length of each test. Script assets made by a test are noted by ID and
// destroyed at its end.
class ScriptComponentTest : public testing::Test {
protected:
    // The services in place before (the script domain's own, when it is up) are put back, so that the
    // tests after these still clone and add scripts.
    void SetUp() override {
        m_PreviousServices = GetIScriptComponents();
        InstallScriptComponentServices();
    }
    void TearDown() override {
        SetIScriptComponents(m_PreviousServices);
        // Goes by ID rather than by pointer, so a script that is already destroyed is looked up as
        // null and skipped.
        for (int id : m_Scripts)
            if (Object* script = Object::IDToPointer(id)) Object::DestroySingleObject(script);
    }
    // A script asset for the class, named as the data files would name it.
    void MakeScript(ScriptClass* klass) {
        MonoScript* script = CreateMonoScriptForClass(klass);
        script->SetName(klass->name.c_str());
        m_Scripts.push_back(script->GetInstanceID());
    }
    static ScriptClass* BehaviourClassAt(GameObject& g, int index) {
        // The class ID is checked before the cast, since only a behaviour has a script class. A
        // missing component and an engine component such as the Transform both give null, which
        // equals none of the expected classes.
        Component* component = g.GetComponentPtrAtIndex(index);
        return component != nullptr && g.GetComponentClassIDAtIndex(index) == kClassMonoBehaviour
                   ? static_cast<MonoBehaviour*>(component)->GetClass()
                   : nullptr;
    }
    // The engine objects behind an array of managed objects.
    static std::vector<Object*> ObjectsOf(const ScriptRef<ScriptArray>& array) {
        std::vector<Object*> objects;
        // A null array gives an empty list like an array without elements, so a test that has to
        // tell the two apart must look at the array itself.
        for (int32_t i = 0; array && i < GetScriptingArraySize(array.Get()); ++i)
            objects.push_back(ScriptingObjectToObject<Object>(array->GetReference(i).Object()));
        return objects;
    }

    BehaviourScene scene;

private:
    IScriptComponents* m_PreviousServices = nullptr;
    std::vector<int> m_Scripts;
};

TEST_F(ScriptComponentTest, AddingAScriptAddsTheChainOfComponentsItRequiresFirst) {
    for (ScriptClass* klass : {ClassOf<ApiScripts::ChainBottom>(), ClassOf<ApiScripts::ChainMiddle>(), ClassOf<ApiScripts::ChainTop>()})
        MakeScript(klass);
    GameObject& g = scene.Make("G");
    std::string error;
    Component* top = AddComponent(g, kClassMonoBehaviour, ClassOf<ApiScripts::ChainTop>(), &error);
    ASSERT_NE(top, nullptr) << error;
    // The Transform and three scripts from a single call. Requirements are met from the far end:
    // ChainTop needs ChainMiddle, which needs ChainBottom, so ChainBottom is added first and the
    // requested script last.
    ASSERT_EQ(g.GetComponentCount(), 4);
    EXPECT_EQ(g.GetComponentClassIDAtIndex(0), kClassTransform);
    EXPECT_EQ(BehaviourClassAt(g, 1), ClassOf<ApiScripts::ChainBottom>());
    EXPECT_EQ(BehaviourClassAt(g, 2), ClassOf<ApiScripts::ChainMiddle>());
    EXPECT_EQ(BehaviourClassAt(g, 3), ClassOf<ApiScripts::ChainTop>());
    EXPECT_EQ(g.GetComponentPtrAtIndex(3), top);
    // What is already there is not added again.
    ASSERT_NE(AddComponent(g, kClassMonoBehaviour, ClassOf<ApiScripts::ChainMiddle>(), &error), nullptr);
    // Only the requested ChainMiddle came on top of the four. A second one is allowed, and the
    // ChainBottom it needs is already there.
    EXPECT_EQ(g.GetComponentCount(), 5);
    // ChainBottom sits at index 1, and the ChainMiddle scripts on the same object still require
    // it.
    EXPECT_FALSE(CanRemoveComponent(*g.GetComponentPtrAtIndex(1), &error));
}

TEST_F(ScriptComponentTest, ASecondInstanceOfAClassThatForbidsItIsRefused) {
    MakeScript(ClassOf<ApiScripts::SingleBase>());
    MakeScript(ClassOf<ApiScripts::SingleChild>());
    GameObject& g = scene.Make("G");
    std::string error;
    ASSERT_NE(AddComponent(g, kClassMonoBehaviour, ClassOf<ApiScripts::SingleChild>(), &error), nullptr) << error;
    // The rule stands on SingleBase and counts subclasses: the SingleChild already there blocks
    // the base class too. The message names the class that forbids the second instance, not the
    // subclass found.
    EXPECT_EQ(AddComponent(g, kClassMonoBehaviour, ClassOf<ApiScripts::SingleBase>(), &error), nullptr);
    EXPECT_EQ(error, "Can't add 'SingleBase' to G because a 'SingleBase' is already added to the game object!");
    // The Transform and the SingleChild: the refused add left nothing behind.
    EXPECT_EQ(g.GetComponentCount(), 2);
}

TEST_F(ScriptComponentTest, AScriptableObjectScriptCannotBeAddedAsAComponent) {
    MakeScript(ClassOf<TestScripts::SettingsAsset>());
    GameObject& g = scene.Make("G");
    std::string error;
    EXPECT_EQ(AddComponent(g, kClassMonoBehaviour, ClassOf<TestScripts::SettingsAsset>(), &error), nullptr);
    EXPECT_EQ(error, "Can't add script behaviour SettingsAsset. The script needs to derive from MonoBehaviour!");
}

TEST_F(ScriptComponentTest, SearchesMatchDerivedEngineClassesAndScriptSubclasses) {
    GameObject& g = scene.Make("G");
    MonoBehaviour& derived = scene.Add(g, ClassOf<TestScripts::DerivedScript>());
    scene.Add(g, ClassOf<ApiScripts::Receiver>());
    // The object holds no BaseScript itself; the search accepts the subclass and answers the
    // managed instance.
    EXPECT_EQ(FindComponentOfType(g, TypeOf<TestScripts::BaseScript>()), derived.GetInstance());
    // Both scripts are behaviours, so the first one in component order is the answer. The
    // Transform before them is a component but no Behaviour.
    EXPECT_EQ(FindComponentOfType(g, TypeOf<OrvexEngine::Behaviour>()), derived.GetInstance());
    EXPECT_EQ(FindComponentOfType(g, TypeOf<ApiScripts::SecondReceiver>()), nullptr);
    // Every entry matches Component, so the search stops at index 0, the Transform.
    EXPECT_EQ(FindComponentOfClass(g, ClassOf<OrvexEngine::Component>()), g.GetComponentPtrAtIndex(0));
    // A missing type raises an exception, unlike a type that matches nothing, which gives null.
    EXPECT_EQ(RaisedExceptionName([&] { FindComponentOfType(g, nullptr); }), "ArgumentException");
    // Transform, Camera and Animation match their exact class only.
    Component& transform = *g.GetComponentPtrAtIndex(0);
    EXPECT_TRUE(ComponentMatchesKey(transform, kClassTransform, ComponentKey{ComponentKey::kClassID, kClassTransform, nullptr}));
    EXPECT_FALSE(ComponentMatchesKey(transform, kClassRectTransform, ComponentKey{ComponentKey::kClassID, kClassTransform, nullptr}));
    EXPECT_TRUE(ComponentMatchesKey(transform, kClassRectTransform, ComponentKey{ComponentKey::kClassID, kClassRectTransform, nullptr}));
}

// A script's awake can run while its game object's list, read from a corrupt file, is still
// unchecked (the component loaded on demand by that very check): its searches hand out no
// component of another class than its entry stores.
TEST_F(ScriptComponentTest, SearchesOfAnUncheckedListSkipEntriesOfAnotherClass) {
    GameObject& g = scene.Make("G");
    MonoBehaviour& receiver = scene.Add(g, ClassOf<ApiScripts::Receiver>());
    // Fetched while the list is still in order, to compare with what the search finds after the
    // check.
    Component* transform = g.GetComponentPtrAtIndex(0);
    // From here each of the two entries stores the class ID that belongs to the other's component.
    ReadBackWithFirstTwoComponentsSwapped(g);
    EXPECT_EQ(FindFirstComponentWithClassID(g, kClassTransform, true), nullptr);
    EXPECT_EQ(FindComponentOfType(g, TypeOf<ApiScripts::Receiver>()), nullptr);
    // Even the search for Component, which would accept either object, lists nothing, because the
    // stored class and the real one disagree in both entries.
    EXPECT_EQ(GetScriptingArraySize(GetComponentsOfType(g, TypeOf<OrvexEngine::Component>(), false, true, true, false).Get()), 0);
    LogCapture log;
    g.CheckConsistency();
    // One message for each of the two wrong entries. After the check the same searches that failed
    // above find both components.
    EXPECT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(FindFirstComponentWithClassID(g, kClassTransform, true), transform);
    EXPECT_EQ(FindComponentOfType(g, TypeOf<ApiScripts::Receiver>()), receiver.GetInstance());
}

TEST_F(ScriptComponentTest, RecursiveSearchesListOwnMatchesThenEachChildsSubtree) {
    GameObject& root = scene.Make("root");
    GameObject& first = scene.MakeChild("first", root);
    GameObject& grandchild = scene.MakeChild("grandchild", first);
    GameObject& hidden = scene.MakeChild("hidden", root);
    GameObject& underHidden = scene.MakeChild("underHidden", hidden);
    std::vector<Object*> all;
    for (GameObject* g : {&root, &first, &grandchild, &hidden, &underHidden})
        all.push_back(&scene.Add(*g, ClassOf<ApiScripts::Receiver>()));
    // Put right behind the root's first receiver, as it is in component order. The list is now
    // root's two scripts (0 and 1), first (2), grandchild (3), hidden (4) and underHidden (5).
    all.insert(all.begin() + 1, &scene.Add(root, ClassOf<ApiScripts::SecondReceiver>()));
    // Takes underHidden out of the active hierarchy too, although that object itself was not
    // switched off.
    hidden.SetActive(false);
    ScriptObject* type = TypeOf<OrvexEngine::MonoBehaviour>();
    // The four flags, as the cases below show them: an array typed as the searched class, search
    // the hierarchy, include inactive objects, search upwards. Here entries 4 and 5 are missing
    // because their objects are inactive.
    EXPECT_EQ(ObjectsOf(GetComponentsOfType(root, type, false, true, false, false)),
              (std::vector<Object*>{all[0], all[1], all[2], all[3]}));
    EXPECT_EQ(ObjectsOf(GetComponentsOfType(root, type, false, true, true, false)), all);
    // Without the hierarchy flag only the object's own two scripts are listed, even with inactive
    // objects included.
    EXPECT_EQ(ObjectsOf(GetComponentsOfType(root, type, false, false, true, false)), (std::vector<Object*>{all[0], all[1]}));
    // Upwards from grandchild: its own script, then first, then the root. On one object the
    // component order stays as it is, so the root's scripts come as 0 and 1, not reversed.
    EXPECT_EQ(ObjectsOf(GetComponentsOfType(grandchild, type, false, true, false, true)),
              (std::vector<Object*>{all[3], all[2], all[0], all[1]}));
    // The element class: the searched class when typed, else Component.
    ScriptRef<ScriptArray> typed = GetComponentsOfType(root, TypeOf<ApiScripts::Receiver>(), true, false, true, false);
    EXPECT_EQ(typed->GetElementClass(), ClassOf<ApiScripts::Receiver>());
    ScriptRef<ScriptArray> untyped = GetComponentsOfType(root, TypeOf<ApiScripts::Receiver>(), false, false, true, false);
    EXPECT_EQ(untyped->GetElementClass(), ClassOf<OrvexEngine::Component>());
    // A Type without a managed class finds nothing.
    ScriptRef<ScriptString> notAType = ScriptString::FromUtf8("not a type");
    // A string passed where a Type is expected: the result is an empty array rather than null, and
    // its element class falls back to Component although the typed flag is set.
    ScriptRef<ScriptArray> none = GetComponentsOfType(root, notAType.Get(), true, true, true, false);
    EXPECT_EQ(GetScriptingArraySize(none.Get()), 0);
    EXPECT_EQ(none->GetElementClass(), ClassOf<OrvexEngine::Component>());
    EXPECT_EQ(FindComponentOfType(root, notAType.Get()), nullptr);
}

// A chain far deeper than the stack could take in calls, one per level, searched from its top.
TEST_F(ScriptComponentTest, ARecursiveSearchWalksAThreeHundredThousandLevelsDeepHierarchy) {
    constexpr int kLevels = 300000;
    std::vector<Transform*> chain;
    // Reserved up front, so the vector does not have to grow and copy while the levels are being
    // made.
    chain.reserve(kLevels);
    for (int i = 0; i < kLevels; ++i) {
        Transform* transform = scene.Make("L").GetTransformPtr();
        if (!chain.empty()) {
            // Both sides of the link are written directly, the child's father here and the
            // father's child list below. A walk down needs the second, a walk up the first.
            transform->GetFatherInternal() = chain.back();
            chain.back()->GetChildrenInternal().push_back(CachedRef<Transform>(transform));
        }
        chain.push_back(transform);
    }
    // Searching for the Transform type needs no further component on the objects: each level
    // matches once, so the number found must equal the number of levels.
    const std::vector<Object*> found =
        ObjectsOf(GetComponentsOfType(chain.front()->GetGameObject(), TypeOf<OrvexEngine::Transform>(), false, true, true, false));
    ASSERT_EQ(found.size(), size_t(kLevels));
    EXPECT_EQ(found.front(), chain.front());
    EXPECT_EQ(found.back(), chain.back());
    // Taken apart again, so that each level is destroyed on its own.
    for (Transform* transform : chain) {
        // Both directions are cut for each level, so no transform is left pointing to one that is
        // already destroyed.
        transform->GetFatherInternal() = nullptr;
        transform->GetChildrenInternal().clear();
    }
}

TEST_F(ScriptComponentTest, ManagedClassesMapToTheFirstAncestorNamedLikeAnEngineClass) {
    struct Case {
        ScriptClass* klass;
        int classID;
    };
    // The walk starts at the class itself and goes up through its bases. DerivedScript is not
    // named like an engine class, but MonoBehaviour further up is; Behaviour and Component match
    // by their own names. A scriptable object maps to MonoBehaviour as well, and a class with no
    // such ancestor gives -1.
    const Case cases[] = {
        {ClassOf<TestScripts::DerivedScript>(), kClassMonoBehaviour}, {ClassOf<TestScripts::DataScript>(), kClassMonoBehaviour},
        {ClassOf<OrvexEngine::ScriptableObject>(), kClassMonoBehaviour}, {ClassOf<OrvexEngine::Behaviour>(), kClassBehaviour},
        {ClassOf<OrvexEngine::Component>(), kClassComponent}, {ClassOf<TestScripts::PlainClass>(), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GetClassIDForScriptingClass(c.klass), c.classID) << c.klass->name;
}

TEST_F(ScriptComponentTest, FindingObjectsOfATypeSkipsInactiveObjectsInTheSceneMode) {
    GameObject& active = scene.Make("active");
    GameObject& inactive = scene.Make("inactive");
    MonoBehaviour& first = scene.Add(active, ClassOf<TestScripts::DerivedScript>());
    MonoBehaviour& second = scene.Add(active, ClassOf<TestScripts::BaseScript>());
    MonoBehaviour& off = scene.Add(inactive, ClassOf<TestScripts::BaseScript>());
    scene.Add(active, ClassOf<ApiScripts::Receiver>());
    // Switches off the game object, not the behaviour: the scene mode must then leave out the
    // script on it.
    inactive.SetActive(false);
    MonoBehaviour& asset = scene.MakeAsset(ClassOf<TestScripts::SettingsAsset>(), "settings");
    // Ascending instance IDs: run-time IDs count down, so the newest comes first.
    EXPECT_EQ(ObjectsOf(FindAllObjectsOfType(TypeOf<TestScripts::BaseScript>(), kFindSceneObjects)),
              (std::vector<Object*>{&second, &first}));
    // The script on the inactive object is listed now. It was made last of the three, so it has
    // the lowest ID and comes first.
    EXPECT_EQ(ObjectsOf(FindAllObjectsOfType(TypeOf<TestScripts::BaseScript>(), kFindAllObjects)),
              (std::vector<Object*>{&off, &second, &first}));
    // The scene mode is not limited to components of game objects: a scriptable object made at run
    // time is listed as well.
    EXPECT_EQ(ObjectsOf(FindAllObjectsOfType(TypeOf<TestScripts::SettingsAsset>(), kFindSceneObjects)),
              (std::vector<Object*>{&asset}));
    ScriptRef<ScriptArray> found = FindAllObjectsOfType(TypeOf<TestScripts::BaseScript>(), kFindSceneObjects);
    // The array is typed as the class that was asked for, not as a common base.
    EXPECT_EQ(found->GetElementClass(), ClassOf<TestScripts::BaseScript>());
}

TEST_F(ScriptComponentTest, OnlyFindingAllObjectsListsHiddenObjectsAndAssets) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& hidden = scene.Add(g, ClassOf<TestScripts::BaseScript>());
    // The object stays active and in the scene, so the hide flags alone decide whether it is
    // listed.
    hidden.SetHideFlags(4);
    Object* asset = Object::Produce(kClassTextAsset, 0, kMemTextAsset, kCreateDefault);
    // Being persistent is what makes it count as an asset here, although no file stands behind it.
    asset->SetIsPersistent(true);
    auto contains = [](const std::vector<Object*>& objects, Object* object) {
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    };
    // Asking for the base class Object also brings in the scene's own objects, so the test looks
    // for its two objects instead of comparing whole lists.
    const std::vector<Object*> sceneObjects = ObjectsOf(FindAllObjectsOfType(TypeOf<OrvexEngine::Object>(), kFindSceneObjects));
    const std::vector<Object*> all = ObjectsOf(FindAllObjectsOfType(TypeOf<OrvexEngine::Object>(), kFindAllObjects));
    EXPECT_FALSE(contains(sceneObjects, &hidden));
    EXPECT_FALSE(contains(sceneObjects, asset));
    EXPECT_TRUE(contains(all, &hidden));
    EXPECT_TRUE(contains(all, asset));
    asset->SetIsPersistent(false);
    Object::DestroySingleObject(asset);
}

TEST_F(ScriptComponentTest, FindingTexturesOfTheTexture2DTypeLeavesCubemapsOut) {
    Object* texture = Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault);
    Object* cubemap = Object::Produce(kClassCubemap, 0, kMemTexture, kCreateDefault);
    // The whole list is compared, so a cubemap slipping in beside the texture would fail the test.
    EXPECT_EQ(ObjectsOf(FindAllObjectsOfType(TypeOf<OrvexEngine::Texture2D>(), kFindAllObjects)), (std::vector<Object*>{texture}));
    EXPECT_EQ(ObjectsOf(FindAllObjectsOfType(TypeOf<OrvexEngine::Cubemap>(), kFindAllObjects)), (std::vector<Object*>{cubemap}));
    Object::DestroySingleObject(cubemap);
    Object::DestroySingleObject(texture);
}

TEST_F(ScriptComponentTest, FindingObjectsOfANonEngineTypeLogsAndAnswersNull) {
    LogCapture log;
    // A real type that does not derive from the engine's Object. The null is checked on the array
    // itself, since an empty array would mean a valid search without results.
    EXPECT_EQ(FindAllObjectsOfType(TypeOf<TestScripts::PlainClass>(), kFindAllObjects), nullptr);
    ScriptRef<ScriptString> notAType = ScriptString::FromUtf8("text");
    // A string instead of a Type has no class to name, which is why its message differs from the
    // first one.
    EXPECT_EQ(FindAllObjectsOfType(notAType.Get(), kFindAllObjects), nullptr);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "FindAllObjectsOfType: The type has to be derived from OrvexEngine.Object. Type is PlainClass.");
    EXPECT_EQ(log.Get()[1].message, "FindAllObjectsOfType: Invalid Type");
    // A null path is not answered with null: it raises an exception.
    EXPECT_EQ(RaisedExceptionName([] { ResourcesLoad(nullptr, nullptr); }), "NullReferenceException");
}

// The resource manager's serialized form.
struct ResourceData {
    // A list of pairs rather than a map, because one path may stand for several resources, and
    // their order decides which one is tried first.
    std::vector<std::pair<std::string, PPtr<Object>>> container;
    std::vector<ResourceManager_Dependency> dependencies;

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // Written in this order, container first, into the bytes that the tests then have the
        // resource manager read back.
        transfer.Transfer(container, "m_Container");
        transfer.Transfer(dependencies, "m_DependentAssets");
    }
};

TEST_F(ScriptComponentTest, ResourcesAreLoadedByPathInAnyCaseAndByComponentType) {
    auto* resources = static_cast<ResourceManager*>(Object::Produce(kClassResourceManager, 0, kMemManager, kCreateDefault));
    // Loading by path goes through the manager registered in the context, so it is put there
    // before the first load.
    SetManagerPtrInContext(kResourceManagerIndex, resources);
    Object* text = Object::Produce(kClassTextAsset, 0, kMemTextAsset, kCreateDefault);
    GameObject& prefab = scene.Make("prefab");
    MonoBehaviour& receiver = scene.Add(prefab, ClassOf<ApiScripts::Receiver>());
    ResourceData data;
    // The stored paths are in lower case; the loads below ask for them in mixed and in lower case
    // and must get the same object.
    data.container = {{"prefabs/enemy", PPtr<Object>(&prefab)}, {"texts/readme", PPtr<Object>(text)}};
    ReadObjectFromBuffer(*resources, SerializeTest::WriteToBytes(data), 0);
    auto load = [](const char* path, ScriptObject* type) {
        ScriptRef<ScriptString> text = ScriptString::FromUtf8(path);
        return ResourcesLoad(text.Get(), type);
    };
    EXPECT_EQ(load("Texts/ReadMe", TypeOf<OrvexEngine::Object>()), ObjectToScriptingObject(text));
    EXPECT_EQ(load("texts/readme", TypeOf<OrvexEngine::Object>()), ObjectToScriptingObject(text));
    // The path leads to a game object, but the type asked for is a component: the load answers the
    // matching script on it, or null if the object has none, as the next line shows.
    EXPECT_EQ(load("prefabs/enemy", TypeOf<ApiScripts::Receiver>()), receiver.GetInstance());
    EXPECT_EQ(load("prefabs/enemy", TypeOf<ApiScripts::SecondReceiver>()), nullptr);
    // The path exists, but a text asset is no component, so the type rules it out.
    EXPECT_EQ(load("texts/readme", TypeOf<OrvexEngine::Component>()), nullptr);
    EXPECT_EQ(load("nothing/here", TypeOf<OrvexEngine::Object>()), nullptr);
    // This function takes a null path and answers null, where ResourcesLoad raises an exception.
    EXPECT_EQ(ResourcesLoadAssetAtPath(nullptr, TypeOf<OrvexEngine::Object>()), nullptr);
    // Taken out of the context before it is destroyed, so that the context does not keep a pointer
    // to a freed manager.
    SetManagerPtrInContext(kResourceManagerIndex, nullptr);
    Object::DestroySingleObject(resources);
    Object::DestroySingleObject(text);
}

// Stands in for the files: loading any dependency destroys the named object, as a dependency's
// awakening may destroy the resource that needs it.
class DestroyingFiles final : public IPersistentObjects {
public:
    explicit DestroyingFiles(int victim) : m_Victim(victim), m_Saved(GetIPersistentObjects()) { SetIPersistentObjects(this); }
    ~DestroyingFiles() override { SetIPersistentObjects(m_Saved); }
    bool IsObjectAvailable(int) override { return false; }
    Object* ReadObject(int) override {
        // Looked up by ID each time, so a second read after the victim is gone finds null and does
        // nothing.
        if (Object* victim = Object::IDToPointer(m_Victim)) Object::DestroySingleObject(victim);
        // The dependency itself is never produced; the test is only about what happens to the
        // resource meanwhile.
        return nullptr;
    }
    // Does the same as the plain read, so the victim is destroyed whichever way the dependency is
    // loaded.
    Object* ReadObjectThreaded(int instanceID) override { return ReadObject(instanceID); }
    void MakeObjectUnpersistent(int, int) override {}
    void InstanceIDToLocalIdentifier(int, LocalIdentifier&) override {}
    int LocalIdentifierToInstanceID(const LocalIdentifier&) override { return 0; }

private:
    int m_Victim;
    IPersistentObjects* m_Saved;
};

// A resource destroyed while its dependencies load is passed by: the load answers the next one.
TEST_F(ScriptComponentTest, ResourceDestroyedByItsDependenciesIsPassedBy) {
    auto* resources = static_cast<ResourceManager*>(Object::Produce(kClassResourceManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kResourceManagerIndex, resources);
    Object* doomed = Object::Produce(kClassTextAsset, 0, kMemTextAsset, kCreateDefault);
    Object* kept = Object::Produce(kClassTextAsset, 0, kMemTextAsset, kCreateDefault);
    const int doomedID = doomed->GetInstanceID();
    ResourceData data;
    // The same path twice: the load meets the doomed object first and has the other to fall back
    // on.
    data.container = {{"texts/readme", PPtr<Object>(doomed)}, {"texts/readme", PPtr<Object>(kept)}};
    ResourceManager_Dependency dependency;
    // Ties the dependency below to the doomed object alone, so loading the kept one reads nothing
    // from the files.
    dependency.m_Object.SetInstanceID(doomedID);
    dependency.m_Dependencies.emplace_back(900002);  // not loaded: read from the files
    data.dependencies = {dependency};
    ReadObjectFromBuffer(*resources, SerializeTest::WriteToBytes(data), 0);
    {
        DestroyingFiles files(doomedID);
        ScriptRef<ScriptString> path = ScriptString::FromUtf8("texts/readme");
        // The first entry's dependency is read, which destroys that entry's object. The load must
        // notice this and go on to the second entry instead of answering with a freed object.
        EXPECT_EQ(ResourcesLoad(path.Get(), TypeOf<OrvexEngine::Object>()), ObjectToScriptingObject(kept));
    }
    // Confirms that the dependency really was read; without this a load that skipped it would
    // prove nothing.
    EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
    SetManagerPtrInContext(kResourceManagerIndex, nullptr);
    Object::DestroySingleObject(resources);
    Object::DestroySingleObject(kept);
}

TEST_F(ScriptComponentTest, ComponentsAreFoundByEngineClassOrScriptName) {
    GameObject& g = scene.Make("G");
    MonoBehaviour& events = scene.Add(g, ClassOf<TestScripts::EventScript>());
    MonoBehaviour& receiver = scene.Add(g, ClassOf<ApiScripts::Receiver>());
    // Only Receiver gets a script asset. EventScript goes without one, so the two scripts cover
    // the two ways of finding a class by name.
    MakeScript(ClassOf<ApiScripts::Receiver>());
    // An engine class name is resolved without any script asset.
    EXPECT_EQ(GetComponentByName(g, "Transform"), ObjectToScriptingObject(g.GetTransformPtr()));
    EXPECT_EQ(GetComponentByName(g, "Receiver"), receiver.GetInstance());
    // Without a script asset, a behaviour's full script name finds its class.
    EXPECT_EQ(GetComponentByName(g, "Scene.EventScript"), events.GetInstance());
    EXPECT_EQ(GetComponentByName(g, "NoSuchThing"), nullptr);
    EXPECT_EQ(GetComponentByName(g, ""), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
