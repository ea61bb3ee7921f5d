// The games service's main-thread dispatcher: a behaviour on a hidden, persistent object that
// runs actions queued from any thread on the main thread, once per frame, and relays the
// application's pause and focus notifications. It is a template over its logger because a
// second copy, with statics and a logger of its own, lives in the games-service helper module;
// each instantiation has its own statics.
#pragma once
#include <atomic>
#include <mutex>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace GameServices {

template <class Logger> class GameServicesHelperObjectOf final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameServicesHelperObjectOf);
public:
    using Action = System::Action<>;
    using Actions = System::List<ScriptRef<Action>>;
    using Handler = System::Action<bool>;

    // In play mode a new persistent object carries the dispatcher; outside it a bare dispatcher
    // that drops whatever is queued.
    static void EnsureHostObject() {
        using OrvexEngine::Object;
        if (Object::op_Implicit(instance)) return;
        if (OrvexEngine::Application::get_isPlaying()) {
            ScriptRef<OrvexEngine::GameObject> host = New<OrvexEngine::GameObject>("GameServicesHelperObject"_s);
            Object::DontDestroyOnLoad(host);
            instance = host->AddComponent<GameServicesHelperObjectOf>();
        } else {
            instance = New<GameServicesHelperObjectOf>();
            isDetached = true;
        }
    }
    // Any thread.
    static void QueueOnMainThread(const ScriptRef<Action>& action) {
        if (isDetached) return;
        ScriptRef<Actions> pending = Queue();
        std::lock_guard<std::recursive_mutex> lock(pending->GetMonitor());
        pending->Add(action);
        queueEmpty.store(false, std::memory_order_relaxed);
    }
    static void SetPauseHandler(const ScriptRef<Handler>& handler) { pauseHandler = handler; }
    static void SetFocusHandler(const ScriptRef<Handler>& handler) { focusHandler = handler; }

    void Awake() { OrvexEngine::Object::DontDestroyOnLoad(get_gameObject()); }
    void OnDisable() {
        if (instance.Object() == this) instance = nullptr;
    }
    // Runs this frame's batch outside the lock; actions queued meanwhile wait for the next frame.
    void Update() {
        ORVEX_FRAME();
        if (isDetached || queueEmpty.load(std::memory_order_relaxed)) return;
        ScriptRef<Actions> batch = New<Actions>();
        {
            ScriptRef<Actions> pending = Queue();
            std::lock_guard<std::recursive_mutex> lock(pending->GetMonitor());
            batch->AddRange(pending);
            pending->Clear();
            queueEmpty.store(true, std::memory_order_relaxed);
        }
        for (int32_t i = 0; i < batch->get_Count(); ++i) {
            ScriptRef<Action> action = batch->get_Item(i);
            action->Invoke();
        }
    }
    void OnApplicationPause(bool paused) { Relay("pause", paused, pauseHandler); }
    void OnApplicationFocus(bool focused) { Relay("focus", focused, focusHandler); }

    static inline ScriptRef<GameServicesHelperObjectOf> instance;
    static inline bool isDetached;
    static inline ScriptRef<Actions> queue;  // also the lock of itself and queueEmpty
    static inline ScriptRef<Handler> pauseHandler;
    static inline ScriptRef<Handler> focusHandler;
    // Read without the lock as a hint: a stale true delays work by one frame.
    static inline std::atomic<bool> queueEmpty{true};

private:
    static ScriptRef<Actions> Queue() {
        s_StaticInit.Run(StaticClass(), [] { queue = New<Actions>(); });
        return queue;
    }
    static void Relay(const char* what, bool value, const ScriptRef<Handler>& handler) {
        Logger::DebugLine(ScriptString::FromUtf8(std::string("Application ") + what + ": " + (value ? "True" : "False")));
        if (handler) handler->Invoke(value);
    }

    static inline ScriptStaticInit s_StaticInit;
};

}  // namespace GameServices

// The members of an instantiation, for its registration body.
#define ORVEX_GAME_SERVICES_HELPER_MEMBERS(c)                                                                    \
    (c).field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Private, isDetached)).field(ORVEX_FIELD(Private, queue)) \
        .field(ORVEX_FIELD(Private, pauseHandler)).field(ORVEX_FIELD(Private, focusHandler))                      \
        .method(ORVEX_STATIC_METHOD(Public, EnsureHostObject)).method(ORVEX_STATIC_METHOD(Public, QueueOnMainThread), {"action"}) \
        .method(ORVEX_STATIC_METHOD(Public, SetPauseHandler), {"handler"})                                        \
        .method(ORVEX_STATIC_METHOD(Public, SetFocusHandler), {"handler"})                                        \
        .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Update)) \
        .method(ORVEX_METHOD(Private, OnApplicationPause), {"pause"})                                             \
        .method(ORVEX_METHOD(Private, OnApplicationFocus), {"focus"})
