/*
 * Checks how script components are added, refused, named and removed, with a fake in place of the
 * scripting bridge. A FakeScripts object installs itself as the engine's IScriptComponents for as
 * long as it lives, so questions about classes, scripts and requirements are answered from its
 * FakeClass entries. Attaching a script ends in SetBehaviourScript, which records the class and,
 * if a test has set a switch, destroys or adds objects while the outer AddComponent is still
 * running. The switches must therefore be set before the add; the tests then compare the returned
 * pointer, the component count and the error or log text.
 */
#include <gtest/gtest.h>

#include <map>

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace OrvexTest;

namespace { namespace ORVEX_FILE_ID {

struct FakeScript : NamedObject {
    explicit FakeScript(const char* name) : NamedObject(kMemBaseObject) { SetName(name); }
};

// The address of an entry is the ScriptingClassPtr the engine is given, and Of casts it back, so
// two handles mean the same class only when they point to the same entry.
struct FakeClass {
    std::string name;
    std::string space;
    std::vector<FakeClass*> required;
    bool single = false;
    // Null for Rigidbody, which GetCommonClass ties to an engine class ID instead.
    FakeScript* script = nullptr;
    int checkCode = 0;
};

// Answers as the scripting bridge would for a few script classes.
class FakeScripts : public IScriptComponents {
public:
    FakeScripts() {
        rigidbody.name = "Rigidbody";
        rigidbody.space = "OrvexEngine";
        enemy.name = "Enemy";
        enemy.space = "Game";
        // The order matters: GetRequiredComponentTypes hands it on unchanged, and the tests expect
        // Rigidbody at index 1 and Helper at index 2.
        enemy.required = {&rigidbody, &helper};
        enemy.single = true;
        enemy.script = &enemyScript;
        helper.name = "Helper";
        helper.script = &helperScript;
        broken.name = "Broken";
        broken.script = &brokenScript;
        broken.checkCode = -3;
        // Done after the entries are filled, as the engine can ask for them from here until the
        // destructor puts null back.
        SetIScriptComponents(this);
    }
    ~FakeScripts() override { SetIScriptComponents(nullptr); }

    static FakeClass* Of(ScriptingClassPtr klass) { return static_cast<FakeClass*>(klass); }
    FakeClass* ClassOfScript(Object* script) {
        // Rigidbody is left out because its script is null; with it in the list, a null script
        // would be answered with Rigidbody.
        for (FakeClass* c : {&enemy, &helper, &broken})
            if (c->script == script) return c;
        return nullptr;
    }

    Object* FindScriptForClass(ScriptingClassPtr klass, bool) override { return Of(klass)->script; }
    Object* FindScriptByClassName(const char* name) override {
        for (FakeClass* c : {&enemy, &helper, &broken})
            if (c->name == name) return c->script;
        return nullptr;
    }
    ScriptingClassPtr GetScriptClass(Object* script) override { return ClassOfScript(script); }
    int GetScriptCheckCode(Object* script) override { return ClassOfScript(script)->checkCode; }
    bool IsEditorScript(Object*) override { return false; }
    std::string GetScriptClassName(Object* script) override { return ClassOfScript(script)->name; }
    std::string GetScriptFullClassName(Object* script) override { return ClassOfScript(script)->name; }
    // Null means that an object may hold several of the class. Helper relies on this when the
    // nesting test stacks 32 of them on one object.
    ScriptingClassPtr GetTypeDisallowingMultipleInclusion(ScriptingClassPtr klass) override {
        return Of(klass)->single ? klass : nullptr;
    }
    void GetRequiredComponentTypes(ScriptingClassPtr klass, std::vector<ScriptingClassPtr>& out) override {
        for (FakeClass* c : Of(klass)->required) out.push_back(c);
    }
    bool IsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr base) override { return klass == base; }
    std::string GetClassName(ScriptingClassPtr klass) override { return Of(klass)->name; }
    std::string GetClassNamespace(ScriptingClassPtr klass) override { return Of(klass)->space; }
    ScriptingClassPtr GetCommonClass(int classID) override { return classID == kClassRigidbody ? &rigidbody : nullptr; }
    ScriptingClassPtr GetBehaviourClass(Object* behaviour) override {
        auto found = instances.find(behaviour->GetInstanceID());
        return found == instances.end() ? nullptr : found->second;
    }
    // Use one destroying or adding switch at a time: a later step reads behaviour, which an
    // earlier one may have destroyed.
    void SetBehaviourScript(Object* behaviour, Object* script, ScriptingClassPtr klass) override {
        FakeClass* c = script != nullptr ? ClassOfScript(script) : Of(klass);
        // Recorded before any switch acts, so a nested add already finds this behaviour's class.
        instances[behaviour->GetInstanceID()] = c;
        if (destroyOnScript || c == destroyOnScriptOf) DestroyObjectHighLevel(behaviour, true);
        // Stands for an Awake that destroys its own game object.
        if (c == destroyGameObjectOnScriptOf)
            DestroyObjectHighLevel(static_cast<Component*>(behaviour)->GetGameObjectPtr(), false);
        // Stands for an Awake that adds a component of its own class to its own game object.
        if (addOwnClassOnScript) {
            // AddComponent comes back into this method, one level deeper each time, until an add
            // is refused and returns null. The outer levels then see a component that was added,
            // so only the innermost one raises refusedAdds.
            Component* added = AddComponent(*static_cast<Component*>(behaviour)->GetGameObjectPtr(),
                                            kClassMonoBehaviour, c, &nestedError);
            if (added == nullptr) ++refusedAdds;
        }
    }
    void CopyBehaviourScript(Object&, Object&) override {}

    FakeClass rigidbody, enemy, helper, broken;
    // The third name differs from its class name, Broken, to show which of the two the refusal
    // message quotes.
    FakeScript enemyScript{"Enemy"}, helperScript{"Helper"}, brokenScript{"BrokenFile"};
    std::map<int, FakeClass*> instances;
    bool destroyOnScript = false;
    FakeClass* destroyOnScriptOf = nullptr;
    FakeClass* destroyGameObjectOnScriptOf = nullptr;
    bool addOwnClassOnScript = false;
    std::string nestedError;
    int refusedAdds = 0;
};

}}  // namespace ::ORVEX_FILE_ID

TEST(ScriptComponents, ScriptRequirementsAddEngineAndScriptComponentsFirst) {
    ORVEX_FILE_ID::FakeScripts scripts;
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Component* enemy = AddComponentByName(g, "Enemy", nullptr);
    ASSERT_NE(enemy, nullptr);
    // The component every made object starts with, then Rigidbody, Helper and Enemy: requirements
    // go in before the component that asked for them.
    ASSERT_EQ(g.GetComponentCount(), 4);
    EXPECT_EQ(g.GetComponentClassIDAtIndex(1), kClassRigidbody);
    EXPECT_EQ(scripts.GetBehaviourClass(g.GetComponentPtrAtIndex(2)), &scripts.helper);
    EXPECT_EQ(g.GetComponentPtrAtIndex(3), enemy);
    EXPECT_EQ(GetComponentDisplayName(*enemy), "Enemy (Script)");
    EXPECT_EQ(GetObjectDescription(enemy), "G (Game.Enemy)");
    EXPECT_EQ(GetComponentWithScript(g, kClassMonoBehaviour, &scripts.enemyScript), enemy);
}

TEST(ScriptComponents, ScriptRulesRefuseWithTheirMessages) {
    ORVEX_FILE_ID::FakeScripts scripts;
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    std::string error;
    ASSERT_NE(AddComponent(g, kClassMonoBehaviour, &scripts.enemy, &error), nullptr);
    // Refused because Enemy is marked single, and the first one is still on G.
    EXPECT_EQ(AddComponent(g, kClassMonoBehaviour, &scripts.enemy, &error), nullptr);
    EXPECT_EQ(error, "Can't add 'Enemy' to G because a 'Enemy' is already added to the game object!");
    EXPECT_EQ(AddComponent(g, kClassMonoBehaviour, &scripts.broken, &error), nullptr);
    EXPECT_EQ(error, "Can't add script behaviour BrokenFile. The scripts file name does not match the name of the class "
                     "defined in the script!");
    // Index 1 is the Rigidbody that came along with Enemy, which still needs it.
    EXPECT_FALSE(CanRemoveComponent(*g.GetComponentPtrAtIndex(1), &error));
    EXPECT_EQ(error, "Can't remove Rigidbody because Enemy (Script) depends on it");
}

namespace { namespace ORVEX_FILE_ID {

// One game object with the fake scripts installed.
class ScriptComponentsOnOneObject : public testing::Test {
protected:
    // Declared before the scene and so destroyed after it: the fake still answers while the scene
    // is torn down.
    FakeScripts scripts;
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
};

TEST_F(ScriptComponentsOnOneObject, AComponentDestroyedByItsScriptIsNotReturned) {
    scripts.destroyOnScript = true;
    EXPECT_EQ(AddComponent(g, kClassMonoBehaviour, &scripts.helper, nullptr), nullptr);
    EXPECT_EQ(g.GetComponentCount(), 1);
}

// Enemy requires Rigidbody and Helper, which are added first; Helper's Awake destroys G.
TEST_F(ScriptComponentsOnOneObject, ARequiredComponentWhoseAwakeDestroysTheObjectEndsTheAdd) {
    scripts.destroyGameObjectOnScriptOf = &scripts.helper;
    // Taken beforehand, since g refers to a destroyed object once the add returns.
    const int gameObjectID = g.GetInstanceID();
    EXPECT_EQ(AddComponent(g, kClassMonoBehaviour, &scripts.enemy, nullptr), nullptr);
    EXPECT_EQ(Object::IDToPointer(gameObjectID), nullptr);
    // G can no longer be asked for its components, so all behaviours are searched: neither Helper
    // nor a late Enemy may be left over.
    dynamic_array<Object*> behaviours(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassMonoBehaviour, &behaviours, false);
    EXPECT_TRUE(behaviours.empty());
}

// Helper's Awake destroys Helper: the failure is logged with its reason and Enemy is still added.
TEST_F(ScriptComponentsOnOneObject, ARequiredComponentWhoseAwakeDestroysItIsLoggedAndTheAddGoesOn) {
    scripts.destroyOnScriptOf = &scripts.helper;
    LogCapture log;
    Component* enemy = AddComponent(g, kClassMonoBehaviour, &scripts.enemy, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Can't add component 'Helper' to G because its script destroyed it while it was added.");
    // Enemy takes index 2, which Helper would have held had it survived.
    ASSERT_EQ(g.GetComponentCount(), 3);
    EXPECT_EQ(g.GetComponentClassIDAtIndex(1), kClassRigidbody);
    EXPECT_EQ(g.GetComponentPtrAtIndex(2), enemy);
}

TEST_F(ScriptComponentsOnOneObject, AnAwakeAddingItsOwnClassIsRefusedOnceNestedTooDeep) {
    scripts.addOwnClassOnScript = true;
    EXPECT_NE(AddComponent(g, kClassMonoBehaviour, &scripts.helper, nullptr), nullptr);
    // The outer add is level 1 and each Awake opens the next. The Awake of the 32nd Helper asks
    // for a 33rd, which is refused, leaving 32 Helpers beside the component G started with.
    EXPECT_EQ(g.GetComponentCount(), 1 + 32);
    EXPECT_EQ(scripts.refusedAdds, 1);
    EXPECT_EQ(scripts.nestedError,
              "Can't add component 'Helper' to G because components are being added from their own Awake 32 levels deep.");
    // The nesting unwound: a fresh add on the same thread is not refused.
    scripts.addOwnClassOnScript = false;
    EXPECT_NE(AddComponent(g, kClassMonoBehaviour, &scripts.helper, nullptr), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
