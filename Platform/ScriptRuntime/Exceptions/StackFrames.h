// The per-thread stack of managed frames that stack traces are captured from.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ScriptMethod;

// Where a line of our own source is; built from the compiler's builtins. A null file stands
// for a raise inside the runtime (a null reference met by ScriptRef): the frame's own line shows.
struct ScriptSourceLocation {
    const char* file;
    int line;
    const char* function;
    static constexpr ScriptSourceLocation Current(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                                  const char* function = __builtin_FUNCTION()) {
        return ScriptSourceLocation{file, line, function};
    }
    static constexpr ScriptSourceLocation Unknown() { return ScriptSourceLocation{nullptr, 0, nullptr}; }
};

// Any compiled-in file name as a path relative to the source root.
std::string SourceRelativePath(const char* file);

namespace Orvex::Script {
struct Frame {
    const ScriptMethod* method;      // invoked methods
    const char* qualifiedName;       // frames marked in code ("Game.Turret.Awake")
    const char* file;
    int line;
};

// Per-thread script state, plain data so that reaching it costs one thread-pointer offset.
// Frames deeper than the record keep counting but show no line.
inline constexpr uint32_t kMaxRecordedFrames = 128;
struct ThreadState {
    int32_t attachCount;
    // Every call reads the count just after the last call's frame was popped: on its own cache
    // line it never waits on those stores (sharing one, some processes ran their calls at half speed).
    alignas(64) uint32_t depth;
    Frame frames[kMaxRecordedFrames];
};
// Constant-initialised, so that code outside the runtime reaches it without a per-access init check.
extern constinit thread_local ThreadState t_ScriptThread __attribute__((tls_model("initial-exec")));

inline size_t FrameDepth() { return t_ScriptThread.depth; }
inline size_t PushFrame(const ScriptMethod* method) {
    ThreadState& t = t_ScriptThread;
    // A frame's line means something only with its file. The name is cleared too: a marked frame
    // that stood at this depth before has gone, and its name with it.
    if (t.depth < kMaxRecordedFrames) {
        t.frames[t.depth].method = method;
        t.frames[t.depth].qualifiedName = nullptr;
        t.frames[t.depth].file = nullptr;
    }
    return t.depth++;
}
inline void PopFramesTo(size_t depth) {
    ThreadState& t = t_ScriptThread;
    if (t.depth > depth) t.depth = static_cast<uint32_t>(depth);
}
// An invoked method's frame, popped on every way out of the scope that pushed it.
struct InvokedFrame {
    const size_t depth;
    explicit InvokedFrame(const ScriptMethod* method) : depth(PushFrame(method)) {}
    ~InvokedFrame() { PopFramesTo(depth); }
    InvokedFrame(const InvokedFrame&) = delete;
    InvokedFrame& operator=(const InvokedFrame&) = delete;
};
// Raw stack-trace lines, innermost first, of the frames from `depth` up, topped by `where`.
std::vector<std::string> CaptureTrace(const ScriptSourceLocation& where);
std::string FormatFrame(const Frame& frame, const char* file, int line);
// The method record of a frame: an invoked method's own, or the registered method a marked
// frame's qualified name names; null when there is none.
const ScriptMethod* FrameMethod(const Frame& frame);
}  // namespace Orvex::Script

// Marks the managed method it stands in: the frame then shows with this file and line.
class ScriptFrameScope {
public:
    ScriptFrameScope(const char* prettyFunction, const char* file, int line);
    ~ScriptFrameScope();
    ScriptFrameScope(const ScriptFrameScope&) = delete;
    ScriptFrameScope& operator=(const ScriptFrameScope&) = delete;
private:
    std::string m_Name;
    size_t m_Depth;
    bool m_Pushed;
};
#define ORVEX_FRAME() ScriptFrameScope orvexFrame(__PRETTY_FUNCTION__, __FILE__, __LINE__)
