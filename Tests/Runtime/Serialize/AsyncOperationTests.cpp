// Reference counting and the completion callback of background operations.
#include <gtest/gtest.h>

#include "Runtime/Serialize/AsyncOperation.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

// Shared by the whole process, so the test that reads it sets it to zero first: operations
// destroyed by other tests raise it too.
int s_Deleted = 0;

class TestOperation : public AsyncOperation {
public:
    ~TestOperation() override { ++s_Deleted; }
    bool IsDone() override { return true; }
    float GetProgress() override { return 1.0f; }
};

struct CallbackLog {
    int calls = 0;
    int cleanups = 0;
    Object* behaviour = nullptr;
};

void Called(Object* behaviour, void* data) {
    static_cast<CallbackLog*>(data)->calls++;
    static_cast<CallbackLog*>(data)->behaviour = behaviour;
}
void Cleaned(void* data) { static_cast<CallbackLog*>(data)->cleanups++; }

TEST(AsyncOperation, DeletesWhenTheLastReferenceGoes) {
    s_Deleted = 0;
    TestOperation* operation = new TestOperation;
    // A new operation already holds one reference, so this makes two. The first Release leaves one
    // and the second, which reaches zero, deletes.
    operation->Retain();
    operation->Release();
    EXPECT_EQ(s_Deleted, 0);
    EXPECT_EQ(operation->GetRefCount(), 1);
    operation->Release();
    // The pointer dangles by now, so the deletion is observed through the static counter rather
    // than through the operation.
    EXPECT_EQ(s_Deleted, 1);
}

TEST(AsyncOperation, RunsTheCallbackOnceWhileItsBehaviourLives) {
    TestOperation operation;
    EXPECT_EQ(operation.GetPriority(), 0);
    EXPECT_TRUE(operation.GetAllowActivation());
    Object* behaviour = Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault);
    CallbackLog log;
    operation.SetCoroutineCallback(&Called, behaviour, &log, &Cleaned);
    operation.InvokeCoroutineCallback();
    operation.InvokeCoroutineCallback();
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.cleanups, 1);
    EXPECT_EQ(log.behaviour, behaviour);

    CallbackLog gone;
    // Invoking emptied the callback slot, so the same operation can take a new callback with its
    // own log.
    operation.SetCoroutineCallback(&Called, behaviour, &gone, &Cleaned);
    Object::DestroySingleObject(behaviour);
    operation.InvokeCoroutineCallback();
    // A destroyed behaviour suppresses the call but not the cleanup, which still has to release
    // the data.
    EXPECT_EQ(gone.calls, 0);
    EXPECT_EQ(gone.cleanups, 1);

    CallbackLog shutdown;
    operation.SetCoroutineCallback(&Called, nullptr, &shutdown, &Cleaned);
    // Cleaning up drops the callback without calling it, and the Invoke that follows finds nothing
    // left to run or clean a second time.
    operation.CleanupCoroutineCallback();
    operation.InvokeCoroutineCallback();
    EXPECT_EQ(shutdown.calls, 0);
    EXPECT_EQ(shutdown.cleanups, 1);
    EXPECT_FALSE(operation.HasCoroutineCallback());
}

}}  // namespace ::ORVEX_FILE_ID
