// Calls into managed code, object creation and the small class, field and method queries that
// engine code asks of the script runtime.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptClass;
class ScriptMethod;
struct ScriptField;
struct ScriptingMethod;

// Refuses (and logs) a call from a thread that is not attached.
ScriptRef<ScriptObject> ScriptingInvokeMethod(const ScriptingMethod* method, ScriptObject* object, void** arguments,
                                              ScriptRef<ScriptObject>* exception);
// Runs the parameterless ".ctor" of the class, or of its nearest parent when the class declares none.
void RunDefaultConstructor(ScriptObject* object, ScriptRef<ScriptObject>* exception);
void RunDefaultConstructorAndLog(ScriptObject* object);
// The object in a field of a script object; a null field gets a new constructed object, stored
// back when `store` is set.
ScriptRef<ScriptObject> GetOrCreateFieldObject(ScriptObject* owner, const ScriptField& field, bool store);
ScriptRef<ScriptObject> CreateScriptingObject(ScriptClass* klass);

ScriptClass* GetScriptingClassOfObject(const ScriptObject* object);
const std::string& GetScriptingClassName(const ScriptClass* klass);
const std::string& GetScriptingClassNamespace(const ScriptClass* klass);
std::string GetScriptingClassImageName(const ScriptClass* klass);
ScriptClass* GetScriptingParentClass(const ScriptClass* klass);
// The class's one System.Type object, and the class such an object stands for (null for null or
// for an object that is no Type).
ScriptObject* GetScriptingTypeObject(ScriptClass* klass);
ScriptClass* GetScriptingClassOfTypeObject(const ScriptObject* typeObject);
// Itself, its bases and its interfaces.
bool ScriptingClassIsSubclassOf(const ScriptClass* klass, const ScriptClass* base);
bool ScriptingClassIsValueType(const ScriptClass* klass);
// On the class, or on one of its own fields.
bool ScriptingClassHasAttribute(const ScriptClass* klass, const ScriptClass* attributeClass);

ScriptClass* GetScriptingFieldClass(const ScriptField& field);
bool IsScriptingFieldPublic(const ScriptField& field);
bool ScriptingFieldHasAttribute(const ScriptField& field, const ScriptClass* attributeClass);

const std::string& GetScriptingMethodName(const ScriptMethod& method);
int GetScriptingMethodParameterCount(const ScriptMethod& method);
ScriptClass* GetScriptingMethodReturnClass(const ScriptMethod& method);
ScriptClass* GetScriptingMethodFirstParameterClass(const ScriptMethod& method);
bool ScriptingMethodHasAttribute(const ScriptMethod& method, const ScriptClass* attributeClass);
// The override of the method that the object runs, as a record of the method registry.
ScriptingMethod* GetScriptingVirtualMethod(const ScriptingMethod& method, const ScriptObject* object);

bool IsBoxedBooleanTrue(ScriptObject* object);
// "List`1" of the core library.
bool IsGenericListClass(const ScriptClass* klass);
ScriptClass* GetMonoClassByName(const char* name, bool optional = false);
std::string FormatUnsupportedEnumMessage(const ScriptField& field);
void ConvertBackslashesToSlashes(std::string& path);
