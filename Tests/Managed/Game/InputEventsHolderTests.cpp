// The scene's input event holder: listeners come and go on its two events, which it never raises,
// and it reports a missing camera or controls object.
#include <gtest/gtest.h>

#include "Managed/Game/InputEventsHolder.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Counts the pointer positions it hears.
class PointerListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PointerListener);
public:
    int32_t heard;
    void OnPointer(OrvexEngine::Vector2) { ++heard; }
};

}  // namespace OrvexTest

// Registering OnPointer by name is what lets BindDelegate find it from a string.
ORVEX_REGISTER(OrvexTest::PointerListener, OrvexTest::kTestScriptsImage, "", "PointerListener") {
    c.field(ORVEX_FIELD(Public, heard)).method(ORVEX_METHOD(Public, OnPointer), {"position"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::InputEventsHolder;
using Handler = System::Action<OrvexEngine::Vector2>;

class InputEventsHolderTest : public testing::Test {
protected:
    // A holder with the references set as asked, through its start.
    ScriptRef<InputEventsHolder> StartHolder(bool withCamera, bool withControls) {
        // Made inactive so that the camera and controls are in place before the holder's start
        // looks at them; activating the object and running a frame then lets the start happen.
        GameObject& object = scene.Make("input", false);
        auto holder = ScriptRef<InputEventsHolder>::FromObject(scene.Add(object, InputEventsHolder::StaticClass()).GetInstance());
        const auto handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
        if (withCamera) holder->inputCamera = handle->AddComponent<OrvexEngine::Camera>();
        if (withControls) holder->controls = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&scene.Make("controls")));
        object.Activate();
        scene.RunFrame();
        return holder;
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(InputEventsHolderTest, AMissingCameraOrControlsObjectIsReportedOnce) {
    // With both references missing there is still one line, not two.
    struct Case { bool camera, controls; size_t lines; } cases[] = {
        {true, true, 0}, {false, true, 1}, {true, false, 1}, {false, false, 1}};
    for (const Case& c : cases) {
        // A new capture for each case keeps the counts apart. Holders of earlier cases stay in the
        // scene and run in later frames too, so one that repeated its report would push a later
        // count above its expected value.
        OrvexTest::LogCapture log;
        StartHolder(c.camera, c.controls);
        EXPECT_EQ(log.Get().size(), c.lines) << c.camera << c.controls;
    }
}

TEST_F(InputEventsHolderTest, ListenersComeAndGoAndTheHolderRaisesNeitherEvent) {
    ScriptRef<OrvexTest::PointerListener> listener = New<OrvexTest::PointerListener>();
    const ScriptRef<Handler> handler = BindDelegate<Handler>(listener, "OnPointer");
    // The events are static, so listeners can join before any holder exists.
    InputEventsHolder::add_PointerDown(handler);
    InputEventsHolder::add_PointerUp(handler);
    StartHolder(true, true);
    scene.RunFrame();
    EXPECT_EQ(listener->heard, 0);
    // Raised by hand to prove the handler really was attached; otherwise the count of 0 above
    // would show nothing.
    InputEventsHolder::PointerDown->Invoke(OrvexEngine::Vector2(1, 2));
    EXPECT_EQ(listener->heard, 1);
    // Static events outlive the scene, so a handler left here would carry over into later tests.
    // Removing the last one leaves the event null, as checked below.
    InputEventsHolder::remove_PointerDown(handler);
    InputEventsHolder::remove_PointerUp(handler);
    EXPECT_FALSE(InputEventsHolder::PointerDown);
    EXPECT_FALSE(InputEventsHolder::PointerUp);
}

}}  // namespace ::ORVEX_FILE_ID
