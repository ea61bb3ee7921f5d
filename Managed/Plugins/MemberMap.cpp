/*
 * Builds a uniform getter and setter pair for a property or a field. Each constructor stores the
 * reflection info and value type, then binds delegates to fresh MemberAccessor objects that hold
 * the accessor method or the field. Callers can then read and write through Getter and Setter
 * without knowing which kind of member is behind them.
 */
#include "Managed/Plugins/MemberMap.h"

#include "Managed/Plugins/CacheResolver.h"
#include "Managed/Plugins/MemberAccessor.h"
#include "Managed/Plugins/MemberGetter.h"
#include "Managed/Plugins/MemberSetter.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

using System::Reflection::FieldInfo;
using System::Reflection::MethodInfo;

// Pass either method or field and null for the other. The call string names the MemberAccessor
// method to bind, so it must match both the kind of member passed and the signature of D; renaming
// those methods means changing the strings here.
template <class D> ScriptRef<D> Bind(const ScriptRef<MethodInfo>& method, const ScriptRef<FieldInfo>& field, const char* call) {
    ScriptRef<Plugins::MemberAccessor> accessor = New<Plugins::MemberAccessor>();
    accessor->method = method;
    accessor->field = field;
    return BindDelegate<D>(accessor, call);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using namespace ORVEX_FILE_ID;

void MemberMap::ctor(const ScriptRef<System::Reflection::PropertyInfo>& property) {
    MemberInfo = property;
    Type = property->get_PropertyType();
    // True asks for non-public accessors too. A property without a get accessor yields null and
    // leaves Getter unset; the setter below works alike, so a get-only property has no Setter.
    if (ScriptRef<MethodInfo> get = property->GetGetMethod(true)) Getter = Bind<MemberGetter>(get, nullptr, "CallGetter");
    if (ScriptRef<MethodInfo> set = property->GetSetMethod(true)) Setter = Bind<MemberSetter>(set, nullptr, "CallSetter");
}

void MemberMap::ctor(const ScriptRef<FieldInfo>& field) {
    MemberInfo = field;
    Type = field->get_FieldType();
    Getter = Bind<MemberGetter>(nullptr, field, "ReadField");
    // Init-only fields and literals can be read but not assigned, so callers must check Setter
    // before using it.
    if (!field->get_IsInitOnly() && !field->get_IsLiteral()) Setter = Bind<MemberSetter>(nullptr, field, "WriteField");
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::MemberMap, Plugins::kPluginsImage, "", "MemberMap") {
    using namespace System::Reflection;
    c.nestedIn<Plugins::CacheResolver>()
     .field(ORVEX_FIELD(Public, MemberInfo)).field(ORVEX_FIELD(Public, Type)).field(ORVEX_FIELD(Public, Getter)).field(ORVEX_FIELD(Public, Setter))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<PropertyInfo>&)), {"propertyInfo"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<FieldInfo>&)), {"fieldInfo"});
}
