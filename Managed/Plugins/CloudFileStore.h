// A file store in the cloud documents folder when the cloud is available, else in the local
// data folder; the choice is made once, at first use.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class LocalFileStorage;

class CloudFileStore final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CloudFileStore);
public:
    using Str = ScriptRef<ScriptString>;

    static bool FileExists(const Str& name);
    static bool DeleteFile(const Str& name);
    // The storage's answer: true locally; for a file new to the cloud, the cloud store's answer.
    static bool WriteText(const Str& name, const Str& text);
    static bool WriteBytes(const Str& name, const ScriptRef<ScriptArray>& bytes);
    // Null when the file does not exist.
    static Str ReadText(const Str& name);
    static ScriptRef<ScriptArray> ReadBytes(const Str& name);
    // The paths of the files in the base folder.
    static ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> ListFiles();
    static ScriptRef<LocalFileStorage> get_Storage();

    static inline ScriptRef<LocalFileStorage> s_Storage;

private:
    static void EnsureStaticFields();
};

}  // namespace Plugins
