/*
 * Tests the managed handles of asynchronous operations against a native request whose completion
 * is switched by hand. HandleOf ties the two together by storing the native pointer in a new
 * handle, after which reads go through the handle and the operation's life hangs on it. Dropping
 * the handle and collecting garbage must destroy the operation exactly once, which the request
 * reports through a counter owned by the test.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/AssetBundle.h"
#include "Managed/OrvexEngine/AssetBundleCreateRequest.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ManagedGarbage.h"
#include "Runtime/Serialize/AssetBundleCreateRequest.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

// Counts its own destruction.
class TestBundleRequest final : public AssetBundleCreateRequest {
public:
    // Keeps a reference to the caller's counter, which therefore has to outlive the collection
    // that destroys the request.
    explicit TestBundleRequest(int& destroyed) : m_Destroyed(destroyed) {}
    ~TestBundleRequest() override { ++m_Destroyed; }
    bool IsDone() override { return done; }
    float GetProgress() override { return done ? 1.0f : 0.25f; }
    bool done = false;

private:
    int& m_Destroyed;
};

// A handle made as the engine makes one: it takes over the operation's first reference.
template <class Handle> ScriptRef<Handle> HandleOf(AsyncOperation* operation) {
    ScriptRef<Handle> handle = New<Handle>();
    // The pointer is stored without adding a reference, so the handle now owns the one from
    // construction and a test must not delete the operation itself.
    handle->m_Ptr = operation;
    return handle;
}

TEST(AsyncOperationApi, AHandleReadsItsOperationAndReleasesItWhenFinalized) {
    int destroyed = 0;
    auto* operation = new TestBundleRequest(destroyed);
    ScriptRef<OrvexEngine::AsyncOperation> handle = HandleOf<OrvexEngine::AsyncOperation>(operation);
    EXPECT_FALSE(handle->get_isDone());
    EXPECT_EQ(handle->get_progress(), 0.25f);
    // Changed behind the handle's back: the new answers show that it asks the operation at each
    // read and keeps no copy.
    operation->done = true;
    EXPECT_TRUE(handle->get_isDone());
    EXPECT_EQ(handle->get_progress(), 1.0f);
    // Clearing the reference is not enough; the operation goes when the collection finalizes the
    // handle, and the raw pointer must not be used after that.
    handle = nullptr;
    CollectManagedGarbage();
    EXPECT_EQ(destroyed, 1);
}

TEST(AsyncOperationApi, AHandleWithoutOperationRaisesGetRef) {
    // A handle fresh from New has no native pointer, and reading it raises a managed exception
    // instead of following null.
    ScriptRef<OrvexEngine::AsyncOperation> handle = New<OrvexEngine::AsyncOperation>();
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { handle->get_isDone(); }), "NullReferenceException: GetRef");
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { handle->get_progress(); }), "NullReferenceException: GetRef");
    ScriptRef<OrvexEngine::AssetBundleCreateRequest> request = New<OrvexEngine::AssetBundleCreateRequest>();
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { request->get_assetBundle(); }), "NullReferenceException: GetRef");
}

TEST(AsyncOperationApi, ABundleRequestGivesNoBundleUntilOneIsMadeAndDropsItsChecksOnRequest) {
    int destroyed = 0;
    auto* operation = new TestBundleRequest(destroyed);
    ScriptRef<OrvexEngine::AssetBundleCreateRequest> request = HandleOf<OrvexEngine::AssetBundleCreateRequest>(operation);
    EXPECT_FALSE(request->get_assetBundle());
    // An instance ID that names nothing resolves to no bundle.
    operation->SetAssetBundleInstanceID(-987654);
    EXPECT_FALSE(request->get_assetBundle());
    // The checks are on until a script turns them off, so this reading proves that the call below
    // made the difference.
    EXPECT_TRUE(operation->GetCompatibilityChecks());
    request->DisableCompatibilityChecks();
    EXPECT_FALSE(operation->GetCompatibilityChecks());
    request = nullptr;
    CollectManagedGarbage();
    EXPECT_EQ(destroyed, 1);
}

}}  // namespace ::ORVEX_FILE_ID
