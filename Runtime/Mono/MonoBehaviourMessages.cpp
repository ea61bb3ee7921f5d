// Engine messages to script behaviours, the messages a behaviour declares to its game object, and
// calls of one script method with zero or one argument.
#include <algorithm>
#include <cstring>
#include <vector>

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// The type kinds of the managed runtime that a parameter may have.
enum TypeKind : int {
    kKindNotConvertible = 0,
    // ConvertArgument treats everything from kKindBoolean to kKindR8 as a plain value by a range
    // test, so these kinds must stay together and no other kind may be placed among them.
    kKindBoolean = 2,
    kKindChar = 3,
    kKindI1 = 4,
    kKindU1 = 5,
    kKindI2 = 6,
    kKindU2 = 7,
    kKindI4 = 8,
    kKindU4 = 9,
    kKindI8 = 10,
    kKindU8 = 11,
    kKindR4 = 12,
    kKindR8 = 13,
    kKindString = 14,
    kKindValueType = 17,
    kKindClass = 18,
    kKindObject = 28,
};

// Kinds without a case, such as IntPtr and Enumerator, give kKindNotConvertible, which
// ConvertArgument answers with null.
int TypeKindOf(ScriptKind kind, const ScriptClass* klass) {
    switch (kind) {
        case ScriptKind::Boolean: return kKindBoolean;
        case ScriptKind::Char: return kKindChar;
        case ScriptKind::I1: return kKindI1;
        case ScriptKind::U1: return kKindU1;
        case ScriptKind::I2: return kKindI2;
        case ScriptKind::U2: return kKindU2;
        case ScriptKind::I4: return kKindI4;
        case ScriptKind::U4: return kKindU4;
        case ScriptKind::I8: return kKindI8;
        case ScriptKind::U8: return kKindU8;
        case ScriptKind::R4: return kKindR4;
        case ScriptKind::R8: return kKindR8;
        case ScriptKind::String: return kKindString;
        case ScriptKind::ValueType: return kKindValueType;
        case ScriptKind::Object: return kKindObject;
        case ScriptKind::Class:
            // A parameter declared as System.Object can arrive as a Class kind. Mapping it to
            // kKindObject lets it take any argument without a subclass test.
            return klass != nullptr && klass == GetCommonScriptingClasses().Class(kCommonSystemObject) ? kKindObject
                                                                                                        : kKindClass;
        default: return kKindNotConvertible;
    }
}

// Relies on the order of ScriptKind from Boolean to IntPtr. IntPtr counts as a value here although
// TypeKindOf has no conversion for it.
bool IsPrimitiveKind(ScriptKind kind) { return kind >= ScriptKind::Boolean && kind <= ScriptKind::IntPtr; }

// Storage of one converted argument.
union ArgumentValue {
    // The converted value is passed by address, so the union has to live in the caller until the
    // invocation is over.
    double r8;
    float r4;
    int32_t i4;
};

// The slot of an argument converted to the parameter, or null when it cannot be.
void* ConvertArgument(ScriptObject* argument, const ScriptParam& parameter, ArgumentValue& value) {
    // The argument must not be null, which CallMethodWithArgument makes sure of. The result is
    // either the object itself, an address inside its box, or the address of the caller's storage.
    const ScriptClass* parameterClass = parameter.resolveClass != nullptr ? parameter.resolveClass() : nullptr;
    ScriptClass* argumentClass = argument->GetClass();
    const int parameterKind = TypeKindOf(parameter.kind, parameterClass);
    if (parameterKind >= kKindBoolean && parameterKind <= kKindR8) {
        // An argument that is no value type, such as a string given for an int, becomes not
        // convertible and ends in null below.
        const int argumentKind = argumentClass->isValueType ? TypeKindOf(argumentClass->kind, argumentClass)
                                                            : kKindNotConvertible;
        // With equal kinds the box's own storage is passed and nothing is copied. Enums are kept
        // out, so an enum of kind I4 given to an int parameter falls through to the null at the
        // end.
        if (argumentKind == parameterKind && !argumentClass->isEnum) return UnboxAddress(argument, argumentClass);
        // Only float, double and int can be converted to another kind. A boxed byte for a float
        // parameter gives null and is left to the managed fallback.
        const void* boxed = argumentKind == kKindR4 || argumentKind == kKindR8 || argumentKind == kKindI4
                                ? UnboxAddress(argument, argumentClass)
                                : nullptr;
        if (boxed == nullptr) return nullptr;
        // A double holds every float and every 32-bit int exactly, so this step in between loses
        // nothing.
        double source = 0.0;
        if (argumentKind == kKindR4) source = *static_cast<const float*>(boxed);
        if (argumentKind == kKindR8) source = *static_cast<const double*>(boxed);
        if (argumentKind == kKindI4) source = *static_cast<const int32_t*>(boxed);
        if (parameterKind == kKindR8 && argumentKind != kKindR8) {
            value.r8 = source;
            return &value.r8;
        }
        if (parameterKind == kKindR4 && argumentKind != kKindR4) {
            // Large ints can be rounded here: 16777217 becomes 16777216.0f, since a float has 24
            // significant bits.
            value.r4 = static_cast<float>(source);
            return &value.r4;
        }
        if (parameterKind == kKindI4 && argumentKind != kKindI4) {
            // A plain C++ cast is undefined for NaN and for values outside the int range, so the
            // conversion goes through the script runtime's helper.
            value.i4 = ScriptFloatToInt32(source);
            return &value.i4;
        }
        // Reached by pairs without a conversion, such as an int given to a bool parameter.
        return nullptr;
    }
    switch (parameterKind) {
        case kKindString: return argumentClass->kind == ScriptKind::String ? argument : nullptr;
        case kKindObject: return argument;
        case kKindValueType:
            // Structures need the identical class, as the callee reads the box's bytes in its own
            // layout.
            return argumentClass == parameterClass ? UnboxAddress(argument, argumentClass) : nullptr;
        case kKindClass:
            // An object parameter also accepts derived classes. If the parameter's class can't be
            // resolved, the argument is refused.
            return parameterClass != nullptr && argumentClass->IsSubclassOf(parameterClass) ? argument : nullptr;
        default: return nullptr;
    }
}

// Whether the method's one parameter takes a value (a number, flag or structure), not an object.
bool TakesValue(const ScriptMethod& method) {
    // The count is tested first, so params[0] is read only when there is exactly one parameter.
    return method.GetParamCount() == 1 &&
           (IsPrimitiveKind(method.params[0].kind) || method.params[0].kind == ScriptKind::ValueType);
}

// The class of the value a message of this parameter kind carries by value; null for the others.
ScriptClass* MessageValueClass(int parameterKind) {
    switch (parameterKind) {
        case MessageIdentifier::kInt: return Orvex::Script::ClassOfType<int32_t>();
        case MessageIdentifier::kBool: return Orvex::Script::ClassOfType<bool>();
        case MessageIdentifier::kFloat: return Orvex::Script::ClassOfType<float>();
        default: return nullptr;
    }
}

// Looks at the declared return type, not at the returned object: a method declared to return
// object doesn't start a coroutine even if it hands back an enumerator.
bool ReturnsEnumerator(const ScriptingMethod& method) {
    const ScriptClass* enumerator = GetCommonScriptingClasses().Class(kCommonIEnumerator);
    return method.method->returnKind == ScriptKind::Enumerator ||
           (enumerator != nullptr && method.method->GetReturnClass() == enumerator);
}

bool Handles(const MonoBehaviour& behaviour, const MessageIdentifier& message) {
    // Engine messages come after the built-in ones in the method table. If there were 10 built-in
    // messages, message 3 would be in slot 13. A negative ID would land among the built-in slots,
    // so it counts as not handled.
    return message.messageID >= 0 && behaviour.GetMethod(kBuiltinScriptMessageCount + message.messageID) != nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// Picks the call by parameter count: none ignores the argument, one converts it or falls back to a
// call by name on the managed side, and anything else logs an error and returns null.
ScriptRef<ScriptObject> MonoBehaviour::CallMethodWithArgument(const ScriptingMethod* method, ScriptObject* argument,
                                                              ScriptRef<ScriptObject>* exception) {
    using namespace ORVEX_FILE_ID;
    const ScriptMethod& target = *method->method;
    const int parameterCount = target.GetParamCount();
    void* arguments[1] = {nullptr};
    if (parameterCount == 0) return ScriptingInvokeMethod(method, GetInstance(), arguments, exception);
    if (parameterCount == 1 && argument != nullptr) {
        // Declared in this block because arguments[0] may point into it while the method runs.
        ArgumentValue value{};
        arguments[0] = ConvertArgument(argument, target.params[0], value);
        if (arguments[0] != nullptr) return ScriptingInvokeMethod(method, GetInstance(), arguments, exception);
        // When direct conversion fails, a managed helper gets the instance, the method's name and
        // the argument, and makes the call itself.
        ScriptingInvocation invocation(GetCommonScriptingClasses().Method(kCommonInvokeMember));
        if (invocation.method == nullptr) return nullptr;
        // The exception goes back to the caller, and CallMethodAndStartCoroutine logs it; logging
        // it here too would report it twice.
        invocation.logException = false;
        invocation.Arguments().AddObject(GetInstance());
        invocation.Arguments().AddString(target.name.c_str());
        invocation.Arguments().AddObject(argument);
        return invocation.InvokeChecked(exception);
    }
    // Also reached when a method with one parameter gets a null argument, since null counts as no
    // argument. The text then says the function was called with no parameters but requires 1.
    const std::string head =
        FormatString("Failed to call function %s of class %s\n", target.name.c_str(), GetScriptClassName().c_str());
    const std::string detail =
        argument == nullptr
            ? FormatString("Calling function %s with no parameters but the function requires %d.", target.name.c_str(),
                           parameterCount)
            : FormatString("Calling function %s with 1 parameter but the function requires %d.", target.name.c_str(),
                           parameterCount);
    ErrorStringObject(head + detail, GetInstanceID());
    return nullptr;
}

Coroutine* MonoBehaviour::CallMethodAndStartCoroutine(const ScriptingMethod* method, ScriptObject* argument) {
    // The method may destroy its own behaviour, so the guard is set up before the call and asked
    // before the behaviour is used again.
    InstanceGuard guard(*this);
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = CallMethodWithArgument(method, argument, &exception);
    if (exception) {
        LogScriptingException(exception.Object(), guard.Alive() ? GetInstanceID() : 0, "");
        return nullptr;
    }
    // Null doesn't mean that the method failed: it has run, but returned nothing, destroyed the
    // behaviour or isn't declared to return an enumerator.
    if (!result || !guard.Alive() || !ORVEX_FILE_ID::ReturnsEnumerator(*method)) return nullptr;
    // Passing the method on is what lets the coroutine be found by name later.
    return CreateCoroutine(result.Object(), method);
}

uint32_t MonoBehaviour::GetSupportedMessages() {
    using namespace ORVEX_FILE_ID;
    // Without a script instance there is nothing to deliver a message to, so the behaviour
    // declares none.
    if (GetInstance() == nullptr) return 0;
    uint32_t mask = 0;
    // Enter and exit share one bit: a script with only OnCollisionExit still sets
    // kHasCollisionEnterExit. In 2D, stay shares the bit as well.
    if (Handles(*this, kMsgOnCollisionEnter) || Handles(*this, kMsgOnCollisionExit)) mask |= kHasCollisionEnterExit;
    if (Handles(*this, kMsgOnCollisionStay)) mask |= kHasCollisionStay;
    if (Handles(*this, kMsgOnWillRenderObject)) mask |= kHasOnWillRenderObject;
    if (Handles(*this, kMsgOnAnimatorMove)) mask |= kHasOnAnimatorMove;
    if (Handles(*this, kMsgOnAnimatorIK)) mask |= kHasOnAnimatorIK;
    if (Handles(*this, kMsgOnCollisionEnter2D) || Handles(*this, kMsgOnCollisionExit2D) ||
        Handles(*this, kMsgOnCollisionStay2D))
        mask |= kHasCollision2D;
    return mask;
}

bool MonoBehaviour::CanHandleScriptMessage(void* receiver, int messageID) {
    // The void pointer must have been made from an Object pointer. Casting back through Object
    // lets the compiler adjust the address if the base doesn't lie at the start of MonoBehaviour.
    const MonoBehaviour& behaviour = *static_cast<MonoBehaviour*>(static_cast<Object*>(receiver));
    return behaviour.GetMethod(kBuiltinScriptMessageCount + messageID) != nullptr;
}

// Turns the message's data into the one argument slot, calls the script method and starts a
// coroutine if it returns an enumerator. Value arguments are passed by address, objects as the
// object pointer.
void MonoBehaviour::HandleScriptMessage(void* receiver, int messageID, MessageData& data) {
    using namespace ORVEX_FILE_ID;
    MonoBehaviour& behaviour = *static_cast<MonoBehaviour*>(static_cast<Object*>(receiver));
    const ScriptingMethod* method = behaviour.GetMethod(kBuiltinScriptMessageCount + messageID);
    if (method == nullptr) return;
    const MessageIdentifier message = GetMessageHandlerTable().MessageIDToMessageIdentifier(messageID);
    // A disabled behaviour misses only the messages that carry this option; the others still reach
    // it.
    if (!behaviour.m_Enabled && (message.options & MessageIdentifier::kScriptsOnlyWhenEnabled) != 0) return;

    // These locals stand outside the switch because arguments[0] may point to one of them until
    // the call is over.
    int32_t integer = 0;
    bool boolean = false;
    float number = 0.0f;
    void* arguments[1] = {nullptr};
    switch (data.type) {
        case MessageIdentifier::kNoParameter: break;
        case MessageIdentifier::kInt:
            integer = data.GetInt();
            arguments[0] = &integer;
            break;
        case MessageIdentifier::kBool:
            boolean = data.GetInt() != 0;
            arguments[0] = &boolean;
            break;
        case MessageIdentifier::kFloat: {
            // The value word holds the float's bits.
            const uint32_t bits = static_cast<uint32_t>(data.data);
            std::memcpy(&number, &bits, sizeof(number));
            arguments[0] = &number;
            break;
        }
        case kScriptMessageParameterAny: {
            ScriptObject* object = static_cast<ScriptObject*>(data.scriptingObject);
            // Null when the method doesn't have exactly one parameter; the type check below then
            // lets any object through.
            const ScriptClass* expected = method->method->GetParamCount() == 1
                                              ? GetScriptingMethodFirstParameterClass(*method->method)
                                              : nullptr;
            // A value parameter takes the value out of a box of exactly its class.
            const bool fits = object == nullptr || expected == nullptr ||
                              (TakesValue(*method->method) ? object->GetClass() == expected
                                                           : object->GetClass()->IsSubclassOf(expected));
            // Both pointers are non-null here, since a null on either side counts as fitting. No
            // numbers are converted on this path: a boxed float for an int parameter is logged and
            // the message is dropped.
            if (!fits) {
                ErrorStringObject(FormatString("%s couldn't be called because the expected parameter %s doesn't match %s.",
                                               method->method->name.c_str(), expected->name.c_str(),
                                               object->GetClass()->name.c_str()),
                                  behaviour.GetInstanceID());
                return;
            }
            // A null object stays null here; for a value parameter the zero block below then
            // replaces it.
            arguments[0] = object != nullptr && expected != nullptr && TakesValue(*method->method)
                               ? UnboxAddress(object, expected)
                               : object;
            break;
        }
        case MessageIdentifier::kCollision:
        case MessageIdentifier::kCollision2D:
            // The physics module carries the managed collision record it made from the contact.
            arguments[0] = data.scriptingObject;
            break;
        default: arguments[0] = ObjectToScriptingObject(data.GetObject()); break;
    }
    const bool valueParameter = TakesValue(*method->method);
    // A sender that gives no value for a value parameter: the parameter gets its zero value.
    std::vector<uint64_t> zero;
    if (arguments[0] == nullptr && valueParameter) {
        const ScriptClass* parameterClass = GetScriptingMethodFirstParameterClass(*method->method);
        const size_t size = parameterClass != nullptr ? parameterClass->valueSize : 0;
        // Rounds the size up to whole 8-byte words: 12 bytes give (12 + 7) / 8 = 2 words. The
        // minimum of one word keeps data() usable when the size is 0 or the class is unknown.
        zero.resize(std::max<size_t>(1, (size + sizeof(uint64_t) - 1) / sizeof(uint64_t)));
        arguments[0] = zero.data();
    }
    // A number or flag for a System.Object parameter goes boxed: the call takes objects there.
    ScriptRef<ScriptObject> boxed;
    if (ScriptClass* valueClass = MessageValueClass(data.type);
        valueClass != nullptr && !valueParameter && method->method->GetParamCount() == 1) {
        // Held in a reference declared outside this block, so the box stays referenced until the
        // invocation is done.
        boxed = Orvex::Script::BoxValue(valueClass, arguments[0]);
        arguments[0] = boxed.Object();
    }
    InstanceGuard guard(behaviour);
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = ScriptingInvokeMethod(method, behaviour.GetInstance(), arguments, &exception);
    if (exception) {
        // The handler may have destroyed the behaviour before it raised, in which case the log
        // gets 0 instead of its instance ID.
        LogScriptingException(exception.Object(), guard.Alive() ? behaviour.GetInstanceID() : 0, "");
        return;
    }
    // The coroutine is started straight from the enumerator, without the active check of the
    // scripted starts and without a managed handle, as no script is waiting for one.
    if (result && guard.Alive() && ReturnsEnumerator(*method)) behaviour.CreateCoroutine(result.Object(), method);
}
