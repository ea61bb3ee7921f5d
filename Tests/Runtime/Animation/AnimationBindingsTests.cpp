// The animation internal calls as managed code reaches them: through their resolved slots.
#include <gtest/gtest.h>

#include <cstring>

#include <zlib.h>

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Animation/AnimationTestEnvironment.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using CurveKeySig = void(ScriptObject*, int32_t, Keyframe*);

using OrvexTest::RaisedMessage;

}}  // namespace ::ORVEX_FILE_ID

// Calls the engine's animation functions through slots looked up by name and signature, and
// compares results and raised exceptions with what managed callers expect. The tests cover name
// hashing, curve keys and animation state handles. Several of them keep the managed object alive
// after its native side is gone, then check that a further call raises an exception. RaisedMessage
// turns such an exception into text, so both its type and its message are compared.
TEST(AnimationInternalCalls, EveryCallResolvesWithTheSignatureItsCallerUses) { EXPECT_TRUE(ResolveInternalCalls()); }

TEST(AnimationInternalCalls, StringToHashIsTheStandardCrcOfTheTextAndZeroForNull) {
    auto hash = ORVEX_ICALL("OrvexEngine.Animator::StringToHash", int32_t(ScriptString*));
    EXPECT_EQ(hash(nullptr), 0);
    // The last literal is split because a hex escape takes every hex digit that follows, and "e"
    // is one. Its non-ASCII letters are UTF-8 bytes, so the hash has to run over UTF-8 and not
    // over the managed string's UTF-16 units.
    for (const char* text : {"", "Base Layer.Run", "Gr\xC3\xBC\xC3\x9F" "e"}) {
        // The checksum is unsigned; values of 2 to the power 31 and above come out negative as
        // int32_t, as the call returns them.
        const int32_t expected = int32_t(crc32(0L, reinterpret_cast<const Bytef*>(text), uInt(std::strlen(text))));
        EXPECT_EQ(hash(CreateScriptingString(text).Get()), expected) << text;
    }
}

TEST(AnimationInternalCalls, CurveKeysAreSortedIndexCheckedAndCopiedOut) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<OrvexEngine::AnimationCurve> curve = New<OrvexEngine::AnimationCurve>();
    ScriptObject* self = curve.Object();
    auto addKey = ORVEX_ICALL("OrvexEngine.AnimationCurve::AddKey", int32_t(ScriptObject*, float, float));
    auto getKey = ORVEX_ICALL("OrvexEngine.AnimationCurve::GetKey_Internal", CurveKeySig);
    auto removeKey = ORVEX_ICALL("OrvexEngine.AnimationCurve::RemoveKey", void(ScriptObject*, int32_t));
    // AddKey returns the index where the key landed. The key at time 0 sorts in front and also
    // gets 0, moving the first key to index 1. A second key at time 1 is refused with -1, so the
    // length stays 2 and the value there stays 10.
    EXPECT_EQ(addKey(self, 1.0f, 10.0f), 0);
    EXPECT_EQ(addKey(self, 0.0f, 0.0f), 0);
    EXPECT_EQ(addKey(self, 1.0f, 5.0f), -1);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.AnimationCurve::get_length", int32_t(ScriptObject*))(self), 2);
    EXPECT_FLOAT_EQ(ORVEX_ICALL("OrvexEngine.AnimationCurve::Evaluate", float(ScriptObject*, float))(self, 1.0f), 10.0f);
    Keyframe key;
    getKey(self, 1, &key);
    EXPECT_FLOAT_EQ(key.time, 1.0f);
    // With two keys, index 2 is the first one past the end.
    EXPECT_EQ(RaisedMessage([&] { getKey(self, 2, &key); }), "IndexOutOfRangeException: GetKey");
    EXPECT_EQ(RaisedMessage([&] { removeKey(self, -1); }), "IndexOutOfRangeException: RemoveKey");
    // A negative index is reported before a curve that is gone.
    ORVEX_ICALL("OrvexEngine.AnimationCurve::Cleanup", void(ScriptObject*))(self);
    EXPECT_EQ(RaisedMessage([&] { removeKey(self, -1); }), "IndexOutOfRangeException: RemoveKey");
    // Index 0 passes the sign check, so the missing native curve is what gets reported.
    EXPECT_EQ(RaisedMessage([&] { removeKey(self, 0); }), "NullReferenceException: GetRef");
}

TEST(AnimationInternalCalls, AStateHandleReadsItsStateAndIsClearedWithIt) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = CreateGameObject("Holder", "Transform", nullptr);
    auto* animation = static_cast<Animation*>(AddComponent(*root, kClassAnimation, nullptr, nullptr));
    auto* clip = static_cast<AnimationClip*>(Object::Produce(kClassAnimationClip, 0, kMemAnimation, kCreateDefault));
    clip->SetName("walk");
    clip->FinishLoad(kAwakeFromCode);
    animation->GetClips().push_back(clip);
    AnimationState* state = animation->GetState("walk");
    ASSERT_NE(state, nullptr);
    ScriptRef<ScriptObject> handle(state->GetScriptingObject());
    ASSERT_TRUE(handle);
    // Asking again must return the same managed object, not a second wrapper for one state.
    EXPECT_EQ(state->GetScriptingObject(), handle.Object());
    ORVEX_ICALL("OrvexEngine.AnimationState::set_normalizedTime", void(ScriptObject*, float))(handle.Object(), 0.5f);
    // Normalized time is a fraction of the clip's length, so 0.5 has to land at half of it.
    EXPECT_FLOAT_EQ(state->GetTime(), 0.5f * state->GetLength());
    auto getName = ORVEX_ICALL("OrvexEngine.AnimationState::get_name", ScriptString*(ScriptObject*));
    EXPECT_EQ(ScriptingStringToCpp(getName(handle.Object())), "walk");
    // Removing the clip ends its state while the handle is still held here, so the handle must now
    // report null. The clip itself survives and is destroyed at the end.
    animation->RemoveClip(*clip);
    EXPECT_EQ(RaisedMessage([&] { getName(handle.Object()); }), "NullReferenceException: GetRef");
    DestroyObjectHighLevel(root, true);
    Object::DestroySingleObject(clip);
}
