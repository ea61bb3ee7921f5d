// Starts the object model, the script runtime with the engine and test assemblies, and the
// physics module once for the physics tests, as engine start-up does.
#include <gtest/gtest.h>

#include "Managed/ManagedLibrary.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

OrvexTest::TemporaryFolder* g_DataFolder = nullptr;

void WriteStub(const std::string& imageName, const std::string& fileName) {
    const std::vector<uint8_t> stub = WriteImageStub(*Domain::Get()->FindImage(imageName));
    ASSERT_TRUE(WriteBytesToFile(stub.data(), stub.size(), g_DataFolder->Join("Managed/" + fileName)));
}

class PhysicsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_GT(OrvexManagedAnchor(), 0);
        Object::StaticInitialize();
        Object::InitializeAllClasses();
        InitializeMessageIdentifiers();
        Object::CallInitializeClass();
        Object::CallPostInitializeClass();
        BuildMessageTable();
        ASSERT_TRUE(InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc"));
        g_DataFolder = new OrvexTest::TemporaryFolder;
        ASSERT_TRUE(CreateDirectory(g_DataFolder->Join("Managed")));
        WriteStub(kEngineImage, "OrvexEngine.dll");
        WriteStub(OrvexTest::kPhysicsScriptsImage, "PhysicsTestScripts.dll");
        SetCurrentDirectory(g_DataFolder->Path());
        auto* manager = static_cast<MonoManager*>(ProduceObject<MonoManager>(kMemManager, kCreateDefault));
        Object::AllocateInstanceID(manager);
        manager->GetAssemblyNames() = {"OrvexEngine.dll", "PhysicsTestScripts.dll"};
        manager->FinishLoad(kAwakeFromRead);
        InitializePhysics();
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        CleanupPhysics();
        if (MonoManager* manager = GetMonoManagerPtr()) Object::DestroySingleObject(manager);
        ResetCurrentDirectory();
        delete g_DataFolder;
        CleanupMono();
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new PhysicsListener), true);

}}  // namespace ::ORVEX_FILE_ID
