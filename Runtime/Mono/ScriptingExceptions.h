// Managed exceptions: raising them into script code from engine bodies, and logging the ones
// that the engine caught, with their stack trace and the script location they came from.
#pragma once
#include <string>

class ScriptObject;

// Each formats its message printf-style (cut to 5,119 characters) and raises; none returns.
// Engine code frees what it holds before it raises.
[[noreturn]] void RaiseScriptingException(const char* nameSpace, const char* className, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
[[noreturn]] void RaiseException(const char* className, const char* format, ...) __attribute__((format(printf, 2, 3)));
[[noreturn]] void RaiseIndexOutOfRangeException(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void RaiseNullException(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void RaiseArgumentException(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void RaiseSecurityException(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void RaiseOrvexException(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A null-reference exception with an empty message; the wrapper is not used.
[[noreturn]] void RaiseNullExceptionObject(ScriptObject* wrapper);
// The object itself; null raises a null-reference exception with the message "(null)".
ScriptObject* ScriptingNullCheck(ScriptObject* object);

struct ScriptingExceptionInfo {
    std::string message;
    std::string processedStackTrace;
    std::string stackTrace;
    int errorNum = 0;
    std::string file;
    int line = -1;
};

ScriptingExceptionInfo ExtractExceptionInfo(ScriptObject* exception);
// Logs as an exception (mode 0x20104) with the context object's instance ID; a non-empty prefix
// goes before the message.
void LogScriptingException(ScriptObject* exception, int contextInstanceID, const std::string& prefix);
// The first "(at file:line)" of a processed stack trace, preferring a frame inside the data folder
// or with a relative path. False when there is none.
bool FindScriptLocation(const std::string& stackTrace, const std::string& dataFolder, std::string& file, int& line);
