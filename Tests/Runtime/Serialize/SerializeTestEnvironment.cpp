// Starts memory and the object model once for the serialization tests, as engine start-up does,
// and registers the test classes.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"

namespace { namespace ORVEX_FILE_ID {

class SerializeTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        using namespace SerializeTest;
        ThreadInitializeMemory();
        Object::StaticInitialize();
        Object::InitializeAllClasses();
        Object::RegisterClass(kClassLinker, kClassComponent, "Linker", sizeof(Linker), &ProduceObject<Linker>, false);
        Object::RegisterClass(kClassTestAsset, kClassNamedObject, "TestAsset", sizeof(TestAsset),
                              &ProduceObject<TestAsset>, false);
        Object::RegisterClass(kClassTestLevelManager, kClassLevelGameManager, "TestLevelManager",
                              sizeof(TestLevelManager), &ProduceObject<TestLevelManager>, false);
        Object::InitializeAllClasses();  // rebuilds the derived-class table with the test classes
        InitializeMessageIdentifiers();
        Object::CallInitializeClass();
        Object::CallPostInitializeClass();
        BuildMessageTable();
    }
    void TearDown() override {
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
        ThreadCleanupMemory();
    }
};

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new SerializeTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
