#include <gtest/gtest.h>

#include <string>

#include "Classes/OpenURLInSystem.h"
#include "Classes/ShellEngine.h"
#include "Tests/Support/ShellStandInEngine.h"
#include "Classes/WebViewController.h"
#include "Platform/Device/HeadlessDevice.h"

namespace { namespace ORVEX_FILE_ID {

class WebViewControllerTest : public testing::Test {
protected:
    void SetUp() override {
        GetDevice().Start(DeviceProfile(), true, 0, 1);
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
        m_Window->keyAndVisible = true;
        SetShellEngineCalls(MakeStandInEngineCalls());
    }
    void TearDown() override { GetDevice().Stop(); }
    DeviceWindow* m_Window = nullptr;
};

TEST_F(WebViewControllerTest, AFailedLoadShowsTheEscapedDescriptionAndCloseRunsTheEngine) {
    WebViewController controller;
    ASSERT_NE(controller.webView(), nullptr);
    EXPECT_FALSE(m_Window->ShowsInWindow(controller.webView()->view));
    EXPECT_EQ(controller.webView()->view->frame.y, 16);
    EXPECT_EQ(controller.closeButton()->frame.y, 448);
    EXPECT_EQ(controller.closeButton()->title, "Close");
    GetDevice().Model().statusBarHidden = true;
    controller.Load("https://unreachable.example/");
    EXPECT_TRUE(m_Window->ShowsInWindow(controller.webView()->view));
    EXPECT_TRUE(m_Window->ShowsInWindow(controller.closeButton()));
    EXPECT_FALSE(GetDevice().Model().statusBarHidden);
    FailDeviceWebLoad(*controller.webView(), DeviceError{-1003, "Host <b>not</b> found & 'gone'"});
    EXPECT_EQ(controller.webView()->html,
              "<html><center><font size=+5 color='red'>An error occurred:<br>"
              "Host &lt;b&gt;not&lt;/b&gt; found &amp; &#39;gone&#39;</font></center></html>");
    GetShellEngineCalls().setPlayerPause(2);
    controller.Action();
    EXPECT_FALSE(m_Window->ShowsInWindow(controller.webView()->view));
    EXPECT_FALSE(m_Window->ShowsInWindow(controller.closeButton()));
    EXPECT_TRUE(GetDevice().Model().statusBarHidden);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
    // It can be loaded again.
    controller.Load("https://example.com/");
    EXPECT_EQ(controller.webView()->loadedURLs.size(), 2u);
}

TEST_F(WebViewControllerTest, OpenURLInSystemRecordsWhatIsAURL) {
    OpenURLInSystem("https://example.com/page");
    OpenURLInSystem("not a url");
    OpenURLInSystem(nullptr);
    EXPECT_EQ(GetDevice().Model().openedURLs, std::vector<std::string>{"https://example.com/page"});
}

}}  // namespace ::ORVEX_FILE_ID
