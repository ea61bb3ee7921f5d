/*
 * Walks user authorization requests through their cycle: ask for a set of mode bits, wait, answer,
 * then read back what was granted. Bits 1 and 2 are granted from the start, so a request waits
 * only when it brings in another bit. While it waits, the manager holds a second reference to the
 * returned operation and keeps a dialog object alive; the reply ends both. The early cases use a
 * local manager, the dialog case the shared one, which must have nothing pending when that case
 * begins.
 */
#include <gtest/gtest.h>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/UserAuthorizationManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Operation = UserAuthorizationManager::UserAuthorizationManagerOperation;

TEST(UserAuthorization, BothKindsAreGrantedFromTheStart) {
    UserAuthorizationManager manager;
    for (int modes : {1, 2, 3}) EXPECT_TRUE(manager.HasUserAuthorization(modes)) << modes;
    EXPECT_FALSE(manager.HasUserAuthorization(4));
    AsyncOperation* done = manager.RequestUserAuthorization(3);
    EXPECT_TRUE(done->IsDone());
    // An operation that is already done is not held by the manager, so the single reference is the
    // caller's.
    EXPECT_EQ(done->GetRefCount(), 1);
    EXPECT_EQ(manager.GetUserAuthorizationRequestMode(), 0);
    done->Release();
}

TEST(UserAuthorization, ASecondRequestIsRefusedWhileTheFirstWaits) {
    UserAuthorizationManager manager;
    AsyncOperation* first = manager.RequestUserAuthorization(4);
    EXPECT_FALSE(first->IsDone());
    // One reference belongs to the caller and one to the pending request.
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_EQ(manager.GetUserAuthorizationRequestMode(), 4);
    OrvexTest::LogCapture log;
    AsyncOperation* second = manager.RequestUserAuthorization(8);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "A RequestUserAuthorization is already pending.");
    EXPECT_EQ(log.Get()[0].mode, kLogModeError);
    // The refused request still comes back finished, so a caller waiting on it is not stuck. The
    // pending mode stays 4, neither replaced by 8 nor merged into 12.
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(manager.GetUserAuthorizationRequestMode(), 4);
    second->Release();
    manager.ReplyToUserAuthorizationRequest(true, false);
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(first->GetRefCount(), 1);
    // 7 is the initial 1 and 2 plus the newly granted 4.
    EXPECT_TRUE(manager.HasUserAuthorization(7));
    first->Release();
}

TEST(UserAuthorization, ARefusalClearsTheRequestAndGrantsNothing) {
    UserAuthorizationManager manager;
    AsyncOperation* request = manager.RequestUserAuthorization(5);
    manager.ReplyToUserAuthorizationRequest(false, true);
    // Done means answered, not granted. Of the requested 5, bit 4 stays refused while bit 1 keeps
    // its initial grant.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(manager.GetUserAuthorizationRequestMode(), 0);
    EXPECT_FALSE(manager.HasUserAuthorization(4));
    EXPECT_TRUE(manager.HasUserAuthorization(3));
    request->Release();
}

TEST(UserAuthorization, TheDialogLivesWhileARequestIsPending) {
    UserAuthorizationManager& manager = GetUserAuthorizationManager();
    EXPECT_EQ(manager.GetAuthorizationDialog(), nullptr);
    AsyncOperation* request = manager.RequestUserAuthorization(16);
    // No script component on it yet.
    EXPECT_EQ(manager.GetAuthorizationDialog(), nullptr);
    // The getter returns null until a script component is present, so the dialog has to be found
    // by name among the game objects.
    dynamic_array<Object*> gameObjects(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassGameObject, &gameObjects, false);
    GameObject* dialog = nullptr;
    for (Object* o : gameObjects)
        if (std::string(static_cast<GameObject*>(o)->GetName()) == "UserAuthorizationDialog")
            dialog = static_cast<GameObject*>(o);
    ASSERT_NE(dialog, nullptr);
    // The ID is taken while the dialog lives, because after the reply only a lookup by ID can tell
    // that it is gone.
    const int dialogID = dialog->GetInstanceID();
    EXPECT_EQ(dialog->GetHideFlags(), 1);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_NE(dialog->GetTransformPtr(), nullptr);
    // Called for its side effect alone: asking for the dialog during a pending request must not
    // destroy it.
    manager.GetAuthorizationDialog();
    EXPECT_EQ(Object::IDToPointer(dialogID), dialog);
    manager.ReplyToUserAuthorizationRequest(false, false);
    EXPECT_EQ(manager.GetAuthorizationDialog(), nullptr);
    EXPECT_EQ(Object::IDToPointer(dialogID), nullptr);
    request->Release();
}

// What a script sees: the request comes back as a managed operation carrying the native one.
TEST(UserAuthorization, ScriptsRequestAndAnswerThroughTheApplicationCalls) {
    const auto has = ORVEX_ICALL("OrvexEngine.Application::HasUserAuthorization", bool(int32_t));
    const auto mode = ORVEX_ICALL("OrvexEngine.Application::GetUserAuthorizationRequestMode_Internal", int32_t());
    EXPECT_TRUE(has(3));
    EXPECT_FALSE(has(32));
    ScriptRef<ScriptObject> request = ScriptRef<ScriptObject>::FromObject(
        ORVEX_ICALL("OrvexEngine.Application::RequestUserAuthorization", ScriptObject*(int32_t))(32));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->GetClass()->name, "AsyncOperation");
    // Reads the native pointer straight out of the managed object's memory, which works only while
    // that pointer is the first field of the class.
    AsyncOperation* operation = *reinterpret_cast<AsyncOperation**>(reinterpret_cast<char*>(request.Object()) +
                                                                     request->GetClass()->fields[0].offset);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(mode(), 32);
    ORVEX_ICALL("OrvexEngine.Application::ReplyToUserAuthorizationRequest", void(bool, bool))(true, false);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(has(32));
    EXPECT_EQ(operation->GetRefCount(), 1);
    operation->Release();
}

}}  // namespace ::ORVEX_FILE_ID
