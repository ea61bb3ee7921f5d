// The maker SDK's granted launch reaching the game: five seconds after the launch answer the
// application manager gets the launch action and hands its amount on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/BrindlecapSDK.h"
#include "Managed/Plugins/ReplyChecker.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/MadeManagers.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::BrindlecapSDK;

char* NoText() { return static_cast<char*>(std::calloc(1, 1)); }
template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

class MakerLaunch : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        // What the SDK asks the shell when it wakes.
        RegisterPluginEntry("_GetLaunchArguments", Entry(&NoText));
        RegisterPluginEntry("_GetPushIdentifier", Entry(&NoText));
        MakeConfig();
        BrindlecapSDK::EnsureStatics();
        if (!OrvexEngine::Object::op_Implicit(BrindlecapSDK::s_Instance)) BrindlecapSDK::CreateInstance();
    }
    void TearDown() override {
        OrvexTest::ReleaseMakerSdk();
        GameWorldTest::TearDown();
    }
    void RunSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) scene.RunFrame();
    }
    static size_t Handed(const OrvexTest::LogCapture& log) {
        return size_t(std::count_if(log.Get().begin(), log.Get().end(), [](const OrvexTest::LoggedMessage& m) {
            return m.message == "AppManager: remote setting 1000 handed on";
        }));
    }
};

TEST_F(MakerLaunch, OnlyAGrantedLaunchHandsTheActionOnFiveSecondsLater) {
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(BrindlecapSDK::s_Instance));
    OrvexTest::LogCapture log;
    for (const char* flag : {"false", "true"}) {
        auto answer = New<BrindlecapSDK::Record>();
        answer->set_Item("granted"_s, ScriptString::FromUtf8(flag));
        BrindlecapSDK::HandleLaunchAnswer(answer);
    }
    RunSeconds(4.5f);
    EXPECT_EQ(Handed(log), 0u);
    RunSeconds(1.0f);
    EXPECT_EQ(Handed(log), 1u);
}

// A reply text that grants the launch reaches the same action, two seconds after it is checked;
// a refusal or a text that is no JSON object reaches nothing.
TEST_F(MakerLaunch, AGrantingReplyTextHandsTheActionOnTwoSecondsLater) {
    auto host = New<OrvexEngine::GameObject>("Replies"_s);
    ScriptRef<Plugins::ReplyChecker> checker = host->AddComponent<Plugins::ReplyChecker>();
    OrvexTest::LogCapture log;
    for (const char* reply : {"{\"granted\":\"false\"}", "granted", "{\"granted\":\"true\"}"})
        checker->StartCoroutine("CheckReplyText"_s, ScriptString::FromUtf8(reply));
    RunSeconds(1.5f);
    EXPECT_EQ(Handed(log), 0u);
    RunSeconds(1.0f);
    EXPECT_EQ(Handed(log), 1u);
    OrvexTest::ReleaseMadeManager(checker);
}

}}  // namespace ::ORVEX_FILE_ID
