/*
 * Splits and joins paths as plain text without touching the file system; both extension functions
 * share one search, so they agree on where an extension begins.
 */
#include "Runtime/Core/Platform/PathUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The position of the extension's "." when it lies in the last component, else npos.
size_t ExtensionDot(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return dot;
    const size_t slash = path.rfind('/');
    // A dot ahead of the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash
    // at 3, so there is no extension.
    return (slash == std::string::npos || slash < dot) ? dot : std::string::npos;
}

}}  // namespace ::ORVEX_FILE_ID

std::string PathJoin(const std::string& path, const std::string& name) {
    if (name.empty()) return path;
    if (path.empty()) return name;
    const bool pathSlash = path.back() == '/';
    const bool nameSlash = name.front() == '/';
    // Both sides bring a slash, so one is dropped: "a/" and "/b" give "a/b".
    if (pathSlash && nameSlash) return path + name.substr(1);
    if (pathSlash || nameSlash) return path + name;
    return path + "/" + name;
}

std::string AppendPathNameExtension(const std::string& name, const std::string& extension) {
    return extension.empty() ? name : name + "." + extension;
}

std::string GetPathNameExtension(const std::string& path) {
    using namespace ORVEX_FILE_ID;
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string DeletePathNameExtension(const std::string& path) {
    using namespace ORVEX_FILE_ID;
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string PathLastComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DeleteLastPathNameComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The slash itself is cut off too, so "/a" gives "" just as "a" does.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
