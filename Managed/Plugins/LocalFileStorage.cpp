/*
 * Writes whole files into one folder. Both writes resolve the name through PathFor and leave the
 * work to the File class, replacing a file that already exists.
 */
#include "Managed/Plugins/LocalFileStorage.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/ClassLibrary/Path.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void LocalFileStorage::ctor(const Str& folder) { baseFolder = folder; }

LocalFileStorage::Str LocalFileStorage::PathFor(const Str& name) { return System::IO::Path::Combine(baseFolder, name); }

bool LocalFileStorage::WriteBytes(const Str& name, const ScriptRef<ScriptArray>& bytes) {
    // A failed write leaves as an exception from the File call, not as false. The folder is not
    // created here, so it must exist beforehand.
    System::IO::File::WriteAllBytes(PathFor(name), bytes);
    return true;
}

bool LocalFileStorage::WriteText(const Str& name, const Str& text) {
    System::IO::File::WriteAllText(PathFor(name), text);
    return true;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::LocalFileStorage, Plugins::kPluginsImage, "", "LocalFileStorage") {
    c.field(ORVEX_FIELD(Public, baseFolder)).ctor(ORVEX_METHOD(Public, ctor), {"folder"})
     .method(ORVEX_METHOD(Public, PathFor), {"name"}).method(ORVEX_METHOD(Public, WriteBytes), {"name", "bytes"})
     .method(ORVEX_METHOD(Public, WriteText), {"name", "text"});
}
