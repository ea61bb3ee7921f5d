/*
 * Finds the public methods of a type that can take up to two arguments of given types, and sorts
 * them for display. GatherMethods queries reflection twice and keeps the methods that pass
 * HasOpenGenericParameters and SuitsArguments. ListMethods and ListStaticMethods then pick groups
 * from that one gathered list through AddWhere, so the order of their AddWhere calls is the order
 * of the result. No state is kept between calls.
 */
#include "Managed/TestTools/MethodLister.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/ParameterInfo.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

using System::Reflection::BindingFlags;
using System::Reflection::MethodInfo;
using System::Reflection::operator|;
using Methods = TestTools::MethodLister::Methods;
using TypeRef = TestTools::MethodLister::TypeRef;

// An instantiation without its type arguments, or a method of an open generic type.
bool HasOpenGenericParameters(const MethodInfo& method) {
    // Such a method cannot be invoked until its type arguments are known, so GatherMethods leaves
    // it out.
    const ScriptMethod* record = method.GetRecord();
    return (record->isGeneric && record->genericArguments.empty()) || record->declaringClass->genericParameterCount > 0;
}

// A null argument type is treated as Object. A parameter of type Object then accepts it, while a
// narrower one such as a string refuses it.
bool AcceptsArgument(const ScriptRef<System::Reflection::ParameterInfo>& parameter, const TypeRef& argument) {
    ScriptClass* parameterClass = parameter->get_ParameterType()->GetTypeClass();
    ScriptClass* argumentClass = argument ? argument->GetTypeClass() : Orvex::Script::ClassOfType<ScriptRef<ScriptObject>>();
    return IsClassAssignable(parameterClass, argumentClass);
}

// A method without parameters suits any arguments, and one with a single parameter is tested
// against first alone. For two parameters both types must be given; if either is null, both
// parameters are tested against Object. With a GameObject and null, (GameObject, Object) is
// refused and (Object, Object) is kept. Three or more parameters are refused.
bool SuitsArguments(MethodInfo& method, const TypeRef& first, const TypeRef& second) {
    const auto parameters = method.GetParameters();
    switch (parameters->GetLength()) {
    case 0: return true;
    case 1: return AcceptsArgument(parameters->Get(0), first);
    case 2:
        if (first && second) return AcceptsArgument(parameters->Get(0), first) && AcceptsArgument(parameters->Get(1), second);
        return AcceptsArgument(parameters->Get(0), nullptr) && AcceptsArgument(parameters->Get(1), nullptr);
    default: return false;
    }
}

// Appends one group and keeps the order of from within it. Comparing the declaring type with type
// by identity separates the type's own methods from inherited ones.
void AddWhere(const ScriptRef<Methods>& to, const ScriptRef<Methods>& from, const TypeRef& type, bool isStatic, bool declared) {
    for (int32_t i = 0; i < from->get_Count(); ++i) {
        const ScriptRef<MethodInfo> method = from->get_Item(i);
        if (method->get_IsStatic() == isStatic && (method->get_DeclaringType().Get() == type.Get()) == declared) to->Add(method);
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

ScriptRef<MethodLister::Methods> MethodLister::GatherMethods(const TypeRef& type, const TypeRef& first, const TypeRef& second) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<Methods> gathered = New<Methods>();
    // The first set of flags finds instance methods, inherited ones included, but no static
    // methods of base classes; those need FlattenHierarchy, hence the second query. The results
    // are joined without a test for repeats, and a static method declared by the type itself
    // matches both sets.
    for (const BindingFlags flags : {BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static,
                                     BindingFlags::Public | BindingFlags::Static | BindingFlags::FlattenHierarchy}) {
        const auto methods = type->GetMethods(flags);
        for (int32_t i = 0; i < methods->GetLength(); ++i) {
            const ScriptRef<MethodInfo> method = methods->Get(i);
            if (!HasOpenGenericParameters(*method) && SuitsArguments(*method, first, second)) gathered->Add(method);
        }
    }
    return gathered;
}

ScriptRef<MethodLister::Methods> MethodLister::ListMethods(const TypeRef& type, const TypeRef& first, const TypeRef& second) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<Methods> gathered = GatherMethods(type, first, second);
    ScriptRef<Methods> listed = New<Methods>();
    // The four calls cover each pairing of static and declared once, so every gathered method
    // lands in one group: own instance, own static, inherited instance, inherited static.
    AddWhere(listed, gathered, type, false, true);
    AddWhere(listed, gathered, type, true, true);
    AddWhere(listed, gathered, type, false, false);
    AddWhere(listed, gathered, type, true, false);
    return listed;
}

ScriptRef<MethodLister::Methods> MethodLister::ListStaticMethods(const TypeRef& type, const TypeRef& first, const TypeRef& second) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<Methods> gathered = GatherMethods(type, first, second);
    ScriptRef<Methods> listed = New<Methods>();
    AddWhere(listed, gathered, type, true, true);
    AddWhere(listed, gathered, type, true, false);
    return listed;
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::MethodLister, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "MethodLister") {
    c.method(ORVEX_STATIC_METHOD(Public, ListMethods), {"type", "first", "second"})
     .method(ORVEX_STATIC_METHOD(Public, ListStaticMethods), {"type", "first", "second"})
     .method(ORVEX_STATIC_METHOD(Public, GatherMethods), {"type", "first", "second"});
}
