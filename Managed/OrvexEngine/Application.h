// The running application as scripts steer it: quitting, loading levels, platform and version
// queries, folders, screenshots, the frame rate, user authorization, calls to an external script
// host, and the delivery of every engine log message to one script handler.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

// The alias and the references to it need only this declaration. Code that creates or indexes such
// an array must include ScriptArrayOf.h.
template <class E> class ScriptArrayOf;

namespace OrvexEngine {

// Both are used below only as the target of a ScriptRef, so a source file that touches their
// members must include their own headers.
class AsyncOperation;
class Object;

// The numbers do not rank severity: Error is 0, Log is 3 and Exception is 4. Test for named
// values; a comparison such as "at most Warning" would leave out Exception.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
// The values skip 3, so High is 4. A table indexed by this enum needs five slots, not four.
enum class ThreadPriority : int32_t { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };
// The two values are separate bits, so 3 can stand for both devices in one argument. A scoped enum
// has no built-in | operator, so combining them takes casts.
enum class UserAuthorization : int32_t { WebCam = 1, Microphone = 2 };
// This build always reports IPhonePlayer; the two browser-hosted players are 3 and 5.
enum class PlatformCode : int32_t {
    // The numbering has a gap at 6, so these values cannot serve as a dense index. Keep each
    // number explicit, since a value inserted without one would shift its neighbours.
    OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2, OSXWebPlayer = 3, OSXDashboardPlayer = 4, WindowsWebPlayer = 5,
    WindowsEditor = 7, IPhonePlayer = 8
};
// Unknown is the only named value, but the fixed int32_t base lets the type hold other numbers. A
// switch over it therefore needs a default branch.
enum class LanguageCode : int32_t { Unknown = 40 };
// Zero means no connection, so any nonzero value means some network. The two nonzero values are
// alternatives to compare for equality, not flags to combine.
enum class ReachabilityCode : int32_t { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// Apart from the empty ctor, the methods are static, so callers need no instance. The log handler
// at the end is the one field declared here, and it is shared by the whole process.
class Application final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Application);
public:
    // (message, stack trace, LogType), called synchronously on the logging thread.
    class LogMessageHandler final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(LogMessageHandler);
    };
    using Str = ScriptRef<ScriptString>;
    using Operation = ScriptRef<AsyncOperation>;
    using Objects = ScriptArrayOf<ScriptRef<ScriptObject>>;

    void ctor() {}
    static void Quit();
    static void CancelQuit();
    static int32_t get_loadedLevel();
    static Str get_loadedLevelName();
    static void LoadLevel(int32_t index);
    static void LoadLevel(const Str& name);
    // The short overloads take the level by index or by name and state the additive choice in the
    // method name. The four-argument overload takes both identifiers and makes that choice a
    // parameter. The returned handle is polled through isDone and progress.
    static Operation LoadLevelAsync(int32_t index);
    static Operation LoadLevelAsync(const Str& name);
    static Operation LoadLevelAdditiveAsync(int32_t index);
    static Operation LoadLevelAdditiveAsync(const Str& name);
    // Null when the level is not in the build.
    static Operation LoadLevelAsync(const Str& monoLevelName, int32_t index, bool additive, bool mustCompleteNextFrame);
    static void LoadLevelAdditive(int32_t index);
    static void LoadLevelAdditive(const Str& name);
    static bool get_isLoadingLevel();
    static int32_t get_levelCount();
    static float GetStreamProgressForLevelByName(const Str& levelName);
    static float GetStreamProgressForLevel(int32_t levelIndex);
    static float GetStreamProgressForLevel(const Str& levelName);
    static int32_t get_streamedBytes();
    static bool CanStreamedLevelBeLoadedByName(const Str& levelName);
    static bool CanStreamedLevelBeLoaded(int32_t levelIndex);
    static bool CanStreamedLevelBeLoaded(const Str& levelName);
    static bool get_isPlaying();
    static bool get_isEditor();
    static bool get_isWebPlayer();
    static PlatformCode get_platform();
    static void CaptureScreenshot(const Str& filename, int32_t superSize);
    static void CaptureScreenshot(const Str& filename);
    static bool get_runInBackground();
    static void set_runInBackground(bool value);
    static bool get_isPlayerBuild();
    static void DontDestroyOnLoad(const ScriptRef<Object>& target);
    static Str get_dataPath();
    static Str get_streamingAssetsPath();
    static Str get_persistentDataPath();
    static Str get_temporaryCachePath();
    static Str get_srcValue();
    static Str get_absoluteURL();
    static Str get_absoluteURLLegacy();
    static Str ToScriptLiteral(const ScriptRef<ScriptObject>& value);
    // The elements are object references, so one call can mix argument types, and a number or
    // boolean has to be boxed first.
    static void CallExternalFunction(const Str& functionName, const ScriptRef<Objects>& args);
    static Str BuildExternalInvocation(const Str& functionName, const ScriptRef<Objects>& args);
    static void EvaluateExternalScript(const Str& script);
    static void Internal_ExternalCall(const Str& script);
    static Str get_orvexVersion();
    static int32_t GetBuildOrvexVersion();
    static int32_t GetNumericOrvexVersion(const Str& version);
    static bool get_webSecurityEnabled();
    static Str get_webSecurityHostUrl();
    static void OpenURL(const Str& url);
    static void CommitSuicide(int32_t mode);
    static int32_t get_targetFrameRate();
    static void set_targetFrameRate(int32_t value);
    static LanguageCode get_systemLanguage();
    // Both setters take the same delegate type and the class has a single handler field, so there
    // is no separate slot for a threaded handler.
    static void SetLogCallback(const ScriptRef<LogMessageHandler>& handler);
    static void SetLogCallbackThreaded(const ScriptRef<LogMessageHandler>& handler);
    // The parameters follow the handler's own order: message, stack trace, type. The two strings
    // have the same type, so swapping them would still compile.
    static void CallLogCallback(const Str& logString, const Str& stackTrace, LogType type);
    static void SetLogCallbackDefined(bool defined, bool threaded);
    static ThreadPriority get_backgroundLoadingPriority();
    static void set_backgroundLoadingPriority(ThreadPriority value);
    static ReachabilityCode get_internetReachability();
    static Operation RequestUserAuthorization(UserAuthorization mode);
    static bool HasUserAuthorization(UserAuthorization mode);
    static void ReplyToUserAuthorizationRequest(bool reply, bool remember);
    static void ReplyToUserAuthorizationRequest(bool reply);
    static UserAuthorization GetUserAuthorizationRequestMode_Internal();
    static UserAuthorization GetUserAuthorizationRequestMode();

    // Being inline, this is one variable across every source file that includes the header, with
    // no definition needed elsewhere. It starts out null, so test it before invoking.
    static inline ScriptRef<LogMessageHandler> logMessageHandler;
};

}  // namespace OrvexEngine
