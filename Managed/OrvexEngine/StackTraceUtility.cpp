#include "Managed/OrvexEngine/StackTraceUtility.h"

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kLineEnd = "\n";
constexpr const char* kNamespaceSeparator = ".";
constexpr const char* kMemberSeparator = ":";
constexpr const char* kOpeningParenthesis = "(";
constexpr const char* kListSeparator = ", ";
// Frames of the log's own class show no location.
constexpr const char* kUnlocatedNamespace = "OrvexEngine";
constexpr const char* kUnlocatedClass = "Debug";
constexpr const char* kMessageSeparator = ": ";
constexpr const char* kRethrowPrefix = "Rethrow as ";
constexpr const char* kFramePrefix = "at ";
constexpr const char* kOffsetMarker = " [0x";
constexpr const char* kOffsetEnd = "]";
constexpr const char* kLocationMarker = " in ";
constexpr const char* kLocationPrefix = " (at ";
constexpr const char* kClosingParenthesis = ")";
constexpr const char* kSkipMarker = "(wrapper managed-to-native)";
// Frames from the formatter and the log on down are the engine's own.
constexpr const char* kStopMarker = "OrvexEngine.StackTraceUtility";
constexpr const char* kCutMarker = " in ";
constexpr const char* kFramingText = "(wrapper";
constexpr const char* kRemovedText = " in <filename unknown>:0";
constexpr const char* kSystemFramePrefixes[] = {"System.", "Mono.", "OrvexEngine.Debug.", "OrvexEngine.Internal.",
                                                "OrvexEngine.Logger.", "OrvexEngine.DebugLogHandler."};
constexpr const char* kSkippedTexts[] = {"(wrapper delegate-invoke)", "(wrapper remoting-invoke)", "(wrapper runtime-invoke)"};

// Written once at start-up; kept as engine text, since a managed static would outlive the runtime.
std::string g_ProjectFolder;

std::string Trim(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

void RemoveAll(std::string& text, const std::string& part) {
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

std::string ProcessLine(std::string line, const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    if (StartsWith(line, kFramePrefix)) line.erase(0, 3);
    const size_t offset = line.find(kOffsetMarker);
    if (offset != std::string::npos) {
        const size_t end = line.find(kOffsetEnd, offset);
        if (end != std::string::npos) line.erase(offset, end + 1 - offset);
    }
    // Before the location rewrite: the unknown location holds the location marker itself.
    RemoveAll(line, kRemovedText);
    RemoveAll(line, folder);
    for (char& c : line)
        if (c == '\\') c = '/';
    const size_t location = line.rfind(kLocationMarker);
    if (location != std::string::npos) {
        line.replace(location, std::string(kLocationMarker).size(), kLocationPrefix);
        line += kClosingParenthesis;
    }
    return line;
}

bool IsUnlocatedClass(const std::string& nameSpace, const std::string& name) {
    return nameSpace == kUnlocatedNamespace && name == kUnlocatedClass;
}

// "Ns.Class:Method(Type, Type)" of an invoked method.
std::string MethodFrameText(const ScriptMethod& method) {
    const ScriptClass& k = *method.declaringClass;
    std::string text;
    if (!k.nameSpace.empty()) text += k.nameSpace + kNamespaceSeparator;
    text += k.name + kMemberSeparator + method.name + kOpeningParenthesis;
    for (size_t i = 0; i < method.params.size(); ++i) {
        const ScriptParam& p = method.params[i];
        const ScriptClass* pk = p.resolveClass ? p.resolveClass() : Orvex::Script::GetPrimitiveClass(p.kind);
        if (i) text += kListSeparator;
        text += pk ? pk->name : "Object";
    }
    return text + kClosingParenthesis;
}

// A frame marked in code knows only its qualified name ("Game.Turret.Awake"), not its parameters.
std::string MarkedFrameText(const std::string& qualified, std::string& nameSpace, std::string& className) {
    const size_t method = qualified.rfind('.');
    if (method == std::string::npos) return std::string();
    const std::string owner = qualified.substr(0, method);
    const size_t classStart = owner.rfind('.');
    nameSpace = classStart == std::string::npos ? std::string() : owner.substr(0, classStart);
    className = classStart == std::string::npos ? owner : owner.substr(classStart + 1);
    return owner + kMemberSeparator + qualified.substr(method + 1) + kOpeningParenthesis + kClosingParenthesis;
}

// The calling thread's frames, innermost first, without the `skip` innermost ones; a frame
// with no method or no declaring class, or too deep to be recorded, is left out.
std::string FormatFrames(size_t skip) {
    const Orvex::Script::ThreadState& t = Orvex::Script::t_ScriptThread;
    std::string out;
    for (size_t i = t.depth > skip ? t.depth - skip : 0; i-- > 0;) {
        if (i >= Orvex::Script::kMaxRecordedFrames) continue;
        const Orvex::Script::Frame& f = t.frames[i];
        std::string nameSpace, className, text;
        if (f.method && f.method->declaringClass) {
            text = MethodFrameText(*f.method);
            nameSpace = f.method->declaringClass->nameSpace;
            className = f.method->declaringClass->name;
        } else if (f.qualifiedName) {
            text = MarkedFrameText(f.qualifiedName, nameSpace, className);
        }
        if (text.empty()) continue;
        if (f.file && !IsUnlocatedClass(nameSpace, className)) {
            std::string file = SourceRelativePath(f.file);
            if (!g_ProjectFolder.empty() && StartsWith(file, g_ProjectFolder)) file.erase(0, g_ProjectFolder.size());
            text += kLocationPrefix + file + kMemberSeparator + std::to_string(f.line) + kClosingParenthesis;
        }
        out += text + kLineEnd;
    }
    return out;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void StackTraceUtility::SetProjectFolder(const ScriptRef<ScriptString>& folder) { ORVEX_FILE_ID::g_ProjectFolder = ToUtf8(folder); }

// Both entries show from their caller on: their own frame (an invoke's, or the marker's when
// called directly) is the one skipped.
ScriptRef<ScriptString> StackTraceUtility::ExtractStackTrace() {
    ORVEX_FRAME();
    return ScriptString::FromUtf8(ORVEX_FILE_ID::FormatFrames(1));
}

void StackTraceUtility::ExtractStringFromExceptionInternal(const ScriptRef<ScriptObject>& exception, ScriptRef<ScriptString>& message,
                                                           ScriptRef<ScriptString>& stackTrace) {
    ORVEX_FRAME();
    using namespace ORVEX_FILE_ID;
    if (!exception) RaiseSystemException("ArgumentException", "ExtractStringFromExceptionInternal called with null exception");
    if (!exception->GetClass()->IsSubclassOf(System::Exception::StaticClass()))
        RaiseSystemException("ArgumentException", "ExtractStringFromExceptionInternal called with an exception that was not of type System.Exception");
    auto* e = Orvex::Script::DowncastObject<System::Exception>(exception.Object());
    std::string text;
    std::string trace;
    for (; e; e = e->innerException.Get()) {
        const std::string own = ToUtf8(e->stackTrace);
        trace = trace.empty() ? own : own + kLineEnd + trace;
        std::string entry = e->GetClass()->name;
        const std::string ownMessage = ToUtf8(e->message);
        if (!Trim(ownMessage).empty()) entry += kMessageSeparator + ownMessage;
        text = entry;
        if (e->innerException) trace = kRethrowPrefix + entry + kLineEnd + trace;
    }
    message = ScriptString::FromUtf8(text);
    stackTrace = ScriptString::FromUtf8(trace + kLineEnd + FormatFrames(1));
}

bool StackTraceUtility::IsSystemStacktraceType(const ScriptRef<ScriptObject>& name) {
    const std::string text = ToUtf8(script_cast<ScriptString>(name));
    for (const char* prefix : ORVEX_FILE_ID::kSystemFramePrefixes)
        if (ORVEX_FILE_ID::StartsWith(text, prefix)) return true;
    return false;
}

ScriptRef<ScriptString> StackTraceUtility::PostprocessStacktrace(const ScriptRef<ScriptString>& stackTrace, bool stripEngineInternalInformation) {
    using namespace ORVEX_FILE_ID;
    if (!stackTrace) return ScriptString::FromUtf8("");
    const std::string raw = stackTrace->ToUtf8();
    std::vector<std::string> lines;
    for (size_t start = 0; start <= raw.size();) {
        size_t end = raw.find('\n', start);
        if (end == std::string::npos) end = raw.size();
        lines.push_back(Trim(raw.substr(start, end - start)));
        start = end + 1;
    }
    auto isSystemFrame = [](const std::string& line) { return IsSystemStacktraceType(ScriptString::FromUtf8(line)); };
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (line.empty() || StartsWith(line, kSkipMarker)) continue;
        if (stripEngineInternalInformation && StartsWith(line, kStopMarker)) break;
        if (stripEngineInternalInformation && i + 1 < lines.size() && isSystemFrame(line)) {
            if (isSystemFrame(lines[i + 1])) continue;
            const size_t cut = line.find(kCutMarker);
            if (cut != std::string::npos) line.erase(cut);
        }
        bool skipped = false;
        for (const char* text : kSkippedTexts) skipped = skipped || line.find(text) != std::string::npos;
        if (stripEngineInternalInformation && StartsWith(line, kFramingText) && line.back() == kOffsetEnd[0]) skipped = true;
        if (skipped) continue;
        out += ProcessLine(line, g_ProjectFolder) + kLineEnd;
    }
    return ScriptString::FromUtf8(out);
}

ScriptRef<ScriptString> StackTraceUtility::GetStackTraceText(const ScriptRef<ScriptObject>& exception) {
    ScriptRef<ScriptString> message, trace;
    ExtractStringFromExceptionInternal(exception, message, trace);
    return ScriptString::FromUtf8(ToUtf8(message) + ORVEX_FILE_ID::kLineEnd + ToUtf8(trace));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::StackTraceUtility, kEngineImage, "OrvexEngine", "StackTraceUtility") {
    c.method(ORVEX_STATIC_METHOD(Internal, SetProjectFolder), {"folder"})
     .method(ORVEX_STATIC_METHOD(Public, ExtractStackTrace))
     .method(ORVEX_STATIC_METHOD(Internal, ExtractStringFromExceptionInternal), {"exceptionObject", "message", "stackTrace"})
     .method(ORVEX_STATIC_METHOD(Internal, PostprocessStacktrace), {"oldString", "stripEngineInternalInformation"})
     .method(ORVEX_STATIC_METHOD(Internal, GetStackTraceText), {"exception"})
     .method(ORVEX_STATIC_METHOD(Internal, IsSystemStacktraceType), {"name"});
}
