// The cloud documents folder: a file already in it is written in place; a new one is written
// under the local data folder and handed to the cloud store, whose answer the write reports.
#pragma once
#include "Managed/Plugins/LocalFileStorage.h"

namespace Plugins {

class CloudFileStorage final : public LocalFileStorage {
    ORVEX_SCRIPT_CLASS(CloudFileStorage);
public:
    bool WriteBytes(const Str& name, const ScriptRef<ScriptArray>& bytes) override;
    bool WriteText(const Str& name, const Str& text) override;

private:
    // The local copy's path when the file is new to the cloud, else null.
    Str NewFileLocalPath(const Str& name);
};

}  // namespace Plugins
