/*
 * Both writers ask NewFileLocalPath first and let its answer choose the route: null passes the
 * call on to LocalFileStorage, a path means a local write followed by AddFile.
 */
#include "Managed/Plugins/CloudFileStorage.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/iCloudBinding.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/ClassLibrary/Path.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using System::IO::File;

CloudFileStorage::Str CloudFileStorage::NewFileLocalPath(const Str& name) {
    if (File::Exists(PathFor(name))) return nullptr;
    return System::IO::Path::Combine(OrvexEngine::Application::get_persistentDataPath(), name);
}

bool CloudFileStorage::WriteBytes(const Str& name, const ScriptRef<ScriptArray>& bytes) {
    Str local = NewFileLocalPath(name);
    if (!local) return LocalFileStorage::WriteBytes(name, bytes);
    // The local file has to be written before AddFile, which receives only the name and no
    // contents. If the write raises, AddFile is not reached and the cloud store hears nothing of
    // the file.
    File::WriteAllBytes(local, bytes);
    return iCloudBinding::AddFile(name);
}

bool CloudFileStorage::WriteText(const Str& name, const Str& text) {
    Str local = NewFileLocalPath(name);
    if (!local) return LocalFileStorage::WriteText(name, text);
    File::WriteAllText(local, text);
    return iCloudBinding::AddFile(name);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CloudFileStorage, Plugins::kPluginsImage, "", "CloudFileStorage") {
    c.method(ORVEX_METHOD(Public, WriteBytes), {"name", "bytes"}).method(ORVEX_METHOD(Public, WriteText), {"name", "text"});
}
