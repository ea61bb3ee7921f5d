/*
 * Turns a script's path into an absolute one and lets it through only if it lies under a folder
 * the host names. The text is folded first, then the same path is checked again with links
 * followed, because folding text cannot see links. One shared routine reports the reason for a
 * refusal, which the raising form maps to an exception and the other form to false.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ApplicationPaths.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

enum class Refusal { None, Null, Empty, Illegal, Outside };

// The character after the prefix must be a slash, so /data/app covers /data/app/x but not
// /data/apple.
bool IsUnder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    if (folder == "/") return true;
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The real location of the deepest part of the path that exists, with the rest appended, so a
// link inside a folder cannot lead out of it.
std::string RealLocation(const std::string& path) {
    std::string head = path, tail;
    for (;;) {
        char buffer[PATH_MAX];
        // For /a/b/new.txt, where /a/b links to /c and the file does not exist yet, the second
        // pass resolves /a/b and returns /c/new.txt.
        if (realpath(head.c_str(), buffer)) return System::IO::NormalizePath(std::string(buffer) + tail, "/");
        const size_t slash = head.rfind('/');
        if (slash == std::string::npos || head == "/") return path;
        tail = head.substr(slash) + tail;
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
}

Refusal Resolve(const ScriptRef<ScriptString>& path, std::string& resolved) {
    if (!path) return Refusal::Null;
    const std::string text = path->ToUtf8();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return Refusal::Empty;
    // C file functions stop at a NUL, so they would open a shorter path than the one checked.
    if (text.find('\0') != std::string::npos) return Refusal::Illegal;
    const ScriptHost& host = GetScriptHost();
    resolved = System::IO::NormalizePath(text, host.systemText(ScriptSystemText::CurrentDirectory));
    std::vector<std::string> folders;
    host.applicationFolders(folders);
    const std::string real = RealLocation(resolved);
    for (const std::string& folder : folders) {
        const std::string normalized = System::IO::NormalizePath(folder, "/");
        // The folder is resolved too, since it may itself be reached through a link. The caller
        // receives the folded path, not the real one.
        if (IsUnder(resolved, normalized) && IsUnder(real, RealLocation(normalized))) return Refusal::None;
    }
    return Refusal::Outside;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::IO {

std::string NormalizePath(const std::string& path, const std::string& base) {
    const std::string full = !path.empty() && path[0] == '/' ? path : base + "/" + path;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= full.size()) {
        size_t end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        const std::string part = full.substr(start, end - start);
        // At the root, ".." has nothing to drop, so /../a gives /a.
        if (part == "..") { if (!parts.empty()) parts.pop_back(); }
        else if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

std::string ResolveApplicationPath(const ScriptRef<ScriptString>& path, const char* parameterName) {
    using namespace ORVEX_FILE_ID;
    std::string resolved;
    switch (Resolve(path, resolved)) {
        case Refusal::None: return resolved;
        case Refusal::Null: RaiseSystemException("ArgumentNullException", std::string("Argument cannot be null.\nParameter name: ") + parameterName);
        case Refusal::Empty: RaiseSystemException("ArgumentException", "Path is empty");
        case Refusal::Illegal: RaiseSystemException("ArgumentException", "Illegal characters in path.");
        case Refusal::Outside: break;
    }
    RaiseSystemException("UnauthorizedAccessException", FormatExceptionMessage("Access to the path \"%s\" is denied.", path->ToUtf8().c_str()));
}

// The output may be filled even when the answer is false, so callers must test the result first.
bool TryResolveApplicationPath(const ScriptRef<ScriptString>& path, std::string& resolved) {
    return ORVEX_FILE_ID::Resolve(path, resolved) == ORVEX_FILE_ID::Refusal::None;
}

}  // namespace System::IO
