// Starts memory and the object model once for the serialization tests, as engine start-up does,
// and registers the test classes.
#include <gtest/gtest.h>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

// Googletest runs SetUp before any test and TearDown after the last, so the suites linked into
// this program share one object model. The thread's memory is set up first because everything
// after it allocates, and it is given back last, once classes, objects, message identifiers and
// events are gone.
class SerializeTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        ThreadInitializeMemory();
        OrvexTest::StartObjectModel([] {
            using namespace SerializeTest;
            // The ID given here has to be the one the class returns from GetClassID.
            Object::RegisterClass(kClassLinker, kClassComponent, "Linker", sizeof(Linker), &ProduceObject<Linker>,
                                  false);
            Object::RegisterClass(kClassTestAsset, kClassNamedObject, "TestAsset", sizeof(TestAsset),
                                  &ProduceObject<TestAsset>, false);
            Object::RegisterClass(kClassTestLevelManager, kClassLevelGameManager, "TestLevelManager",
                                  sizeof(TestLevelManager), &ProduceObject<TestLevelManager>, false);
        });
    }
    void TearDown() override {
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
        ThreadCleanupMemory();
    }
};

// Initialized before main, so the environment is in place when the tests start; googletest owns
// and deletes it.
testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new SerializeTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
