// System.IO.Directory: the files of a folder inside the application's folders.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::IO {
class Directory {
public:
    // The folder's files (no sub-folders) as the folder joined with each name, in ordinal
    // order of the names so that every run lists them alike. DirectoryNotFoundException for a
    // missing folder.
    static ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> GetFiles(const ScriptRef<ScriptString>& path);
    // Only the names that match the pattern ('*' any run, '?' one character).
    static ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> GetFiles(const ScriptRef<ScriptString>& path,
                                                                       const ScriptRef<ScriptString>& searchPattern);
};
}  // namespace System::IO
