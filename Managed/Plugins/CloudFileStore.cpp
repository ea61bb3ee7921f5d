/*
 * Serves file operations by bare name through one shared storage object. The first call that needs
 * it picks the cloud or the local storage; after that, names become paths through that object's
 * PathFor, so reads, deletes and existence tests look in the same folder. Writes go through the
 * storage's virtual methods, because the cloud storage treats a new file differently.
 */
#include "Managed/Plugins/CloudFileStore.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/Plugins/CloudFileStorage.h"
#include "Managed/Plugins/CloudPrefs.h"
#include "Managed/Plugins/iCloudBinding.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Directory.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using System::IO::File;

void CloudFileStore::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        // Asking CloudPrefs runs its static initializer too if that has not happened yet, so it
        // does not matter which of the two classes a caller touches first.
        if (CloudPrefs::get_IsCloudAvailable())
            s_Storage = New<CloudFileStorage>(iCloudBinding::DocumentsDirectory());
        else
            s_Storage = New<LocalFileStorage>(OrvexEngine::Application::get_persistentDataPath());
    });
}

ScriptRef<LocalFileStorage> CloudFileStore::get_Storage() {
    // s_Storage is null until the initializer has run, so the other methods go through this getter
    // and not the field.
    EnsureStaticFields();
    return s_Storage;
}

bool CloudFileStore::FileExists(const Str& name) { return File::Exists(get_Storage()->PathFor(name)); }

bool CloudFileStore::DeleteFile(const Str& name) {
    File::Delete(get_Storage()->PathFor(name));
    return true;
}

bool CloudFileStore::WriteText(const Str& name, const Str& text) { return get_Storage()->WriteText(name, text); }

bool CloudFileStore::WriteBytes(const Str& name, const ScriptRef<ScriptArray>& bytes) { return get_Storage()->WriteBytes(name, bytes); }

CloudFileStore::Str CloudFileStore::ReadText(const Str& name) {
    Str path = get_Storage()->PathFor(name);
    // Testing first turns a missing file into null instead of an exception, and keeps it apart
    // from an empty file, which reads as an empty string.
    return File::Exists(path) ? File::ReadAllText(path) : nullptr;
}

ScriptRef<ScriptArray> CloudFileStore::ReadBytes(const Str& name) {
    Str path = get_Storage()->PathFor(name);
    return File::Exists(path) ? File::ReadAllBytes(path) : nullptr;
}

ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> CloudFileStore::ListFiles() {
    // The entries are paths, whereas the other methods here take names and run them through
    // PathFor.
    return System::IO::Directory::GetFiles(get_Storage()->baseFolder);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CloudFileStore, Plugins::kPluginsImage, "", "CloudFileStore") {
    c.field(ORVEX_FIELD(Private, s_Storage))
     .method(ORVEX_STATIC_METHOD(Public, FileExists), {"name"}).method(ORVEX_STATIC_METHOD(Public, DeleteFile), {"name"})
     .method(ORVEX_STATIC_METHOD(Public, WriteText), {"name", "text"}).method(ORVEX_STATIC_METHOD(Public, WriteBytes), {"name", "bytes"})
     .method(ORVEX_STATIC_METHOD(Public, ReadText), {"name"}).method(ORVEX_STATIC_METHOD(Public, ReadBytes), {"name"})
     .method(ORVEX_STATIC_METHOD(Public, ListFiles)).property("Storage", ORVEX_STATIC_METHOD(Public, get_Storage), kNoAccessor);
}
