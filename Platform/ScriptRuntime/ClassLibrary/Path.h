// System.IO.Path: path text, with '/' as the separator.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::IO {
class Path {
public:
    // The second path when it is rooted or the first is empty; else both joined by one '/'.
    // ArgumentNullException for a null part.
    static ScriptRef<ScriptString> Combine(const ScriptRef<ScriptString>& path1, const ScriptRef<ScriptString>& path2);
};
}  // namespace System::IO
