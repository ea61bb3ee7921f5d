// The sample panels drawn and pressed as the GUI dispatch does: the options panel's values and
// their saving, the reporting pages' hits against a local listener, opt-out and quitting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/Plugins/OptionsPanel.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Managed/Plugins/ReportingDemoPage.h"
#include "Managed/Plugins/ReportingOptOutPage.h"
#include "Managed/Plugins/ReportingSettings.h"
#include "Platform/Device/DeviceReachability.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::PlayerPrefs;
using OrvexTest::PanelGUI;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;
using Plugins::ReportingClient;
using Plugins::ReportingSettings;

// Tests pass plain UTF-8 literals through here because the preference calls take script strings.
ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Only the style names are kept, in drawing order, so one comparison checks both which controls a
// panel drew and their order.
std::vector<std::string> Styles(PanelGUI& gui) {
    std::vector<std::string> styles;
    for (const PanelGUI::Control& control : gui.Controls()) styles.push_back(control.style);
    return styles;
}

// The panels read the input manager each frame: the test's own is in its slot.
class SamplePanels : public OrvexTest::InputManagerFixture {
protected:
    // The preferences are emptied before a test adds its panel, so values stored earlier cannot
    // replace the defaults it expects.
    SamplePanels() : scene(m_Scene.emplace()) { PlayerPrefs::DeleteAll(); }
    // The order matters: the scene goes first, then the sweep destroys what is still alive from
    // the test, and last the preferences are emptied again for whoever runs next.
    ~SamplePanels() override {
        m_Scene.reset();
        made.Sweep();
        PlayerPrefs::DeleteAll();
    }
    // Makes a fresh object named "Panel", adds the T component to it and hands out the component's
    // own instance. The cast is unchecked, which holds because the class added is T's own.
    template <class T> T& Panel() { return *static_cast<T*>(scene.Add(scene.Make("Panel"), T::StaticClass()).GetInstance()); }

private:
    // Members are built in the order they are declared, so this one takes its list of living
    // objects before the constructor puts a scene into m_Scene. Declared later, it would count the
    // scene's objects as older and leave them alone.
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    // This refers to the scene inside m_Scene and so must be declared after it. It dangles once
    // the destructor resets m_Scene.
    OrvexTest::BehaviourScene& scene;
};

TEST_F(SamplePanels, TheOptionsPanelStartsFromItsDefaultsAndSavesOnlyWhatChanged) {
    auto& options = Panel<Plugins::OptionsPanel>();
    scene.RunFrame();
    EXPECT_TRUE(options.switchValue);  // no stored switch text: on
    EXPECT_EQ(options.levelValue, 100.0f);
    EXPECT_EQ(options.counterValue, 123);
    PanelGUI gui(800, 600, [&] { options.OnGUI(); });
    EXPECT_EQ(Styles(gui), (std::vector<std::string>{"textarea", "label", "horizontalslider", "toggle", "label", "label", "textfield"}));
    // The area is centred.
    EXPECT_EQ(gui.Controls()[0].rect.x, 800 / 2 - 225);
    // In a window of 800 by 600 the first control's corner is at x 400 - 225 = 175 and y 300 - 200
    // = 100.
    EXPECT_EQ(gui.Controls()[0].rect.y, 600 / 2 - 200);

    // Pressing the slider's thumb at the full end and letting go there changes nothing, so
    // nothing is saved.
    const PanelGUI::Control slider = gui.Controls()[2];
    // One unit in from the right edge and ten down keeps the press inside the slider's rectangle
    // while still giving the full value of 100.
    const OrvexEngine::Vector2 fullEnd{slider.rect.x + slider.rect.width - 1, slider.rect.y + 10};
    gui.Drag(fullEnd, fullEnd);
    EXPECT_EQ(options.levelValue, 100.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey(Text("options.level")));

    // The number counts controls of the named style from zero: the toggle is the fourth control
    // drawn, yet it is toggle 0.
    gui.Click("toggle", 0);
    EXPECT_FALSE(options.switchValue);
    EXPECT_EQ(ToUtf8(PlayerPrefs::GetString(Text("options.switch"))), "off");
    // The preferences began empty and the counter was not touched, so finding 123 here shows that
    // the save after the toggle stores the counter as well.
    EXPECT_EQ(PlayerPrefs::GetInt(Text("options.counter")), 123);

    // The drag ends 50 units left of the slider, and the value stops at 0 instead of going
    // negative.
    gui.Drag(fullEnd, {slider.rect.x - 50, slider.rect.y + 10});
    EXPECT_EQ(options.levelValue, 0.0f);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetFloat(Text("options.level"), -1), 0.0f);

    // A stored value comes back at the next load.
    PlayerPrefs::SetInt(Text("options.counter"), 7);
    // The switch stays off after this load because the earlier click stored "off"; only the
    // counter was changed behind the panel's back.
    options.Load();
    EXPECT_EQ(options.counterValue, 7);
    EXPECT_FALSE(options.switchValue);
}

class ReportingPages : public SamplePanels {
protected:
    // Answers every request with 200 and "ok", and keeps the requests for the tests to read.
    TestHttpServer server{[](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); }};

    // Hits go to the local listener because the preferred endpoint is set before any client is
    // made.
    ReportingPages() { ReportingClient::s_PreferredEndpoint = Text(server.Url("/collect")); }
    // These statics outlive the fixture. They are cleared here, before the listener and then the
    // scene are taken down, so the next test starts without settings and without the address of a
    // stopped listener.
    ~ReportingPages() override {
        ReportingClient::s_PreferredEndpoint = nullptr;
        ReportingSettings::s_Instance = nullptr;
        ReportingSettings::s_Client = nullptr;
    }
    // The settings wake on their own client; their start-up hits are let through first.
    void WakeSettings(bool optOut) {
        // The choice is stored before the settings component is added, so it is already in place
        // when the settings wake.
        PlayerPrefs::SetInt(Text("reporting.optOut"), optOut ? 1 : 0);
        ReportingSettings::s_Client = New<ReportingClient>();
        scene.Add(scene.Make("Reporting"), ReportingSettings::StaticClass());
        // When opted out no hit is expected and the wait ends at once. Otherwise it waits for 29
        // requests, so that late start-up hits are not counted among those a test causes.
        OrvexTest::PollHttpUntil([&] { return optOut || server.Requests().size() >= 29; });
        before = server.Requests().size();
    }
    // The bodies posted since the settings woke.
    std::vector<std::string> NewPosts(size_t count) {
        // Waits for `count` further requests but returns everything past `before`, so a caller
        // that needs an exact number must check the size itself.
        OrvexTest::PollHttpUntil([&] { return server.Requests().size() >= before + count; });
        std::vector<std::string> bodies;
        const auto requests = server.Requests();
        for (size_t i = before; i < requests.size(); ++i) bodies.push_back(requests[i].body);
        return bodies;
    }
    size_t before = 0;
};

// WakeSettings is not called here, so no settings instance exists and the page draws two labels
// and no buttons.
TEST_F(ReportingPages, WithoutSettingsTheDemoPageOnlyExplains) {
    auto& page = Panel<Plugins::ReportingDemoPage>();
    PanelGUI gui(480, 320, [&] { page.OnGUI(); });
    EXPECT_EQ(Styles(gui), (std::vector<std::string>{"label", "label"}));
}

TEST_F(ReportingPages, TheDemoPageTracksViewsAndItsQuitEndsTheSessionThenQuits) {
    WakeSettings(false);
    auto& page = Panel<Plugins::ReportingDemoPage>();
    PanelGUI gui(480, 900, [&] { page.OnGUI(); });
    gui.Click("button", 1);  // the shop view
    gui.Click("button", 7);  // quit
    // Both clicks come before this wait, so the posts are checked in the order of the clicks: the
    // shop view, then the quit.
    const auto posts = NewPosts(2);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NE(posts[0].find("&kind=view&tag="), std::string::npos);
    EXPECT_NE(posts[0].find("&view=Shop"), std::string::npos);
    // The view and the end of the session must travel in one post, which is why they are matched
    // as a single run of text.
    EXPECT_NE(posts[1].find("&kind=view&view=Quit&session=end&nocache="), std::string::npos) << posts[1];
    EXPECT_FALSE(page.get_gameObject()->get_activeSelf());
    EXPECT_TRUE(m_Input->quitRequested);
}

TEST_F(ReportingPages, OptedOutTheQuitSendsNothingAndStillQuits) {
    WakeSettings(true);
    auto& page = Panel<Plugins::ReportingDemoPage>();
    PanelGUI gui(480, 900, [&] { page.OnGUI(); });
    gui.Click("button", 7);
    EXPECT_TRUE(m_Input->quitRequested);
    EXPECT_FALSE(page.get_gameObject()->get_activeSelf());
    // The whole list is checked, not just the part after `before`, so this also shows that waking
    // opted out sent no start-up hits.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ReportingPages, TheOptOutPageToggleStoresTheChoice) {
    WakeSettings(false);
    auto& page = Panel<Plugins::ReportingOptOutPage>();
    PanelGUI gui(480, 900, [&] { page.OnGUI(); });
    EXPECT_EQ(Styles(gui), (std::vector<std::string>{"label", "label", "label", "label", "label", "toggle", "label", "button"}));
    // A press has to reach both the running client and the stored preference. The second press
    // shows that opting back in writes 0 to the same key.
    gui.Click("toggle", 0);
    EXPECT_TRUE(ReportingSettings::s_Client->OptOut);
    EXPECT_EQ(PlayerPrefs::GetInt(Text("reporting.optOut")), 1);
    gui.Click("toggle", 0);
    EXPECT_FALSE(ReportingSettings::s_Client->OptOut);
    EXPECT_EQ(PlayerPrefs::GetInt(Text("reporting.optOut")), 0);
}

}}  // namespace ::ORVEX_FILE_ID
