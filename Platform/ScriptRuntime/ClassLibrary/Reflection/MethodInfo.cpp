/*
 * Calls a script method from boxed arguments and reports its return type. Invoke validates the
 * target, settles on the override to run, checks the argument count, then unpacks the arguments
 * and makes the call. A failure inside the method is wrapped and rethrown; on success, by-ref
 * results travel back to the caller's array.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace System::Reflection {

ScriptRef<Type> MethodInfo::get_ReturnType() {
    return Type::Of(m_Method->resolveReturnClass ? m_Method->resolveReturnClass() : Orvex::Script::GetPrimitiveClass(m_Method->returnKind));
}

ScriptRef<ScriptObject> MethodInfo::Invoke(const ScriptRef<ScriptObject>& target,
                                           const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& parameters) {
    const ScriptMethod* method = m_Method;
    if (!method->isStatic) {
        if (!target) RaiseScriptException(kCoreLibraryImage, "System.Reflection", "TargetException", "Non-static method requires a target.");
        if (!target->GetClass()->IsSubclassOf(method->declaringClass))
            RaiseScriptException(kCoreLibraryImage, "System.Reflection", "TargetException", "Object does not match target type.");
        // Comes after the type check, since the override is looked up in the target's class. From
        // here on, the count, arguments and call all use the override's record.
        method = target->GetClass()->FindVirtualOverride(method);
    }
    // A null array counts as no arguments, which suits a method without parameters.
    const int32_t count = parameters ? parameters->GetLength() : 0;
    if (count != method->GetParamCount())
        RaiseScriptException(kCoreLibraryImage, "System.Reflection", "TargetParameterCountException", "Parameter count mismatch.");
    std::vector<ScriptRef<ScriptObject>> args;
    for (int32_t i = 0; i < count; ++i) args.push_back(parameters->Get(i));
    BoxedArguments slots(*method, args);
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = ::Invoke(method, method->isStatic ? nullptr : target.Object(), slots.Slots(), &exception);
    // Throwing here skips the write-back, so the caller's array keeps its old by-ref entries when
    // the method fails.
    if (exception) {
        ScriptRef<System::Exception> wrapper = CreateScriptException(kCoreLibraryImage, "System.Reflection", "TargetInvocationException",
                                                                     "Exception has been thrown by the target of an invocation.");
        wrapper->innerException = ScriptRef<System::Exception>::FromObject(exception.Object());
        ThrowScriptException(wrapper);
    }
    // Must run before the loop, which copies the by-ref results out of args. A null parameters
    // array is not touched there, because count is then 0.
    slots.WriteBack();
    for (int32_t i = 0; i < count; ++i)
        if (method->params[size_t(i)].byRef) parameters->Set(i, args[size_t(i)]);
    return result;
}

}  // namespace System::Reflection

ORVEX_REGISTER(System::Reflection::MethodInfo, kCoreLibraryImage, "System.Reflection", "MethodInfo") {
    c.method(ORVEX_METHOD(Public, get_ReturnType)).method(ORVEX_METHOD(Public, Invoke), {"obj", "parameters"});
}
