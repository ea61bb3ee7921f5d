/*
 * Connects the game to a web service: it starts a session, reports progress and events, handles
 * launch links and opens a portal page. Session starts, reports and events are not posted at once;
 * they become BrindlecapOperation objects in a queue, which the PumpPending coroutine works off
 * one after another. Reports need the token that HandleSessionAnswer stores, and until there is
 * one they queue a wait that retries them a limited number of times. The queue, token and flags
 * are static, and Awake must have made the queue before anything can enter it.
 */
#include "Managed/Plugins/BrindlecapSDK.h"

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Network.h"
#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/WWW.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/BrindlecapOperation.h"
#include "Managed/Plugins/GamesJson.h"
#include "Managed/Plugins/OtherPlatformBridgeObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Text = const char*;
using Str = ScriptRef<ScriptString>;
using Plugins::BrindlecapSDK;

ScriptStaticInit s_StaticInit;

// Functions of the native plugin. The texts that come back as char* go through TakePluginString to
// become script strings.
PluginEntry<void(Text, Text)> s_ShowNotice("_ShowNotice");
PluginEntry<void(Text)> s_OpenWebView("_OpenWebView");
PluginEntry<char*()> s_GetLaunchArguments("_GetLaunchArguments");
PluginEntry<char*()> s_GetPushIdentifier("_GetPushIdentifier");
PluginEntry<bool()> s_IsNetworkReachable("_IsNetworkReachable");
PluginEntry<char*()> s_GetDeviceIdentifier("_GetDeviceIdentifier");

constexpr const char* kObjectName = "BrindlecapSDK";
constexpr const char* kLogPrefix = "BrindlecapSDK: ";
constexpr const char* kLaunchMarker = "brindlecap-launch/";
constexpr const char* kLaunchAction = "{\"value\":1000}";
constexpr const char* kGrantedKey = "granted";
constexpr const char* kTrueText = "true";
constexpr const char* kTokenKey = "token";
constexpr const char* kPortalKey = "portal";
constexpr const char* kNoticeKey = "notice";
constexpr const char* kSavesKey = "SavedGames";
constexpr const char* kOfflineTitle = "No connection";
constexpr const char* kOfflineMessage = "The portal needs an internet connection.";
constexpr const char* kRewardTitle = "Welcome reward";
constexpr const char* kRewardMessage = "Your launch reward has been added.";
constexpr const char* kUnsupported = "The maker SDK does not support this platform.";
// Seconds between a granted launch answer and the game's launch action.
constexpr float kLaunchActionDelay = 5.0f;
constexpr int32_t kOtherPlatform = 11;

// Decides how notices and the portal are handled: Device calls the native plugin, OtherPlatform
// goes through the bridge, Quiet does nothing, and Unsupported raises an exception.
enum class Target { Device, Quiet, OtherPlatform, Unsupported };

// Codes 9 and 10 are the desktop players, which have no notices or web view.
Target CurrentTarget() {
    const int32_t code = static_cast<int32_t>(OrvexEngine::Application::get_platform());
    if (code == static_cast<int32_t>(OrvexEngine::PlatformCode::IPhonePlayer)) return Target::Device;
    if (code == 9 || code == 10) return Target::Quiet;
    if (code == kOtherPlatform) return Target::OtherPlatform;
    return Target::Unsupported;
}

// The other mobile platform's SDK, through its bridge.
void OtherPlatformBridge(const char* method) { Plugins::OtherPlatformBridgeObject::CallStatic(ScriptString::FromUtf8(method)); }

void Log(const std::string& line) { OrvexEngine::Debug::Log(ScriptString::FromUtf8(kLogPrefix + line)); }
void LogWarning(const std::string& line) { OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8(kLogPrefix + line)); }

Str T(const char* text) { return ScriptString::FromUtf8(text); }

// Record values are objects, so numbers and booleans are boxed here. Setting a key again replaces
// its value.
template <class V> void Put(const ScriptRef<BrindlecapSDK::Record>& record, const char* key, const V& value) {
    record->set_Item(T(key), System::Collections::Generic::BoxItem(value));
}

// Shared by the session start and the progress report, so both send these values under the same
// keys.
void PutProgress(const ScriptRef<BrindlecapSDK::Record>& record, double a, double b, int32_t c, int32_t d, int32_t e) {
    Put(record, "progressA", a);
    Put(record, "progressB", b);
    Put(record, "progressC", c);
    Put(record, "progressD", d);
    Put(record, "progressE", e);
}

// Only web addresses go to the web view.
bool IsWebAddress(const Str& text) {
    return System::String::StartsWith(text, T("http://"), System::StringComparison::OrdinalIgnoreCase) ||
           System::String::StartsWith(text, T("https://"), System::StringComparison::OrdinalIgnoreCase);
}

// The page of a session answer, on the platforms that can show one.
void OpenAnsweredPage(const Str& address) {
    switch (CurrentTarget()) {
        case Target::Device:
            // The address is null when the answer's entry was not a text, so that case ends in the
            // warning as well.
            if (address && IsWebAddress(address)) s_OpenWebView.Get()(ToUtf8(address).c_str());
            else LogWarning("the session's portal entry is no web address; it is not opened");
            break;
        case Target::OtherPlatform: OtherPlatformBridge("OpenWebView"); break;
        case Target::Quiet:
        case Target::Unsupported: RaiseSystemException("Exception", kUnsupported);
    }
}

// Decodes an answer text and hands the object to the callback.
void Answer(const ScriptRef<BrindlecapSDK::AnswerHandler>& callback, const Str& text) {
    // The cast gives null for JSON that is not an object, such as [1], so a handler called from
    // here gets a record and need not test for null.
    ScriptRef<BrindlecapSDK::Record> answer = as_cast<BrindlecapSDK::Record>(Plugins::GamesJson::decode(text));
    if (answer) callback->Invoke(answer);
    else LogWarning("the answer is no JSON object");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {
using OrvexEngine::Application;
using System::String::Concat;

// The game's application manager lives in an image built on this one: reached by name. Its
// launch action is the handler of remote setting texts.
void BrindlecapSDK::RunLaunchAction() {
    using namespace ORVEX_FILE_ID;
    ScriptClass* manager = Domain::Get() != nullptr ? Domain::Get()->FindClass("", "AppManager") : nullptr;
    // The method is looked up with its argument before Instance is invoked, so a game without a
    // fitting handler gets the warning and its manager is left untouched.
    if (manager == nullptr || BindMethod(manager, "OnRemoteSettingText", true, {ScriptRef<ScriptObject>(T(kLaunchAction))}) == nullptr) {
        LogWarning("the game has no launch action");
        return;
    }
    std::vector<ScriptRef<ScriptObject>> none;
    // Instance is invoked without an object; its result is the object the handler runs on.
    ScriptRef<ScriptObject> instance = InvokeMember(manager, "Instance", nullptr, none);
    std::vector<ScriptRef<ScriptObject>> action{ScriptRef<ScriptObject>(T(kLaunchAction))};
    InvokeMember(manager, "OnRemoteSettingText", instance.Object(), action);
}

bool BrindlecapSDK::IsGranted(const ScriptRef<Record>& answer) {
    ScriptRef<ScriptObject> granted;
    // A missing answer or a missing entry counts as not granted.
    if (!answer || !answer->TryGetValue(ORVEX_FILE_ID::T(ORVEX_FILE_ID::kGrantedKey), granted)) return false;
    // The entry has to be the text "true". A JSON boolean true is no string, so the cast gives
    // null and the answer is false.
    Str flag = as_cast<ScriptString>(granted);
    return flag && flag->Equals(std::string_view(ORVEX_FILE_ID::kTrueText));
}

// Public entry points that rely on the host object call this first, so the game need not place the
// component in a scene.
void BrindlecapSDK::EnsureStatics() { ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] { CreateInstance(); }); }

void BrindlecapSDK::CreateInstance() {
    auto host = New<OrvexEngine::GameObject>(ORVEX_FILE_ID::T(ORVEX_FILE_ID::kObjectName));
    // The component is not kept here: Awake stores it in s_Instance, or destroys the object where
    // the SDK cannot run.
    host->AddComponent<BrindlecapSDK>();
}

void BrindlecapSDK::ctor() { debugText = ""_s; }

void BrindlecapSDK::Awake() {
    ORVEX_FRAME();
    EnsureStatics();
    ORVEX_FILE_ID::Log("waking");
    const ORVEX_FILE_ID::Target target = ORVEX_FILE_ID::CurrentTarget();
    // The editor is turned away even when it reports a supported platform. This path makes no
    // queue, and Enqueue ignores operations while there is none.
    if ((target != ORVEX_FILE_ID::Target::Device && target != ORVEX_FILE_ID::Target::OtherPlatform) || Application::get_isEditor()) {
        s_Instance = nullptr;
        Destroy(get_gameObject());
        return;
    }
    // The pump runs on this object, so it has to outlive scene changes.
    DontDestroyOnLoad(get_gameObject());
    s_Instance = ScriptRef<BrindlecapSDK>(this);
    // Must come before the pump is started, as the pump's first step already reads the queue's
    // count.
    PendingOperations = New<Operations>();
    s_NoAddressTold = false;
    s_SessionStartQueued = false;
    StartCoroutine("PumpPending"_s);
    if (target == ORVEX_FILE_ID::Target::OtherPlatform) ORVEX_FILE_ID::OtherPlatformBridge("GetLaunchArguments");
    s_LaunchArguments = TakePluginString(ORVEX_FILE_ID::s_GetLaunchArguments.Get()());
    s_PushIdentifier = TakePluginString(ORVEX_FILE_ID::s_GetPushIdentifier.Get()());
    // Comes last because it needs both the launch arguments and the queue.
    EnqueueLaunchIfMarked();
}

BrindlecapSDK::Str BrindlecapSDK::get_LaunchArguments() {
    // Awake is what reads the arguments from the plugin, so the host object is made first if it is
    // not there yet.
    EnsureStatics();
    return s_LaunchArguments;
}

void BrindlecapSDK::SetLaunchArguments(const Str& url) {
    ORVEX_FILE_ID::Log("opened with a URL");
    ORVEX_FILE_ID::Log("launch arguments: " + ToUtf8(url));
    // A link that arrives while the game runs replaces the earlier arguments and is tested for the
    // marker like the one found at start.
    s_LaunchArguments = url;
    EnqueueLaunchIfMarked();
}

void BrindlecapSDK::EnqueueLaunchIfMarked() {
    // Ordinary starts have no arguments or no marker in them, and nothing is sent.
    if (!s_LaunchArguments || !System::String::Contains(s_LaunchArguments, ORVEX_FILE_ID::T(ORVEX_FILE_ID::kLaunchMarker))) return;
    auto operation = New<BrindlecapOperation>();
    operation->url = s_LaunchAddress;
    operation->record = New<Record>();
    // Just the marker is cut out, and the text around it stays: "game/brindlecap-launch/abc" is
    // sent as "game/abc".
    ORVEX_FILE_ID::Put(operation->record, "launch", System::String::Replace(s_LaunchArguments, ORVEX_FILE_ID::T(ORVEX_FILE_ID::kLaunchMarker), ""_s));
    operation->handler = BindStaticDelegate<AnswerHandler, BrindlecapSDK>("HandleLaunchAnswer");
    Enqueue(operation->Bound("Send"));
}

void BrindlecapSDK::HandleLaunchAnswer(const ScriptRef<Record>& answer) {
    EnsureStatics();
    // The response runs as a coroutine of its own, not inside the pump's current operation, so its
    // delay does not hold up the queue.
    if (Object::op_Implicit(s_Instance)) s_Instance->StartCoroutine("HandleLaunchResponse"_s, answer);
}

Enumerator BrindlecapSDK::HandleLaunchResponse(ScriptRef<Record> answer) {
    // A refused launch ends here, without the wait.
    if (!IsGranted(answer)) co_return;
    auto wait = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kLaunchActionDelay);
    co_yield wait;
    RunLaunchAction();
}

// Runs for the life of the component. One operation is finished before the next is taken, so a
// slow post delays those behind it, and the order of queueing is the order of sending.
Enumerator BrindlecapSDK::PumpPending() {
    for (;;) {
        while (PendingOperations->get_Count() > 0) {
            ScriptRef<Operation> operation = PendingOperations->Dequeue();
            Routine routine;
            try {
                routine = operation->Invoke();
            } catch (const ScriptException& e) {
                ORVEX_FILE_ID::LogWarning("operation failed: " + ToUtf8(e.GetException()->get_Message()));
                // The operation has already left the queue, so a failing one is not tried again.
                continue;
            }
            // A retry, or a post refused by its condition, did all its work in the call.
            if (!routine) continue;
            ORVEX_FILE_ID::Log("running an operation");
            // Stepped here, so that a failing operation is dropped and the queue goes on.
            for (;;) {
                // Stays false when MoveNext raises, so a failed routine leaves the loop the same
                // way as a finished one.
                bool more = false;
                try {
                    more = routine->MoveNext();
                } catch (const ScriptException& e) {
                    ORVEX_FILE_ID::LogWarning("operation failed: " + ToUtf8(e.GetException()->get_Message()));
                }
                if (!more) break;
                // What the operation yields, such as a web request or a timed wait, is yielded on,
                // so that the engine waits for it on the pump's behalf.
                ScriptRef<ScriptObject> step = routine->get_Current();
                co_yield step;
            }
        }
        // A null step waits for the next frame. Without it, an empty queue would keep this loop
        // spinning and freeze the game.
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

void BrindlecapSDK::Enqueue(const ScriptRef<Operation>& operation) {
    // Before Awake has made the queue, or where it never does, the operation is dropped without a
    // message.
    if (PendingOperations) PendingOperations->Enqueue(operation);
}

bool BrindlecapSDK::HasAddress(const Str& address) {
    if (!System::String::IsNullOrEmpty(address)) return true;
    // Told once, until Awake resets the flag; otherwise each report would repeat the warning.
    if (!s_NoAddressTold) ORVEX_FILE_ID::LogWarning("no service address is set; nothing is sent to the service");
    s_NoAddressTold = true;
    return false;
}

// The parameters are held by value because the routine goes on after its caller has returned, when
// references to the caller's variables would no longer be valid.
Enumerator BrindlecapSDK::Post(Str url, ScriptRef<Record> record, ScriptRef<AnswerHandler> callback) {
    ORVEX_FILE_ID::Log("posting to " + ToUtf8(url));
    // Nothing is kept for later: without a network or an address the record is dropped and the
    // callback is not called.
    if (!IsNetworkReachable() || !HasAddress(url)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
        co_return;
    }
    auto bytes = ScriptRef<OrvexEngine::WWW::Bytes>::FromObject(System::Text::Encoding::get_UTF8()->GetBytes(GamesJson::encode(record)).Object());
    auto headers = New<OrvexEngine::WWW::Headers>();
    headers->set_Item(ORVEX_FILE_ID::T("Content-Type"), ORVEX_FILE_ID::T("application/json"));
    // Counted from the encoded bytes, not from the characters: an é is one character but two bytes
    // in UTF-8.
    headers->set_Item(ORVEX_FILE_ID::T("Content-Length"), ScriptString::FromUtf8(std::to_string(bytes->GetLength())));
    auto request = New<OrvexEngine::WWW>(url, bytes, headers);
    // The routine resumes here when the request has finished, whether it succeeded or failed.
    co_yield request;
    Str error = request->get_error();
    if (!System::String::IsNullOrEmpty(error)) {
        ORVEX_FILE_ID::LogWarning("the post failed: " + ToUtf8(error));
        co_return;
    }
    Str text = request->get_text();
    // A handler that fails ends here, logged; the post itself went through.
    if (callback && !System::String::IsNullOrEmpty(text)) {
        try {
            ORVEX_FILE_ID::Answer(callback, text);
        } catch (const ScriptException& e) {
            ORVEX_FILE_ID::LogWarning("the answer's handler failed: " + ToUtf8(e.GetException()->get_Message()));
        }
    }
    ORVEX_FILE_ID::Log("posted");
}

// Unlike Post, it gives no warning for an empty address, and an exception from the callback goes
// to whoever steps the routine.
Enumerator BrindlecapSDK::Get(Str url, ScriptRef<AnswerHandler> callback) {
    ORVEX_FILE_ID::Log("fetching " + ToUtf8(url));
    if (!IsNetworkReachable() || System::String::IsNullOrEmpty(url)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
        co_return;
    }
    auto request = New<OrvexEngine::WWW>(url);
    co_yield request;
    if (callback) ORVEX_FILE_ID::Answer(callback, request->get_text());
}

BrindlecapSDK::Routine BrindlecapSDK::PostIf(const Str& url, const ScriptRef<Record>& record, const ScriptRef<AnswerHandler>& callback,
                                             const ScriptRef<Condition>& condition) {
    // Null tells the pump that there is nothing to step.
    if (!condition->Invoke()) return nullptr;
    return Routine::FromObject(Post(url, record, callback).Get().Object());
}

// The condition of a queued session start. If two starts are queued and the first brings a token,
// the second is not sent.
bool BrindlecapSDK::HasNoSession() { return !SessionToken; }

void BrindlecapSDK::StartSession(double a, double b, int32_t c, int32_t d, int32_t e) {
    EnsureStatics();
    ORVEX_FILE_ID::Log("starting a session");
    // Without a network or session address, the call ends before the progress values are stored or
    // anything is queued.
    if (!IsServiceReachable()) return;
    // Kept so that EnsureSession can start a session again with the latest values.
    s_ProgressA = a;
    s_ProgressB = b;
    s_ProgressC = c;
    s_ProgressD = d;
    s_ProgressE = e;
    auto operation = New<BrindlecapOperation>();
    operation->url = s_SessionAddress;
    operation->record = New<Record>();
    ORVEX_FILE_ID::Put(operation->record, "client", ORVEX_FILE_ID::T("orvex"));
    ORVEX_FILE_ID::Put(operation->record, "device", GetDeviceIdentifier());
    ORVEX_FILE_ID::Put(operation->record, "ip", OrvexEngine::Network::get_player().get_ipAddress());
    ORVEX_FILE_ID::Put(operation->record, "push", s_PushIdentifier);
    ORVEX_FILE_ID::PutProgress(operation->record, a, b, c, d, e);
    // What the game's preference wrapper reads: the stored integer, 0 when none.
    ORVEX_FILE_ID::Put(operation->record, "saves", OrvexEngine::PlayerPrefs::GetInt(ORVEX_FILE_ID::T(ORVEX_FILE_ID::kSavesKey), 0));
    ORVEX_FILE_ID::Put(operation->record, "debug", OrvexEngine::Debug::get_isDebugBuild());
    ORVEX_FILE_ID::Put(operation->record, "otherPlatform", ORVEX_FILE_ID::CurrentTarget() == ORVEX_FILE_ID::Target::OtherPlatform);
    operation->handler = BindStaticDelegate<AnswerHandler, BrindlecapSDK>("HandleSessionAnswer");
    operation->condition = BindStaticDelegate<Condition, BrindlecapSDK>("HasNoSession");
    // Stays set until SendSessionStart runs, so operations that wait in the meantime do not queue
    // further starts.
    s_SessionStartQueued = true;
    Enqueue(operation->Bound("SendSessionStart"));
}

void BrindlecapSDK::HandleSessionAnswer(const ScriptRef<Record>& answer) {
    ORVEX_FILE_ID::Log("session answer");
    // No token, or one that is no text, leaves no session: the next start is sent again. The
    // page and notice entries count either way.
    ScriptRef<ScriptObject> token;
    // The token is stored before the page is dealt with, so an exception further down does not
    // cost the session. An entry like "token": 5 is no text and gives null.
    SessionToken = answer->TryGetValue(ORVEX_FILE_ID::T(ORVEX_FILE_ID::kTokenKey), token) ? as_cast<ScriptString>(token) : Str();
    ScriptRef<ScriptObject> portal;
    // A portal entry takes precedence: the notice is looked at only when there is none. The
    // exception for a notice ends in Post, which logs it.
    if (answer->TryGetValue(ORVEX_FILE_ID::T(ORVEX_FILE_ID::kPortalKey), portal)) ORVEX_FILE_ID::OpenAnsweredPage(as_cast<ScriptString>(portal));
    else if (answer->ContainsKey(ORVEX_FILE_ID::T(ORVEX_FILE_ID::kNoticeKey))) RaiseSystemException("NotImplementedException", "Service notices are not supported.");
}

Enumerator BrindlecapSDK::EnsureSession(ScriptRef<Operation> callback) {
    ORVEX_FILE_ID::Log("waiting for a session");
    // This pause keeps a retry without a session from going round the queue at full speed. The
    // pump waits along with it.
    if (!SessionToken) {
        auto wait = New<OrvexEngine::WaitForSeconds>(1.0f);
        co_yield wait;
    }
    // The start enters the queue ahead of the callback, so by the time the retry runs, the session
    // post has been answered or has failed. A start that has become needless is stopped by
    // HasNoSession.
    if (!s_SessionStartQueued) StartSession(s_ProgressA, s_ProgressB, s_ProgressC, s_ProgressD, s_ProgressE);
    // If the service cannot be reached now, the waiting operation is dropped here.
    if (IsServiceReachable()) Enqueue(callback);
}

// Answers true when the caller must stop, because its operation has been queued for a retry or
// dropped, and false when a token is there and the caller can go on.
bool BrindlecapSDK::WaitsForSession(const ScriptRef<BrindlecapOperation>& operation, const char* retry, int32_t attempts,
                                    const char* what) {
    if (SessionToken) return false;
    // Without a session address no token could ever arrive, so waiting would be pointless.
    if (!HasAddress(s_SessionAddress)) return true;
    if (attempts >= kMaxSessionAttempts) {
        ORVEX_FILE_ID::LogWarning(std::string("no session after ") + std::to_string(attempts) + " attempts; the " + what + " is dropped");
        return true;
    }
    // A first call comes with 0 and stores 1; the retry passes that 1 back in, and so on up to the
    // limit.
    operation->attempts = attempts + 1;
    // Two operations are involved: the caller's holds the values for the retry, and this one holds
    // the delegate that leads back to it.
    auto wait = New<BrindlecapOperation>();
    wait->callback = operation->Bound(retry);
    Enqueue(wait->Bound("WaitForSession"));
    return true;
}

void BrindlecapSDK::ReportProgress(double a, double b, int32_t c, int32_t d, int32_t e) {
    EnsureStatics();
    // A new report starts with no attempts; retries enter ReportProgressAfter directly with their
    // count.
    ReportProgressAfter(a, b, c, d, e, 0);
}

void BrindlecapSDK::ReportProgressAfter(double a, double b, int32_t c, int32_t d, int32_t e, int32_t attempts) {
    ORVEX_FILE_ID::Log("reporting progress");
    auto operation = New<BrindlecapOperation>();
    // Filled in before the session test, because RetryProgress reads these fields if the report
    // has to wait.
    operation->a = a;
    operation->b = b;
    operation->c = c;
    operation->d = d;
    operation->e = e;
    if (WaitsForSession(operation, "RetryProgress", attempts, "progress report")) return;
    // The record is built only now that there is a token to put in it. A report that waited comes
    // through here again with a new operation.
    operation->url = s_ProgressAddress;
    operation->record = New<Record>();
    ORVEX_FILE_ID::PutProgress(operation->record, a, b, c, d, e);
    ORVEX_FILE_ID::Put(operation->record, ORVEX_FILE_ID::kTokenKey, SessionToken);
    Enqueue(operation->Bound("Send"));
}

void BrindlecapSDK::LogEvent(const Str& text1, const Str& text2, const Str& text3) {
    EnsureStatics();
    LogEventAfter(text1, text2, text3, 0);
}

void BrindlecapSDK::LogEventAfter(const Str& text1, const Str& text2, const Str& text3, int32_t attempts) {
    ORVEX_FILE_ID::Log("logging an event");
    auto operation = New<BrindlecapOperation>();
    // As with progress, the texts have to be in place before the test, since RetryEvent hands them
    // back.
    operation->text1 = text1;
    operation->text2 = text2;
    operation->text3 = text3;
    if (WaitsForSession(operation, "RetryEvent", attempts, "event")) return;
    operation->url = s_EventAddress;
    operation->record = New<Record>();
    ORVEX_FILE_ID::Put(operation->record, "category", text1);
    ORVEX_FILE_ID::Put(operation->record, "action", text2);
    ORVEX_FILE_ID::Put(operation->record, "label", text3);
    ORVEX_FILE_ID::Put(operation->record, ORVEX_FILE_ID::kTokenKey, SessionToken);
    Enqueue(operation->Bound("Send"));
}

void BrindlecapSDK::OpenPortal() {
    EnsureStatics();
    OpenPortalAfter(0);
}

void BrindlecapSDK::OpenPortalAfter(int32_t attempts) {
    ORVEX_FILE_ID::Log("opening the portal");
    const ORVEX_FILE_ID::Target target = ORVEX_FILE_ID::CurrentTarget();
    // The notice does not end the call: a token from earlier still leads on to the web view.
    if (target == ORVEX_FILE_ID::Target::Device && !ORVEX_FILE_ID::s_IsNetworkReachable.Get()()) ORVEX_FILE_ID::s_ShowNotice.Get()(ORVEX_FILE_ID::kOfflineTitle, ORVEX_FILE_ID::kOfflineMessage);
    // The portal needs no values of its own, so the new operation carries just the attempt count.
    if (WaitsForSession(New<BrindlecapOperation>(), "RetryPortal", attempts, "portal")) return;
    switch (target) {
        case ORVEX_FILE_ID::Target::Device:
            // The token is appended directly, so the address has to end where the value begins:
            // one ending in "t=" with the token a&b gives "t=a%26b".
            if (System::String::IsNullOrEmpty(s_PortalAddress)) ORVEX_FILE_ID::LogWarning("no portal address is set; nothing is opened");
            // The token is the service's text: escaped, it stays one value of the portal's address.
            else ORVEX_FILE_ID::s_OpenWebView.Get()(ToUtf8(Concat(s_PortalAddress, OrvexEngine::WWW::EscapeURL(SessionToken))).c_str());
            break;
        case ORVEX_FILE_ID::Target::Quiet: break;
        case ORVEX_FILE_ID::Target::OtherPlatform: ORVEX_FILE_ID::OtherPlatformBridge("OpenPortal"); break;
        case ORVEX_FILE_ID::Target::Unsupported: RaiseSystemException("Exception", ORVEX_FILE_ID::kUnsupported);
    }
}

// Needs neither a session nor the queue; the notice is shown within the call.
void BrindlecapSDK::ShowRewardNotice() {
    switch (ORVEX_FILE_ID::CurrentTarget()) {
        case ORVEX_FILE_ID::Target::Device: ORVEX_FILE_ID::s_ShowNotice.Get()(ORVEX_FILE_ID::kRewardTitle, ORVEX_FILE_ID::kRewardMessage); break;
        case ORVEX_FILE_ID::Target::Quiet: break;
        case ORVEX_FILE_ID::Target::OtherPlatform: ORVEX_FILE_ID::OtherPlatformBridge("ShowRewardNotice"); break;
        case ORVEX_FILE_ID::Target::Unsupported: RaiseSystemException("Exception", ORVEX_FILE_ID::kUnsupported);
    }
}

// The target is tested first, so the plugin is called on Device alone; all other targets count as
// unreachable, and Post sends nothing there.
bool BrindlecapSDK::IsNetworkReachable() { return ORVEX_FILE_ID::CurrentTarget() == ORVEX_FILE_ID::Target::Device && ORVEX_FILE_ID::s_IsNetworkReachable.Get()(); }

// The network comes first, so the one-time warning about a missing address is not given while
// offline.
bool BrindlecapSDK::IsServiceReachable() { return IsNetworkReachable() && HasAddress(s_SessionAddress); }

BrindlecapSDK::Str BrindlecapSDK::GetDeviceIdentifier() {
    // Other targets get an empty text, not null.
    if (ORVEX_FILE_ID::CurrentTarget() != ORVEX_FILE_ID::Target::Device) return ""_s;
    return TakePluginString(ORVEX_FILE_ID::s_GetDeviceIdentifier.Get()());
}

void BrindlecapSDK::OnGUI() { OrvexEngine::GUI::Label(OrvexEngine::Rect(0, 0, 1000, 200), debugText); }

}  // namespace Plugins

// Coroutines and answer handlers are started by name, as with "PumpPending" or
// "HandleSessionAnswer", so these registrations and the strings above must change together.
ORVEX_REGISTER(Plugins::BrindlecapSDK, Plugins::kPluginsImage, "", "BrindlecapSDK") {
    c.field(ORVEX_FIELD(Private, debugText))
     .field(ORVEX_FIELD(Private, s_Instance)).field(ORVEX_FIELD(Public, PendingOperations))
     .field(ORVEX_FIELD(Private, s_LaunchArguments)).field(ORVEX_FIELD(Private, s_PushIdentifier))
     .field(ORVEX_FIELD(Public, SessionToken))
     .field(ORVEX_FIELD(Private, s_ProgressA)).field(ORVEX_FIELD(Private, s_ProgressB)).field(ORVEX_FIELD(Private, s_ProgressC))
     .field(ORVEX_FIELD(Private, s_ProgressD)).field(ORVEX_FIELD(Private, s_ProgressE))
     .field(ORVEX_FIELD(Public, s_LaunchAddress)).field(ORVEX_FIELD(Public, s_SessionAddress))
     .field(ORVEX_FIELD(Public, s_ProgressAddress)).field(ORVEX_FIELD(Public, s_EventAddress))
     .field(ORVEX_FIELD(Public, s_PortalAddress)).field(ORVEX_FIELD(Private, s_NoAddressTold))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("LaunchArguments", ORVEX_STATIC_METHOD(Public, get_LaunchArguments), kNoAccessor)
     .method(ORVEX_METHOD(Public, SetLaunchArguments), {"url"})
     .method(ORVEX_STATIC_METHOD(Public, StartSession), {"a", "b", "c", "d", "e"})
     .method(ORVEX_STATIC_METHOD(Public, ReportProgress), {"a", "b", "c", "d", "e"})
     .method(ORVEX_STATIC_METHOD(Public, LogEvent), {"text1", "text2", "text3"})
     .method(ORVEX_STATIC_METHOD(Public, OpenPortal)).method(ORVEX_STATIC_METHOD(Public, ShowRewardNotice))
     .method(ORVEX_STATIC_METHOD(Public, IsNetworkReachable)).method(ORVEX_STATIC_METHOD(Public, IsServiceReachable))
     .method(ORVEX_STATIC_METHOD(Public, GetDeviceIdentifier))
     .method(ORVEX_STATIC_METHOD(Public, Post), {"url", "dictionary", "callback"})
     .method(ORVEX_STATIC_METHOD(Public, Get), {"url", "callback"})
     .method(ORVEX_STATIC_METHOD(Public, PostIf), {"url", "dictionary", "callback", "condition"})
     .method(ORVEX_STATIC_METHOD(Private, EnsureSession), {"callback"})
     .method(ORVEX_STATIC_METHOD(Private, ReportProgressAfter), {"a", "b", "c", "d", "e", "attempts"})
     .method(ORVEX_STATIC_METHOD(Private, LogEventAfter), {"text1", "text2", "text3", "attempts"})
     .method(ORVEX_STATIC_METHOD(Private, OpenPortalAfter), {"attempts"})
     .method(ORVEX_STATIC_METHOD(Private, HandleSessionAnswer), {"answer"})
     .method(ORVEX_STATIC_METHOD(Private, HandleLaunchAnswer), {"answer"})
     .method(ORVEX_STATIC_METHOD(Private, HasNoSession))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnGUI))
     .method(ORVEX_METHOD(Private, PumpPending)).method(ORVEX_METHOD(Private, HandleLaunchResponse), {"answer"});
}
