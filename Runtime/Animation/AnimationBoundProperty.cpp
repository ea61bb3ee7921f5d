#include "Runtime/Animation/AnimationBoundProperty.h"

#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Core/Objects/AnimationBinding.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kAwakeAfterAnimatedWrite = 16;

bool AboveThreshold(float value) { return value > 0.001f || value < -0.001f; }

BoundCurve AsCurve(const BoundProperty& bound) { return {uint32_t(bound.targetAddress), bound.targetObject}; }

}}  // namespace ::ORVEX_FILE_ID

int BindGenericBinding(const GenericBinding& binding, Transform& transform, BoundProperty& bound) {
    using namespace ORVEX_FILE_ID;
    // Parameter curves reach the controller through the animation set, not a property.
    if (binding.classID == kClassAnimator) return kBoundValueFloat;
    GameObject* gameObject = transform.GetGameObjectPtr();
    if (gameObject == nullptr) return -1;
    if (binding.classID == kClassGameObject) {
        // The Animator's own object is never deactivated by its clips.
        static const uint32_t isActive = kinemar::NameHash("m_IsActive");
        if (binding.attribute != isActive || binding.path == 0) return -1;
        bound = {0, kBoundGameObjectActive, nullptr, gameObject};
        return kBoundValueBool;
    }
    if (binding.customType != 0) {
        IAnimationBinding* custom = GetAnimationBindingRegistry().GetCustomBinding(binding.customType);
        Object* target = gameObject->QueryComponentDerived(binding.classID);
        if (custom == nullptr || target == nullptr) return -1;
        uint32_t word = binding.attribute;
        const int type = custom->BindTarget(*target, word);
        if (type == -1) return -1;
        bound = {word, int32_t(binding.customType), custom, target};
        return type;
    }
    return -1;
}

float GetBoundFloatValue(const BoundProperty& bound) {
    switch (bound.bindKind) {
        case kUnboundProperty: return 0.0f;
        case kBoundFloatField: return *reinterpret_cast<const float*>(bound.targetAddress);
        case kBoundBoolField: return *reinterpret_cast<const uint8_t*>(bound.targetAddress) != 0 ? 1.0f : 0.0f;
        case kBoundGameObjectActive: return static_cast<GameObject*>(bound.targetObject)->IsSelfActive() ? 1.0f : 0.0f;
        default: return bound.customBinding->GetFloatValue(ORVEX_FILE_ID::AsCurve(bound));
    }
}

void SetBoundFloatValue(const BoundProperty& bound, float value) {
    using namespace ORVEX_FILE_ID;
    switch (bound.bindKind) {
        case kUnboundProperty: break;
        case kBoundFloatField: *reinterpret_cast<float*>(bound.targetAddress) = value; break;
        case kBoundBoolField: *reinterpret_cast<uint8_t*>(bound.targetAddress) = AboveThreshold(value) ? 1 : 0; break;
        case kBoundGameObjectActive: static_cast<GameObject*>(bound.targetObject)->SetActive(AboveThreshold(value)); break;
        default: bound.customBinding->SetFloatValue(AsCurve(bound), value); break;
    }
}

int GetBoundPPtrValue(const BoundProperty& bound) {
    return bound.customBinding != nullptr ? bound.customBinding->GetPPtrValue(ORVEX_FILE_ID::AsCurve(bound)) : 0;
}

void SetBoundPPtrValue(const BoundProperty& bound, int instanceID) {
    if (bound.customBinding != nullptr) bound.customBinding->SetPPtrValue(ORVEX_FILE_ID::AsCurve(bound), instanceID);
}

bool IsBoundGenericField(const BoundProperty& bound) {
    return bound.bindKind == kBoundFloatField || bound.bindKind == kBoundBoolField;
}

void AwakeAfterAnimatedWrite(Object& object) { object.FinishLoad(ORVEX_FILE_ID::kAwakeAfterAnimatedWrite); }
