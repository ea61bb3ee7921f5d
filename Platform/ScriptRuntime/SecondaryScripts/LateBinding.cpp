#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

#include <cstring>

#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Platform/ScriptRuntime/SecondaryScripts/ItemEnumerator.h"
#include "Platform/ScriptRuntime/SecondaryScripts/SecondaryScriptsImages.h"

namespace { namespace ORVEX_FILE_ID {

bool IsNumber(ScriptKind kind) {
    switch (kind) {
        case ScriptKind::I1: case ScriptKind::U1: case ScriptKind::I2: case ScriptKind::U2: case ScriptKind::I4:
        case ScriptKind::U4: case ScriptKind::I8: case ScriptKind::U8: case ScriptKind::R4: case ScriptKind::R8:
            return true;
        default: return false;
    }
}

bool IsInteger(ScriptKind kind) { return IsNumber(kind) && kind != ScriptKind::R4 && kind != ScriptKind::R8; }

template <class T> T Read(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof(T));
    return value;
}

// An integer of the source kind as a float type, in one rounding: an unsigned 64-bit value keeps
// its sign.
template <class F> F IntegerAsFloat(ScriptKind source, int64_t integer) {
    return source == ScriptKind::U8 ? static_cast<F>(static_cast<uint64_t>(integer)) : static_cast<F>(integer);
}

// A number of one kind as the widest integer and as a double; a float leaves the integer alone.
void ReadNumber(ScriptKind kind, const void* address, int64_t& integer, double& real) {
    switch (kind) {
        case ScriptKind::I1: integer = Read<int8_t>(address); break;
        case ScriptKind::U1: integer = Read<uint8_t>(address); break;
        case ScriptKind::I2: integer = Read<int16_t>(address); break;
        case ScriptKind::U2: integer = Read<uint16_t>(address); break;
        case ScriptKind::I4: integer = Read<int32_t>(address); break;
        case ScriptKind::U4: integer = Read<uint32_t>(address); break;
        case ScriptKind::I8: integer = Read<int64_t>(address); break;
        case ScriptKind::U8: integer = static_cast<int64_t>(Read<uint64_t>(address)); break;
        case ScriptKind::R4: real = Read<float>(address); return;
        default: real = Read<double>(address); return;
    }
    real = IntegerAsFloat<double>(kind, integer);
}

template <class T> ScriptRef<ScriptObject> BoxAs(ScriptClass* target, T value) { return Orvex::Script::BoxValue(target, &value); }

// A float becomes an integer through the runtime's conversion, saturating and mapping NaN to 0:
// to 32 bits for the narrower kinds, to 64 for the wider ones.
int64_t FloatToInteger(ScriptKind target, double real) {
    const bool wide = target == ScriptKind::U4 || target == ScriptKind::I8 || target == ScriptKind::U8;
    return wide ? ScriptFloatToInt64(real) : ScriptFloatToInt32(real);
}

ScriptRef<ScriptObject> BoxNumber(ScriptClass* target, ScriptKind source, int64_t integer, double real) {
    const bool fromInteger = IsInteger(source);
    const ScriptKind kind = target->StorageKind();
    if (!fromInteger && IsInteger(kind)) integer = FloatToInteger(kind, real);
    switch (kind) {
        case ScriptKind::I1: return BoxAs(target, static_cast<int8_t>(integer));
        case ScriptKind::U1: return BoxAs(target, static_cast<uint8_t>(integer));
        case ScriptKind::I2: return BoxAs(target, static_cast<int16_t>(integer));
        case ScriptKind::U2: return BoxAs(target, static_cast<uint16_t>(integer));
        case ScriptKind::I4: return BoxAs(target, static_cast<int32_t>(integer));
        case ScriptKind::U4: return BoxAs(target, static_cast<uint32_t>(integer));
        case ScriptKind::I8: return BoxAs(target, integer);
        case ScriptKind::U8: return BoxAs(target, static_cast<uint64_t>(integer));
        case ScriptKind::R4: return BoxAs(target, fromInteger ? IntegerAsFloat<float>(source, integer) : static_cast<float>(real));
        default: return BoxAs(target, fromInteger ? IntegerAsFloat<double>(source, integer) : real);
    }
}

[[noreturn]] void RaiseMissingMember(const ScriptObject* target, const std::string& name) {
    RaiseSystemException("MissingMemberException", FormatExceptionMessage("Member '%s.%s' not found.",
                                                                           target->GetClass()->GetFullName().c_str(), name.c_str()));
}

ScriptObject* Target(const ScriptRef<ScriptObject>& target) {
    if (!target) RaiseSystemException("NullReferenceException", "");
    return target.Object();
}

// An instance field of the class or its bases.
const ScriptField* FindField(ScriptClass* klass, const std::string& name) {
    for (; klass; klass = klass->parent)
        if (const ScriptField* field = klass->FindField(name); field && !field->isStatic && !field->isLiteral) return field;
    return nullptr;
}

const ScriptProperty* FindProperty(ScriptClass* klass, const std::string& name) {
    for (; klass; klass = klass->parent)
        if (const ScriptProperty* property = klass->FindProperty(name)) return property;
    return nullptr;
}

bool HasInstanceMethod(ScriptClass* klass, const std::string& name) {
    if (name == ".ctor") return false;   // a constructor is no member a late-bound call reaches
    for (; klass; klass = klass->parent)
        for (const auto& method : klass->methods)
            if (method->name == name && !method->isStatic) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryScripts {

ScriptRef<System::Collections::IEnumerator> LateBinding::GetEnumerator(const ScriptRef<ScriptObject>& items) {
    ScriptObject* object = ORVEX_FILE_ID::Target(items);
    if (auto* enumerable = Orvex::Script::DowncastObject<System::Collections::IEnumerable>(object))
        return enumerable->GetEnumerator();
    if (ScriptRef<System::Collections::IEnumerator> walk = ItemEnumerator::Over(items)) return walk;
    RaiseSystemException("InvalidCastException", FormatExceptionMessage("An object of type '%s' cannot be enumerated.",
                                                                        object->GetClass()->GetFullName().c_str()));
}

ScriptRef<ScriptObject> LateBinding::Coerce(const ScriptRef<ScriptObject>& value, ScriptClass* target) {
    using namespace ORVEX_FILE_ID;
    ScriptObject* object = value.Object();
    if (!target->isValueType) {
        if (object != nullptr && !IsAssignable(target, object)) Orvex::Script::ThrowInvalidCast(object, target);
        return value;
    }
    if (object == nullptr) RaiseSystemException("NullReferenceException", "");
    ScriptClass* source = object->GetClass();
    if (source == target) return value;
    // Numbers convert into each other, an enum as its underlying integer; a structure only as itself.
    const ScriptKind from = source->StorageKind();
    if (!source->isValueType || !IsNumber(from) || !IsNumber(target->StorageKind())) Orvex::Script::ThrowInvalidCast(object, target);
    int64_t integer = 0;
    double real = 0;
    ReadNumber(from, UnboxAddress(object, source), integer, real);
    return BoxNumber(target, from, integer, real);
}

ScriptRef<ScriptObject> LateBinding::GetMember(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptString>& name) {
    using namespace ORVEX_FILE_ID;
    ScriptObject* object = Target(target);
    const std::string member = name ? name->ToUtf8() : std::string();
    if (const ScriptField* field = FindField(object->GetClass(), member))
        return LoadBoxedValue(field->kind, field->GetFieldClass(), MemberFieldAddress(object, *field));
    const ScriptProperty* property = FindProperty(object->GetClass(), member);
    if (property == nullptr || property->getter == nullptr || property->getter->GetParamCount() != 0)
        RaiseMissingMember(object, member);
    std::vector<ScriptRef<ScriptObject>> none;
    return InvokeBound(property->getter, object, none);
}

void LateBinding::SetMember(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptString>& name,
                            const ScriptRef<ScriptObject>& value) {
    using namespace ORVEX_FILE_ID;
    ScriptObject* object = Target(target);
    const std::string member = name ? name->ToUtf8() : std::string();
    if (const ScriptField* field = FindField(object->GetClass(), member)) {
        StoreBoxedValue(field->kind, field->GetFieldClass(), value.Object(), MemberFieldAddress(object, *field));
        return;
    }
    const ScriptProperty* property = FindProperty(object->GetClass(), member);
    if (property == nullptr || property->setter == nullptr || property->setter->GetParamCount() != 1)
        RaiseMissingMember(object, member);
    std::vector<ScriptRef<ScriptObject>> args{value};
    InvokeBound(property->setter, object, args);
}

ScriptRef<ScriptObject> LateBinding::Invoke(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptString>& name,
                                            std::vector<ScriptRef<ScriptObject>> args) {
    using namespace ORVEX_FILE_ID;
    ScriptObject* object = Target(target);
    const std::string member = name ? name->ToUtf8() : std::string();
    if (!HasInstanceMethod(object->GetClass(), member)) RaiseMissingMember(object, member);
    const ScriptMethod* method = BindMethod(object->GetClass(), member, true, args);
    if (method == nullptr)
        RaiseSystemException("ArgumentException",
                             FormatExceptionMessage("No method '%s.%s' takes these %d arguments.",
                                                    object->GetClass()->GetFullName().c_str(), member.c_str(), int(args.size())));
    return InvokeBound(method, object, args);
}

}  // namespace SecondaryScripts

ORVEX_REGISTER(SecondaryScripts::LateBinding, SecondaryScripts::kRuntimeImage, "SecondaryScripts.Runtime", "LateBinding") {
    c.method(ORVEX_STATIC_METHOD(Public, GetEnumerator), {"items"})
     .method(ORVEX_STATIC_METHOD(Public, GetMember), {"target", "name"})
     .method(ORVEX_STATIC_METHOD(Public, SetMember), {"target", "name", "value"});
}
