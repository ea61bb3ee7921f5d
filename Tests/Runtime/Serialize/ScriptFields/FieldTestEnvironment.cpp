#include "Tests/Runtime/Serialize/ScriptFields/FieldTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Managed/ManagedLibrary.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptFieldTransfer.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestScripts.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

OrvexTest::TemporaryFolder* g_DataFolder = nullptr;

void WriteStub(const std::string& imageName, const std::string& fileName) {
    const std::vector<uint8_t> stub = WriteImageStub(*Domain::Get()->FindImage(imageName));
    ASSERT_TRUE(WriteBytesToFile(stub.data(), stub.size(), g_DataFolder->Join("Managed/" + fileName)));
}

// Starts the object model, the script runtime and the MonoManager once, as engine start-up does.
class FieldTestListener : public testing::EmptyTestEventListener {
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
        WriteStub(FieldTestScripts::kImage, "FieldTestScripts.dll");
        SetCurrentDirectory(g_DataFolder->Path());
        auto* manager = static_cast<MonoManager*>(ProduceObject<MonoManager>(kMemManager, kCreateDefault));
        Object::AllocateInstanceID(manager);
        manager->GetAssemblyNames() = {"OrvexEngine.dll", "OrvexSecond.dll", "FieldTestScripts.dll"};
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
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new FieldTestListener), true);

void Append(std::vector<uint8_t>& bytes, const void* data, size_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

ScriptRef<ScriptObject> NewConstructedScript(ScriptClass* klass) { return CreateConstructedObject(klass); }

std::vector<uint8_t> WriteScriptFields(ScriptObject* object) {
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    MemoryCacheWriter writer(buffer);
    BinaryWriteTransfer transfer;
    transfer.GetCursor().Init(writer);
    TransferScriptFields(transfer, object, object->GetClass(), nullptr);
    EXPECT_TRUE(transfer.GetCursor().FinishWriting());
    return std::vector<uint8_t>(buffer.begin(), buffer.end());
}

bool ReadScriptFields(ScriptObject* object, const std::vector<uint8_t>& bytes) {
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    buffer.assign(bytes.begin(), bytes.end());
    MemoryCacheReader reader(buffer);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, buffer.size());
    TransferScriptFields(transfer, object, object->GetClass(), nullptr);
    const bool corrupt = transfer.GetCursor().IsCorrupt();
    return transfer.GetCursor().End() <= buffer.size() && !corrupt;
}

TypeTree DescribeScriptFields(ScriptObject* object) {
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, object, object->GetClass()->instanceSize);
    transfer.BeginTransfer("Base", object->GetClass()->name.c_str(), object, 0);
    TransferScriptFields(transfer, object, object->GetClass(), nullptr);
    transfer.EndTransfer();
    return tree;
}

Bytes& Bytes::U32(uint32_t value) { ORVEX_FILE_ID::Append(m_Bytes, &value, 4); return *this; }
Bytes& Bytes::F32(float value) { ORVEX_FILE_ID::Append(m_Bytes, &value, 4); return *this; }
Bytes& Bytes::U8(uint8_t value) { m_Bytes.push_back(value); return *this; }
Bytes& Bytes::Text(const std::string& text) {
    U32(uint32_t(text.size()));
    ORVEX_FILE_ID::Append(m_Bytes, text.data(), text.size());
    return Align();
}
Bytes& Bytes::Zeros(size_t count) { m_Bytes.resize(m_Bytes.size() + count, 0); return *this; }
Bytes& Bytes::Align() { return Zeros((4 - m_Bytes.size() % 4) % 4); }

}  // namespace OrvexTest
