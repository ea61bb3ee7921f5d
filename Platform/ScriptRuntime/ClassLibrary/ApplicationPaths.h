// The sandbox of file access: a path resolves (against the current directory, with "." and
// ".." folded) only under one of the application's folders that the host names, as the
// device's sandbox does; anything else raises UnauthorizedAccessException.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System::IO {
// ArgumentNullException for null, ArgumentException for an empty or illegal path.
std::string ResolveApplicationPath(const ScriptRef<ScriptString>& path, const char* parameterName = "path");
// The same without raising: false for any path that would be refused.
bool TryResolveApplicationPath(const ScriptRef<ScriptString>& path, std::string& resolved);
// "/a/./b/../c" -> "/a/c"; relative paths are taken from `base`.
std::string NormalizePath(const std::string& path, const std::string& base);
}  // namespace System::IO
