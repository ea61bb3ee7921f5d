/*
 * Holds one message argument in one of two forms: a value stored in the field that matches its
 * kind, or a source object and member name that are read by reflection on each request. The
 * constructors set the kind from a declared type, and GetValue later uses it to pick the field and
 * box the value. A usable member source takes precedence over the stored value. GetValueType works
 * from the kind and the stored object, without looking at the member.
 */
#include "Managed/Game/MessageArgument.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using Orvex::Script::ClassOfType;
using Game::MessageArgumentKind;

ScriptClass* EngineObjectClass() { return Orvex::Script::ScriptClassOf<OrvexEngine::Object>::Get(); }
template <class T> ScriptClass* ValueClass() { return ClassOfType<T>(); }
using Orvex::Script::Box;
ScriptRef<System::Type> TypeOf(ScriptClass* klass) { return ScriptRef<System::Type>(System::Type::Of(klass)); }

// Maps a class to the kind that selects the storage field. A type that matches nothing, including
// a null one, becomes ObjectReference and never None, so None comes only from the plain
// constructor or a direct assignment.
MessageArgumentKind KindOfClass(ScriptClass* klass) {
    if (!klass || klass->IsSubclassOf(EngineObjectClass())) return MessageArgumentKind::ObjectReference;
    if (klass == ClassOfType<ScriptRef<ScriptString>>()) return MessageArgumentKind::String;
    if (klass == ValueClass<int32_t>()) return MessageArgumentKind::Int;
    if (klass == ValueClass<float>()) return MessageArgumentKind::Float;
    if (klass == ValueClass<OrvexEngine::Vector3>()) return MessageArgumentKind::Vector3;
    if (klass == ValueClass<bool>()) return MessageArgumentKind::Boolean;
    return MessageArgumentKind::ObjectReference;
}

}}  // namespace ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// The other two constructors call this first, so each field has a defined value before they fill
// in their own part.
void MessageArgument::ctor() {
    stringValue = ""_s;
    objectValue = nullptr;
    memberSource = nullptr;
    memberName = nullptr;
    kind = MessageArgumentKind::None;
    intValue = 0;
    floatValue = 0.0f;
    vector3Value = OrvexEngine::Vector3(0, 0, 0);
    boolValue = false;
}

// Keeps only where to find the value; nothing is read from the source until GetValue runs.
void MessageArgument::ctor(const ScriptRef<OrvexEngine::Object>& source, const ScriptRef<ScriptString>& member,
                           const ScriptRef<System::Type>& valueType) {
    ctor();
    memberSource = source;
    memberName = member;
    // The kind is needed for a member too, because MessageAction sends no argument at all while it
    // is None.
    SetKindFromType(valueType);
}

// Both kind and field follow the declared type, not the value's own class. A declared int with a
// boxed 5 gives kind Int and intValue 5, which GetValue boxes again.
void MessageArgument::ctor(const ScriptRef<ScriptObject>& value, const ScriptRef<System::Type>& valueType) {
    ctor();
    SetKindFromType(valueType);
    StoreValue(value, GetClassOfTypeObject(valueType.Object()));
}

void MessageArgument::StoreValue(const ScriptRef<ScriptObject>& value, ScriptClass* valueClass) {
    // A null value skips this block, so a declared int with no value keeps kind Int and the
    // default 0.
    if (value && valueClass && !valueClass->IsSubclassOf(EngineObjectClass())) {
        if (valueClass == ClassOfType<ScriptRef<ScriptString>>()) stringValue = script_cast<ScriptString>(value);
        else if (valueClass == ValueClass<int32_t>()) intValue = Unbox<int32_t>(value);
        else if (valueClass == ValueClass<bool>()) boolValue = Unbox<bool>(value);
        else if (valueClass == ValueClass<float>()) floatValue = Unbox<float>(value);
        else if (valueClass == ValueClass<OrvexEngine::Vector3>()) vector3Value = Unbox<OrvexEngine::Vector3>(value);
        // A value of an unsupported type is dropped here: its kind is ObjectReference and
        // objectValue stays null, so GetValue returns null.
        return;
    }
    objectValue = value ? script_cast<OrvexEngine::Object>(value) : nullptr;
}

// Changes the kind only; the stored values stay as they are, so a later GetValue reads whatever
// the newly selected field holds.
void MessageArgument::SetKindFromType(const ScriptRef<System::Type>& type) { kind = KindOfClass(GetClassOfTypeObject(type.Object())); }

// Looks the name up on the source's runtime class, so members of a derived class are found as
// well. Other member types, such as methods, are passed over, and the first field or property
// wins.
ScriptRef<ScriptObject> MessageArgument::ReadMember() {
    using System::Reflection::MemberTypes;
    const ScriptRef<System::Type> sourceType = TypeOf(memberSource->GetClass());
    const ScriptRef<ScriptArrayOf<ScriptRef<System::Reflection::MemberInfo>>> members = sourceType->GetMember(memberName);
    for (int32_t i = 0; i < members->GetLength(); ++i) {
        const ScriptRef<System::Reflection::MemberInfo> member = members->Get(i);
        if (member->get_MemberType() == MemberTypes::Field)
            return script_cast<System::Reflection::FieldInfo>(member)->GetValue(memberSource);
        if (member->get_MemberType() == MemberTypes::Property)
            return script_cast<System::Reflection::PropertyInfo>(member)->GetValue(memberSource, nullptr);
    }
    // No field or property has the name; the stored value is not used as a substitute.
    return nullptr;
}

ScriptRef<ScriptObject> MessageArgument::GetValue() {
    // The kind plays no part on this path. Once the source is no longer live, the stored value is
    // used instead, which after the member constructor is a default such as 0 or false.
    if (!System::String::IsNullOrEmpty(memberName) && IsLive(memberSource)) return ReadMember();
    switch (kind) {
        case MessageArgumentKind::Int: return Box(intValue);
        case MessageArgumentKind::Float: return Box(floatValue);
        case MessageArgumentKind::String: return stringValue;
        case MessageArgumentKind::ObjectReference: return objectValue;
        case MessageArgumentKind::Vector3: return Box(vector3Value);
        case MessageArgumentKind::Boolean: return Box(boolValue);
        default: return nullptr;
    }
}

ScriptRef<System::Type> MessageArgument::GetValueType() {
    switch (kind) {
        case MessageArgumentKind::Int: return TypeOf(ValueClass<int32_t>());
        case MessageArgumentKind::Float: return TypeOf(ValueClass<float>());
        case MessageArgumentKind::String: return TypeOf(ClassOfType<ScriptRef<ScriptString>>());
        // A live object reports its own class, which can be narrower than the declared type;
        // otherwise the engine's base object class stands in.
        case MessageArgumentKind::ObjectReference: return TypeOf(IsLive(objectValue) ? objectValue->GetClass() : EngineObjectClass());
        case MessageArgumentKind::Vector3: return TypeOf(ValueClass<OrvexEngine::Vector3>());
        case MessageArgumentKind::Boolean: return TypeOf(ValueClass<bool>());
        // An argument of kind None reports void, the type of no value.
        default: return TypeOf(Orvex::Script::GetPrimitiveClass(ScriptKind::Void));
    }
}

// A shallow copy is enough to separate the plain values, while the clone refers to the same
// objectValue and memberSource objects.
ScriptRef<ScriptObject> MessageArgument::Clone() { return MemberwiseClone(); }

}  // namespace Game

// The three constructors share one name, so each is registered with its full signature to select
// the overload.
ORVEX_REGISTER(Game::MessageArgument, Game::kGameImage, "", "MessageArgument") {
    c.field(ORVEX_FIELD(Public, stringValue)).field(ORVEX_FIELD(Public, objectValue)).field(ORVEX_FIELD(Public, memberSource))
     .field(ORVEX_FIELD(Public, memberName)).field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, intValue))
     .field(ORVEX_FIELD(Public, floatValue)).field(ORVEX_FIELD(Public, vector3Value)).field(ORVEX_FIELD(Public, boolValue))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<OrvexEngine::Object>&, const ScriptRef<ScriptString>&,
                                              const ScriptRef<System::Type>&)), {"source", "member", "valueType"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptObject>&, const ScriptRef<System::Type>&)), {"value", "valueType"})
     .method(ORVEX_METHOD(Public, SetKindFromType), {"type"}).method(ORVEX_METHOD(Public, GetValue))
     .method(ORVEX_METHOD(Public, GetValueType)).method(ORVEX_METHOD(Public, Clone))
     .implements<System::ICloneable>()
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
