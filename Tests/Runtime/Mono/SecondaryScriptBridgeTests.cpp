// Behaviours written as the second language writes them: generator event methods (Main, Start, a
// trigger) run as coroutines under the game clock, a failing one ends logged once, and for-each
// walks a transform's children.
#include <gtest/gtest.h>

#include <algorithm>

#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/GeneratorTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Events = std::vector<std::string>;

// The script event log is shared by the whole program, so the fixture empties it before a test
// begins, and each Take() empties it again. What a test compares is therefore just what happened
// since its previous Take().
class SecondaryBridgeTest : public testing::Test {
protected:
    // These frames run before a test has added a behaviour; whatever they record is cleared.
    void SetUp() override {
        scene.RunFrame();
        scene.RunFrame();
        ScriptEvents().clear();
    }
    // Fixed steps and render marks are left out because they depend on how many frames ran, not on
    // the script under test. The log is cleared after the copy, so a second call straight away
    // returns an empty list.
    static Events Take() {
        Events events = EventsWithoutFixedSteps();
        events.erase(std::remove(events.begin(), events.end(), "frame:Render"), events.end());
        ScriptEvents().clear();
        return events;
    }
    BehaviourScene scene;
};

TEST_F(SecondaryBridgeTest, GeneratorMainAndStartRunAsCoroutinesOneFramePerEmptyYieldAndHalfASecondForTheWait) {
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, Orvex::Script::ScriptClassOf<TestScripts::GeneratorScript>::Get());
    // 0.05 s a frame.
    scene.RunFrame(3);
    EXPECT_EQ(Take(), (Events{"g:Main first", "g:Start first"}));
    scene.RunFrame(3);
    EXPECT_EQ(Take(), (Events{"g:Main second"}));
    // The wait began in the first frame. One frame has passed since, and eight more make 9 × 0.05
    // = 0.45 s, still short of half a second.
    for (int frame = 0; frame < 8; ++frame) scene.RunFrame(3);
    EXPECT_EQ(Take(), Events{});
    // These two frames bring the wait to 0.50 and 0.55 s. Checking after both keeps the test
    // independent of rounding at exactly half a second.
    scene.RunFrame(3);
    scene.RunFrame(3);
    EXPECT_EQ(Take(), (Events{"g:Start second"}));
    EXPECT_TRUE(behaviour.GetActiveCoroutines().IsEmpty());
}

TEST_F(SecondaryBridgeTest, AGeneratorTriggerEventRunsAsACoroutine) {
    GameObject& g = scene.Make("t");
    MonoBehaviour& behaviour = scene.Add(g, Orvex::Script::ScriptClassOf<TestScripts::GeneratorTriggerScript>::Get());
    // Drops anything recorded while the behaviour was being added.
    Take();
    MessageData none;
    g.SendMessage(kMsgOnTriggerEnter, none);
    // The body runs up to its first yield inside SendMessage, with no frame in between; the
    // remainder stays behind as an active coroutine.
    EXPECT_EQ(Take(), (Events{"t:trigger first"}));
    EXPECT_FALSE(behaviour.GetActiveCoroutines().IsEmpty());
    scene.RunFrame();
    EXPECT_EQ(Take(), (Events{"t:trigger second"}));
    EXPECT_TRUE(behaviour.GetActiveCoroutines().IsEmpty());
}

TEST_F(SecondaryBridgeTest, AThrowingGeneratorEndsAndItsExceptionIsLoggedOnce) {
    GameObject& g = scene.Make("v");
    MonoBehaviour& behaviour = scene.Add(g, Orvex::Script::ScriptClassOf<TestScripts::GeneratorTriggerScript>::Get());
    Take();
    // The capture has to exist before the message is sent, or output from the first step would be
    // missed.
    ConsoleCapture console;
    MessageData none;
    g.SendMessage(kMsgOnBecameVisible, none);
    EXPECT_EQ(Take(), (Events{"v:visible first"}));
    scene.RunFrame();
    // A second frame gives a failed coroutine the chance to run, and log, again if it were still
    // scheduled.
    scene.RunFrame();
    const std::string text = console.Text();
    const std::string failure = "InvalidOperationException: the generator failed";
    // This has to be an ASSERT: with no match, npos + 1 wraps to 0, and the next search would find
    // nothing and pass.
    ASSERT_NE(text.find(failure), std::string::npos) << text;
    EXPECT_EQ(text.find(failure, text.find(failure) + 1), std::string::npos) << text;
    EXPECT_TRUE(behaviour.GetActiveCoroutines().IsEmpty());
}

TEST_F(SecondaryBridgeTest, ForEachWalksATransformsChildrenInOrder) {
    GameObject& parent = scene.Make("parent");
    for (const char* name : {"first", "second", "third"})
        scene.Make(name).GetTransformPtr()->SetParent(parent.GetTransformPtr(), 0);
    const auto transform = ScriptRef<ScriptObject>::FromObject(ObjectToScriptingObject(parent.GetTransformPtr()));
    std::vector<std::string> names;
    // The loop yields plain object references, so each child is coerced to Transform before its
    // name can be read.
    for (ScriptRef<ScriptObject> child : SecondaryScripts::ForEach(transform))
        names.push_back(SecondaryScripts::LateBinding::CoerceTo<ScriptRef<OrvexEngine::Transform>>(child)->get_name()->ToUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
}

}}  // namespace ::ORVEX_FILE_ID
