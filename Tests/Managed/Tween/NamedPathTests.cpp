// Named paths, registered by name for tweens to find.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Tween/GizmoRecorder.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using Tween::NamedObjectRegistry;

// Checks components that enter a static registry under their name when their object becomes active
// and leave it when they are destroyed. TweenClass looks the component class up in the tween image
// and gives null if the image or the class is absent. MakePath adds the component to an inactive
// object, fills in its name and nodes, and then activates it, because registration reads the name
// at that moment. Find ignores letter case and returns the nodes as a new array. As the registry
// is shared by all tests, the fixture drops its scene after each one.
ScriptClass* TweenClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Tween::kTweenImage);
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

class NamedPaths : public testing::Test {
protected:
    // Binds the reference to the scene just built in m_Scene, which therefore has to be declared
    // first. The reference must not be used after TearDown resets the optional.
    NamedPaths() : scene(m_Scene.emplace()) {}
    void TearDown() override { m_Scene.reset(); }

    // A named path that registers as its object becomes active.
    ScriptRef<NamedObjectRegistry> MakePath(const char* objectName, const char* pathName, GameObject** made = nullptr) {
        // Made inactive, because on an active object the component could register before it has
        // its name.
        GameObject& object = scene.Make(objectName, false);
        if (made) *made = &object;
        // The cast is not checked at run time, so the class name given here has to be that of
        // NamedObjectRegistry.
        auto* path = static_cast<NamedObjectRegistry*>(scene.Add(object, TweenClass("NamedObjectRegistry")).GetInstance());
        path->pathName = ScriptString::FromUtf8(pathName);
        // Added after the two default nodes at the origin, so a path made here has three nodes,
        // and (1, 2, 3) is at index 2.
        path->nodes->Add(Vector3(1, 2, 3));
        // Registration runs inside this call, with whatever error it raises.
        object.Activate();
        return path;
    }

private:
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;
};

TEST_F(NamedPaths, ANewNamedPathHasTwoNodesAtTheOriginAndDrawsInCyan) {
    GameObject& object = scene.Make("Path");
    auto* path = static_cast<NamedObjectRegistry*>(scene.Add(object, TweenClass("NamedObjectRegistry")).GetInstance());
    // Nothing has been added yet, so these are the nodes the component creates for itself.
    ASSERT_EQ(path->nodes->get_Count(), 2);
    EXPECT_EQ(path->nodes->get_Item(1).x, 0.0f);
    EXPECT_EQ(path->pathColor.r, 0.0f);
    EXPECT_EQ(path->pathColor.g, 1.0f);
    EXPECT_EQ(path->pathColor.b, 1.0f);
}

TEST_F(NamedPaths, APathIsFoundUnderItsNameInAnyLetterCaseAsAFreshCopy) {
    ScriptRef<NamedObjectRegistry> path = MakePath("Route", "RiverRoute");
    ScriptRef<ScriptArrayOf<Vector3>> nodes = NamedObjectRegistry::Find("RIVERROUTE"_s);
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->GetLength(), 3);
    EXPECT_EQ((*nodes)[2].z, 3.0f);
    (*nodes)[2] = Vector3(0, 0, 0);
    // The array element was overwritten just above, yet the path's own list still holds 3, so
    // callers may change what Find returns.
    EXPECT_EQ(path->nodes->get_Item(2).z, 3.0f);
}

TEST_F(NamedPaths, AnUnknownNameLogsALineAndFindsNothing) {
    OrvexTest::LogCapture log;
    EXPECT_FALSE(NamedObjectRegistry::Find("nowhere"_s));
    // A miss is reported by one log line and a null result, not by an exception.
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST_F(NamedPaths, ASecondPathOfTheSameNameInOtherLettersFailsToRegister) {
    ScriptRef<NamedObjectRegistry> first = MakePath("First", "Loop");
    // Capturing starts after the first path is made, so the text can come from the second one
    // alone.
    OrvexTest::ConsoleCapture console;
    ScriptRef<NamedObjectRegistry> second = MakePath("Second", "LOOP");
    // The exception from the duplicate key does not escape MakePath. It ends up on the console,
    // and the component is left disabled.
    EXPECT_NE(console.Text().find("ArgumentException"), std::string::npos) << console.Text();
    EXPECT_FALSE(second->get_enabled());
    // "Loop" and "LOOP" are one key, so the count stays at 1 and the first path keeps the entry.
    EXPECT_EQ(NamedObjectRegistry::registry->get_Count(), 1);
    EXPECT_EQ(NamedObjectRegistry::Find("loop"_s)->GetLength(), 3);
}

TEST_F(NamedPaths, ADestroyedPathLeavesTheRegistrySoAReloadedSceneCanRegisterItAgain) {
    GameObject* object = nullptr;
    MakePath("Route", "Harbour", &object);
    DestroyObjectHighLevel(object);
    // The frame lets the destruction finish before the name is looked up.
    scene.RunFrame();
    OrvexTest::LogCapture log;
    EXPECT_FALSE(NamedObjectRegistry::Find("harbour"_s));
    // The failed Find just logged its line, which must not count against the registration below.
    log.Clear();
    MakePath("Route again", "Harbour");
    EXPECT_TRUE(log.Get().empty());
    EXPECT_TRUE(NamedObjectRegistry::Find("harbour"_s));
}

// A path renamed after it registered leaves its first name when it is destroyed, so the reloaded
// scene's path registers under that name again, and the new name finds nothing.
TEST_F(NamedPaths, APathRenamedAfterItRegisteredLeavesTheRegistryWhenDestroyed) {
    // Whatever the name becomes, null included, removal must still find the entry made under
    // "Harbour".
    for (const char* rename : std::initializer_list<const char*>{"Quay", "", nullptr}) {
        // The registry may not exist yet if no path has registered, which counts as zero entries.
        const int32_t before = NamedObjectRegistry::registry ? NamedObjectRegistry::registry->get_Count() : 0;
        GameObject* object = nullptr;
        ScriptRef<NamedObjectRegistry> path = MakePath("Route", "Harbour", &object);
        path->pathName = rename ? ScriptString::FromUtf8(rename) : ScriptRef<ScriptString>();
        DestroyObjectHighLevel(object);
        scene.RunFrame();
        EXPECT_EQ(NamedObjectRegistry::registry->get_Count(), before) << (rename ? rename : "null");
        OrvexTest::ConsoleCapture console;
        // Reuses object for the second path, so that the end of the loop can destroy it and free
        // "Harbour" for the next rename.
        ScriptRef<NamedObjectRegistry> again = MakePath("Route again", "Harbour", &object);
        EXPECT_EQ(console.Text().find("ArgumentException"), std::string::npos) << console.Text();
        ASSERT_TRUE(NamedObjectRegistry::Find("harbour"_s));
        EXPECT_EQ(NamedObjectRegistry::Find("harbour"_s)->GetLength(), 3);
        DestroyObjectHighLevel(object);
        scene.RunFrame();
    }
}

TEST_F(NamedPaths, AnEnabledPathDrawsItsCurveInItsColourAndADisabledOneDrawsNothing) {
    TweenTests::GizmoRecorder gizmos;
    ScriptRef<NamedObjectRegistry> path = MakePath("Route", "Drawn");
    path->OnDrawGizmos();
    ASSERT_EQ(TweenTests::GizmoRecorder::Colors().size(), 1u);
    EXPECT_EQ(TweenTests::GizmoRecorder::Colors()[0].r, 0.0f);
    EXPECT_EQ(TweenTests::GizmoRecorder::Colors()[0].g, 1.0f);
    // Three nodes at 20 chords each give 60 lines.
    EXPECT_EQ(TweenTests::GizmoRecorder::Lines().size(), 60u);
    path->set_enabled(false);
    path->OnDrawGizmos();
    // The list is not cleared between the two calls, so an unchanged 60 means that the disabled
    // path added nothing.
    EXPECT_EQ(TweenTests::GizmoRecorder::Lines().size(), 60u);
}

}}  // namespace ::ORVEX_FILE_ID
