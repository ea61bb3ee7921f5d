// Pause and quit as scripts see them: the messages every active object receives, and a quit that
// a script cancels. The listener class needs its own handler in the message table, which an
// executable builds once, so these tests have an executable of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Player/PlayerStartup.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Serialize/PreloadManager.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClassLifeListener = 216;

// Records the pause and quit messages it receives; cancels quits while asked to.
class LifeListener : public Component {
public:
    explicit LifeListener(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassLifeListener; }
};

std::vector<std::string> s_Heard;
bool s_CancelQuit = false;
// The receiver that turns run-in-background on when it hears of a pause, as a script may.
Object* s_ResumesOnPause = nullptr;

void HearPause(void* receiver, int, MessageData& data) {
    auto& listener = *static_cast<LifeListener*>(receiver);
    const bool paused = data.data != 0;
    s_Heard.push_back(std::string(listener.GetGameObject().GetName()) + (paused ? ":true" : ":false"));
    if (paused && &listener == s_ResumesOnPause) SetRunInBackground(true);
}
void HearQuit(void*, int, MessageData&) {
    s_Heard.push_back("quit");
    if (s_CancelQuit) GetInputManagerPtr()->quitRequested = false;
}

class ObjectModelEnvironment : public testing::Environment {
public:
    void SetUp() override {
        OrvexTest::StartObjectModel(
            [] {
                Object::RegisterClass(kClassLifeListener, kClassComponent, "LifeListener", sizeof(LifeListener),
                                      &ProduceObject<LifeListener>, false);
            },
            [] {
                RegisterMessageHandler(kClassLifeListener, kMsgOnApplicationPause, &HearPause,
                                       MessageIdentifier::kBool);
                RegisterMessageHandler(kClassLifeListener, kMsgOnApplicationQuit, &HearQuit, 0);
            });
    }
    void TearDown() override {
        DestroyPreloadManager();
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
testing::Environment* const s_ObjectModel = testing::AddGlobalTestEnvironment(new ObjectModelEnvironment);

// The managers pause and quit read, and one active game object with a listener.
class PlayerLifeTest : public testing::Test {
protected:
    void SetUp() override {
        for (auto [slot, classID] : kManagers) {
            Object* manager = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
            ASSERT_NE(manager, nullptr) << classID;
            manager->Reset();
            SetManagerPtrInContext(slot, manager);
        }
        listener = CreateGameObject("Listener", "Transform", nullptr);
        std::string error;
        ASSERT_NE(AddComponent(*listener, kClassLifeListener, nullptr, &error), nullptr) << error;
        ASSERT_TRUE(GetMessageHandlerTable().HasMessageCallback(kClassLifeListener, kMsgOnApplicationQuit.messageID));
        s_Heard.clear();
        s_CancelQuit = false;
    }
    void TearDown() override {
        s_ResumesOnPause = nullptr;
        DestroyObjectHighLevel(listener, true);
        SetPlayerPause(0);
        for (auto [slot, classID] : kManagers) {
            Object* manager = GetManagerPtrFromContext(slot);
            SetManagerPtrInContext(slot, nullptr);
            if (manager != nullptr) Object::DestroySingleObject(manager);
        }
    }

    static constexpr std::pair<int, int> kManagers[] = {{kPlayerSettingsIndex, kClassPlayerSettings},
                                                        {kInputManagerIndex, kClassInputManager},
                                                        {kBuildSettingsIndex, kClassBuildSettings},
                                                        {kTimeManagerIndex, kClassTimeManager}};
    GameObject* listener = nullptr;
};

TEST_F(PlayerLifeTest, PausingTellsEveryActiveObjectAndAQuietPauseTellsNoOne) {
    SetPlayerPause(2);
    SetPlayerPause(1);  // kept at 2
    EXPECT_EQ(GetPlayerPause(), 2);
    SetPlayerPause(2);  // no change, no message
    SetPlayerPause(0);
    SetPlayerPause(1);
    EXPECT_EQ(GetPlayerPause(), 1);
    EXPECT_EQ(s_Heard, (std::vector<std::string>{"Listener:true", "Listener:false"}));
}

TEST_F(PlayerLifeTest, AScriptCancelsAQuitUnlessItIsForced) {
    s_CancelQuit = true;
    EXPECT_FALSE(PlayerQuit(false));
    EXPECT_FALSE(GetInputManagerPtr()->quitRequested);
    EXPECT_TRUE(PlayerQuit(true));
    EXPECT_EQ(s_Heard, (std::vector<std::string>{"quit", "quit"}));
    s_CancelQuit = false;
    EXPECT_TRUE(PlayerQuit(false));
    EXPECT_TRUE(GetInputManagerPtr()->quitRequested);
}

// Turning run-in-background on resumes the player and tells everyone; a receiver of the pause that
// does so leaves no one told of the pause last.
TEST_F(PlayerLifeTest, AReceiverThatResumesThePauseLeavesEveryoneToldOfTheResume) {
    // Made later, it is told first.
    GameObject* first = CreateGameObject("First", "Transform", nullptr);
    std::string error;
    s_ResumesOnPause = AddComponent(*first, kClassLifeListener, nullptr, &error);
    ASSERT_NE(s_ResumesOnPause, nullptr) << error;
    SetPlayerPause(2);
    EXPECT_EQ(GetPlayerPause(), 0);
    EXPECT_EQ(s_Heard, (std::vector<std::string>{"First:true", "First:false", "Listener:false"}));
    DestroyObjectHighLevel(first, true);
}

// The shell renders one frame as the app goes away, then none until it is back: neither the span
// away nor the return's first frame may move game time by more than the nominal step.
TEST_F(PlayerLifeTest, TheTimeAwayInTheBackgroundIsNoGameTime) {
    TimeManager& time = *GetTimeManagerPtr();
    const auto wait = [](int refreshes) {
        for (int i = 0; i < refreshes; ++i) GetDeviceClock().AdvanceRefresh();
    };
    const int tenMinutes = 600 * kDeviceRefreshRate;
    for (int i = 0; i < 4; ++i) {
        wait(1);
        time.Update();
    }
    SetPlayerPause(2);
    wait(1);
    time.Update();
    const double away = time.GetCurTime();
    wait(tenMinutes);
    SetPlayerPause(0);
    time.Update();
    EXPECT_NEAR(time.GetCurTime(), away + 0.02, 1e-6);
    wait(1);
    time.Update();
    EXPECT_NEAR(time.GetCurTime(), away + 0.02 + 1.0 / kDeviceRefreshRate, 1e-6);
    // Away and back without a frame between.
    const double back = time.GetCurTime();
    SetPlayerPause(2);
    wait(tenMinutes);
    SetPlayerPause(0);
    time.Update();
    EXPECT_NEAR(time.GetCurTime(), back + 0.02, 1e-6);
}

}}  // namespace ::ORVEX_FILE_ID
