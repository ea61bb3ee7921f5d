// System.IO.File: whole-file reads and writes inside the application's folders. Writes go to a
// temporary file in the same folder that is then renamed over the target, so a crash
// mid-write leaves the old copy whole.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System::IO {
// A writer killed mid-write leaves its temporary "<file>.tmp-<pid>-<n>" beside the file: these
// remove the ones of processes that no longer run, beside one file (before each write of it) or
// anywhere under the application's folders (when the application starts). Symbolic links are
// not followed.
void RemoveStaleTemporaryFiles(const std::string& path);
void RemoveStaleTemporaryFilesUnderApplicationFolders();

class File {
public:
    // False for a missing file, a folder, and any path that could not be opened (never raises).
    static bool Exists(const ScriptRef<ScriptString>& path);
    // A missing file is no error; a missing folder is DirectoryNotFoundException.
    static void Delete(const ScriptRef<ScriptString>& path);
    static ScriptRef<ScriptArray> ReadAllBytes(const ScriptRef<ScriptString>& path);
    static void WriteAllBytes(const ScriptRef<ScriptString>& path, const ScriptRef<ScriptArray>& bytes);
    // UTF-8, a byte-order mark skipped.
    static ScriptRef<ScriptString> ReadAllText(const ScriptRef<ScriptString>& path);
    // UTF-8 without a byte-order mark.
    static void WriteAllText(const ScriptRef<ScriptString>& path, const ScriptRef<ScriptString>& contents);
};
}  // namespace System::IO
