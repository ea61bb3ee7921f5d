// Starts the object model, the script runtime and the MonoManager once for the bridge's tests,
// as engine start-up does: a data folder with the stubs of the engine assembly and the test
// assembly under "Managed/", read by the manager's FinishLoad.
#include <gtest/gtest.h>

#include "Managed/ManagedLibrary.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoManager.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

OrvexTest::TemporaryFolder* g_DataFolder = nullptr;

class ScriptBehaviourStandIn final : public Component {
public:
    explicit ScriptBehaviourStandIn(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassMonoBehaviour; }
};

void WriteStub(const std::string& imageName, const std::string& fileName) {
    const std::vector<uint8_t> stub = WriteImageStub(*Domain::Get()->FindImage(imageName));
    ASSERT_TRUE(WriteBytesToFile(stub.data(), stub.size(), g_DataFolder->Join("Managed/" + fileName)));
}

class MonoListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_GT(OrvexManagedAnchor(), 0);
        Object::StaticInitialize();
        Object::InitializeAllClasses();
        if (!Object::ClassIDToRTTI(kClassMonoBehaviour)) {
            Object::RegisterClass(kClassMonoBehaviour, kClassComponent, "MonoBehaviour", sizeof(ScriptBehaviourStandIn),
                                  &ProduceObject<ScriptBehaviourStandIn>, false);
            Object::InitializeAllClasses();   // the derived-class table with the stand-in
        }
        InitializeMessageIdentifiers();
        Object::CallInitializeClass();
        Object::CallPostInitializeClass();
        BuildMessageTable();
        ASSERT_TRUE(InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc"));
        g_DataFolder = new OrvexTest::TemporaryFolder;
        ASSERT_TRUE(CreateDirectory(g_DataFolder->Join("Managed")));
        WriteStub(kEngineImage, "OrvexEngine.dll");
        WriteStub(OrvexTest::kTestScriptsImage, "TestScripts.dll");
        SetCurrentDirectory(g_DataFolder->Path());
        auto* manager = static_cast<MonoManager*>(ProduceObject<MonoManager>(kMemManager, kCreateDefault));
        Object::AllocateInstanceID(manager);
        manager->GetAssemblyNames() = {"OrvexEngine.dll", "OrvexSecond.dll", "TestScripts.dll"};
        manager->FinishLoad(kAwakeFromRead);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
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
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new MonoListener), true);

}}  // namespace ::ORVEX_FILE_ID

const std::string& OrvexTest::MonoTestDataFolder() { return ORVEX_FILE_ID::g_DataFolder->Path(); }

Object* OrvexTest::NewScriptBehaviourStandIn() {
    return Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault);
}
