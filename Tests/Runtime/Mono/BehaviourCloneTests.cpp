// Cloning a game object whose script behaviours refer to objects inside and outside the cloned
// hierarchy: inside references move to the clones, outside ones stay.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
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
