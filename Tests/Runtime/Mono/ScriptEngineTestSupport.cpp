/*
 * Brings script support up in two layers and takes it down in reverse. The engine layer starts the
 * object model and Mono; the manager layer writes stubs of images found in the script domain to a
 * temporary folder, then has a MonoManager load from it. The domain is read while writing, so the
 * engine layer comes first. The layers share g_DataFolder, which lives from StartScriptManager to
 * StopScriptManager.
 */
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

#include <memory>

#include "Managed/ManagedLibrary.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoManager.h"
#include "Tests/Support/ObjectModelSetup.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// Null outside a manager session, so ScriptDataFolder, which dereferences it, may only be called
// within one.
std::unique_ptr<OrvexTest::TemporaryFolder> g_DataFolder;

// Needs g_DataFolder set and its "Managed" directory made; an image the domain doesn't know gives
// false and no file.
bool WriteStub(const std::string& imageName, const std::string& fileName) {
    const Orvex::Script::Image* image = Domain::Get()->FindImage(imageName);
    if (image == nullptr) return false;
    const std::vector<uint8_t> stub = WriteImageStub(*image);
    return WriteBytesToFile(stub.data(), stub.size(), g_DataFolder->Join("Managed/" + fileName));
}

}}  // namespace ::ORVEX_FILE_ID

bool OrvexTest::StartScriptEngine(void (*registerStandIns)()) {
    if (OrvexManagedAnchor() <= 0) return false;
    StartObjectModel(registerStandIns);
    return InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc");
}

void OrvexTest::StopScriptEngine() {
    CleanupMono();
    Object::CleanupAllClasses();
    Object::StaticDestroy();
    ReleaseMessageIdentifiers();
    EventManager::StaticDestroy();
}

bool OrvexTest::StartScriptManager(const std::string& testImage, const std::string& testFileName,
                                   const std::vector<std::string>& assemblyNames) {
    using namespace ORVEX_FILE_ID;
    g_DataFolder = std::make_unique<TemporaryFolder>();
    if (!CreateDirectory(g_DataFolder->Join("Managed")) || !WriteStub(kEngineImage, "OrvexEngine.dll") ||
        !WriteStub(testImage, testFileName))
        return false;
    SetCurrentDirectory(g_DataFolder->Path());
    auto* manager = static_cast<MonoManager*>(ProduceObject<MonoManager>(kMemManager, kCreateDefault));
    Object::AllocateInstanceID(manager);
    // The names must be in place before FinishLoad, the call that acts on them.
    manager->GetAssemblyNames() = assemblyNames;
    manager->FinishLoad(kAwakeFromRead);
    return true;
}

void OrvexTest::StopScriptManager() {
    // The pointer is null when start-up failed before producing the manager, so stopping then
    // still restores the directory and drops the folder.
    if (MonoManager* manager = GetMonoManagerPtr()) Object::DestroySingleObject(manager);
    ResetCurrentDirectory();
    ORVEX_FILE_ID::g_DataFolder.reset();
}

const std::string& OrvexTest::ScriptDataFolder() { return ORVEX_FILE_ID::g_DataFolder->Path(); }

bool OrvexTest::StartEngineAssembly() {
    // The && chain stops at the first failure, so no stub is written unless Mono started.
    return OrvexManagedAnchor() > 0 && InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc") &&
           StartScriptManager(kEngineImage, "OrvexEngine.dll", {"OrvexEngine.dll"});
}

void OrvexTest::StopEngineAssembly() {
    StopScriptManager();
    CleanupMono();
}
