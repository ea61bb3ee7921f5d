// The records through which engine code calls managed methods. A record catches the managed
// exception, keeps it and logs it with its stack trace (unless told not to); it never lets it
// reach engine code.
#pragma once
#include <cstdint>
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Mono/ScriptingArguments.h"

class ScriptClass;
struct ScriptingMethod;

class ScriptingInvocationNoArgs {
public:
    ScriptingInvocationNoArgs() = default;
    explicit ScriptingInvocationNoArgs(const ScriptingMethod* method_) : method(method_) {}
    virtual ~ScriptingInvocationNoArgs() = default;
    ScriptingInvocationNoArgs(const ScriptingInvocationNoArgs&) = delete;
    ScriptingInvocationNoArgs& operator=(const ScriptingInvocationNoArgs&) = delete;

    // The result (a reference or a boxed value), or null after an exception.
    virtual ScriptRef<ScriptObject> InvokeChecked(ScriptRef<ScriptObject>* exception);
    // Logs why the record cannot be called and fails.
    virtual bool Check();
    ScriptRef<ScriptObject> Invoke();

    const ScriptingMethod* method = nullptr;
    ScriptObject* object = nullptr;
    int32_t logContext = 0;
    int32_t reserved = 0;
    bool logException = true;
    // On an attached thread other than the main one, an exception goes to the runtime's
    // unhandled-exception event in place of the log while a handler is subscribed.
    bool raiseUnhandledOffMainThread = false;
    ScriptRef<ScriptObject> exception;

protected:
    ScriptRef<ScriptObject> InvokeWith(void** arguments, ScriptRef<ScriptObject>* exceptionOut);
};

class ScriptingInvocation : public ScriptingInvocationNoArgs {
public:
    ScriptingInvocation() = default;
    explicit ScriptingInvocation(const ScriptingMethod* method_) : ScriptingInvocationNoArgs(method_) {}
    // The method of that name on the class or its bases (instance or static, any parameters).
    ScriptingInvocation(ScriptClass* klass, const char* methodName);

    ScriptRef<ScriptObject> InvokeChecked(ScriptRef<ScriptObject>* exceptionOut) override;
    // Also requires the arguments to match the parameters (silently).
    bool Check() override;
    ScriptRef<ScriptObject> Invoke();
    // False after an exception, else the returned boolean.
    bool InvokeBoolean(ScriptRef<ScriptObject>* exceptionOut);
    // Invokes only when the check passes; null otherwise.
    ScriptRef<ScriptObject> InvokeIfValid();
    // Drops arguments beyond the method's parameter count.
    void AdjustArgumentCount();

    ScriptingArguments& Arguments() { return arguments; }
    ScriptingArguments arguments;
};
