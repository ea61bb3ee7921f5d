/*
 * Keeps the calling thread's stack of managed frames and turns it into trace text. Frames enter in
 * two ways: an invoke pushes one with its method record, and a ScriptFrameScope in the code either
 * adds file and line to that frame or pushes a named one. CaptureTrace walks the stack from the
 * innermost frame outwards and lets FormatFrame write each line, while FrameMethod finds the
 * registered method behind a frame. The state is thread-local, so no locking is used.
 */
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// This file's own compiled-in name tells where the source root is, whatever the build did to it.
constexpr const char* kThisFile = "Platform/ScriptRuntime/Exceptions/StackFrames.cpp";

std::string SourceRoot() {
    const std::string self = __FILE__;
    const size_t suffix = std::strlen(kThisFile);
    // A __FILE__ of "/src/" followed by kThisFile gives the root "/src/". A relative __FILE__
    // equal to kThisFile, or one that does not end in it, gives an empty root, and paths then keep
    // their front part.
    if (self.size() >= suffix && self.compare(self.size() - suffix, suffix, kThisFile) == 0)
        return self.substr(0, self.size() - suffix);
    return std::string();
}

// "void Game::Turret::Awake(int)" -> "Game.Turret.Awake".
std::string QualifiedNameFromSignature(const char* pretty) {
    std::string text = pretty;
    // The parameter list goes first, because it may hold spaces itself; only then does the last
    // space mark the end of the return type.
    const size_t open = text.find('(');
    if (open != std::string::npos) text.resize(open);
    const size_t space = text.rfind(' ');
    if (space != std::string::npos) text.erase(0, space + 1);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The extra ++i steps over the second colon of the pair; a single colon is copied as it
        // is.
        if (text[i] == ':' && i + 1 < text.size() && text[i + 1] == ':') { out += '.'; ++i; }
        else out += text[i];
    }
    return out;
}

std::string MethodName(const std::string& qualified) {
    const size_t dot = qualified.rfind('.');
    return dot == std::string::npos ? qualified : qualified.substr(dot + 1);
}

const char* KindName(ScriptKind kind) {
    switch (kind) {
        case ScriptKind::Boolean: return "Boolean";
        case ScriptKind::Char: return "Char";
        case ScriptKind::I1: return "SByte";
        case ScriptKind::U1: return "Byte";
        case ScriptKind::I2: return "Int16";
        case ScriptKind::U2: return "UInt16";
        case ScriptKind::I4: return "Int32";
        case ScriptKind::U4: return "UInt32";
        case ScriptKind::I8: return "Int64";
        case ScriptKind::U8: return "UInt64";
        case ScriptKind::R4: return "Single";
        case ScriptKind::R8: return "Double";
        case ScriptKind::IntPtr: return "IntPtr";
        case ScriptKind::String: return "String";
        case ScriptKind::Enumerator: return "IEnumerator";
        // Kinds without a case of their own also end here, so the parameter list still shows a
        // type.
        default: return "Object";
    }
}

}}  // namespace ::ORVEX_FILE_ID

std::string SourceRelativePath(const char* file) {
    using namespace ORVEX_FILE_ID;
    // Worked out once, on the first call, and shared by all threads; C++ makes this initialisation
    // thread-safe.
    static const std::string root = SourceRoot();
    std::string path = file ? file : "";
    // Slashes are unified before the prefix test, since the root is compared character by
    // character. With root "/src/", "/src/./Game/Turret.cpp" ends as "Game/Turret.cpp".
    for (char& c : path)
        if (c == '\\') c = '/';
    if (!root.empty() && path.compare(0, root.size(), root) == 0) path.erase(0, root.size());
    while (path.compare(0, 2, "./") == 0) path.erase(0, 2);
    return path;
}

namespace Orvex::Script {

// Starts zeroed, so a new thread has depth 0. On a 64-bit target it takes 4,224 bytes per thread,
// mostly the 128 frames of 32 bytes, so raising kMaxRecordedFrames costs memory in every thread.
constinit thread_local ThreadState t_ScriptThread __attribute__((tls_model("initial-exec"))) = {};

std::string FormatFrame(const Frame& frame, const char* file, int line) {
    using namespace ORVEX_FILE_ID;
    std::string text = "  at ";
    // An invoked method prints its registered parameters, as in "Game.Turret.Fire (Int32 count)";
    // a marked frame knows only its name and prints "()".
    if (frame.method) {
        const ScriptClass* k = frame.method->declaringClass;
        text += k->GetFullName() + "." + frame.method->name + " (";
        for (size_t i = 0; i < frame.method->params.size(); ++i) {
            const ScriptParam& p = frame.method->params[i];
            const ScriptClass* pk = p.resolveClass ? p.resolveClass() : nullptr;
            if (i) text += ", ";
            // The class name is preferred; the kind's name stands in when the parameter has no
            // resolver or the resolver finds nothing.
            text += pk ? pk->name : KindName(p.kind);
            if (p.byRef) text += "&";
            if (!p.name.empty()) text += " " + p.name;
        }
        text += ")";
    } else {
        text += std::string(frame.qualifiedName ? frame.qualifiedName : "") + " ()";
    }
    // `line` is read only together with a file, because PushFrame leaves an old line number in the
    // slot.
    if (file) text += " [0x00000] in " + SourceRelativePath(file) + ":" + std::to_string(line);
    return text;
}

const ScriptMethod* FrameMethod(const Frame& frame) {
    // With no record, no name or no domain this returns frame.method as it is, which is null in
    // the last two cases.
    if (frame.method || !frame.qualifiedName || !Domain::Get()) return frame.method;
    // "Game.Turret.Awake": the C++ namespaces need not be the managed ones, so the class is
    // matched by its own name, an exact full name first.
    const std::string qualified = frame.qualifiedName;
    const size_t dot = qualified.rfind('.');
    if (dot == std::string::npos) return nullptr;
    // "Game.Turret.Awake" splits into class "Game.Turret" and method "Awake", and `simple` becomes
    // "Turret". The name carries no parameters, so it cannot tell overloads apart.
    const std::string klass = qualified.substr(0, dot), method = qualified.substr(dot + 1);
    const std::string simple = klass.substr(klass.rfind('.') == std::string::npos ? 0 : klass.rfind('.') + 1);
    const ScriptMethod* bySimpleName = nullptr;
    for (const auto& image : Domain::Get()->GetImages())
        for (ScriptClass* k : image->GetClasses()) {
            if (k->name != simple) continue;
            const ScriptMethod* m = k->FindMethod(method);
            if (m && k->GetFullName() == klass) return m;
            // Only the first match by short name is kept, in image and class order; the search
            // goes on because an exact full name may still follow.
            if (m && !bySimpleName) bySimpleName = m;
        }
    return bySimpleName;
}

std::vector<std::string> CaptureTrace(const ScriptSourceLocation& where) {
    const ThreadState& t = t_ScriptThread;
    std::vector<std::string> lines;
    // The test comes before the decrement, so the unsigned index runs from depth - 1 down to 0 and
    // an empty stack skips the loop.
    for (size_t i = t.depth; i-- > 0;) {
        // These frames have no slot to read. The placeholder keeps one line per frame, which
        // Exception::CutTrace counts on: at depth 130, frames 129 and 128 print it.
        if (i >= kMaxRecordedFrames) {
            lines.push_back("  at <unrecorded frame> ()");
            continue;
        }
        const Frame& f = t.frames[i];
        if (i + 1 == t.depth && where.file) lines.push_back(FormatFrame(f, where.file, where.line));
        else lines.push_back(FormatFrame(f, f.file, f.line));
    }
    // Outside any managed frame the trace is one line made from the raising location alone.
    if (t.depth == 0) lines.push_back(FormatFrame(Frame{nullptr, where.function ? where.function : "", nullptr, 0}, where.file, where.line));
    return lines;
}

}  // namespace Orvex::Script

ScriptFrameScope::ScriptFrameScope(const char* prettyFunction, const char* file, int line)
    : m_Name(ORVEX_FILE_ID::QualifiedNameFromSignature(prettyFunction)), m_Depth(Orvex::Script::FrameDepth()), m_Pushed(false) {
    using namespace ORVEX_FILE_ID;
    using namespace Orvex::Script;
    ThreadState& t = t_ScriptThread;
    // An invoked method's own frame takes the location; a direct call gets a frame of its own.
    if (t.depth > 0 && t.depth <= kMaxRecordedFrames) {
        Frame& top = t.frames[t.depth - 1];
        // A frame is taken over only while it has no file, so a method that calls itself directly
        // gets a second frame. Names are compared by their last part, as the C++ namespaces may
        // differ from the managed ones.
        if (top.method && !top.file && top.method->name == MethodName(m_Name)) {
            top.file = file;
            top.line = line;
            return;
        }
    }
    const size_t index = PushFrame(nullptr);
    // The frame borrows m_Name's characters, which live as long as this scope; that is why the
    // scope cannot be copied. Beyond the record only the depth counts the frame.
    if (index < kMaxRecordedFrames) t.frames[index] = Frame{nullptr, m_Name.c_str(), file, line};
    m_Pushed = true;
}

ScriptFrameScope::~ScriptFrameScope() {
    // A frame that was taken over belongs to the invoke that pushed it, and is popped there.
    if (m_Pushed) Orvex::Script::PopFramesTo(m_Depth);
}
