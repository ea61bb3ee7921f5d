#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Classes/Orvex/GlesHelper.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/UncaughtExceptionHandler.h"
#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

// Records what it hears; implements the methods it is built with.
class RecordingDelegate : public RenderPluginDelegate {
public:
    RecordingDelegate(uint32_t render, uint32_t listener) : m_Render(render), m_Listener(listener) {}
    uint32_t ImplementedRenderMethods() const override { return m_Render; }
    uint32_t ImplementedListenerMethods() const override { return m_Listener; }
    void OnOrientationChange(int orientation) override { heard.push_back("orientation " + std::to_string(orientation)); }
    void OnFrameResolved() override { heard.push_back("resolved"); }
    void OnBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams*) override { heard.push_back("before"); }
    void DidBecomeActive(const std::string& name) override { heard.push_back(name); }
    void WillTerminate(const std::string& name) override { heard.push_back(name); }
    std::vector<std::string> heard;

private:
    uint32_t m_Render, m_Listener;
};

TEST(RenderPluginDelegate, OnlyImplementedMethodsAreCalled) {
    RecordingDelegate onlyRequired(0, 0);
    OrvexRenderingSurface surface;
    onlyRequired.MainDisplayInited(&surface);
    EXPECT_EQ(onlyRequired.mainDisplaySurface, &surface);
    RenderPluginArgument argument;
    argument.orientation = 3;
    RenderPluginPerform(&onlyRequired, kRenderOrientationChange, argument);
    RenderPluginPerform(&onlyRequired, kRenderFrameResolved, argument);
    GetNotificationCenter().Post(kDidBecomeActiveNotification);
    EXPECT_TRUE(onlyRequired.heard.empty());

    RecordingDelegate listening(kRenderOrientationChange, kListenDidBecomeActive);
    listening.MainDisplayInited(&surface);
    RenderPluginPerform(&listening, kRenderOrientationChange, argument);
    RenderPluginPerform(&listening, kRenderFrameResolved, argument);
    GetNotificationCenter().Post(kDidBecomeActiveNotification);
    GetNotificationCenter().Post(kWillTerminateNotification);
    EXPECT_EQ(listening.heard, (std::vector<std::string>{"orientation 3", kDidBecomeActiveNotification}));
}

TEST(RenderPluginDelegate, ArrayForwardsToEachElementThatImplementsTheMethod) {
    RenderPluginArrayDelegate empty;
    OrvexRenderingSurface surface;
    empty.MainDisplayInited(&surface);
    EXPECT_EQ(empty.mainDisplaySurface, &surface);
    empty.OnFrameResolved();

    auto first = std::make_shared<RecordingDelegate>(kRenderFrameResolved | kRenderBeforeSurfaceRecreate, 0);
    auto second = std::make_shared<RecordingDelegate>(kRenderOrientationChange, kListenWillTerminate);
    RenderPluginArrayDelegate array;
    array.delegateArray = {first, second};
    array.MainDisplayInited(&surface);
    EXPECT_EQ(second->mainDisplaySurface, &surface);
    array.OnFrameResolved();
    array.OnOrientationChange(4);
    RenderingSurfaceParams params;
    array.OnBeforeMainDisplaySurfaceRecreate(&params);
    GetNotificationCenter().Post(kWillTerminateNotification);
    EXPECT_EQ(first->heard, (std::vector<std::string>{"resolved", "before"}));
    EXPECT_EQ(second->heard, (std::vector<std::string>{"orientation 4", kWillTerminateNotification}));
}

// A plugin that detaches every plugin, itself too, when it is told of the surface or of a frame.
class DetachingDelegate : public RenderPluginDelegate {
public:
    DetachingDelegate(RenderPluginArrayDelegate& array, std::vector<std::string>& log) : m_Array(array), m_Log(log) {}
    uint32_t ImplementedRenderMethods() const override { return kRenderFrameResolved; }
    void MainDisplayInited(OrvexRenderingSurface* surface) override {
        RenderPluginDelegate::MainDisplayInited(surface);
        Detach();
    }
    void OnFrameResolved() override { Detach(); }

private:
    void Detach() {
        m_Array.delegateArray.clear();
        m_Log.push_back("detached");
    }

private:
    RenderPluginArrayDelegate& m_Array;
    std::vector<std::string>& m_Log;
};

// A walk over the array reaches every element it began with, whatever an element does to the array.
TEST(RenderPluginDelegate, AnElementThatDetachesThePluginsMidWalkLeavesTheWalkWhole) {
    RenderPluginArrayDelegate array;
    std::vector<std::string> log;
    auto last = std::make_shared<RecordingDelegate>(kRenderFrameResolved, 0);
    auto attach = [&] { array.delegateArray = {std::make_shared<DetachingDelegate>(array, log), last, std::make_shared<DetachingDelegate>(array, log)}; };
    attach();
    OrvexRenderingSurface surface;
    array.MainDisplayInited(&surface);
    EXPECT_EQ(last->mainDisplaySurface, &surface);
    attach();
    array.OnFrameResolved();
    EXPECT_EQ(log, (std::vector<std::string>{"detached", "detached", "detached", "detached"}));
    EXPECT_EQ(last->heard, std::vector<std::string>{"resolved"});
    EXPECT_TRUE(array.delegateArray.empty());
    array.OnFrameResolved();
    EXPECT_EQ(last->heard.size(), 1u);
}

void PreviousHandler() {
    std::fputs("previous handler ran\n", stderr);
    std::abort();
}

TEST(UncaughtExceptionHandlerDeathTest, LogsTheExceptionThenCallsThePreviousHandler) {
    EXPECT_DEATH(
        {
            std::set_terminate(&PreviousHandler);
            InstallUncaughtExceptionHandler();
            try {
                throw std::runtime_error("boom");
            } catch (...) {
                std::terminate();
            }
        },
        "Uncaught exception: std::runtime_error: boom\n(.|\n)*previous handler ran");
}

}}  // namespace ::ORVEX_FILE_ID
