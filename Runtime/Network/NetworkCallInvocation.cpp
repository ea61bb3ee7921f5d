/*
 * Packs the arguments of outgoing calls and runs arrived calls on scripts. An arrived call enters
 * at InvokeCallOnGameObject, which looks for a script with the named method. InvokeCallOnScript
 * then decodes the bits by that method's declaration and builds the argument slots, and
 * InvokeScriptMethod makes the managed call. WriteCallArguments takes its types from the run-time
 * classes of the arguments instead, so both ends agree only when the sender's arguments match the
 * receiver's declaration. The stream's read position is shared by all attempts and is rewound
 * before each one.
 */
#include "Runtime/Network/NetworkCallInvocation.h"

#include <cstring>
#include <vector>

#include "Platform/NetKit/BitStream.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkView.h"

namespace { namespace ORVEX_FILE_ID {

// The managed sizes the decoded values are laid out in.
constexpr size_t kPlayerSize = 4;
constexpr size_t kViewIDSize = 12;
constexpr size_t kVector3Size = 12;
constexpr size_t kQuaternionSize = 16;
constexpr size_t kMessageInfoSize = 24;

// A value class the call encoding knows; the managed layout must be the one the decoder writes.
CallArgumentType ValueTypeOf(const ScriptClass* klass, bool element) {
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    struct Known {
        int slot;
        size_t size;
        CallArgumentType single, array;
    };
    // An array of message infos has no wire form, so it maps to kUnsupported, while a single one
    // is a valid parameter that is filled on arrival.
    const Known known[] = {
        {kCommonVector3, kVector3Size, CallArgumentType::kVector3, CallArgumentType::kVector3Array},
        {kCommonQuaternion, kQuaternionSize, CallArgumentType::kQuaternion, CallArgumentType::kQuaternionArray},
        {kCommonNetworkPlayer, kPlayerSize, CallArgumentType::kPlayer, CallArgumentType::kPlayerArray},
        {kCommonNetworkViewID, kViewIDSize, CallArgumentType::kViewID, CallArgumentType::kViewIDArray},
        {kCommonNetworkMessageInfo, kMessageInfoSize, CallArgumentType::kMessageInfo, CallArgumentType::kUnsupported},
    };
    // Both tests are needed. Vectors and view IDs are 12 bytes each, so only the class tells them
    // apart, and the size turns away a class whose managed layout is not the one the decoder
    // writes.
    for (const Known& k : known)
        if (klass != nullptr && klass == common.Class(k.slot) && klass->valueSize == k.size) return element ? k.array : k.single;
    return CallArgumentType::kUnsupported;
}

CallArgumentType ArrayTypeOf(const ScriptClass* arrayClass) {
    // Only one-dimensional arrays can travel: an int[,] has rank 2 and is refused. Past this line
    // the element class is known to exist, which ArgumentSlot relies on later.
    if (arrayClass == nullptr || arrayClass->arrayRank != 1 || arrayClass->elementClass == nullptr) return CallArgumentType::kUnsupported;
    const ScriptClass* element = arrayClass->elementClass;
    switch (element->kind) {
        case ScriptKind::Boolean: return CallArgumentType::kBoolArray;
        case ScriptKind::U1: return CallArgumentType::kByteArray;
        case ScriptKind::I4: return CallArgumentType::kIntArray;
        case ScriptKind::R4: return CallArgumentType::kFloatArray;
        // Elements that are references, strings among them, have no fixed size to copy and are
        // refused.
        default: return element->isValueType ? ValueTypeOf(element, true) : CallArgumentType::kUnsupported;
    }
}

// Serves both directions: the receiver passes a declared parameter's kind, the sender that of an
// argument's own class. A new type added here also needs its cases in WriteCallArgument and in the
// decoder.
CallArgumentType TypeOf(ScriptKind kind, const ScriptClass* klass) {
    switch (kind) {
        case ScriptKind::Boolean: return CallArgumentType::kBool;
        case ScriptKind::I4: return CallArgumentType::kInt;
        case ScriptKind::R4: return CallArgumentType::kFloat;
        case ScriptKind::String: return CallArgumentType::kString;
        case ScriptKind::ValueType: return ValueTypeOf(klass, false);
        case ScriptKind::Array: return ArrayTypeOf(klass);
        default: return CallArgumentType::kUnsupported;
    }
}

bool ReturnsEnumerator(const ScriptMethod& method) {
    const ScriptClass* enumerator = GetCommonScriptingClasses().Class(kCommonIEnumerator);
    // The class must be IEnumerator itself; one that merely implements it does not match. The null
    // test keeps a missing IEnumerator class from equalling a method that has no return class.
    return method.returnKind == ScriptKind::Enumerator || (enumerator != nullptr && method.GetReturnClass() == enumerator);
}

// Reaches the invocation record's call with an argument array of our own making.
class CallInvocation final : public ScriptingInvocationNoArgs {
public:
    using ScriptingInvocationNoArgs::ScriptingInvocationNoArgs;
    // The exception object is let go when this returns. InvokeScriptMethod learns of a throw from
    // the record's exception flag.
    ScriptRef<ScriptObject> Call(void** arguments) {
        ScriptRef<ScriptObject> raised;
        return InvokeWith(arguments, &raised);
    }
};

// The slot a decoded value goes into: values by address, strings and arrays as new objects.
void* ArgumentSlot(const DecodedCallArgument& decoded, const ScriptParam& param, std::vector<ScriptRef<ScriptObject>>& held) {
    if (decoded.type == CallArgumentType::kString) {
        // Text that did not decode reaches the method as a null string.
        if (decoded.value == nullptr) return nullptr;
        // The slot is only a raw pointer, so the reference in held is what keeps the new object
        // alive until the call is over.
        held.push_back(CreateScriptingStringFromStdString(std::string(static_cast<const char*>(decoded.value), size_t(decoded.count))));
        return held.back().Object();
    }
    const int elementSize = CallArrayElementSize(decoded.type);
    // A plain value is passed by its address inside the scratch memory, so the scratch has to
    // outlive the call.
    if (elementSize == 0) return decoded.value;
    ScriptClass* arrayClass = param.resolveClass ? param.resolveClass() : nullptr;
    // The class is used without a null test: a parameter whose array class or element class is
    // missing got kUnsupported from ArrayTypeOf, and the decoding failed before this point.
    ScriptRef<ScriptArray> array = ScriptArray::Create(arrayClass->elementClass, decoded.count);
    // A plain byte copy works because the elements were decoded in their managed layout. Three
    // ints copy 3 * 4 = 12 bytes.
    if (decoded.count > 0) std::memcpy(array->Data(), decoded.value, size_t(decoded.count) * size_t(elementSize));
    held.push_back(array);
    return held.back().Object();
}

}}  // namespace ::ORVEX_FILE_ID

CallArgumentType CallArgumentTypeOf(const ScriptMethod& method, int parameter) {
    const ScriptParam& param = method.params[size_t(parameter)];
    // A call carries values one way only, so a by-reference parameter is refused. That one
    // parameter makes the decoding fail and the method is not run.
    if (param.byRef) return CallArgumentType::kUnsupported;
    return ORVEX_FILE_ID::TypeOf(param.kind, param.resolveClass ? param.resolveClass() : nullptr);
}

// On false, refusal holds the reason and the stream may already carry the arguments before the bad
// one, so the caller has to drop it, as ScriptCall does. A null array counts as no arguments.
bool WriteCallArguments(NetKit::BitStream& stream, ScriptArray* arguments, std::string& refusal) {
    const int32_t count = arguments != nullptr ? arguments->GetLength() : 0;
    for (int32_t i = 0; i < count; ++i) {
        ScriptObject* argument = arguments->At<ScriptObject*>(i);
        ScriptClass* klass = argument != nullptr ? argument->GetClass() : nullptr;
        // The type comes from the object itself, so a null argument has none and is refused, even
        // where the method expects a string.
        const CallArgumentType type = klass != nullptr ? ORVEX_FILE_ID::TypeOf(klass->kind, klass) : CallArgumentType::kUnsupported;
        if (type == CallArgumentType::kUnsupported || type == CallArgumentType::kMessageInfo) {
            refusal = FormatString("its argument %d is of a type a remote call cannot carry", int(i));
            return false;
        }
        if (type == CallArgumentType::kString) {
            const std::string text = ScriptingStringToCpp(static_cast<ScriptString*>(argument));
            // The encoder would cut it short, perhaps inside a character.
            if (text.size() >= size_t(kMaxCallStringCharacters)) {
                // The limit counts the terminator: 4095 bytes pass and 4096 are refused. Bytes are
                // counted, not characters, so accented text reaches the limit sooner.
                refusal = FormatString("its argument %d, a text of %zu bytes, is longer than a remote call carries (%d)", int(i), text.size(),
                                       kMaxCallStringCharacters - 1);
                return false;
            }
            WriteCallArgument(stream, type, text.data(), int32_t(text.size()));
        } else if (CallArrayElementSize(type) > 0) {
            auto* array = static_cast<ScriptArray*>(argument);
            WriteCallArgument(stream, type, array->Data(), array->GetLength());
        } else {
            // A single value arrives boxed in an object, and the encoder needs the address of the
            // value inside it.
            WriteCallArgument(stream, type, UnboxAddress(argument, klass), 1);
        }
    }
    return true;
}

// Returns false when the bits do not fit the declaration or when the method throws. Nothing
// managed is created or run until every argument has been decoded.
bool InvokeCallOnScript(MonoBehaviour& behaviour, const ScriptingMethod& method, NetKit::BitStream& stream, const NetworkMessageInfo& info,
                        int contextID) {
    const ScriptMethod& declared = *method.method;
    const int count = declared.GetParamCount();
    std::vector<CallArgumentType> types(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) types[size_t(i)] = CallArgumentTypeOf(declared, i);
    // Has to stay in scope until the method has returned, as the slots of plain values point into
    // it.
    CallArgumentScratch scratch;
    std::vector<DecodedCallArgument> decoded(static_cast<size_t>(count));
    ScriptObject* instance = behaviour.GetInstance();
    // The instance is tested first, so a script without one reads no bits. It ends in the same
    // message as a mismatch.
    if (instance == nullptr || !DecodeCallArguments(types.data(), count, stream, info, scratch, decoded.data())) {
        ErrorStringObject(FormatString("Failed to invoke arriving RPC method because the parameters didn't match the function "
                                       "declaration. '%s' of '%s'.",
                                       declared.name.c_str(), behaviour.GetScriptClassName().c_str()),
                          contextID);
        return false;
    }
    std::vector<ScriptRef<ScriptObject>> held;
    // The spare slot gives a method without parameters a real array address to receive. It stays
    // null.
    std::vector<void*> arguments(size_t(count) + 1);
    for (int i = 0; i < count; ++i)
        arguments[size_t(i)] = ORVEX_FILE_ID::ArgumentSlot(decoded[size_t(i)], declared.params[size_t(i)], held);
    // Set up before the call, because the method may destroy its own behaviour. Touching it
    // afterwards is allowed only while Alive() holds.
    MonoBehaviour::InstanceGuard guard(behaviour);
    ScriptRef<ScriptObject> result;
    if (!InvokeScriptMethod(behaviour, method, arguments.data(), &result)) return false;
    // An enumerator returned by the method is started as a coroutine; other results are dropped.
    if (result && guard.Alive() && ORVEX_FILE_ID::ReturnsEnumerator(declared)) behaviour.CreateCoroutine(result.Object(), &method);
    return true;
}

// The caller must pass a result to write to: it is assigned even when the method threw. On a
// thread that is not attached it is left as it was.
bool InvokeScriptMethod(MonoBehaviour& behaviour, const ScriptingMethod& method, void** arguments, ScriptRef<ScriptObject>* result) {
    if (!IsThreadAttachedToScripting()) {
        ErrorString("Thread is not attached to scripting runtime");
        return false;
    }
    ORVEX_FILE_ID::CallInvocation invocation(&method);
    // The target and the log context belong to the record and have to be set before Call runs.
    invocation.object = behaviour.GetInstance();
    invocation.logContext = behaviour.GetInstanceID();
    *result = invocation.Call(arguments);
    return !invocation.exception;
}

// Tries the scripts in component order and ends at the first call that succeeds. If a call fails,
// the next script with a method of that name gets its turn, but a script without its class or a
// method without the RPC attribute ends the search.
bool InvokeCallOnGameObject(GameObject& gameObject, const std::string& name, NetKit::BitStream& stream, const NetworkMessageInfo& info,
                            NetworkView& view) {
    // The arguments begin here. Each attempt reads from this point, whatever an earlier one used
    // up.
    const uint32_t start = stream.GetReadOffset();
    // Both IDs are taken before any script runs, since a call may destroy the object or the view.
    // Afterwards an ID can still be looked up or logged, where a pointer might dangle.
    const int objectID = gameObject.GetInstanceID();
    const int viewID = view.GetInstanceID();
    const ScriptClass* rpc = GetCommonScriptingClasses().Class(kCommonRPC);
    bool found = false;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        Component* component = gameObject.GetComponentPtrAtIndex(i);
        // Other components are passed over; the cast below depends on this test.
        if (component == nullptr || component->GetClassID() != kClassMonoBehaviour) continue;
        auto& behaviour = static_cast<MonoBehaviour&>(*component);
        const MonoScriptCache* cache = behaviour.GetScriptCache();
        if (cache == nullptr || cache->klass == nullptr) {
            ErrorString("RPC call failed because the observed object is not a script.");
            return false;
        }
        const ScriptingMethod* method = cache->FindMethod(name.c_str());
        if (method == nullptr) {
            // A loaded script that lacks the method is normal, and the search moves on. Without an
            // instance the script is reported as not loaded, and the call ends.
            if (behaviour.GetInstance() != nullptr) continue;
            ErrorString(FormatString("RPC call failed because the script couldn't be loaded. The function was '%s'.", name.c_str()));
            return false;
        }
        found = true;
        // Only methods marked for it may be called from another peer. If the attribute's class
        // itself is not known, every method is refused.
        if (rpc == nullptr || !HasAttribute(method->method->attributes, rpc)) {
            ErrorString(FormatString("RPC call failed because the function '%s' in '%s' does not have the RPC attribute. You need to add "
                                     "the RPC attribute in front of the function declaration",
                                     name.c_str(), cache->klass->name.c_str()));
            return false;
        }
        // If the arguments start at bit 96 and a failed attempt read on to bit 136, the next one
        // starts at 96 again.
        stream.SetReadOffset(start);
        if (InvokeCallOnScript(behaviour, *method, stream, info, viewID)) return true;
        // A failed call may have destroyed the object it ran on.
        if (Object::IDToPointer(objectID) == nullptr) return false;
    }
    // When a method was found but its call failed, saying that it does not exist would be wrong,
    // so the message is kept for names that no script knows.
    if (!found)
        ErrorStringObject(FormatString("RPC call failed because the function '%s' does not exist in any script attached to'%s'", name.c_str(),
                                       gameObject.GetName()),
                          viewID);
    return false;
}
