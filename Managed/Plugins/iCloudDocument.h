// One document of the cloud document store, as the plugin reports it.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class JsonDictionary;
class JsonList;

class iCloudDocument final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(iCloudDocument);
public:
    using Documents = System::List<ScriptRef<iCloudDocument>>;

    ScriptRef<ScriptString> filename;
    bool isDownloaded;
    System::DateTime contentChangedDate;

    // "filename", "isDownloaded" and "contentChangedDate" (seconds since 1970 UTC); an absent key
    // keeps the field's default.
    void ctor(const ScriptRef<JsonDictionary>& values);
    // Each element taken as a decoded object; one that is not raises InvalidCastException.
    static ScriptRef<Documents> FromJsonList(const ScriptRef<JsonList>& list);
    ScriptRef<ScriptString> ToString() override;
};

}  // namespace Plugins
