// One animated value bound to the property it drives, so that an Animator reads and writes it
// every frame without names: a float or bool field of a component or a script instance, the
// GameObject's active flag, or a custom binding's value.
#pragma once
#include <cstdint>

#include "Runtime/Animation/AnimationClipCurves.h"

class IAnimationBinding;
class Object;
class Transform;

enum BoundPropertyKind : int32_t {
    kUnboundProperty = 0,
    kBoundFloatField = 5,
    kBoundBoolField = 6,
    kBoundGameObjectActive = 7,
};

// Value types a binding answers with.
constexpr int kBoundValueFloat = 100002;
constexpr int kBoundValueBool = 100001;

struct BoundProperty {
    uintptr_t targetAddress = 0;  // the field (kinds 5, 6) or the custom binding's word
    int32_t bindKind = kUnboundProperty;  // 20-24: the registry slot of a custom binding
    IAnimationBinding* customBinding = nullptr;
    Object* targetObject = nullptr;
};

// Binds a clip's binding on the Transform its path names; the value type, or -1 when nothing binds.
int BindGenericBinding(const GenericBinding& binding, Transform& transform, BoundProperty& bound);
float GetBoundFloatValue(const BoundProperty& bound);
void SetBoundFloatValue(const BoundProperty& bound, float value);
int GetBoundPPtrValue(const BoundProperty& bound);
void SetBoundPPtrValue(const BoundProperty& bound, int instanceID);
bool IsBoundGenericField(const BoundProperty& bound);
// The field tables' caches: the script tables' flush goes into the animation callback list; the
// removal frees every table and takes the flush out again.
void InstallAnimationPropertyTables();
void RemoveAnimationPropertyTables();
