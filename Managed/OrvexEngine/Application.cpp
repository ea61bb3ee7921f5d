#include "Managed/OrvexEngine/Application.h"

#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Application;
using Str = ScriptRef<ScriptString>;

// Literals of the external host's script language.
constexpr const char* kNullLiteral = "null";
constexpr const char* kQuotedQuote = "\"\\\"\"";
constexpr const char* kListOpen = "[";
constexpr const char* kListSeparator = ",";
constexpr const char* kListClose = "]";

Application::Operation OperationResult(ScriptObject* operation) { return Application::Operation::FromObject(operation); }

template <Orvex::Script::LiteralText Name> Str StringResult() { return Str::FromObject(ORVEX_ICALL(Name, ScriptString*())()); }

bool IsClass(const ScriptRef<ScriptObject>& value, ScriptClass* klass) { return value->GetClass() == klass; }
template <class... T> bool IsOneOf(const ScriptRef<ScriptObject>& value) {
    return (IsClass(value, Orvex::Script::ClassOfType<T>()) || ...);
}

// Backslashes first, so that the escapes added later are not escaped again; the three
// characters that end a line or the text in the host's language are left out.
Str EscapeString(Str text) {
    using System::String::Replace;
    text = Replace(text, "\\"_s, "\\\\"_s);
    text = Replace(text, "\""_s, "\\\""_s);
    text = Replace(text, "\n"_s, "\\n"_s);
    text = Replace(text, "\r"_s, "\\r"_s);
    const Str removed = System::String::get_Empty();
    text = Replace(text, StringFromUnits(std::u16string_view(u"\0", 1)), removed);
    text = Replace(text, StringFromUnits(u"\u2028"), removed);
    return Replace(text, StringFromUnits(u"\u2029"), removed);
}

Str Quoted(const Str& text) { return System::String::Concat("\""_s, text, "\""_s); }

// The literal of the elements that `next` hands out in order until it answers false. A list walks
// as foreach does, so an element whose text conversion changes the list raises
// InvalidOperationException rather than reading slots the change cleared.
Str ListLiteral(const auto& next) {
    ScriptRef<System::Text::StringBuilder> builder = New<System::Text::StringBuilder>();
    builder->Append(ScriptString::FromUtf8(kListOpen));
    ScriptRef<ScriptObject> element;
    for (bool first = true; next(element); first = false) {
        if (!first) builder->Append(ScriptString::FromUtf8(kListSeparator));
        builder->Append(Application::ToScriptLiteral(element));
    }
    builder->Append(ScriptString::FromUtf8(kListClose));
    return builder->ToString();
}

// The lists whose literals are being written on this thread, outermost first. A list met again
// inside itself is written as any other value is, by its text: its literal would never end.
thread_local std::vector<const ScriptObject*> t_OpenLists;
struct OpenList {
    explicit OpenList(const ScriptObject* list) { t_OpenLists.push_back(list); }
    ~OpenList() { t_OpenLists.pop_back(); }
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
};
bool IsOpenList(const ScriptObject* value) { return std::find(t_OpenLists.begin(), t_OpenLists.end(), value) != t_OpenLists.end(); }

// The walk of a generic list, of whatever element type, or of a class derived from a closed one;
// null for anything else.
ScriptRef<System::Collections::IEnumerator> GenericListWalk(ScriptObject* value) {
    for (const ScriptClass* k = value->GetClass(); k; k = k->parent)
        if (k->genericDefinition == System::ListBase::StaticClass())
            return Orvex::Script::DowncastObject<System::Collections::IEnumerable>(value)->GetEnumerator();
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void Application::Quit() { ORVEX_ICALL("OrvexEngine.Application::Quit", void())(); }
void Application::CancelQuit() { ORVEX_ICALL("OrvexEngine.Application::CancelQuit", void())(); }
int32_t Application::get_loadedLevel() { return ORVEX_ICALL("OrvexEngine.Application::get_loadedLevel", int32_t())(); }
Application::Str Application::get_loadedLevelName() {
    return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_loadedLevelName">();
}

void Application::LoadLevel(int32_t index) { LoadLevelAsync(nullptr, index, false, true); }
void Application::LoadLevel(const Str& name) { LoadLevelAsync(name, -1, false, true); }
Application::Operation Application::LoadLevelAsync(int32_t index) { return LoadLevelAsync(nullptr, index, false, false); }
Application::Operation Application::LoadLevelAsync(const Str& name) { return LoadLevelAsync(name, -1, false, false); }
Application::Operation Application::LoadLevelAdditiveAsync(int32_t index) { return LoadLevelAsync(nullptr, index, true, false); }
Application::Operation Application::LoadLevelAdditiveAsync(const Str& name) { return LoadLevelAsync(name, -1, true, false); }
Application::Operation Application::LoadLevelAsync(const Str& monoLevelName, int32_t index, bool additive,
                                                   bool mustCompleteNextFrame) {
    return ORVEX_FILE_ID::OperationResult(ORVEX_ICALL("OrvexEngine.Application::LoadLevelAsync",
                                                      ScriptObject*(ScriptString*, int32_t, bool, bool))(
        monoLevelName.Get(), index, additive, mustCompleteNextFrame));
}
void Application::LoadLevelAdditive(int32_t index) { LoadLevelAsync(nullptr, index, true, true); }
void Application::LoadLevelAdditive(const Str& name) { LoadLevelAsync(name, -1, true, true); }
bool Application::get_isLoadingLevel() { return ORVEX_ICALL("OrvexEngine.Application::get_isLoadingLevel", bool())(); }
int32_t Application::get_levelCount() { return ORVEX_ICALL("OrvexEngine.Application::get_levelCount", int32_t())(); }

float Application::GetStreamProgressForLevelByName(const Str& levelName) {
    return ORVEX_ICALL("OrvexEngine.Application::GetStreamProgressForLevelByName", float(ScriptString*))(levelName.Get());
}
float Application::GetStreamProgressForLevel(int32_t levelIndex) {
    return ORVEX_ICALL("OrvexEngine.Application::GetStreamProgressForLevel", float(int32_t))(levelIndex);
}
float Application::GetStreamProgressForLevel(const Str& levelName) { return GetStreamProgressForLevelByName(levelName); }
int32_t Application::get_streamedBytes() { return ORVEX_ICALL("OrvexEngine.Application::get_streamedBytes", int32_t())(); }
bool Application::CanStreamedLevelBeLoadedByName(const Str& levelName) {
    return ORVEX_ICALL("OrvexEngine.Application::CanStreamedLevelBeLoadedByName", bool(ScriptString*))(levelName.Get());
}
bool Application::CanStreamedLevelBeLoaded(int32_t levelIndex) {
    return ORVEX_ICALL("OrvexEngine.Application::CanStreamedLevelBeLoaded", bool(int32_t))(levelIndex);
}
bool Application::CanStreamedLevelBeLoaded(const Str& levelName) { return CanStreamedLevelBeLoadedByName(levelName); }

bool Application::get_isPlaying() { return ORVEX_ICALL("OrvexEngine.Application::get_isPlaying", bool())(); }
bool Application::get_isEditor() { return ORVEX_ICALL("OrvexEngine.Application::get_isEditor", bool())(); }
bool Application::get_isWebPlayer() { return ORVEX_ICALL("OrvexEngine.Application::get_isWebPlayer", bool())(); }
PlatformCode Application::get_platform() {
    return static_cast<PlatformCode>(ORVEX_ICALL("OrvexEngine.Application::get_platform", int32_t())());
}
void Application::CaptureScreenshot(const Str& filename, int32_t superSize) {
    ORVEX_ICALL("OrvexEngine.Application::CaptureScreenshot", void(ScriptString*, int32_t))(filename.Get(), superSize);
}
void Application::CaptureScreenshot(const Str& filename) { CaptureScreenshot(filename, 0); }
bool Application::get_runInBackground() { return ORVEX_ICALL("OrvexEngine.Application::get_runInBackground", bool())(); }
void Application::set_runInBackground(bool value) { ORVEX_ICALL("OrvexEngine.Application::set_runInBackground", void(bool))(value); }
bool Application::get_isPlayerBuild() { return !get_isEditor(); }
void Application::DontDestroyOnLoad(const ScriptRef<Object>& target) {
    ORVEX_ICALL("OrvexEngine.Application::DontDestroyOnLoad", void(ScriptObject*))(target.Object());
}

Application::Str Application::get_dataPath() { return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_dataPath">(); }
Application::Str Application::get_streamingAssetsPath() {
    return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_streamingAssetsPath">();
}
Application::Str Application::get_persistentDataPath() {
    return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_persistentDataPath">();
}
Application::Str Application::get_temporaryCachePath() {
    return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_temporaryCachePath">();
}
Application::Str Application::get_srcValue() { return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_srcValue">(); }
Application::Str Application::get_absoluteURL() { return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_absoluteURL">(); }
Application::Str Application::get_absoluteURLLegacy() { return get_absoluteURL(); }

Application::Str Application::ToScriptLiteral(const ScriptRef<ScriptObject>& value) {
    using namespace ORVEX_FILE_ID;
    if (!value) return ScriptString::FromUtf8(kNullLiteral);
    if (ScriptRef<ScriptString> text = as_cast<ScriptString>(value)) return Quoted(EscapeString(text));
    if (IsOneOf<int32_t, int16_t, uint32_t, uint16_t, uint8_t, float, double>(value)) return value->ToString();
    if (IsOneOf<char16_t>(value)) {
        if (Unbox<char16_t>(value) == u'"') return ScriptString::FromUtf8(kQuotedQuote);
        // A backslash or a line end between bare quotes would be no literal of the host's language.
        return Quoted(EscapeString(value->ToString()));
    }
    if (!IsOpenList(value.Object())) {
        const OpenList open(value.Object());
        if (ScriptRef<ScriptArray> array = as_cast<ScriptArray>(value)) {
            int32_t index = 0;
            return ListLiteral([&](ScriptRef<ScriptObject>& element) {
                if (index == array->GetLength()) return false;
                element = array->GetBoxed(index++);
                return true;
            });
        }
        if (ScriptRef<System::ArrayList> list = as_cast<System::ArrayList>(value)) {
            System::ArrayList::Iterator at = list->begin();
            const System::ArrayList::Iterator end = list->end();
            return ListLiteral([&](ScriptRef<ScriptObject>& element) {
                if (!(at != end)) return false;
                element = *at;
                ++at;
                return true;
            });
        }
        if (ScriptRef<System::Collections::IEnumerator> walk = GenericListWalk(value.Object()))
            return ListLiteral([&](ScriptRef<ScriptObject>& element) {
                if (!walk->MoveNext()) return false;
                element = walk->get_Current();
                return true;
            });
    }
    return ToScriptLiteral(value->ToString());
}

void Application::CallExternalFunction(const Str& functionName, const ScriptRef<Objects>& args) {
    Internal_ExternalCall(BuildExternalInvocation(functionName, args));
}

Application::Str Application::BuildExternalInvocation(const Str& functionName, const ScriptRef<Objects>& args) {
    ScriptRef<System::Text::StringBuilder> builder = New<System::Text::StringBuilder>();
    builder->Append(functionName);
    builder->Append(u'(');
    const int32_t count = args->GetLength();
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) builder->Append(ScriptString::FromUtf8(ORVEX_FILE_ID::kListSeparator));
        builder->Append(ToScriptLiteral(args->Get(i)));
    }
    builder->Append(u')');
    builder->Append(u';');
    return builder->ToString();
}

void Application::EvaluateExternalScript(const Str& script) {
    const int32_t length = script->GetLength();
    Str text = script;
    if (length > 0 && UnitsOf(script).back() != u';') text = System::String::Concat(script, ";"_s);
    Internal_ExternalCall(text);
}

void Application::Internal_ExternalCall(const Str& script) {
    ORVEX_ICALL("OrvexEngine.Application::Internal_ExternalCall", void(ScriptString*))(script.Get());
}

Application::Str Application::get_orvexVersion() { return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_orvexVersion">(); }
int32_t Application::GetBuildOrvexVersion() { return ORVEX_ICALL("OrvexEngine.Application::GetBuildOrvexVersion", int32_t())(); }
int32_t Application::GetNumericOrvexVersion(const Str& version) {
    return ORVEX_ICALL("OrvexEngine.Application::GetNumericOrvexVersion", int32_t(ScriptString*))(version.Get());
}
bool Application::get_webSecurityEnabled() { return ORVEX_ICALL("OrvexEngine.Application::get_webSecurityEnabled", bool())(); }
Application::Str Application::get_webSecurityHostUrl() {
    return ORVEX_FILE_ID::StringResult<"OrvexEngine.Application::get_webSecurityHostUrl">();
}
void Application::OpenURL(const Str& url) { ORVEX_ICALL("OrvexEngine.Application::OpenURL", void(ScriptString*))(url.Get()); }
void Application::CommitSuicide(int32_t mode) { ORVEX_ICALL("OrvexEngine.Application::CommitSuicide", void(int32_t))(mode); }
int32_t Application::get_targetFrameRate() { return ORVEX_ICALL("OrvexEngine.Application::get_targetFrameRate", int32_t())(); }
void Application::set_targetFrameRate(int32_t value) {
    ORVEX_ICALL("OrvexEngine.Application::set_targetFrameRate", void(int32_t))(value);
}
LanguageCode Application::get_systemLanguage() {
    return static_cast<LanguageCode>(ORVEX_ICALL("OrvexEngine.Application::get_systemLanguage", int32_t())());
}

void Application::SetLogCallback(const ScriptRef<LogMessageHandler>& handler) {
    logMessageHandler = handler;
    SetLogCallbackDefined(handler != nullptr, false);
}
void Application::SetLogCallbackThreaded(const ScriptRef<LogMessageHandler>& handler) {
    logMessageHandler = handler;
    SetLogCallbackDefined(handler != nullptr, true);
}
void Application::CallLogCallback(const Str& logString, const Str& stackTrace, LogType type) {
    // Held across the call: the handler may replace itself.
    const ScriptRef<LogMessageHandler> handler = logMessageHandler;
    if (!handler) return;
    void* args[] = {logString.Get(), stackTrace.Get(), &type};
    handler->DynamicInvoke(args);
}
void Application::SetLogCallbackDefined(bool defined, bool threaded) {
    ORVEX_ICALL("OrvexEngine.Application::SetLogCallbackDefined", void(bool, bool))(defined, threaded);
}

ThreadPriority Application::get_backgroundLoadingPriority() {
    return static_cast<ThreadPriority>(ORVEX_ICALL("OrvexEngine.Application::get_backgroundLoadingPriority", int32_t())());
}
void Application::set_backgroundLoadingPriority(ThreadPriority value) {
    ORVEX_ICALL("OrvexEngine.Application::set_backgroundLoadingPriority", void(int32_t))(static_cast<int32_t>(value));
}
ReachabilityCode Application::get_internetReachability() {
    return static_cast<ReachabilityCode>(ORVEX_ICALL("OrvexEngine.Application::get_internetReachability", int32_t())());
}

Application::Operation Application::RequestUserAuthorization(UserAuthorization mode) {
    return ORVEX_FILE_ID::OperationResult(
        ORVEX_ICALL("OrvexEngine.Application::RequestUserAuthorization", ScriptObject*(int32_t))(static_cast<int32_t>(mode)));
}
bool Application::HasUserAuthorization(UserAuthorization mode) {
    return ORVEX_ICALL("OrvexEngine.Application::HasUserAuthorization", bool(int32_t))(static_cast<int32_t>(mode));
}
void Application::ReplyToUserAuthorizationRequest(bool reply, bool remember) {
    ORVEX_ICALL("OrvexEngine.Application::ReplyToUserAuthorizationRequest", void(bool, bool))(reply, remember);
}
void Application::ReplyToUserAuthorizationRequest(bool reply) { ReplyToUserAuthorizationRequest(reply, false); }
UserAuthorization Application::GetUserAuthorizationRequestMode_Internal() {
    return static_cast<UserAuthorization>(ORVEX_ICALL("OrvexEngine.Application::GetUserAuthorizationRequestMode_Internal", int32_t())());
}
UserAuthorization Application::GetUserAuthorizationRequestMode() { return GetUserAuthorizationRequestMode_Internal(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::LogType, kEngineImage, "OrvexEngine", "LogType") {
    c.constant("Error", 0).constant("Assert", 1).constant("Warning", 2).constant("Log", 3).constant("Exception", 4);
}
ORVEX_REGISTER(OrvexEngine::ThreadPriority, kEngineImage, "OrvexEngine", "ThreadPriority") {
    c.constant("Low", 0).constant("BelowNormal", 1).constant("Normal", 2).constant("High", 4);
}
ORVEX_REGISTER(OrvexEngine::UserAuthorization, kEngineImage, "OrvexEngine", "UserAuthorization") {
    c.constant("WebCam", 1).constant("Microphone", 2);
}
ORVEX_REGISTER(OrvexEngine::PlatformCode, kEngineImage, "OrvexEngine", "PlatformCode") {
    c.constant("OSXEditor", 0).constant("OSXPlayer", 1).constant("WindowsPlayer", 2).constant("OSXWebPlayer", 3)
     .constant("OSXDashboardPlayer", 4).constant("WindowsWebPlayer", 5).constant("WindowsEditor", 7).constant("IPhonePlayer", 8);
}
ORVEX_REGISTER(OrvexEngine::LanguageCode, kEngineImage, "OrvexEngine", "LanguageCode") {
    const char* const names[] = {"Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese",
                                 "Czech", "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French",
                                 "German", "Greek", "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian",
                                 "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
                                 "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
                                 "Thai", "Turkish", "Ukrainian", "Vietnamese", "Unknown"};
    for (int64_t code = 0; code < int64_t(std::size(names)); ++code) c.constant(names[code], code);
}
ORVEX_REGISTER(OrvexEngine::ReachabilityCode, kEngineImage, "OrvexEngine", "ReachabilityCode") {
    c.constant("NotReachable", 0).constant("ReachableViaCarrierDataNetwork", 1).constant("ReachableViaLocalAreaNetwork", 2);
}
ORVEX_REGISTER(OrvexEngine::Application::LogMessageHandler, kEngineImage, "", "LogMessageHandler") {
    c.nestedIn<OrvexEngine::Application>();
}
ORVEX_REGISTER(OrvexEngine::Application, kEngineImage, "OrvexEngine", "Application") {
    using Str = OrvexEngine::Application::Str;
    using Operation = OrvexEngine::Application::Operation;
    c.field(ORVEX_FIELD(Private, logMessageHandler))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Public, Quit))
     .method(ORVEX_STATIC_METHOD(Public, CancelQuit))
     .property("loadedLevel", ORVEX_STATIC_METHOD(Public, get_loadedLevel), kNoAccessor)
     .property("loadedLevelName", ORVEX_STATIC_METHOD(Public, get_loadedLevelName), kNoAccessor)
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevel, void(int32_t)), {"index"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevel, void(const Str&)), {"name"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevelAsync, Operation(int32_t)), {"index"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevelAsync, Operation(const Str&)), {"levelName"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevelAdditiveAsync, Operation(int32_t)), {"index"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevelAdditiveAsync, Operation(const Str&)), {"levelName"})
     .method(ORVEX_STATIC_OVERLOAD(Private, LoadLevelAsync, Operation(const Str&, int32_t, bool, bool)),
             {"monoLevelName", "index", "additive", "mustCompleteNextFrame"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevelAdditive, void(int32_t)), {"index"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LoadLevelAdditive, void(const Str&)), {"name"})
     .property("isLoadingLevel", ORVEX_STATIC_METHOD(Public, get_isLoadingLevel), kNoAccessor)
     .property("levelCount", ORVEX_STATIC_METHOD(Public, get_levelCount), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, GetStreamProgressForLevelByName), {"levelName"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetStreamProgressForLevel, float(int32_t)), {"levelIndex"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetStreamProgressForLevel, float(const Str&)), {"levelName"})
     .property("streamedBytes", ORVEX_STATIC_METHOD(Public, get_streamedBytes), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, CanStreamedLevelBeLoadedByName), {"levelName"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CanStreamedLevelBeLoaded, bool(int32_t)), {"levelIndex"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CanStreamedLevelBeLoaded, bool(const Str&)), {"levelName"})
     .property("isPlaying", ORVEX_STATIC_METHOD(Public, get_isPlaying), kNoAccessor)
     .property("isEditor", ORVEX_STATIC_METHOD(Public, get_isEditor), kNoAccessor)
     .property("isWebPlayer", ORVEX_STATIC_METHOD(Public, get_isWebPlayer), kNoAccessor)
     .property("platform", ORVEX_STATIC_METHOD(Public, get_platform), kNoAccessor)
     .method(ORVEX_STATIC_OVERLOAD(Public, CaptureScreenshot, void(const Str&, int32_t)), {"filename", "superSize"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CaptureScreenshot, void(const Str&)), {"filename"})
     .property("runInBackground", ORVEX_STATIC_METHOD(Public, get_runInBackground), ORVEX_STATIC_METHOD(Public, set_runInBackground))
     .property("isPlayerBuild", ORVEX_STATIC_METHOD(Public, get_isPlayerBuild), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, DontDestroyOnLoad), {"target"})
     .property("dataPath", ORVEX_STATIC_METHOD(Public, get_dataPath), kNoAccessor)
     .property("streamingAssetsPath", ORVEX_STATIC_METHOD(Public, get_streamingAssetsPath), kNoAccessor)
     .property("persistentDataPath", ORVEX_STATIC_METHOD(Public, get_persistentDataPath), kNoAccessor)
     .property("temporaryCachePath", ORVEX_STATIC_METHOD(Public, get_temporaryCachePath), kNoAccessor)
     .property("srcValue", ORVEX_STATIC_METHOD(Public, get_srcValue), kNoAccessor)
     .property("absoluteURL", ORVEX_STATIC_METHOD(Public, get_absoluteURL), kNoAccessor)
     .property("absoluteURLLegacy", ORVEX_STATIC_METHOD(Public, get_absoluteURLLegacy), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Internal, ToScriptLiteral), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, CallExternalFunction), {"functionName", "args"})
     .method(ORVEX_STATIC_METHOD(Private, BuildExternalInvocation), {"functionName", "args"})
     .method(ORVEX_STATIC_METHOD(Public, EvaluateExternalScript), {"script"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_ExternalCall), {"script"})
     .property("orvexVersion", ORVEX_STATIC_METHOD(Public, get_orvexVersion), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, GetBuildOrvexVersion))
     .method(ORVEX_STATIC_METHOD(Public, GetNumericOrvexVersion), {"version"})
     .property("webSecurityEnabled", ORVEX_STATIC_METHOD(Public, get_webSecurityEnabled), kNoAccessor)
     .property("webSecurityHostUrl", ORVEX_STATIC_METHOD(Public, get_webSecurityHostUrl), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, OpenURL), {"url"})
     .method(ORVEX_STATIC_METHOD(Public, CommitSuicide), {"mode"})
     .property("targetFrameRate", ORVEX_STATIC_METHOD(Public, get_targetFrameRate), ORVEX_STATIC_METHOD(Public, set_targetFrameRate))
     .property("systemLanguage", ORVEX_STATIC_METHOD(Public, get_systemLanguage), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, SetLogCallback), {"handler"})
     .method(ORVEX_STATIC_METHOD(Public, SetLogCallbackThreaded), {"handler"})
     .method(ORVEX_STATIC_METHOD(Private, CallLogCallback), {"logString", "stackTrace", "type"})
     .method(ORVEX_STATIC_METHOD(Private, SetLogCallbackDefined), {"defined", "threaded"})
     .property("backgroundLoadingPriority", ORVEX_STATIC_METHOD(Public, get_backgroundLoadingPriority),
               ORVEX_STATIC_METHOD(Public, set_backgroundLoadingPriority))
     .property("internetReachability", ORVEX_STATIC_METHOD(Public, get_internetReachability), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, RequestUserAuthorization), {"mode"})
     .method(ORVEX_STATIC_METHOD(Public, HasUserAuthorization), {"mode"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ReplyToUserAuthorizationRequest, void(bool, bool)), {"reply", "remember"})
     .method(ORVEX_STATIC_OVERLOAD(Public, ReplyToUserAuthorizationRequest, void(bool)), {"reply"})
     .method(ORVEX_STATIC_METHOD(Private, GetUserAuthorizationRequestMode_Internal))
     .method(ORVEX_STATIC_METHOD(Public, GetUserAuthorizationRequestMode));
}
