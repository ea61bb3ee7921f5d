// The script side of the game maker's own SDK: a session with the maker's web service, progress
// and event records posted as JSON, the launch record, the portal in the native web view and the
// native notices. All network work runs as deferred operations, one at a time, from a queue that
// a pump coroutine empties. Every service address is a setting, empty by default; nothing is
// posted to an empty address, and without a session address the service counts as unreachable.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Queue.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class BrindlecapOperation;

class BrindlecapSDK final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BrindlecapSDK);
public:
    using Str = ScriptRef<ScriptString>;
    using Routine = ScriptRef<System::Collections::IEnumerator>;
    // A record sent, or an answer decoded: text keys, values text, number or boolean.
    using Record = System::Dictionary<Str, ScriptRef<ScriptObject>>;
    using AnswerHandler = System::Action<ScriptRef<Record>>;
    // A deferred operation: a coroutine for the pump to run, or none.
    using Operation = System::Func<Routine>;
    using Condition = System::Func<bool>;
    using Operations = System::Queue<ScriptRef<Operation>>;

    // How many session starts an operation waits through before it is dropped: a service that
    // answers without a token would otherwise keep it waiting for ever.
    static constexpr int32_t kMaxSessionAttempts = 5;

    static inline ScriptRef<BrindlecapSDK> s_Instance;
    static inline ScriptRef<Operations> PendingOperations;
    static inline Str s_LaunchArguments;
    static inline Str s_PushIdentifier;
    static inline Str SessionToken;
    static inline double s_ProgressA;
    static inline double s_ProgressB;
    static inline int32_t s_ProgressC;
    static inline int32_t s_ProgressD;
    static inline int32_t s_ProgressE;

    // The maker service's addresses; the portal's is followed by the session token.
    static inline Str s_LaunchAddress;
    static inline Str s_SessionAddress;
    static inline Str s_ProgressAddress;
    static inline Str s_EventAddress;
    static inline Str s_PortalAddress;
    // Whether the missing address was told, so that it is told once, not per operation.
    static inline bool s_NoAddressTold;
    // A session start is queued and not yet sent: the operations waiting for a session share it
    // instead of each queueing its own.
    static inline bool s_SessionStartQueued;

    Str debugText;

    // The class's static construction: the behaviour on a game object of its own, named as
    // the native side's message target.
    static void EnsureStatics();
    // Makes that object (again, once a test swept the last one).
    static void CreateInstance();

    static Str get_LaunchArguments();
    void SetLaunchArguments(const Str& url);
    static void StartSession(double a, double b, int32_t c, int32_t d, int32_t e);
    static void ReportProgress(double a, double b, int32_t c, int32_t d, int32_t e);
    static void LogEvent(const Str& text1, const Str& text2, const Str& text3);
    static void OpenPortal();
    static void ShowRewardNotice();
    static bool IsNetworkReachable();
    // The device is reachable and a session address is set: without one no token ever comes.
    static bool IsServiceReachable();
    static Str GetDeviceIdentifier();

    static Enumerator Post(Str url, ScriptRef<Record> record, ScriptRef<AnswerHandler> callback);
    static Enumerator Get(Str url, ScriptRef<AnswerHandler> callback);
    static Routine PostIf(const Str& url, const ScriptRef<Record>& record, const ScriptRef<AnswerHandler>& callback,
                          const ScriptRef<Condition>& condition);
    // Waits a second without a token, starts a session with the stored values unless a start is
    // already queued and, when the service is reachable, queues the callback operation.
    static Enumerator EnsureSession(ScriptRef<Operation> callback);

    // The waiting forms of the three operations that need a token; `attempts` counts the
    // session starts already waited through.
    static void ReportProgressAfter(double a, double b, int32_t c, int32_t d, int32_t e, int32_t attempts);
    static void LogEventAfter(const Str& text1, const Str& text2, const Str& text3, int32_t attempts);
    static void OpenPortalAfter(int32_t attempts);

    // Whether an answer grants the launch reward, which the launch action then hands out.
    static bool IsGranted(const ScriptRef<Record>& answer);
    static void RunLaunchAction();

    static void HandleSessionAnswer(const ScriptRef<Record>& answer);
    static void HandleLaunchAnswer(const ScriptRef<Record>& answer);
    static bool HasNoSession();

    void ctor();
    void Awake();
    void OnGUI();
    Enumerator PumpPending();
    Enumerator HandleLaunchResponse(ScriptRef<Record> answer);

private:
    // Queues the launch operation when the launch arguments carry the marker.
    static void EnqueueLaunchIfMarked();
    // True without a token: then a wait for a session is queued that runs the operation's
    // `retry` method after it, or, once `attempts` reached the bound, the operation is dropped
    // (logged). Without a session address the operation ends at once: no session can come.
    static bool WaitsForSession(const ScriptRef<BrindlecapOperation>& operation, const char* retry, int32_t attempts, const char* what);
    static void Enqueue(const ScriptRef<Operation>& operation);
    // False for an empty address, which is told once.
    static bool HasAddress(const Str& address);
};

}  // namespace Plugins
