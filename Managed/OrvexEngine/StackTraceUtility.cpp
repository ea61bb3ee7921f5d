#include "Managed/OrvexEngine/StackTraceUtility.h"

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kLineEnd = "\n";
constexpr const char* kMessageSeparator = ": ";
constexpr const char* kRethrowPrefix = "Rethrow as ";
constexpr const char* kFramePrefix = "at ";
constexpr const char* kOffsetMarker = " [0x";
constexpr const char* kOffsetEnd = "]";
constexpr const char* kLocationMarker = " in ";
constexpr const char* kLocationPrefix = " (at ";
constexpr const char* kClosingParenthesis = ")";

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

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void StackTraceUtility::SetProjectFolder(const ScriptRef<ScriptString>& folder) { ORVEX_FILE_ID::g_ProjectFolder = ToUtf8(folder); }

ScriptRef<ScriptString> StackTraceUtility::ExtractStackTrace() {
    std::vector<std::string> lines = Orvex::Script::CaptureTrace(ScriptSourceLocation::Unknown());
    std::string text;
    for (size_t i = 1; i < lines.size(); ++i) text += lines[i] + ORVEX_FILE_ID::kLineEnd;
    return PostprocessStacktrace(ScriptString::FromUtf8(text), false);
}

void StackTraceUtility::ExtractStringFromExceptionInternal(const ScriptRef<ScriptObject>& exception, ScriptRef<ScriptString>& message,
                                                           ScriptRef<ScriptString>& stackTrace) {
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
    stackTrace = ScriptString::FromUtf8(trace + kLineEnd);
}

ScriptRef<ScriptString> StackTraceUtility::PostprocessStacktrace(const ScriptRef<ScriptString>& stackTrace, bool) {
    using namespace ORVEX_FILE_ID;
    if (!stackTrace) return ScriptString::FromUtf8("");
    const std::string raw = stackTrace->ToUtf8();
    const std::string& folder = g_ProjectFolder;
    std::string out;
    size_t start = 0;
    while (start <= raw.size()) {
        size_t end = raw.find('\n', start);
        if (end == std::string::npos) end = raw.size();
        const std::string line = Trim(raw.substr(start, end - start));
        if (!line.empty()) out += ProcessLine(line, folder) + kLineEnd;
        start = end + 1;
    }
    return ScriptString::FromUtf8(out);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::StackTraceUtility, kEngineImage, "OrvexEngine", "StackTraceUtility") {
    c.method(ORVEX_STATIC_METHOD(Internal, SetProjectFolder), {"folder"})
     .method(ORVEX_STATIC_METHOD(Public, ExtractStackTrace))
     .method(ORVEX_STATIC_METHOD(Internal, ExtractStringFromExceptionInternal), {"exceptionObject", "message", "stackTrace"})
     .method(ORVEX_STATIC_METHOD(Internal, PostprocessStacktrace), {"oldString", "stripEngineInternalInformation"});
}
