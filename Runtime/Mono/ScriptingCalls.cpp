#include "Runtime/Mono/ScriptingCalls.h"

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingMethodFactory_Mono.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingThreadAttachment.h"

ScriptRef<ScriptObject> ScriptingInvokeMethod(const ScriptingMethod* method, ScriptObject* object, void** arguments,
                                              ScriptRef<ScriptObject>* exception) {
    if (exception) *exception = nullptr;
    if (!CheckThreadAttachedToScripting()) return nullptr;
    ScriptRef<ScriptObject> caught;
    ScriptRef<ScriptObject> result = Invoke(method->method, object, arguments, &caught);
    if (exception) *exception = caught;
    return result;
}

void RunDefaultConstructor(ScriptObject* object, ScriptRef<ScriptObject>* exception) {
    if (exception) *exception = nullptr;
    if (!object) return;
    // A class that declares no constructor has the compiler's one, which runs its parent's.
    for (ScriptClass* klass = object->GetClass(); klass; klass = klass->parent) {
        bool declaresConstructor = false;
        for (const auto& m : klass->methods) {
            if (!IsMethodSignatureReadable(*m)) {
                ErrorString(FormatString("Error looking up signature for method %s.%s", klass->name.c_str(), m->name.c_str()));
                continue;
            }
            if (m->name != ".ctor") continue;
            declaresConstructor = true;
            if (m->GetParamCount() != 0) continue;
            if (!CheckThreadAttachedToScripting()) return;
            Invoke(m.get(), object, nullptr, exception);
            return;
        }
        if (declaresConstructor) return;
    }
}

void RunDefaultConstructorAndLog(ScriptObject* object) {
    ScriptRef<ScriptObject> exception;
    RunDefaultConstructor(object, &exception);
    if (exception) LogScriptingException(exception.Object(), 0, "");
}

ScriptRef<ScriptObject> GetOrCreateFieldObject(ScriptObject* owner, const ScriptField& field, bool store) {
    ScriptRef<ScriptObject> value = LoadReferenceField(owner, field);
    if (value) return value;
    ScriptClass* klass = field.GetFieldClass();
    if (!klass) return nullptr;
    value = CreateScriptObject(klass);
    RunDefaultConstructorAndLog(value.Object());
    if (store) StoreReferenceField(owner, field, value.Object());
    return value;
}

ScriptRef<ScriptObject> CreateScriptingObject(ScriptClass* klass) { return klass ? CreateScriptObject(klass) : nullptr; }

ScriptClass* GetScriptingClassOfObject(const ScriptObject* object) { return object ? object->GetClass() : nullptr; }
const std::string& GetScriptingClassName(const ScriptClass* klass) { return klass->name; }
const std::string& GetScriptingClassNamespace(const ScriptClass* klass) { return klass->nameSpace; }
std::string GetScriptingClassImageName(const ScriptClass* klass) { return klass->image ? klass->image->GetName() : std::string(); }
ScriptClass* GetScriptingParentClass(const ScriptClass* klass) { return klass->parent; }
ScriptObject* GetScriptingTypeObject(ScriptClass* klass) { return System::Type::Of(klass); }
ScriptClass* GetScriptingClassOfTypeObject(const ScriptObject* typeObject) { return GetClassOfTypeObject(typeObject); }
bool ScriptingClassIsSubclassOf(const ScriptClass* klass, const ScriptClass* base) {
    return klass && base && klass->IsSubclassOf(base);
}
bool ScriptingClassIsValueType(const ScriptClass* klass) { return klass->isValueType; }
bool ScriptingClassHasAttribute(const ScriptClass* klass, const ScriptClass* attributeClass) {
    return klass && attributeClass && klass->HasAttribute(attributeClass, true);
}

ScriptClass* GetScriptingFieldClass(const ScriptField& field) { return field.GetFieldClass(); }
bool IsScriptingFieldPublic(const ScriptField& field) { return field.IsPublic(); }
bool ScriptingFieldHasAttribute(const ScriptField& field, const ScriptClass* attributeClass) {
    return attributeClass && HasAttribute(field.attributes, attributeClass);
}

const std::string& GetScriptingMethodName(const ScriptMethod& method) { return method.name; }
int GetScriptingMethodParameterCount(const ScriptMethod& method) { return method.GetParamCount(); }
ScriptClass* GetScriptingMethodReturnClass(const ScriptMethod& method) { return method.GetReturnClass(); }
ScriptClass* GetScriptingMethodFirstParameterClass(const ScriptMethod& method) {
    if (method.params.empty() || !method.params[0].resolveClass) return nullptr;
    return method.params[0].resolveClass();
}
bool ScriptingMethodHasAttribute(const ScriptMethod& method, const ScriptClass* attributeClass) {
    return attributeClass && HasAttribute(method.attributes, attributeClass);
}

ScriptingMethod* GetScriptingVirtualMethod(const ScriptingMethod& method, const ScriptObject* object) {
    ScriptingManager* manager = GetMonoManagerPtr();
    if (!object || !manager) return nullptr;
    return manager->GetMethodRegistry().GetMethodRecord(object->GetClass()->FindVirtualOverride(method.method));
}

bool IsBoxedBooleanTrue(ScriptObject* object) {
    if (!object || object->GetClass() != Orvex::Script::GetPrimitiveClass(ScriptKind::Boolean)) return false;
    return *static_cast<const uint8_t*>(UnboxAddress(object, object->GetClass())) != 0;
}

bool IsGenericListClass(const ScriptClass* klass) {
    if (!klass) return false;
    const ScriptClass* definition = klass->genericDefinition ? klass->genericDefinition : klass;
    return definition->name == "List`1" && definition->image && definition->image->GetName() == kCoreLibraryImage;
}

ScriptClass* GetMonoClassByName(const char* name, bool optional) {
    MonoManager* manager = GetMonoManagerPtr();
    return manager ? manager->GetMonoClass(name, optional) : nullptr;
}

std::string FormatUnsupportedEnumMessage(const ScriptField& field) {
    const ScriptClass* type = field.GetFieldClass();
    return FormatString("Unsupported enum type '%s' used for field '%s' in class '%s'",
                        type ? type->GetFullName().c_str() : "", field.name.c_str(),
                        field.declaringClass ? field.declaringClass->name.c_str() : "");
}

void ConvertBackslashesToSlashes(std::string& path) {
    for (char& c : path)
        if (c == '\\') c = '/';
}
