// Files kept under one base folder; the writes are virtual so that a cloud folder can hand new
// files to the cloud store.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class LocalFileStorage : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LocalFileStorage);
public:
    using Str = ScriptRef<ScriptString>;

    ScriptRef<ScriptString> baseFolder;

    void ctor(const Str& folder);
    // The name joined to the base folder.
    Str PathFor(const Str& name);
    // True once written.
    virtual bool WriteBytes(const Str& name, const ScriptRef<ScriptArray>& bytes);
    virtual bool WriteText(const Str& name, const Str& text);
};

}  // namespace Plugins
