#include "Runtime/Mono/ScriptingExceptions.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kMessageBufferSize = 5120;

std::string FormatMessage(const char* format, va_list args) {
    char buffer[kMessageBufferSize];
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    return buffer;
}

[[noreturn]] void Raise(const char* image, const char* nameSpace, const char* className, const std::string& message) {
    RaiseScriptException(image, nameSpace, className, message, ScriptSourceLocation::Unknown());
}

const char* EngineImageName() {
    MonoManager* manager = GetMonoManagerPtr();
    if (manager && !manager->GetAssemblyImages().empty() && manager->GetAssemblyImages()[0])
        return manager->GetAssemblyImages()[0]->GetName().c_str();
    return kEngineImage;
}

// One "(at file:line" frame starting at `from`; npos when there is none.
size_t ParseFrame(const std::string& text, size_t from, std::string& file, int& line) {
    const size_t at = text.find("(at ", from);
    if (at == std::string::npos) return std::string::npos;
    const size_t colon = text.find(':', at + 4);
    if (colon == std::string::npos) return std::string::npos;
    file = text.substr(at + 4, colon - at - 4);
    for (char& c : file)
        if (c == '\\') c = '/';
    line = static_cast<int>(std::strtol(text.c_str() + colon + 1, nullptr, 10));
    return colon + 1;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Without the managed helper, the runtime's own view of the exception.
void ExtractDirectly(ScriptObject* exception, std::string& message, std::string& trace) {
    if (!exception || !exception->GetClass()->IsSubclassOf(System::Exception::StaticClass())) return;
    auto* e = Orvex::Script::DowncastObject<System::Exception>(exception);
    message = e->GetClass()->name;
    const std::string text = ToUtf8(e->message);
    if (!text.empty()) message += ": " + text;
    trace = ToUtf8(e->stackTrace);
}

}}  // namespace ::ORVEX_FILE_ID

#define ORVEX_RAISE_FORMATTED(image, nameSpace, className)                   \
    va_list args;                                                            \
    va_start(args, format);                                                  \
    const std::string message = ORVEX_FILE_ID::FormatMessage(format, args); \
    va_end(args);                                                            \
    ORVEX_FILE_ID::Raise(image, nameSpace, className, message)

void RaiseScriptingException(const char* nameSpace, const char* className, const char* format, ...) {
    ORVEX_RAISE_FORMATTED(kCoreLibraryImage, nameSpace, className);
}

void RaiseException(const char* className, const char* format, ...) {
    ORVEX_RAISE_FORMATTED(kCoreLibraryImage, "System", className);
}

void RaiseIndexOutOfRangeException(const char* format, ...) {
    ORVEX_RAISE_FORMATTED(kCoreLibraryImage, "System", "IndexOutOfRangeException");
}

void RaiseNullException(const char* format, ...) {
    ORVEX_RAISE_FORMATTED(kCoreLibraryImage, "System", "NullReferenceException");
}

void RaiseArgumentException(const char* format, ...) {
    ORVEX_RAISE_FORMATTED(kCoreLibraryImage, "System", "ArgumentException");
}

void RaiseSecurityException(const char* format, ...) {
    ORVEX_RAISE_FORMATTED(kCoreLibraryImage, "System.Security", "SecurityException");
}

void RaiseOrvexException(const char* format, ...) {
    ORVEX_RAISE_FORMATTED(ORVEX_FILE_ID::EngineImageName(), "OrvexEngine", "OrvexException");
}

#undef ORVEX_RAISE_FORMATTED

void RaiseNullExceptionObject(ScriptObject*) {
    ORVEX_FILE_ID::Raise(kCoreLibraryImage, "System", "NullReferenceException", "");
}

ScriptObject* ScriptingNullCheck(ScriptObject* object) {
    if (!object) RaiseNullException("(null)");
    return object;
}

bool FindScriptLocation(const std::string& stackTrace, const std::string& dataFolder, std::string& file, int& line) {
    using namespace ORVEX_FILE_ID;
    size_t next = ParseFrame(stackTrace, 0, file, line);
    if (next == std::string::npos) return false;
    if ((!dataFolder.empty() && StartsWith(file, dataFolder)) || !StartsWith(file, "/")) return true;
    std::string otherFile;
    int otherLine = 0;
    while ((next = ParseFrame(stackTrace, next, otherFile, otherLine)) != std::string::npos) {
        if (!StartsWith(otherFile, "/")) {
            file = otherFile;
            line = otherLine;
            break;
        }
    }
    return true;
}

ScriptingExceptionInfo ExtractExceptionInfo(ScriptObject* exception) {
    using namespace ORVEX_FILE_ID;
    ScriptingExceptionInfo info;
    std::string message;
    std::string trace;
    const ScriptingMethod* extract = MonoManagerExists() ? GetCommonScriptingClasses().Method(kCommonExtractStringFromExceptionInternal) : nullptr;
    if (extract) {
        ScriptRef<ScriptString> messageOut;
        ScriptRef<ScriptString> traceOut;
        void* args[] = {exception, &messageOut, &traceOut};
        ScriptRef<ScriptObject> failure;
        Invoke(extract->method, nullptr, args, &failure);
        if (failure) {
            ErrorString("Couldn't extract exception string from exception (another exception of class '" +
                        failure->GetClass()->name + "' was thrown while processing the stack trace)");
            return info;
        }
        message = ScriptingStringToCpp(messageOut.Get());
        trace = ScriptingStringToCpp(traceOut.Get());
    } else {
        ExtractDirectly(exception, message, trace);
    }
    info.message = message;
    info.stackTrace = trace;
    if (!trace.empty()) {
        info.processedStackTrace = PostprocessStackTrace(trace);
        if (!FindScriptLocation(info.processedStackTrace, GetCurrentDirectory(), info.file, info.line)) {
            info.file.clear();
            info.line = -1;
        }
    }
    return info;
}

void LogScriptingException(ScriptObject* exception, int contextInstanceID, const std::string& prefix) {
    ScriptingExceptionInfo info = ExtractExceptionInfo(exception);
    if (!prefix.empty()) info.message = prefix + info.message;
    LogStringToConsole(info.message.c_str(), info.processedStackTrace.c_str(), info.processedStackTrace.c_str(),
                       info.errorNum, info.file.c_str(), info.line, kLogModeScriptException, contextInstanceID, 0);
}
