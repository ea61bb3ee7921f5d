// The managed Debug, Display, Gizmos, Network and NetworkPlayer classes.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Display.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Network.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace DisplayTestScripts {

// Shared by all listeners for the life of the program, so a test that counts updates must set it
// to zero first.
inline int s_Updates = 0;

class DisplaysListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DisplaysListener);
public:
    // Static, so a delegate can call it without a target object.
    static void Updated() { ++s_Updates; }
};

}  // namespace DisplayTestScripts

ORVEX_REGISTER(DisplayTestScripts::DisplaysListener, OrvexTest::kTestScriptsImage, "", "DisplaysListener") {
    // Listener() looks this method up by name, so the registered name and the one given there have
    // to agree.
    c.method(ORVEX_STATIC_METHOD(Public, Updated));
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Debug;
using OrvexEngine::Display;

ScriptRef<ScriptObject> Text(const char* utf8) { return ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8(utf8).Object()); }

TEST(DebugApi, MessagesReachTheLogAtTheirLevelAndANullMessageIsFixedTextOrRaises) {
    OrvexTest::LogCapture log;
    Debug::Log(Text("plain"));
    // With a single argument, Log and LogError turn a null message into the text Null. LogWarning
    // raises for the same input, as checked further down.
    Debug::Log(nullptr);
    Debug::LogWarning(Text("careful"));
    Debug::LogError(nullptr);
    // Level 5 is passed directly to the internal call and is logged in the same mode as an error.
    Debug::Internal_Log(5, ScriptString::FromUtf8("level five"), nullptr);
    const std::vector<std::pair<std::string, int>> expected = {{"plain", kLogModeScriptLog},
                                                               {"Null", kLogModeScriptLog},
                                                               {"careful", kLogModeScriptWarning},
                                                               {"Null", kLogModeScriptError},
                                                               {"level five", kLogModeScriptError}};
    // Must stop on a mismatch, since the loop indexes the captured entries by the expected count.
    ASSERT_EQ(log.Get().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Get()[i].message, expected[i].first) << i;
        EXPECT_EQ(log.Get()[i].mode, expected[i].second) << i;
    }
    // Emptied here so that the last check shows the raising calls wrote nothing before they
    // raised.
    log.Clear();
    // A search by rfind from position 0 can match at the very start only, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Debug::LogWarning(nullptr); }).rfind("NullReferenceException", 0), 0u);
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Debug::LogWarning(nullptr, nullptr); }).rfind("NullReferenceException", 0), 0u);
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Debug::LogError(nullptr, nullptr); }).rfind("NullReferenceException", 0), 0u);
    EXPECT_TRUE(log.Get().empty());
}

TEST(DebugApi, AnExceptionIsLoggedAsOneAndDrawingDrawsNothing) {
    OrvexTest::ConsoleCapture console;
    Debug::LogException(New<System::Exception>(ScriptString::FromUtf8("went wrong"), nullptr), nullptr);
    ASSERT_EQ(console.Lines().size(), 1u);
    // The text must begin with the exception's type and message; whatever follows on the line is
    // not checked.
    EXPECT_EQ(console.Text().rfind("Exception: went wrong", 0), 0u) << console.Text();
    Debug::DrawRay(OrvexEngine::Vector3{1, 1, 1}, OrvexEngine::Vector3{0, 1, 0});
    Debug::DrawLine(OrvexEngine::Vector3{0, 0, 0}, OrvexEngine::Vector3{1, 0, 0});
    Debug::ClearDeveloperConsole();
    // Still the one line from the exception: neither the drawing calls nor clearing the developer
    // console added output or removed it from the capture.
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Debug::LogException(nullptr, nullptr); }).rfind("NullReferenceException", 0), 0u);
}

TEST(GizmosApi, TheColourReadsWhiteWhateverWasSet) {
    // Red is chosen because its green and blue are 0, so a stored colour would fail the checks for
    // 1 below.
    OrvexEngine::Gizmos::set_color(OrvexEngine::Color{1, 0, 0, 1});
    const OrvexEngine::Color color = OrvexEngine::Gizmos::get_color();
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.g, 1.0f);
    EXPECT_EQ(color.b, 1.0f);
    EXPECT_EQ(color.a, 1.0f);
}

TEST(NetworkApi, ThePlayerIsTheManagersOwnAndHasTheLocalInterfacesAddress) {
    EXPECT_EQ(OrvexEngine::Network::get_player().index, OrvexEngine::NetworkPlayer::Internal_GetPlayerIndex());
    const std::string local = ToUtf8(OrvexEngine::NetworkPlayer::Internal_GetLocalIP());
    EXPECT_FALSE(local.empty());
    EXPECT_EQ(ToUtf8(OrvexEngine::Network::get_player().get_ipAddress()), local);
    // No session: any other index belongs to no connected player.
    EXPECT_EQ(ToUtf8(OrvexEngine::NetworkPlayer{OrvexEngine::Network::get_player().index + 1}.get_ipAddress()), "");
}

TEST(NetworkApi, PlayersAreEqualByIndexOnlyToOtherPlayers) {
    using OrvexEngine::NetworkPlayer;
    // A generic lambda with a named type parameter, so each value is boxed with the class of its
    // own type.
    auto boxed = []<class T>(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); };
    const NetworkPlayer player{7};
    EXPECT_TRUE(player.Equals(boxed(NetworkPlayer{7})));
    EXPECT_FALSE(player.Equals(boxed(NetworkPlayer{8})));
    // Holds the same number as the player but is boxed as an integer, so equality has to look at
    // the class before the value.
    EXPECT_FALSE(player.Equals(boxed(int32_t{7})));
    EXPECT_FALSE(player.Equals(nullptr));
    // The hash is the index itself, which agrees with equality by index.
    EXPECT_EQ(player.GetHashCode(), 7);
    EXPECT_EQ(ToUtf8(NetworkPlayer{-2}.ToString()), "-2");
}

class DisplayApiTest : public testing::Test {
protected:
    // Asks for a delegate anew on each call, with no target. Removing a callback later passes the
    // result of a separate call, so it works by matching target and method and doesn't need the
    // reference that was added.
    static ScriptRef<Display::DisplaysUpdatedCallback> Listener() {
        const ScriptMethod* method = DisplayTestScripts::DisplaysListener::StaticClass()->FindMethod("Updated");
        return ScriptRef<Display::DisplaysUpdatedCallback>::FromObject(
            System::Delegate::Create(Display::DisplaysUpdatedCallback::StaticClass(), nullptr, method).Object());
    }
    // Packs the given pointers into a managed array in the order given. An empty list makes an
    // array of length zero, which is one of the cases tested.
    static void Recreate(std::initializer_list<void*> screens) {
        ScriptRef<ScriptArrayOf<void*>> pointers = ScriptArrayOf<void*>::Create(int32_t(screens.size()));
        int32_t i = 0;
        for (void* screen : screens) (*pointers)[i++] = screen;
        Display::RecreateDisplayList(pointers);
    }
};

TEST_F(DisplayApiTest, TheListIsRebuiltFromTheScreensGivenMainFirst) {
    ASSERT_TRUE(Display::GetMainDisplay());
    // The addresses of two locals serve as distinct screen handles. They are compared with what
    // the displays store and not read through.
    int first = 0, second = 0;
    Recreate({&first, &second});
    ASSERT_EQ(Display::displays->GetLength(), 2);
    EXPECT_EQ(Display::displays->Get(0)->nativeDisplay, &first);
    EXPECT_EQ(Display::displays->Get(1)->nativeDisplay, &second);
    EXPECT_EQ(Display::GetMainDisplay(), Display::displays->Get(0));
    // The main display is the first entry of the list, and an empty list has none, so rebuilding
    // from it raises.
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Recreate({}); }).rfind("IndexOutOfRangeException", 0), 0u);
    // Replaces the list holding the addresses of locals, so no display keeps a pointer into this
    // test's stack after it returns.
    Recreate({nullptr});
    // Without a screen behind it a display has no extent.
    EXPECT_EQ(Display::GetMainDisplay()->GetSystemWidth(), 0);
    EXPECT_EQ(Display::GetMainDisplay()->GetRenderingHeight(), 0);
}

TEST_F(DisplayApiTest, CallbacksHearEachUpdateUntilRemoved) {
    DisplayTestScripts::s_Updates = 0;
    // Removing a callback that was not added must do nothing and leave the event null. Firing it
    // then must not raise either.
    Display::RemoveDisplaysUpdatedCallback(Listener());
    EXPECT_FALSE(Display::onDisplaysUpdated);
    Display::FireDisplaysUpdated();
    Display::AddDisplaysUpdatedCallback(Listener());
    Display::FireDisplaysUpdated();
    EXPECT_EQ(DisplayTestScripts::s_Updates, 1);
    Display::RemoveDisplaysUpdatedCallback(Listener());
    Display::FireDisplaysUpdated();
    // The count stays at 1 because the last update came after the removal.
    EXPECT_EQ(DisplayTestScripts::s_Updates, 1);
}

}}  // namespace ::ORVEX_FILE_ID
