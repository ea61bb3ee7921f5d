// Calls of static managed methods by name. A missing class or method, an unattached thread and
// an exception each log one line and give null.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptClass;
class ScriptMethod;

ScriptRef<ScriptObject> CallStaticMethod(ScriptClass* klass, const char* methodName, void** arguments,
                                         ScriptRef<ScriptObject>* exception = nullptr);
// The class is searched among the engine's managed namespaces of every loaded image.
ScriptRef<ScriptObject> CallStaticMethodByClassName(const char* className, const char* methodName, void** arguments,
                                                    ScriptRef<ScriptObject>* exception = nullptr);
ScriptRef<ScriptObject> InvokeStaticMethod(const ScriptMethod* method, void** arguments, ScriptRef<ScriptObject>* exception);
