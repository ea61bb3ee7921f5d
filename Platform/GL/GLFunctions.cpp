/*
 * Fills and swaps the global table gGL, through which GL is called. The entry points found through
 * EGL are kept apart in s_Loaded, so gGL can be pointed at empty functions or at recording thunks
 * and later be put back. Loading has to succeed before recording can start, and the no-op mode
 * excludes recording.
 */
#include "Platform/GL/GLFunctions.h"

#include <EGL/egl.h>

#include <cstring>
#include <type_traits>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

GLFunctionTable gGL = {};

namespace { namespace ORVEX_FILE_ID {

GLFunctionTable s_Loaded = {};
bool s_LoadAttempted = false;
bool s_LoadSucceeded = false;
bool s_Noop = false;
bool s_Recording = false;
std::vector<RecordedGLCall> s_Calls;

// Numbers and enums become doubles, which hold any 32-bit value exactly; pointers become 0, so a
// log entry never refers to the caller's memory.
template <typename T>
double RecordableValue(T value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return static_cast<double>(value);
    else return 0.0;
}

template <typename... A>
void Record(const char* name, A... args) {
    RecordedGLCall call{name, {0.0, 0.0, 0.0, 0.0}};
    // The extra 0.0 keeps the array from being empty for calls without arguments, such as Finish.
    // Clear(0x4000) is logged as {16384, 0, 0, 0}.
    const double values[] = {RecordableValue(args)..., 0.0};
    for (size_t i = 0; i < sizeof...(A) && i < 4; ++i) call.args[i] = values[i];
    s_Calls.push_back(call);
}

// One thunk per table entry, picked by the member pointer and specialised on the entry's type.
template <auto Member, typename F>
struct Thunk;

// The member pointer is part of the type, so two entries with the same signature still get
// separate thunks and separate names.
template <auto Member, typename R, typename... A>
struct Thunk<Member, R (*)(A...)> {
    static const char* s_Name;
    static R Noop(A...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }
    static R Recording(A... args) {
        Record(s_Name, args...);
        // The call goes to s_Loaded because gGL holds this very thunk while recording, and calling
        // through it would recurse without end.
        return (s_Loaded.*Member)(args...);
    }
};
template <auto Member, typename R, typename... A>
const char* Thunk<Member, R (*)(A...)>::s_Name = nullptr;

void InstallNoop() {
#define ORVEX_GL_NOOP(name, type) gGL.name = &Thunk<&GLFunctionTable::name, type>::Noop;
    ORVEX_GL_FUNCTIONS(ORVEX_GL_NOOP)
#undef ORVEX_GL_NOOP
}

void InstallRecording() {
#define ORVEX_GL_RECORD(name, type)                                 \
    Thunk<&GLFunctionTable::name, type>::s_Name = #name;            \
    gGL.name = &Thunk<&GLFunctionTable::name, type>::Recording;
    ORVEX_GL_FUNCTIONS(ORVEX_GL_RECORD)
#undef ORVEX_GL_RECORD
}

// Goes on after a missing function, so one run logs all the missing names.
bool LoadFromEGL() {
    bool complete = true;
#define ORVEX_GL_LOAD(name, type)                                                                  \
    s_Loaded.name = reinterpret_cast<type>(eglGetProcAddress("gl" #name));                         \
    if (s_Loaded.name == nullptr) {                                                                \
        ErrorString(FormatString("OpenGL ES function gl%s is missing", #name));                     \
        complete = false;                                                                          \
    }
    ORVEX_GL_FUNCTIONS(ORVEX_GL_LOAD)
#undef ORVEX_GL_LOAD
    return complete;
}

}}  // namespace ::ORVEX_FILE_ID

bool LoadGLFunctions() {
    using namespace ORVEX_FILE_ID;
    // The first result is final: after a failed load, later calls return false without asking EGL
    // again, and gGL stays as it was.
    if (!s_LoadAttempted) {
        s_LoadAttempted = true;
        s_LoadSucceeded = LoadFromEGL();
    }
    if (!s_LoadSucceeded) return false;
    s_Noop = false;
    // A second context made during a recording must not end it, so the thunks are installed again.
    if (s_Recording) InstallRecording();
    else gGL = s_Loaded;
    return true;
}

void UseNoopGLFunctions() {
    using namespace ORVEX_FILE_ID;
    s_Noop = true;
    // Cleared so that a later StopGLCallRecording returns early and does not put the loaded
    // functions over the empty ones.
    s_Recording = false;
    InstallNoop();
}

bool IsUsingNoopGLFunctions() { return ORVEX_FILE_ID::s_Noop; }

void* OrvexGetGLProcAddress(const char* name) {
    using namespace ORVEX_FILE_ID;
    if (s_Noop || name == nullptr) return nullptr;
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

void StartGLCallRecording() {
    using namespace ORVEX_FILE_ID;
    // The old log goes even when recording cannot start, so counts then read 0.
    s_Calls.clear();
    if (s_Noop || !s_LoadSucceeded) return;
    s_Recording = true;
    InstallRecording();
}

void StopGLCallRecording() {
    using namespace ORVEX_FILE_ID;
    if (!s_Recording) return;
    s_Recording = false;
    // The log survives the stop and can still be read; the next start or an explicit clear empties
    // it.
    gGL = s_Loaded;
}

const std::vector<RecordedGLCall>& GetRecordedGLCalls() { return ORVEX_FILE_ID::s_Calls; }

void ClearRecordedGLCalls() { ORVEX_FILE_ID::s_Calls.clear(); }

size_t CountRecordedGLCalls(const char* name) {
    size_t count = 0;
    for (const RecordedGLCall& call : ORVEX_FILE_ID::s_Calls)
        if (std::strcmp(call.name, name) == 0) ++count;
    return count;
}
