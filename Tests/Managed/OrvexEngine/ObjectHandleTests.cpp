/*
 * Pins down how script-side handles behave across the life of the native objects behind them. Most
 * tests take a handle from a live object's wrapper or build one from an instance ID alone, then
 * compare, resolve and use it before and after the native object is destroyed. A separate test
 * covers handles that compare by a raw native address. The remaining tests check the engine
 * exception classes: their constructors, their base class and the constructor that metadata lookup
 * finds.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/EngineClasses.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/OrvexException.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Object;
using ObjectRef = ScriptRef<Object>;

TextAsset* NewTextAsset() {
    // The asset needs an instance ID because the tests read it back and build further handles from
    // it.
    auto* asset = static_cast<TextAsset*>(ProduceObject<TextAsset>(kMemTextAsset, kCreateDefault));
    ::Object::AllocateInstanceID(asset);
    return asset;
}

ObjectRef HandleOf(::Object* object) { return ObjectRef::FromObject(ObjectToScriptingObject(object)); }

// A second handle that knows the engine object only by its instance ID.
ObjectRef HandleFromInstanceID(ScriptClass* klass, int instanceID) {
    // Only the ID is filled in here and no native pointer is stored, so whatever resolves this
    // handle has the ID alone to go by. The caller picks the class and may pass an ID that belongs
    // to no object.
    ObjectRef handle = ObjectRef::FromObject(CreateScriptObject(klass).Object());
    handle->m_InstanceID = instanceID;
    return handle;
}

// The script reference outlives the native object. After destruction the handle still points at
// its wrapper, yet the engine's operators must report it as null, whichever side of the comparison
// it is on.
TEST(ObjectHandles, ADestroyedObjectsHandleEqualsNullAndConvertsToFalse) {
    TextAsset* asset = NewTextAsset();
    ObjectRef handle = HandleOf(asset);
    // Stays alive to the end, so the dead handle can be compared with a live one. No native
    // pointer to it is kept, which is why the cleanup resolves it back from the handle.
    ObjectRef other = HandleOf(NewTextAsset());
    EXPECT_TRUE(Object::op_Implicit(handle));
    EXPECT_FALSE(Object::op_Equality(handle, nullptr));
    EXPECT_TRUE(Object::op_Inequality(handle, other));
    EXPECT_TRUE(Object::op_Equality(handle, handle));
    ::Object::DestroySingleObject(asset);
    ASSERT_TRUE(handle);   // still a reference
    EXPECT_FALSE(Object::op_Implicit(handle));
    EXPECT_TRUE(Object::op_Equality(handle, nullptr));
    EXPECT_TRUE(Object::op_Equality(nullptr, handle));
    EXPECT_FALSE(Object::op_Inequality(handle, nullptr));
    // The dead handle counts as null and the other is still live, so the two differ.
    EXPECT_FALSE(Object::op_Equality(handle, other));
    EXPECT_TRUE(Object::op_Equality(nullptr, nullptr));
    ::Object::DestroySingleObject(ScriptingObjectToObject<::Object>(other.Object()));
}

TEST(ObjectHandles, HandlesWithOneInstanceIDAreEqualAndHashToIt) {
    TextAsset* asset = NewTextAsset();
    ObjectRef handle = HandleOf(asset);
    // A separate script object from the first handle, so the equality below cannot come from
    // comparing references.
    ObjectRef byID = HandleFromInstanceID(handle->GetClass(), asset->GetInstanceID());
    EXPECT_TRUE(Object::op_Implicit(byID));
    EXPECT_TRUE(Object::op_Equality(handle, byID));
    EXPECT_TRUE(handle->Equals(byID));
    // Equal handles must also hash alike, and using the instance ID as the hash guarantees that
    // for two wrappers of one object.
    EXPECT_EQ(handle->GetHashCode(), asset->GetInstanceID());
    EXPECT_EQ(byID->GetInstanceID(), asset->GetInstanceID());
    // A handle whose ID names nothing is dead.
    EXPECT_FALSE(Object::op_Implicit(HandleFromInstanceID(handle->GetClass(), -987654)));
    ::Object::DestroySingleObject(asset);
}

// Equals sees a string as null, so its answer depends only on whether the handle is alive: false
// for the live asset, then true for the same string once the asset is destroyed.
TEST(ObjectHandles, EqualityWithAnythingElseTreatsItAsNull) {
    TextAsset* asset = NewTextAsset();
    ObjectRef handle = HandleOf(asset);
    ScriptRef<ScriptObject> text = ScriptString::FromUtf8("not an engine object");
    EXPECT_FALSE(handle->Equals(text));
    EXPECT_FALSE(handle->Equals(nullptr));
    ::Object::DestroySingleObject(asset);
    EXPECT_TRUE(handle->Equals(text));
    EXPECT_TRUE(handle->Equals(nullptr));
}

// The ID belongs to an existing behaviour, yet the handle counts as dead. That differs from the
// text asset above, where a matching ID was enough to make the handle live.
TEST(ObjectHandles, AScriptBehaviourHandleWithoutItsPointerIsDead) {
    ::Object* behaviour = OrvexTest::NewScriptBehaviourStandIn();
    ObjectRef byID = HandleFromInstanceID(TestScripts::PlainStart::StaticClass(), behaviour->GetInstanceID());
    EXPECT_FALSE(Object::op_Implicit(byID));
    EXPECT_TRUE(Object::op_Equality(byID, nullptr));
    ::Object::DestroySingleObject(behaviour);
}

// The class and message of the exception a body raises.
template <class Body> std::string Raised(Body&& body) {
    try {
        body();
    } catch (const ScriptException& e) {
        return e.GetException()->GetClass()->name + ":" + ToUtf8(e.GetException()->message);
    }
    return "";
}

TEST(ObjectHandles, InstanceMembersOfANullOrDestroyedHandleRaiseNullReference) {
    OrvexTest::BehaviourScene scene;
    GameObject& g = scene.Make("g");
    MonoBehaviour& behaviour = scene.Add(g, Orvex::Script::ScriptClassOf<TestScripts::EventScript>::Get());
    auto handle = ScriptRef<OrvexEngine::Behaviour>::FromObject(behaviour.GetInstance());
    EXPECT_TRUE(handle->get_enabled());
    // The setter must reach the native behaviour, which the next check reads directly and not
    // through the handle.
    handle->set_enabled(false);
    EXPECT_FALSE(behaviour.GetEnabled());
    DestroyObjectHighLevel(&behaviour);
    // Shows that the reference itself is not null, so the exceptions below come from the missing
    // native object.
    ASSERT_TRUE(handle);
    EXPECT_TRUE(Object::op_Equality(handle, nullptr));
    EXPECT_EQ(Raised([&] { handle->get_enabled(); }), "NullReferenceException:");
    EXPECT_EQ(Raised([&] { handle->set_enabled(true); }), "NullReferenceException:");
    ScriptRef<OrvexEngine::Behaviour> none;
    // A reference that was never set raises the same exception as a destroyed object's handle, so
    // script code can catch both alike.
    EXPECT_EQ(Raised([&] { none->get_enabled(); }), "NullReferenceException:");
    // A static member takes null as an ordinary argument.
    EXPECT_EQ(Raised([&] { EXPECT_TRUE(Object::op_Equality(nullptr, handle)); }), "");
}

TEST(ObjectHandles, ResolutionAcceptsOnlyTheExpectedClass) {
    TextAsset* asset = NewTextAsset();
    ObjectRef handle = HandleOf(asset);
    ObjectRef byID = HandleFromInstanceID(handle->GetClass(), asset->GetInstanceID());
    // An ID of 0 stands for no object, so this handle resolves to null even though the handle
    // itself exists.
    ObjectRef noID = HandleFromInstanceID(handle->GetClass(), 0);
    EXPECT_EQ(ScriptingObjectToObject<::Object>(handle.Object()), asset);
    EXPECT_EQ(ScriptingObjectToObject<TextAsset>(byID.Object()), asset);
    // Optional resolution passes none on as null; required resolution raises with an empty message.
    EXPECT_EQ(ScriptingObjectToObject<Behaviour>(byID.Object()), nullptr);
    // A handle with no object and a null handle give the same result.
    EXPECT_EQ(ScriptingObjectToObject<::Object>(noID.Object()), nullptr);
    EXPECT_EQ(ScriptingObjectToObject<::Object>(nullptr), nullptr);
    // The ID does find an object here, but a text asset is not a Behaviour, so the failed class
    // check is reported just like a missing object.
    EXPECT_EQ(Raised([&] { ScriptingObjectToObjectOrThrow<Behaviour>(byID.Object()); }), "NullReferenceException:");
    EXPECT_EQ(Raised([&] { ScriptingObjectToObjectOrThrow<::Object>(noID.Object()); }), "NullReferenceException:");
    EXPECT_EQ(Raised([&] { ScriptingObjectToObjectOrThrow<::Object>(handle.Object()); }), "");
    ::Object::DestroySingleObject(asset);
    // Both routes must notice the destruction: this handle came from the object's own wrapper, the
    // next one knows only the ID.
    EXPECT_EQ(ScriptingObjectToObject<::Object>(handle.Object()), nullptr);
    EXPECT_EQ(Raised([&] { ScriptingObjectToObjectOrThrow<TextAsset>(byID.Object()); }), "NullReferenceException:");
}

TEST(NativeStateHandles, HandlesCompareByTheirNativeAddress) {
    using OrvexEngine::NativeStateHandle;
    using HandleRef = ScriptRef<NativeStateHandle>;
    // These two only lend distinct addresses. The test compares the pointers and never reads the
    // values.
    int first = 0;
    int second = 0;
    HandleRef a = New<OrvexEngine::AnimationState>();
    HandleRef b = New<OrvexEngine::AnimationState>();
    // Its pointer is left as constructed, which the checks below expect to be null.
    HandleRef empty = New<OrvexEngine::AnimationState>();
    a->m_Ptr = &first;
    b->m_Ptr = &first;
    EXPECT_TRUE(NativeStateHandle::op_Equality(a, b));
    EXPECT_TRUE(a->Equals(b));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    // Only the address changes, and that alone makes the two handles unequal.
    b->m_Ptr = &second;
    EXPECT_TRUE(NativeStateHandle::op_Inequality(a, b));
    EXPECT_FALSE(a->Equals(ScriptString::FromUtf8("other")));
    // Zero equals null and converts to false.
    EXPECT_TRUE(NativeStateHandle::op_Equality(empty, nullptr));
    EXPECT_TRUE(NativeStateHandle::op_Equality(nullptr, empty));
    EXPECT_FALSE(NativeStateHandle::op_Implicit(empty));
    EXPECT_TRUE(empty->Equals(nullptr));
    EXPECT_TRUE(NativeStateHandle::op_Implicit(a));
    EXPECT_FALSE(NativeStateHandle::op_Implicit(nullptr));
    EXPECT_TRUE(NativeStateHandle::op_Equality(nullptr, nullptr));
}

TEST(EngineExceptions, ConstructionFormsStoreTheirArguments) {
    using OrvexEngine::ObjectReferenceException;
    using OrvexEngine::OrvexException;
    auto plain = New<OrvexException>();
    auto other = New<ObjectReferenceException>();
    // The default message must exist and be the same for both classes, but its wording is left
    // open.
    EXPECT_FALSE(ToUtf8(plain->message).empty());
    EXPECT_EQ(ToUtf8(plain->message), ToUtf8(other->message));
    auto withMessage = New<OrvexException>(ScriptRef<ScriptString>(ScriptString::FromUtf8("Transform child out of bounds")));
    EXPECT_EQ(ToUtf8(withMessage->message), "Transform child out of bounds");
    auto inner = ScriptRef<System::Exception>(plain);
    auto wrapped = New<OrvexException>(ScriptRef<ScriptString>(ScriptString::FromUtf8("outer")), inner);
    // Compares addresses: the inner exception must be the very object passed in, not a copy.
    EXPECT_EQ(wrapped->innerException.Get(), plain.Get());
    EXPECT_TRUE(OrvexException::StaticClass()->IsSubclassOf(System::Exception::StaticClass()));
    EXPECT_EQ(OrvexException::StaticClass()->nameSpace, "OrvexEngine");
    // Every form that takes no serialized data sets the engine's result code.
    for (const System::Exception* e : {static_cast<System::Exception*>(plain.Get()), static_cast<System::Exception*>(other.Get()),
                                       static_cast<System::Exception*>(withMessage.Get()), static_cast<System::Exception*>(wrapped.Get())})
        EXPECT_EQ(e->get_HResult(), -2147467261) << e->GetClass()->name;
}

TEST(EngineExceptions, DeriveFromTheSystemExceptionBase) {
    ScriptClass* systemException = System::SystemException::StaticClass();
    ASSERT_NE(systemException, nullptr);
    // Checks the direct parent, which is stricter than IsSubclassOf: a class inserted between the
    // two would fail here.
    EXPECT_EQ(OrvexEngine::OrvexException::StaticClass()->parent, systemException);
    EXPECT_EQ(OrvexEngine::ObjectReferenceException::StaticClass()->parent, systemException);
    EXPECT_EQ(systemException->parent, System::Exception::StaticClass());
    // The runtime's own exceptions keep that base.
    const std::string raised = OrvexTest::RaisedExceptionName([] { RaiseSystemException("NullReferenceException", ""); });
    EXPECT_EQ(raised, "NullReferenceException");
    EXPECT_TRUE(Domain::Get()->FindImage(kCoreLibraryImage)->FindClass("System", "NullReferenceException")->IsSubclassOf(systemException));
}

TEST(EngineExceptions, SerializedDataGoesToTheBaseClass) {
    using namespace System::Runtime::Serialization;
    using OrvexEngine::ObjectReferenceException;
    using OrvexEngine::OrvexException;
    // Left empty on purpose, so whatever the exceptions hold afterwards comes from the
    // constructors and not from stored values.
    auto info = New<SerializationInfo>();
    const StreamingContext context{0};
    auto fromData = New<OrvexException>(ScriptRef<SerializationInfo>(info), context);
    auto otherFromData = New<ObjectReferenceException>(ScriptRef<SerializationInfo>(info), context);
    // The base keeps its own result code (none) and reads no message from the empty data.
    EXPECT_EQ(fromData->get_HResult(), 0);
    EXPECT_EQ(otherFromData->get_HResult(), 0);
    EXPECT_FALSE(fromData->message);
    // Missing data is an error, unlike empty data, which the constructions above accept.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { New<OrvexException>(ScriptRef<SerializationInfo>(), context); }),
              "ArgumentNullException");
}

TEST(EngineExceptions, TheSerializedDataFormIsAConstructorOfTheClass) {
    using namespace System::Runtime::Serialization;
    ScriptClass* klass = OrvexEngine::OrvexException::StaticClass();
    const ScriptMethod* fromData = nullptr;
    // The parameter count alone is not enough, since the form taking a message and an inner
    // exception also has two. The type of the second parameter picks out the right constructor.
    for (const auto& method : klass->methods)
        if (method->name == ".ctor" && method->GetParamCount() == 2 &&
            method->params[1].resolveClass() == Orvex::Script::ClassOfType<StreamingContext>())
            fromData = method.get();
    ASSERT_NE(fromData, nullptr);
    // Creates the instance first, so that the constructor can be invoked on it like any other
    // method.
    ScriptRef<ScriptObject> created = CreateScriptObject(klass);
    auto info = New<SerializationInfo>();
    StreamingContext context{0};
    // The reference argument is passed as the object pointer itself, the struct argument as the
    // address of its value.
    void* args[] = {info.Get(), &context};
    ScriptRef<ScriptObject> exception;
    Invoke(fromData, created.Object(), args, &exception);
    EXPECT_FALSE(exception);
    void* noData[] = {nullptr, &context};
    // An exception raised inside an invoked method comes back through the last argument and is not
    // thrown as a C++ exception, so the test inspects it directly.
    Invoke(fromData, created.Object(), noData, &exception);
    ASSERT_TRUE(exception);
    EXPECT_EQ(exception->GetClass()->name, "ArgumentNullException");
}

}}  // namespace ::ORVEX_FILE_ID
