// The games-service dispatcher and its copy in the helper module: work queued from other threads
// runs on the main thread's next update, and pause and focus reach their handlers.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "Managed/GamesServiceHelper/GameServicesHelperObject.h"
#include "Managed/Plugins/GameServicesDispatcher.h"
#include "Managed/Plugins/GameServicesLogger.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using TestScripts::ServiceRecorder;
using Heard = std::vector<std::string>;


// The two copies: their dispatcher, whether it logs, and the action that queues on it.
struct FirstPass {
    using Dispatcher = GameServices::GameServicesHelperObject;
    // Read by the pause and focus test, which expects debug lines from this copy and none from the
    // other.
    static constexpr bool kLogsPause = true;
    // The name of a ServiceRecorder method. The copies have separate queues, so each needs an
    // action that queues on its own dispatcher.
    static constexpr const char* kChained = "QueueFirstOnFirstPass";
};
struct HelperModule {
    using Dispatcher = GamesServiceHelper::GameServicesHelperObject;
    static constexpr bool kLogsPause = false;
    static constexpr const char* kChained = "QueueFirstOnHelper";
};

template <class Copy> class GameServicesDispatcher : public testing::Test {
protected:
    using D = typename Copy::Dispatcher;
    // Building the scene inside the initialiser of the reference works only because m_Scene is
    // declared before scene; swapped, emplace() would run on an optional that doesn't exist yet.
    GameServicesDispatcher() : scene(m_Scene.emplace()) { ServiceRecorder::Heard().clear(); }
    void TearDown() override {
        // The scene has to end before the sweep, while the fixture itself is still alive; the
        // optional makes that early end possible.
        m_Scene.reset();
        made.Sweep();
    }

    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;
    OrvexTest::BehaviourScene& scene;
};

using Copies = testing::Types<FirstPass, HelperModule>;
TYPED_TEST_SUITE(GameServicesDispatcher, Copies);

TYPED_TEST(GameServicesDispatcher, ActionsQueuedOnOtherThreadsRunOnTheNextUpdateInQueueOrder) {
    using D = typename TestFixture::D;
    D::EnsureHostObject();
    ScriptRef<D> first = D::instance;
    D::EnsureHostObject();
    ASSERT_TRUE(Object::op_Implicit(first));
    // The second EnsureHostObject() must keep the existing host: a new one would replace the
    // instance that callers already hold.
    EXPECT_EQ(D::instance.Object(), first.Object());
    EXPECT_FALSE(D::isDetached);

    std::thread worker([] {
        ASSERT_TRUE(AttachCurrentThreadToScripting());
        {
            // The inner block closes this scope before the thread detaches, so no script reference
            // is used on a detached thread.
            ScriptWorldScope scope;
            D::QueueOnMainThread(BindStaticDelegate<System::Action<>, ServiceRecorder>("FirstAction"));
            D::QueueOnMainThread(BindStaticDelegate<System::Action<>, ServiceRecorder>("SecondAction"));
        }
        DetachCurrentThreadFromScripting();
    });
    // After the join both actions are surely queued, and the empty list that follows shows that
    // neither ran on the worker.
    worker.join();
    EXPECT_TRUE(ServiceRecorder::TakeHeard().empty());
    this->scene.RunFrame();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"action 1", "action 2"}));
    EXPECT_EQ(D::queue->get_Count(), 0);
    // The flag is kept beside the queue, so both are checked: a flag left at false would disagree
    // with the emptied queue.
    EXPECT_TRUE(D::queueEmpty.load());

    // An action that queues another: the second waits for the next frame.
    D::QueueOnMainThread(BindStaticDelegate<System::Action<>, ServiceRecorder>(TypeParam::kChained));
    this->scene.RunFrame();
    // The chaining action records nothing itself, and what it queued hasn't run: an update runs
    // only what was waiting when it began, so an action that queues itself can't hold up a frame.
    EXPECT_TRUE(ServiceRecorder::TakeHeard().empty());
    this->scene.RunFrame();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"action 1"}));
}

TYPED_TEST(GameServicesDispatcher, PauseAndFocusReachTheirHandlersAndOnlyTheFirstPassCopyLogs) {
    using D = typename TestFixture::D;
    D::EnsureHostObject();
    GameServices::GameServicesLogger::debugLogEnabled = true;
    OrvexTest::LogCapture log;
    D::instance->OnApplicationPause(true);  // no handler: only the debug line
    D::SetPauseHandler(BindStaticDelegate<System::Action<bool>, ServiceRecorder>("HearFlag"));
    D::SetFocusHandler(BindStaticDelegate<System::Action<bool>, ServiceRecorder>("HearFlag"));
    D::instance->OnApplicationPause(false);
    D::instance->OnApplicationFocus(true);
    // The handlers and the debug flag are static and would otherwise reach into the tests that run
    // after this one.
    D::SetPauseHandler(nullptr);
    D::SetFocusHandler(nullptr);
    GameServices::GameServicesLogger::debugLogEnabled = false;
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"flag false", "flag true"}));
    // Two pauses and one focus give the first copy three lines. The first pause had no handler, so
    // only two flags were heard.
    EXPECT_EQ(log.Get().size(), TypeParam::kLogsPause ? 3u : 0u);
}

}}  // namespace ::ORVEX_FILE_ID
