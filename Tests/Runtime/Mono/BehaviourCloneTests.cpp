// Cloning a game object whose script behaviours refer to objects inside and outside the cloned
// hierarchy: inside references move to the clones, outside ones stay.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::BehaviourScene;
using TestScripts::LinkScript;
using TestScripts::NoEventScript;

template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }

template <class T> ScriptRef<T> Wrapper(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

template <class T> ScriptRef<T> ScriptOf(Object* component) {
    return ScriptRef<T>::FromObject(static_cast<MonoBehaviour*>(component)->GetInstance());
}

template <class T> ScriptRef<T> Add(BehaviourScene& scene, GameObject& gameObject) {
    return ScriptOf<T>(&scene.Add(gameObject, ClassOf<T>()));
}

// Script assets of the classes for the scope, so that behaviours bind to them rather than to the
// bare class.
class ScriptAssets {
public:
    explicit ScriptAssets(bool made) {
        if (!made) return;
        for (ScriptClass* klass : {ClassOf<LinkScript>(), ClassOf<NoEventScript>()})
            m_Scripts.push_back(CreateMonoScriptForClass(klass)->GetInstanceID());
    }
    ~ScriptAssets() {
        for (int id : m_Scripts)
            if (Object* script = Object::IDToPointer(id)) Object::DestroySingleObject(script);
    }
    ScriptAssets(const ScriptAssets&) = delete;
    ScriptAssets& operator=(const ScriptAssets&) = delete;

private:
    std::vector<int> m_Scripts;
};

// Object ids are handed out in falling order, and clones are copied in rising order of their
// source's id: whichever script is made last is copied first.
struct CloneCase {
    const char* name;
    bool linkMadeLast;
    bool scriptAssets;
};

}}  // namespace ::ORVEX_FILE_ID

TEST(BehaviourClone, ReferencesIntoTheHierarchyPointAtTheCloneAndOthersKeepTheirTarget) {
    using namespace ORVEX_FILE_ID;
    const CloneCase cases[] = {{"link made last, script assets", true, true},
                               {"link made first, script assets", false, true},
                               {"link made last, bare classes", true, false},
                               {"link made first, bare classes", false, false}};
    for (const CloneCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptAssets assets(c.scriptAssets);
        BehaviourScene scene;
        GameObject& prefab = scene.Make("prefab");
        GameObject& child = scene.MakeChild("child", prefab);
        GameObject& outside = scene.Make("outside");
        ScriptRef<NoEventScript> outsideScript = Add<NoEventScript>(scene, outside);
        ScriptRef<LinkScript> link;
        if (!c.linkMadeLast) link = Add<LinkScript>(scene, prefab);
        ScriptRef<NoEventScript> childScript = Add<NoEventScript>(scene, child);
        if (c.linkMadeLast) link = Add<LinkScript>(scene, prefab);
        link->childObject = Wrapper<OrvexEngine::GameObject>(&child);
        link->childTransform = Wrapper<OrvexEngine::Transform>(child.GetTransformPtr());
        link->childScript = childScript;
        link->outsideTransform = Wrapper<OrvexEngine::Transform>(outside.GetTransformPtr());
        link->outsideScript = outsideScript;
        link->self = link;
        link->components = ScriptArrayOf<ScriptRef<OrvexEngine::Component>>::Create(3);
        link->components->Set(0, link->childTransform);
        link->components->Set(1, childScript);
        link->components->Set(2, outsideScript);
        link->behaviours = NewList<ScriptRef<OrvexEngine::MonoBehaviour>>();
        link->behaviours->Add(childScript);
        link->behaviours->Add(outsideScript);

        OrvexTest::LogCapture log;
        Object* clone = CloneObject(prefab);
        ASSERT_NE(clone, nullptr);
        ASSERT_TRUE(clone->IsDerivedFrom(kClassGameObject));
        GameObject& prefabClone = *static_cast<GameObject*>(clone);
        scene.Track(prefabClone);
        ASSERT_EQ(prefabClone.GetTransformPtr()->GetChildrenCount(), 1);
        GameObject& childClone = prefabClone.GetTransformPtr()->GetChild(0)->GetGameObject();
        ASSERT_EQ(prefabClone.GetComponentCount(), 2);
        ASSERT_EQ(childClone.GetComponentCount(), 2);
        ScriptRef<LinkScript> copy = ScriptOf<LinkScript>(prefabClone.GetComponentPtrAtIndex(1));
        ScriptRef<NoEventScript> childScriptClone = ScriptOf<NoEventScript>(childClone.GetComponentPtrAtIndex(1));
        ASSERT_TRUE(copy);
        ASSERT_TRUE(childScriptClone);
        ASSERT_NE(copy, link);
        ASSERT_NE(childScriptClone, childScript);
        const ScriptRef<OrvexEngine::Transform> childTransformClone = Wrapper<OrvexEngine::Transform>(childClone.GetTransformPtr());

        EXPECT_EQ(copy->childObject, Wrapper<OrvexEngine::GameObject>(&childClone));
        EXPECT_EQ(copy->childTransform, childTransformClone);
        EXPECT_EQ(copy->childScript, childScriptClone);
        EXPECT_EQ(copy->outsideTransform, link->outsideTransform);
        EXPECT_EQ(copy->outsideScript, outsideScript);
        EXPECT_EQ(copy->self, copy);
        ASSERT_TRUE(copy->components);
        ASSERT_EQ(copy->components->GetLength(), 3);
        EXPECT_EQ(copy->components->Get(0), childTransformClone);
        EXPECT_EQ(copy->components->Get(1), childScriptClone);
        EXPECT_EQ(copy->components->Get(2), outsideScript);
        ASSERT_TRUE(copy->behaviours);
        ASSERT_EQ(copy->behaviours->get_Count(), 2);
        EXPECT_EQ(copy->behaviours->get_Item(0), childScriptClone);
        EXPECT_EQ(copy->behaviours->get_Item(1), outsideScript);
        // The source keeps its own targets.
        EXPECT_EQ(link->childScript, childScript);
        EXPECT_EQ(link->components->Get(1), childScript);
        for (const auto& message : log.Get()) ADD_FAILURE() << message.message;
    }
}

namespace { namespace ORVEX_FILE_ID {

// An Awake of the clone's middle object that destroys part of the clone or of its source.
struct AwakeDestroyCase {
    const char* name;
    int doomed;  // 0: the clone's root, 1: the clone's middle object, 2: the clone's leaf, 3: the source's root
    bool cloneRootRemains;
};

TEST(BehaviourClone, AnAwakeThatDestroysPartOfTheCloneOrItsSourceLeavesTheRestWhole) {
    using TestScripts::EventScript;
    const AwakeDestroyCase cases[] = {{"clone root", 0, false},
                                      {"clone middle", 1, true},
                                      {"clone leaf", 2, true},
                                      {"source root", 3, true}};
    for (const AwakeDestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviourScene scene;
        GameObject& root = scene.Make("p");
        GameObject& middle = scene.MakeChild("c", root);
        GameObject& leaf = scene.MakeChild("g", middle);
        for (GameObject* g : {&root, &middle, &leaf}) scene.Add(*g, ClassOf<EventScript>());
        const int sourceRootID = root.GetInstanceID();
        static int s_Doomed;
        static int s_SourceRootID;
        s_Doomed = c.doomed;
        s_SourceRootID = sourceRootID;
        OrvexTest::ScriptEventAction() = [](MonoBehaviour& behaviour, const std::string& event) {
            Transform* transform = behaviour.GetGameObject().GetTransformPtr();
            if (event != "Awake" || transform->GetParent() == nullptr ||
                std::string(transform->GetRoot().GetGameObject().GetName()) != "p(Clone)" ||
                std::string(behaviour.GetName()) != "c")
                return;
            OrvexTest::ScriptEventAction() = nullptr;
            Object* doomed = s_Doomed == 0   ? &transform->GetRoot().GetGameObject()
                             : s_Doomed == 1 ? &behaviour.GetGameObject()
                             : s_Doomed == 2 ? &transform->GetChild(0)->GetGameObject()
                                             : Object::IDToPointer(s_SourceRootID);
            DestroyObjectHighLevel(doomed);
        };
        Object* clone = InstantiateObject(root, Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 1));
        OrvexTest::ScriptEventAction() = nullptr;
        EXPECT_EQ(clone != nullptr, c.cloneRootRemains);
        EXPECT_EQ(Object::IDToPointer(sourceRootID) != nullptr, c.doomed != 3);
        if (clone == nullptr) continue;
        auto& cloneRoot = static_cast<GameObject&>(*clone);
        scene.Track(cloneRoot);
        const int expectedChildren = c.doomed == 1 ? 0 : 1;
        ASSERT_EQ(cloneRoot.GetTransformPtr()->GetChildrenCount(), expectedChildren);
        if (expectedChildren == 1) {
            EXPECT_EQ(cloneRoot.GetTransformPtr()->GetChild(0)->GetChildrenCount(), c.doomed == 2 ? 0 : 1);
        }
        scene.RunFrame();
        scene.RunFrame();
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A copy made from a disable or destroy callback of the hierarchy being destroyed is whole and
// its own: its root copies the source root's cleared active flag, and it wakes when activated.
TEST(BehaviourClone, ACopyMadeWhileItsSourceIsDestroyedIsWholeAndWakesWhenActivated) {
    using TestScripts::EventScript;
    for (const char* when : {"OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(when);
        BehaviourScene scene;
        GameObject& root = scene.Make("p");
        GameObject& child = scene.MakeChild("c", root);
        for (GameObject* g : {&root, &child}) scene.Add(*g, ClassOf<EventScript>());
        scene.RunFrame();
        static std::string s_When;
        static int s_Clone;
        s_When = when;
        s_Clone = 0;
        OrvexTest::ScriptEventAction() = [](MonoBehaviour& behaviour, const std::string& event) {
            if (event != s_When || std::string(behaviour.GetName()) != "c") return;
            OrvexTest::ScriptEventAction() = nullptr;
            Object* clone = InstantiateObject(behaviour.GetGameObject().GetTransformPtr()->GetRoot().GetGameObject(),
                                              Vector3f(0, 0, 0), Quaternionf(0, 0, 0, 1));
            s_Clone = clone != nullptr ? clone->GetInstanceID() : 0;
        };
        OrvexTest::LogCapture log;
        DestroyObjectHighLevel(&root);
        OrvexTest::ScriptEventAction() = nullptr;
        EXPECT_TRUE(log.Get().empty());
        auto* clone = dynamic_cast<GameObject*>(Object::IDToPointer(s_Clone));
        ASSERT_NE(clone, nullptr);
        scene.Track(*clone);
        EXPECT_FALSE(clone->IsSelfActive());
        EXPECT_FALSE(clone->IsDestroying());
        ASSERT_EQ(clone->GetTransformPtr()->GetChildrenCount(), 1);
        EXPECT_EQ(clone->GetComponentCount(), 2);
        OrvexTest::ScriptEvents().clear();
        clone->Activate();
        EXPECT_EQ(OrvexTest::ScriptEvents(),
                  (std::vector<std::string>{"p(Clone):Awake", "p(Clone):OnEnable", "c:Awake", "c:OnEnable"}));
        scene.RunFrame();
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A spawner whose Awake instantiates its own game object, by either of the script calls: each copy's
// Awake copies it again, one level deeper, until the copy is refused with an error; before, the
// copies nested until the stack ran out. The nesting unwinds, so a later copy is made.
TEST(BehaviourClone, ASpawnerThatInstantiatesItselfInAwakeIsRefusedOnceNestedTooDeep) {
    using TestScripts::EventScript;
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed);
        BehaviourScene scene;
        static BehaviourScene* s_Scene;
        static bool s_Placed;
        static int s_Copies;
        s_Scene = &scene;
        s_Placed = placed;
        s_Copies = 0;
        OrvexTest::ScriptEventAction() = [](MonoBehaviour& behaviour, const std::string& event) {
            if (event != "Awake") return;
            const ScriptRef<OrvexEngine::Object> self = Wrapper<OrvexEngine::Object>(&behaviour.GetGameObject());
            using OrvexEngine::Object;
            const ScriptRef<Object> copy = s_Placed ? Object::Instantiate(self, OrvexEngine::Vector3{1, 2, 3},
                                                                          OrvexEngine::Quaternion{0, 0, 0, 1})
                                                    : Object::Instantiate(self);
            if (auto* gameObject = ScriptingObjectToObject<GameObject>(copy.Object())) {
                s_Scene->Track(*gameObject);
                ++s_Copies;
            }
        };
        OrvexTest::LogCapture log;
        GameObject& spawner = scene.Make("spawner");
        scene.Add(spawner, ClassOf<EventScript>());
        EXPECT_EQ(s_Copies, 32);
        ASSERT_EQ(log.Get().size(), 1u);
        // The refused call is the last copy's, named with one "(Clone)" per level.
        std::string name = "spawner";
        for (int i = 0; i < 32; ++i) name += "(Clone)";
        EXPECT_EQ(log.Get()[0].message,
                  "Can't instantiate '" + name + "' because objects are being instantiated from their own Awake 32 levels deep.");
        OrvexTest::ScriptEventAction() = nullptr;
        const ScriptRef<OrvexEngine::Object> later = OrvexEngine::Object::Instantiate(Wrapper<OrvexEngine::Object>(&spawner));
        ASSERT_TRUE(later);
        scene.Track(*ScriptingObjectToObject<GameObject>(later.Object()));
    }
}

}}  // namespace ::ORVEX_FILE_ID
