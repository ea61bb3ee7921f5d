/*
 * Tests the calls through which scripts create game objects and add components by name or by
 * managed type, and the call that runs module initialisers. A fake script interface replaces the
 * process-wide one for as long as it lives, and the addresses of its own strings serve as managed
 * classes. Refusals show up as a null result, in some cases with a captured log message.
 */
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Objects/GameObjectScriptCalls.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Knows two managed classes: the script base class and the mirror of the recorder component.
class FakeScriptClasses : public IScriptComponents {
public:
    // The previous interface is read before this one is installed, so the destructor can put it
    // back. Nested instances therefore have to end in the reverse of the order in which they
    // began.
    FakeScriptClasses() : m_Previous(GetIScriptComponents()) { SetIScriptComponents(this); }
    ~FakeScriptClasses() override { SetIScriptComponents(m_Previous); }

    Object* FindScriptForClass(ScriptingClassPtr, bool) override { return nullptr; }
    Object* FindScriptByClassName(const char*) override { return nullptr; }
    ScriptingClassPtr GetScriptClass(Object*) override { return nullptr; }
    int GetScriptCheckCode(Object*) override { return 0; }
    bool IsEditorScript(Object*) override { return false; }
    std::string GetScriptClassName(Object*) override { return ""; }
    std::string GetScriptFullClassName(Object*) override { return ""; }
    ScriptingClassPtr GetTypeDisallowingMultipleInclusion(ScriptingClassPtr) override { return nullptr; }
    void GetRequiredComponentTypes(ScriptingClassPtr, std::vector<ScriptingClassPtr>&) override {}
    // Classes are compared by address, so a class counts as a subclass of itself alone.
    bool IsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr base) override { return klass == base; }
    // The name is read straight through the pointer, so a class handed to this fake must be the
    // address of one of its strings.
    std::string GetClassName(ScriptingClassPtr klass) override { return *static_cast<std::string*>(klass); }
    std::string GetClassNamespace(ScriptingClassPtr) override { return "OrvexEngine"; }
    ScriptingClassPtr GetCommonClass(int classID) override { return classID == kClassMonoBehaviour ? &scriptBase : nullptr; }
    ScriptingClassPtr GetBehaviourClass(Object*) override { return nullptr; }
    void SetBehaviourScript(Object*, Object*, ScriptingClassPtr) override {}
    void CopyBehaviourScript(Object&, Object&) override {}

    std::string scriptBase = "MonoBehaviour";
    std::string recorder = "Recorder";
    // The name of a managed class that mirrors no component, used for the refusal.
    std::string unknown = "Vector3";

private:
    IScriptComponents* m_Previous;
};

TEST(GameObjectScriptCalls, ScriptsCreateNamedActiveGameObjectsWithATransform) {
    SceneBuilder scene;
    GameObject* unnamed = CreateGameObjectForScript(nullptr);
    GameObject* named = CreateGameObjectForScript("Ship");
    // The script call makes these objects without the builder, so they are handed to it here.
    for (GameObject* g : {unnamed, named}) scene.Track(*g);
    EXPECT_STREQ(unnamed->GetName(), "New Game Object");
    EXPECT_STREQ(named->GetName(), "Ship");
    for (GameObject* g : {unnamed, named}) {
        ASSERT_EQ(g->GetComponentCount(), 1);
        EXPECT_EQ(g->GetComponentClassIDAtIndex(0), kClassTransform);
        EXPECT_TRUE(g->IsActive());
    }
}

TEST(GameObjectScriptCalls, AddingByNameLogsTheRefusal) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    LogCapture log;
    EXPECT_NE(AddComponentForScript(g, "Recorder"), nullptr);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(AddComponentForScript(g, "NoSuchComponent"), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Can't add component because class 'NoSuchComponent' doesn't exist!");
    EXPECT_EQ(log.Get()[0].mode, kLogModeLog);
}

TEST(GameObjectScriptCalls, AddingByManagedTypeMapsEngineMirrorsToTheirClass) {
    FakeScriptClasses scripts;
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    LogCapture log;
    // A null type gives null silently, whereas the unknown class at the end of the test adds a log
    // entry.
    EXPECT_EQ(AddComponentWithTypeForScript(g, nullptr), nullptr);
    EXPECT_TRUE(log.Get().empty());
    // The fake names this type Recorder and does not count it as a script, so the call is expected
    // to arrive at the native class of that name.
    Component* recorder = AddComponentWithTypeForScript(g, &scripts.recorder);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->GetClassID(), kClassRecorder);
    // A second one is refused in AddComponent's words.
    EXPECT_EQ(AddComponentWithTypeForScript(g, &scripts.recorder), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("because such a component is already added"), std::string::npos);
    EXPECT_EQ(AddComponentWithTypeForScript(g, &scripts.unknown), nullptr);
    EXPECT_EQ(log.Get().size(), 2u);
}

// Static, so that a lambda without captures can count its calls here.
int s_Initialized = 0;

TEST(GameObjectScriptCalls, BindingsRunTheModuleInitialisers) {
    RegisterRuntimeInitializeCallback({nullptr, [] { ++s_Initialized; }});
    // Read after the registration, so that the check counts just the calls made by
    // InitializeScriptingBindings.
    const int before = s_Initialized;
    InitializeScriptingBindings();
    EXPECT_EQ(s_Initialized, before + 1);
}

}}  // namespace ::ORVEX_FILE_ID
