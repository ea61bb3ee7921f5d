/*
 * Checks the link between a native object and its managed wrapper in both directions. A wrapper
 * carries an instance ID and a cached native pointer; the tests make objects, set or clear those
 * two fields, destroy the native side, and compare what the lookups then answer. Objects that
 * exist only in storage are covered by putting a small IPersistentObjects in place of the global
 * one for one test. The last test has several threads ask for the wrapper of one object at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/TextAsset.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

// Producing the object and giving it an instance ID are separate steps, and the wrapper lookups by
// ID need both. The caller owns the result and ends it with Object::DestroySingleObject.
TextAsset* NewTextAsset() {
    auto* asset = static_cast<TextAsset*>(ProduceObject<TextAsset>(kMemTextAsset, kCreateDefault));
    Object::AllocateInstanceID(asset);
    return asset;
}

TEST(ScriptingObjectWrapper, AnObjectHasOneWrapperThatPointsBackAtIt) {
    TextAsset* asset = NewTextAsset();
    ScriptObject* wrapper = ObjectToScriptingObject(asset);
    ASSERT_NE(wrapper, nullptr);
    // Asking twice gives the same pointer, so script code can compare wrappers by reference.
    EXPECT_EQ(ObjectToScriptingObject(asset), wrapper);
    EXPECT_EQ(wrapper->GetClass(), OrvexEngine::TextAsset::StaticClass());
    EXPECT_EQ(ScriptingWrapper::GetCachedPtr(wrapper), asset);
    EXPECT_EQ(ScriptingObjectInstanceID(wrapper), asset->GetInstanceID());
    auto* managed = static_cast<OrvexEngine::Object*>(wrapper);
    EXPECT_EQ(managed->m_InstanceID, asset->GetInstanceID());
    EXPECT_EQ(managed->m_CachedPtr, asset);
    EXPECT_EQ(ScriptingObjectToObject<TextAsset>(wrapper), asset);
    EXPECT_EQ(InstanceIDToScriptingObject(asset->GetInstanceID()), wrapper);
    EXPECT_EQ(InstanceIDToScriptingObjectThreaded(asset->GetInstanceID(), true), wrapper);
    EXPECT_EQ(ObjectToScriptingObject(nullptr), nullptr);
    // Instance ID 0 stands for no object, so it gives null just as a null object does.
    EXPECT_EQ(InstanceIDToScriptingObject(0), nullptr);
    Object::DestroySingleObject(asset);
}

TEST(ScriptingObjectWrapper, AWrapperOfADestroyedObjectComparesEqualToNull) {
    TextAsset* asset = NewTextAsset();
    TextAsset* other = NewTextAsset();
    // The wrappers are read after an asset is destroyed, so they are held by ScriptRef and not by
    // a raw pointer.
    ScriptRef<ScriptObject> wrapper(ObjectToScriptingObject(asset));
    ScriptRef<ScriptObject> otherWrapper(ObjectToScriptingObject(other));
    // Read now because the asset can't be asked once it is destroyed.
    const int id = asset->GetInstanceID();
    EXPECT_TRUE(IsScriptingObjectAlive(wrapper.Object()));
    EXPECT_FALSE(CompareBaseObjects(wrapper.Object(), nullptr));
    EXPECT_FALSE(CompareBaseObjects(wrapper.Object(), otherWrapper.Object()));
    EXPECT_TRUE(CompareBaseObjects(wrapper.Object(), wrapper.Object()));
    Object::DestroySingleObject(asset);
    // Destruction clears the cached pointer and leaves the instance ID. The wrapper still tells
    // which object it stood for, but it is no longer alive and compares equal to null.
    EXPECT_EQ(ScriptingWrapper::GetCachedPtr(wrapper.Object()), nullptr);
    EXPECT_EQ(ScriptingObjectInstanceID(wrapper.Object()), id);
    EXPECT_FALSE(IsScriptingObjectAlive(wrapper.Object()));
    EXPECT_TRUE(CompareBaseObjects(wrapper.Object(), nullptr));
    // Equal to null does not mean equal to every other wrapper: the other asset is still alive, so
    // these two differ.
    EXPECT_FALSE(CompareBaseObjects(wrapper.Object(), otherWrapper.Object()));
    EXPECT_EQ(ScriptingObjectToObject<TextAsset>(wrapper.Object()), nullptr);
    bool raised = false;
    try {
        ScriptingObjectToObjectOrThrow<TextAsset>(wrapper.Object());
    } catch (const ScriptException& e) {
        // The class name is compared and not just the fact of a raise, so another script exception
        // would leave the flag false.
        raised = e.GetException()->GetClass()->name == "NullReferenceException";
    }
    EXPECT_TRUE(raised);
    Object::DestroySingleObject(other);
}

TEST(ScriptingObjectWrapper, AScriptBehaviourWithoutAScriptInstanceGetsNoWrapper) {
    Object* behaviour = OrvexTest::NewScriptBehaviourStandIn();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(ObjectToScriptingObject(behaviour), nullptr);
    // Known only by its instance ID, it counts as destroyed.
    ScriptRef<ScriptObject> wrapper = CreateScriptObject(OrvexEngine::Object::StaticClass());
    // The wrapper gets the ID but no native pointer, so the liveness test has to go by the ID
    // alone. The behaviour itself still exists at this point.
    ScriptingWrapper::SetInstanceID(wrapper.Object(), behaviour->GetInstanceID());
    EXPECT_FALSE(IsScriptingObjectAlive(wrapper.Object()));
    Object::DestroySingleObject(behaviour);
}

// Answers one persistent object, made when it is first read.
class OnePersistentObject final : public IPersistentObjects {
public:
    // The one ID this store knows; any other ID is unavailable and reads as null.
    static constexpr int kID = 4242;
    // Answers without producing anything, so a liveness test need not load the object.
    bool IsObjectAvailable(int instanceID) override { return instanceID == kID; }
    Object* ReadObject(int instanceID) override {
        if (instanceID != kID) return nullptr;
        ++reads;
        // The object is produced under the fixed ID and not a newly allocated one, as the wrapper
        // that names 4242 must find it by that number.
        return Object::Produce(kClassTextAsset, kID, kMemTextAsset, kCreateDefault);
    }
    Object* ReadObjectThreaded(int instanceID) override { return ReadObject(instanceID); }
    void MakeObjectUnpersistent(int, int) override {}
    void InstanceIDToLocalIdentifier(int, LocalIdentifier&) override {}
    int LocalIdentifierToInstanceID(const LocalIdentifier&) override { return 0; }
    int reads = 0;
};

TEST(ScriptingObjectWrapper, AnUnboundWrapperLoadsThePersistentObjectItNames) {
    OnePersistentObject persistent;
    // The store is global and the replacement lives on this test's stack, so the previous one is
    // kept and put back before the test returns.
    IPersistentObjects* previous = GetIPersistentObjects();
    SetIPersistentObjects(&persistent);
    ScriptRef<ScriptObject> wrapper = CreateScriptObject(OrvexEngine::Object::StaticClass());
    ScriptingWrapper::SetInstanceID(wrapper.Object(), OnePersistentObject::kID);
    EXPECT_TRUE(IsScriptingObjectAlive(wrapper.Object()));
    Object* loaded = ScriptingObjectToObject<TextAsset>(wrapper.Object());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetInstanceID(), OnePersistentObject::kID);
    EXPECT_EQ(ScriptingObjectToObject<Object>(wrapper.Object()), loaded);
    // The liveness test and both lookups together cost one read: the first lookup loads the
    // object, and the second finds it already loaded.
    EXPECT_EQ(persistent.reads, 1);
    SetIPersistentObjects(previous);
    Object::DestroySingleObject(loaded);
}

// The lookup every internal call starts with: an instance ID of 0 names nothing even beside a
// native pointer; a native pointer is taken without a class test; only an unbound wrapper is looked
// up, and then its object must be of the expected class. Nothing found raises NullReferenceException
// with an empty message.
TEST(ScriptingObjectWrapper, AWrapperResolvesByItsInstanceIDThenItsPointerThenTheObjectTable) {
    TextAsset* asset = NewTextAsset();
    enum class Id { Zero, Asset, Unused };
    // One row sets up a wrapper and names the outcome. With `wrapper` false the lookups get null,
    // and `id` and `pointer` are not used. `expectedClassID` is the class asked for, which need
    // not be the asset's own.
    struct Case {
        const char* name;
        bool wrapper;
        Id id;
        bool pointer;
        int expectedClassID;
        bool found;
    };
    const Case cases[] = {
        {"null wrapper", false, Id::Asset, false, kClassTextAsset, false},
        {"instance ID 0 beside a pointer", true, Id::Zero, true, kClassTextAsset, false},
        {"bound", true, Id::Asset, true, kClassTextAsset, true},
        {"bound, another class expected", true, Id::Asset, true, kClassTransform, true},
        {"unbound, a loaded object", true, Id::Asset, false, kClassTextAsset, true},
        {"unbound, another class expected", true, Id::Asset, false, kClassTransform, false},
        {"unbound, an unused instance ID", true, Id::Unused, false, kClassTextAsset, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRef<ScriptObject> made = c.wrapper ? CreateScriptObject(OrvexEngine::Object::StaticClass()) : nullptr;
        ScriptObject* wrapper = made.Object();
        if (wrapper) {
            // Instance IDs of objects made at run time count down, so one far below is unused.
            const int id = c.id == Id::Zero ? 0 : c.id == Id::Asset ? asset->GetInstanceID() : asset->GetInstanceID() - 2000000;
            ScriptingWrapper::SetInstanceID(wrapper, id);
            // The ID and the pointer are set apart from each other to reach states that a normal
            // binding does not give, such as a pointer beside ID 0.
            ScriptingWrapper::SetCachedPtr(wrapper, c.pointer ? asset : nullptr);
        }
        Object* const expected = c.found ? asset : nullptr;
        EXPECT_EQ(ScriptingObjectToObjectOfClass(wrapper, c.expectedClassID), expected);
        // The template form is fixed to TextAsset, so it is compared only in the rows that ask for
        // that class; the form that takes a class ID runs in every row.
        if (c.expectedClassID == kClassTextAsset) {
            EXPECT_EQ(ScriptingObjectToObject<TextAsset>(wrapper), expected);
            EXPECT_EQ(OrvexTest::RaisedMessage([&] { ScriptingObjectToObjectOrThrow<TextAsset>(wrapper); }),
                      c.found ? "" : "NullReferenceException");
        }
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { ScriptingObjectToObjectOfClassOrThrow(wrapper, c.expectedClassID); }),
                  c.found ? "" : "NullReferenceException");
    }
    Object::DestroySingleObject(asset);
}

TEST(ScriptingObjectWrapper, RacingCreatorsEndWithOneWrapper) {
    TextAsset* asset = NewTextAsset();
    std::atomic<bool> go{false};
    // Each thread writes its own slot and the slots are read after the joins, so plain pointers
    // are enough.
    ScriptObject* seen[4] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            // Entered before the wait, so that once the flag is set a thread has nothing left to
            // do but the racing call.
            ScriptWorldScope world;
            while (!go) std::this_thread::yield();
            seen[i] = ObjectToScriptingObject(asset);
        });
    go = true;
    for (std::thread& t : threads) t.join();
    // All four must have received the wrapper that the object ended up with, so a thread that lost
    // the race has to return the winner's and not its own.
    for (ScriptObject* s : seen) EXPECT_EQ(s, asset->GetCachedScriptingObject());
    Object::DestroySingleObject(asset);
}

}}  // namespace ::ORVEX_FILE_ID
