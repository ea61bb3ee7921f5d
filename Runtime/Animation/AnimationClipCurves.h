// The curve records of an animation clip and its binding table, with their stored forms.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Animation/AnimationCurveTransfer.h"
#include "Runtime/Mono/MonoScript.h"

// Transform rotation, position and scale curves: a path below the animated root and the keys.
template <class T, const char* TypeName>
struct TransformCurveRecord {
    // Stored after the curve, although it is declared before it.
    std::string path;
    AnimationCurveTpl<T> curve{kMemAnimation};
    // Binding hash of the legacy sampling, 0 until it is first computed; never stored.
    uint32_t hash = 0;

    // The name comes from the template argument, so instances that share this one layout still
    // report different types, "QuaternionCurve" or "Vector3Curve".
    static const char* GetTypeString() { return TypeName; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // Fields are stored in the order of these calls, not of the members. Swapping the two
        // calls changes the stored layout.
        transfer.Transfer(curve, "curve");
        transfer.Transfer(path, "path");
    }
};

// A pointer used as a template argument must name an object with static storage, so a string
// literal can't be passed directly. Being inline, the array has one address in the whole program,
// which keeps QuaternionCurve the same type in every source file.
inline constexpr char kQuaternionCurveTypeName[] = "QuaternionCurve";
inline constexpr char kVector3CurveTypeName[] = "Vector3Curve";
using QuaternionCurve = TransformCurveRecord<Quaternionf, kQuaternionCurveTypeName>;
using Vector3Curve = TransformCurveRecord<Vector3f, kVector3CurveTypeName>;

struct FloatCurve {
    std::string path;
    std::string attribute;
    int32_t classID = 0;
    PPtr<MonoScript> script;
    AnimationCurve curve{kMemAnimation};
    // Left out of Transfer, so a freshly made record still holds 0 after it has been read.
    uint32_t hash = 0;

    static const char* GetTypeString() { return "FloatCurve"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(curve, "curve");
        transfer.Transfer(attribute, "attribute");
        transfer.Transfer(path, "path");
        transfer.Transfer(classID, "classID");
        transfer.Transfer(script, "script");
    }
};

struct PPtrKeyframe {
    float time = 0.0f;
    PPtr<Object> value;

    static const char* GetTypeString() { return "PPtrKeyframe"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(time, "time");
        transfer.Transfer(value, "value");
    }
};

struct PPtrCurve {
    std::string path;
    std::string attribute;
    int32_t classID = 0;
    PPtr<MonoScript> script;
    // The values are object references, which can't be interpolated, so plain pairs of time and
    // reference take the place of an AnimationCurve.
    std::vector<PPtrKeyframe> curve;

    static const char* GetTypeString() { return "PPtrCurve"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(curve, "curve");
        transfer.Transfer(attribute, "attribute");
        transfer.Transfer(path, "path");
        transfer.Transfer(classID, "classID");
        transfer.Transfer(script, "script");
    }
};

// One animator binding: path and attribute identifiers, the script, the class and the kind.
struct GenericBinding {
    // Path and attribute are 32-bit numbers here, where the curve records above keep them as
    // strings.
    uint32_t path = 0;
    uint32_t attribute = 0;
    PPtr<Object> script;
    uint16_t classID = 0;
    uint8_t customType = 0;
    // A flag held in a full byte; with classID and customType it makes up four bytes, 2 + 1 + 1.
    uint8_t isPPtrCurve = 0;

    static const char* GetTypeString() { return "GenericBinding"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(path, "path");
        transfer.Transfer(attribute, "attribute");
        transfer.Transfer(script, "script");
        transfer.Transfer(classID, "classID");
        transfer.Transfer(customType, "customType");
        transfer.Transfer(isPPtrCurve, "isPPtrCurve");
    }
};

template <>
struct SerializeTraits<GenericBinding> {
    static constexpr bool kIsBasicType = false;
    // True because of script, the one object reference in a binding.
    static constexpr bool kMightContainPPtr = true;
    // The plain numbers take 4 + 4 + 2 + 1 + 1 = 12 bytes, which leaves 8 of the 20 for script.
    static constexpr size_t kMinimumByteSize = 20;
    static const char* GetTypeString() { return GenericBinding::GetTypeString(); }
    template <class TransferFunction>
    static void Transfer(GenericBinding& data, TransferFunction& transfer) {
        // Forwards to the member function, so the field list exists in one place.
        data.Transfer(transfer);
    }
};

struct AnimationClipBindingConstant {
    dynamic_array<GenericBinding> genericBindings{kMemAnimation};
    dynamic_array<PPtr<Object>> pptrCurveMapping{kMemAnimation};

    static const char* GetTypeString() { return "AnimationClipBindingConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(genericBindings, "genericBindings");
        transfer.Transfer(pptrCurveMapping, "pptrCurveMapping");
    }
    // Empties both arrays together, so neither keeps entries that belonged to the other's old
    // contents.
    void Clear() {
        genericBindings.clear();
        pptrCurveMapping.clear();
    }
};
