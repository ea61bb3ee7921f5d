/*
 * Carries a log message from its caller to the script callback and the console.
 * DebugStringToConsole lets the preprocess hook supply a stack trace and extra text, then
 * LogStringToConsole calls the script callback and prints one formatted entry. Console output ends
 * in PrintConsoleType, where a hook can take the text over before it reaches stdout. The hooks and
 * the callback are atomics, loaded once per use, so they can be replaced while other threads log.
 */
#include "Runtime/Core/Platform/DebugLog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Runtime/Core/Platform/Thread.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kExceptionBits = 0x20000;
constexpr int kErrorBits = 0x102951;
constexpr int kAssertBits = 0x2;
constexpr int kWarningBits = 0x1280;
constexpr int kConsoleLogBits = 0x404;
constexpr int kConsoleWarningBits = 0x280;
// With its terminator, a piece of this length exactly fills TextBuffer's local array, so default
// pieces need no heap.
constexpr int kDefaultLineLength = 1023;

std::atomic<ConsolePrintHook> s_ConsoleHook{nullptr};
std::atomic<ScriptLogCallback> s_ScriptLogCallback{nullptr};
std::atomic<bool> s_ScriptLogAnyThread{false};
std::atomic<LogPreprocessHook> s_PreprocessHook{nullptr};

// Set while this thread logs: a message logged from inside a callback or hook is dropped.
thread_local bool t_Logging = false;

// Text storage for one log call: on the stack when it fits, else on the system heap, so
// logging never reaches the engine allocators that report through it.
class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { std::free(m_Heap); }

    // Room for `length` characters and the terminator; null when the system heap is exhausted.
    char* Reserve(size_t length) {
        // 1023 characters still fit beside the terminator; 1024 go to the heap. A later call may
        // reuse or free the earlier storage, so only the latest pointer may be used, and the old
        // text is not carried over.
        if (length < sizeof(m_Local)) return m_Local;
        std::free(m_Heap);
        m_Heap = static_cast<char*>(std::malloc(length + 1));
        return m_Heap;
    }

private:
    char m_Local[1024];
    char* m_Heap = nullptr;
};

// The message, and when an extra text is given (even an empty one) a newline and that text.
const char* BuildConsoleText(TextBuffer& buffer, const char* message, const char* extraText) {
    // The result is either the message itself or memory owned by the buffer, so both must outlive
    // its use. When no memory is left, the message is printed without the extra text.
    if (extraText == nullptr) return message;
    const size_t messageLength = std::strlen(message);
    const size_t extraLength = std::strlen(extraText);
    char* text = buffer.Reserve(messageLength + 1 + extraLength);
    if (text == nullptr) return message;
    std::memcpy(text, message, messageLength);
    text[messageLength] = '\n';
    // The extra byte copies the terminator.
    std::memcpy(text + messageLength + 1, extraText, extraLength + 1);
    return text;
}

int PrintConsoleFormat(int consoleType, const char* format, ...) __attribute__((format(printf, 2, 3)));
int PrintConsoleFormat(int consoleType, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = PrintConsoleType(consoleType, format, args);
    va_end(args);
    return result;
}

void PrintLogLine(int consoleType, const char* text, int errorNum, const char* file, int line) {
    // An empty extra text still adds a newline, so a message that comes through
    // DebugStringToConsole without a hook takes the multi-line form; the one-line form needs a
    // null extra text and a message without a newline.
    const bool multiLine = std::strchr(text, '\n') != nullptr;
    if (multiLine && errorNum != 0)
        PrintConsoleFormat(consoleType, "%s \n(Error: %li Filename: %s Line: %li)\n\n", text, (long)errorNum, file,
                           (long)line);
    else if (multiLine)
        PrintConsoleFormat(consoleType, "%s \n(Filename: %s Line: %li)\n\n", text, file, (long)line);
    else if (errorNum != 0)
        PrintConsoleFormat(consoleType, "%s (Error: %li Filename: %s Line: %li)\n", text, (long)errorNum, file,
                           (long)line);
    else
        PrintConsoleFormat(consoleType, "%s (Filename: %s Line: %li)\n", text, file, (long)line);
}

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

}}  // namespace ::ORVEX_FILE_ID

// The first matching group wins, so the order sets the priority: 0x201 has an error bit and a
// warning bit and gives kLogTypeError. A mode with none of the bits is a plain log.
LogType LogTypeFromMode(int mode) {
    using namespace ORVEX_FILE_ID;
    if (mode & kExceptionBits) return kLogTypeException;
    if (mode & kErrorBits) return kLogTypeError;
    if (mode & kAssertBits) return kLogTypeAssert;
    if (mode & kWarningBits) return kLogTypeWarning;
    return kLogTypeLog;
}

// Ranks the bits differently from LogTypeFromMode: 0x201 gives kConsoleTypeWarning here, because
// errors are what remains after the other tests. Mode 0 therefore gives kConsoleTypeError, though
// its log type is kLogTypeLog.
ConsoleType ConsoleTypeFromMode(int mode) {
    using namespace ORVEX_FILE_ID;
    if (mode & kConsoleLogBits) return kConsoleTypeLog;
    if (mode & kConsoleWarningBits) return kConsoleTypeWarning;
    if (mode & kAssertBits) return kConsoleTypeAssert;
    return kConsoleTypeError;
}

void DebugStringToConsole(const char* message, int errorNum, const char* file, int line, int mode,
                          int objectInstanceID, int identifier) {
    using namespace ORVEX_FILE_ID;
    const LogPreprocessHook hook = s_PreprocessHook.load();
    if (hook == nullptr) {
        LogStringToConsole(message, "", "", errorNum, file, line, mode, objectInstanceID, identifier);
        return;
    }
    std::string stackTrace;
    std::string extraText;
    // The hook gets a string of its own for the file, and that string is what is passed on
    // afterwards.
    std::string fileCopy(OrEmpty(file));
    hook(OrEmpty(message), stackTrace, extraText, errorNum, fileCopy, line, mode, objectInstanceID);
    LogStringToConsole(message, stackTrace.c_str(), extraText.c_str(), errorNum, fileCopy.c_str(), line, mode,
                       objectInstanceID, identifier);
}

void LogStringToConsole(const char* message, const char* stackTrace, const char* extraText, int errorNum,
                        const char* file, int line, int mode, [[maybe_unused]] int objectInstanceID,
                        [[maybe_unused]] int identifier) {
    using namespace ORVEX_FILE_ID;
    const LogType logType = LogTypeFromMode(mode);
    // The flag belongs to the thread, so a message from another thread is not dropped while this
    // one logs. It must be set before the callback runs, or a callback that logs would call itself
    // without end.
    if (t_Logging) return;
    t_Logging = true;

    message = OrEmpty(message);
    const ScriptLogCallback callback = s_ScriptLogCallback.load();
    // Off the main thread the callback runs only if it was registered for any thread; the console
    // line below is printed either way. The callback gets the message without the extra text.
    if (callback != nullptr && (s_ScriptLogAnyThread.load() || Thread::CurrentThreadIsMainThread()))
        callback(message, OrEmpty(stackTrace), logType);

    TextBuffer buffer;
    const char* text = BuildConsoleText(buffer, message, extraText);
    PrintLogLine(ConsoleTypeFromMode(mode), text, errorNum, OrEmpty(file), line);

    t_Logging = false;
}

void PrintConsole(const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintConsoleType(kConsoleTypePrint, format, args);
    va_end(args);
}

// Returns 0 for a null format, the hook's result when the hook takes the text over, and otherwise
// 1. A hook that returns 1 lets the text go on to stdout as well.
int PrintConsoleType(int consoleType, const char* format, va_list args) {
    using namespace ORVEX_FILE_ID;
    if (format == nullptr) return 0;
    if (const ConsolePrintHook hook = s_ConsoleHook.load()) {
        va_list hookArgs;
        // The hook uses up the list it is given, and args is still needed for stdout, so it gets a
        // copy.
        va_copy(hookArgs, args);
        const int result = hook(consoleType, format, hookArgs);
        va_end(hookArgs);
        if (result != 1) return result;
    }
    if (stdout != nullptr) {
        std::vfprintf(stdout, format, args);
        // Flushed at once, so the text does not wait in the C library's buffer.
        std::fflush(stdout);
    }
    return 1;
}

// Prints the text piece by piece, dropping blank lines and splitting long ones. With a maximum of
// 4, "abcdef", a blank line and "gh" print as "abcd", "ef" and "gh".
void PrintConsoleLines(const char* text, int maximumLength) {
    using namespace ORVEX_FILE_ID;
    if (text == nullptr) return;
    // Any maximum below 1 would never advance; it takes the default like -1.
    const size_t maximum = maximumLength < 1 ? kDefaultLineLength : static_cast<size_t>(maximumLength);
    TextBuffer buffer;
    text += std::strspn(text, "\r\n");
    while (*text != '\0') {
        const size_t lineLength = std::strcspn(text, "\r\n");
        const size_t length = lineLength < maximum ? lineLength : maximum;
        char* piece = buffer.Reserve(length);
        if (piece == nullptr) return;
        std::memcpy(piece, text, length);
        piece[length] = '\0';
        // The piece is passed as an argument, not as the format, so percent signs in it print as
        // they are.
        PrintConsole("%s\n", piece);
        text += length;
        text += std::strspn(text, "\r\n");
    }
}

// A null hook sends console text straight to stdout again.
void SetConsolePrintHook(ConsolePrintHook hook) {
    using namespace ORVEX_FILE_ID;
    s_ConsoleHook.store(hook);
}

void SetScriptLogCallback(ScriptLogCallback callback, bool anyThread) {
    using namespace ORVEX_FILE_ID;
    // The flag goes first: LogStringToConsole loads the callback and then the flag, so a thread
    // that sees the new callback also sees the flag set with it. A null callback turns script
    // logging off.
    s_ScriptLogAnyThread.store(anyThread);
    s_ScriptLogCallback.store(callback);
}

// With a null hook, messages go on with an empty stack trace and empty extra text.
void SetLogPreprocessHook(LogPreprocessHook hook) {
    using namespace ORVEX_FILE_ID;
    s_PreprocessHook.store(hook);
}
