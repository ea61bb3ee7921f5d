// The gesture toolbox's receivers: the collider check, message sending and what each receiver
// accepts.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/TBFingerDown.h"
#include "Managed/Plugins/TBFingerUp.h"
#include "Managed/Plugins/TBTap.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Plugins/GestureWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexTest::ScriptEvents;
using OrvexTest::InstanceOf;
using OrvexTest::PluginClass;
using Strings = std::vector<std::string>;

ScriptClass* RecorderClass() {
    return Domain::Get()->FindImage(OrvexTest::kTestScriptsImage)->FindClass("Gestures", "ToolboxMessageRecorder");
}

ScriptRef<OrvexEngine::GameObject> HandleOf(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

class Toolbox : public OrvexTest::GestureWorld {
protected:
    // A receiver of the class on a box that also records the messages it gets.
    template <class T> T& MakeReceiver(const char* name, const char* className, const Vector3f& position = Vector3f(0, 0, 0)) {
        GameObject& box = MakeBox(name, position);
        m_Scene->Add(box, RecorderClass());
        return *InstanceOf<T>(m_Scene->Add(box, PluginClass(className)));
    }
};

TEST_F(Toolbox, AMessageGoesToItsLiveTargetElseToTheOwnObjectAndADisabledOneNowhere) {
    auto& tap = MakeReceiver<Plugins::TBTap>("Owner", "TBTap");
    GameObject& receiver = m_Scene->Make("Receiver");
    m_Scene->Add(receiver, RecorderClass());
    tap.message->target = HandleOf(receiver);
    EXPECT_TRUE(tap.Send(tap.message));
    EXPECT_EQ(ScriptEvents(), (Strings{"Receiver:OnTap"}));

    ScriptEvents().clear();
    DestroyObjectHighLevel(&receiver, true);
    EXPECT_TRUE(tap.Send(tap.message));
    EXPECT_EQ(ScriptEvents(), (Strings{"Owner:OnTap"}));

    ScriptEvents().clear();
    tap.message->enabled = false;
    EXPECT_FALSE(tap.Send(tap.message));
    EXPECT_TRUE(ScriptEvents().empty());

    // A method that no script has is skipped without complaint.
    OrvexTest::LogCapture log;
    auto unknown = New<Plugins::ToolboxMessage>("NoSuchMethod"_s);
    EXPECT_TRUE(tap.Send(unknown));
    EXPECT_TRUE(ScriptEvents().empty());
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(Toolbox, AReceiverWithoutAColliderReportsOnceAndStaysDisabled) {
    GameObject& bare = m_Scene->Make("Bare");
    MonoBehaviour& lonely = m_Scene->Add(bare, PluginClass("TBFingerDown"));
    GameObject& box = MakeBox("Box", Vector3f(0, 0, 0));
    MonoBehaviour& picked = m_Scene->Add(box, PluginClass("TBFingerDown"));
    OrvexTest::LogCapture log;
    m_Scene->RunFrame();
    m_Scene->RunFrame();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message.rfind("Bare ", 0), 0u) << log.Get()[0].message;
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    EXPECT_FALSE(lonely.GetEnabled());
    EXPECT_TRUE(picked.GetEnabled());
}

TEST_F(Toolbox, ATapReceiverTakesOnlyItsRequiredCount) {
    auto& tap = MakeReceiver<Plugins::TBTap>("Button", "TBTap");
    EXPECT_FALSE(tap.RaiseTap(2, Vector2(10, 20), 2));
    EXPECT_TRUE(ScriptEvents().empty());
    EXPECT_EQ(tap.fingerIndex, -1);
    EXPECT_TRUE(tap.RaiseTap(2, Vector2(10, 20), 1));
    EXPECT_EQ(ScriptEvents(), (Strings{"Button:OnTap"}));
    EXPECT_EQ(tap.fingerIndex, 2);
    EXPECT_EQ(tap.fingerPos.x, 10.0f);
    EXPECT_EQ(tap.fingerPos.y, 20.0f);
}

TEST_F(Toolbox, FingerReceiversKeepTheFingerAndSendTheirMessage) {
    auto& down = MakeReceiver<Plugins::TBFingerDown>("Pad", "TBFingerDown");
    EXPECT_TRUE(down.RaiseDown(1, Vector2(5, 6)));
    EXPECT_EQ(down.get_FingerIndex(), 1);
    auto& up = MakeReceiver<Plugins::TBFingerUp>("Key", "TBFingerUp");
    EXPECT_TRUE(up.RaiseUp(3, Vector2(7, 8), 0.75f));
    EXPECT_EQ(up.get_FingerIndex(), 3);
    EXPECT_EQ(up.get_HeldTime(), 0.75f);
    EXPECT_EQ(ScriptEvents(), (Strings{"Pad:OnFingerDown", "Key:OnFingerUp"}));
}

}}  // namespace ::ORVEX_FILE_ID
