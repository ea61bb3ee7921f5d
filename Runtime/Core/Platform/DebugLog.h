// The one entry for engine diagnostics, and the console writer behind it.
// The memory manager logs through it, so its own paths use only the stack and the system heap;
// only an installed pre-processing hook gets strings to fill.
#pragma once
#include <cstdarg>
#include <string>

// Number handed to the script log callback.
enum LogType {
    kLogTypeError = 0,
    kLogTypeAssert = 1,
    kLogTypeWarning = 2,
    kLogTypeLog = 3,
    kLogTypeException = 4,
};

// Number handed to the console hook.
enum ConsoleType {
    kConsoleTypeError = 0,
    kConsoleTypeAssert = 1,
    kConsoleTypeWarning = 2,
    kConsoleTypeLog = 3,
    kConsoleTypePrint = 5,
};

// Mode bits in use by the engine.
enum LogMode {
    kLogModeError = 0x1,
    kLogModeAssert = 0x2,
    kLogModeLog = 0x4,
    kLogModeWarning = 0x200,
    kLogModeFatal = 0x8011,
    kLogModeScriptLog = 0x4400,
    kLogModeScriptWarning = 0x4200,
    kLogModeScriptError = 0x4100,
    kLogModeScriptException = 0x20104,
};

using ConsolePrintHook = int (*)(int consoleType, const char* format, va_list args);
using ScriptLogCallback = void (*)(const char* message, const char* stackTrace, int logType);
using LogPreprocessHook = void (*)(const char* message, std::string& stackTrace, std::string& extraText,
                                   int errorNum, std::string& file, int& line, int mode, int objectInstanceID);

LogType LogTypeFromMode(int mode);
ConsoleType ConsoleTypeFromMode(int mode);

void DebugStringToConsole(const char* message, int errorNum, const char* file, int line, int mode,
                          int objectInstanceID = 0, int identifier = 0);

// `extraText` null means none; an empty one still ends the message with a newline.
void LogStringToConsole(const char* message, const char* stackTrace, const char* extraText, int errorNum,
                        const char* file, int line, int mode, int objectInstanceID, int identifier);

void PrintConsole(const char* format, ...) __attribute__((format(printf, 1, 2)));
int PrintConsoleType(int consoleType, const char* format, va_list args);
// Prints `text` line by line, cutting lines longer than `maximumLength` (-1 means 1,023).
void PrintConsoleLines(const char* text, int maximumLength);

void SetConsolePrintHook(ConsolePrintHook hook);
void SetScriptLogCallback(ScriptLogCallback callback, bool anyThread);
void SetLogPreprocessHook(LogPreprocessHook hook);

inline const char* DebugLogText(const char* message) { return message; }
inline const char* DebugLogText(const std::string& message) { return message.c_str(); }

#define ErrorString(msg) DebugStringToConsole(DebugLogText(msg), 0, __FILE__, __LINE__, kLogModeError)
#define WarningString(msg) DebugStringToConsole(DebugLogText(msg), 0, __FILE__, __LINE__, kLogModeWarning)
#define LogString(msg) DebugStringToConsole(DebugLogText(msg), 0, __FILE__, __LINE__, kLogModeLog)
#define ErrorStringObject(msg, instanceID) \
    DebugStringToConsole(DebugLogText(msg), 0, __FILE__, __LINE__, kLogModeError, (instanceID))
#define WarningStringObject(msg, instanceID) \
    DebugStringToConsole(DebugLogText(msg), 0, __FILE__, __LINE__, kLogModeWarning, (instanceID))
#define LogStringObject(msg, instanceID) \
    DebugStringToConsole(DebugLogText(msg), 0, __FILE__, __LINE__, kLogModeLog, (instanceID))
