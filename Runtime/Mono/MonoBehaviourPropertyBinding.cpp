/*
 * Lets animation curves drive a behaviour's enabled flag as a float, through one shared binding
 * that stays in the animation binding registry from the create call to the destroy call.
 */
#include "Runtime/Mono/MonoBehaviourPropertyBinding.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace { namespace ORVEX_FILE_ID {
constexpr float kDisabledRange = 0.001f;
MonoBehaviourPropertyBinding* s_Binding = nullptr;
}}  // namespace ::ORVEX_FILE_ID

float MonoBehaviourPropertyBinding::GetFloatValue(Object& behaviour) const {
    return static_cast<MonoBehaviour&>(behaviour).GetEnabled() ? 1.0f : 0.0f;
}

void MonoBehaviourPropertyBinding::SetFloatValue(Object& behaviour, float value) const {
    using namespace ORVEX_FILE_ID;
    // Both comparisons are strict, so 0.001 itself disables while -0.5 enables; NaN fails both and
    // disables.
    static_cast<MonoBehaviour&>(behaviour).SetEnabled(value > kDisabledRange || value < -kDisabledRange);
}

bool MonoBehaviourPropertyBinding::AcceptsAttribute(const std::string& attribute, bool isObjectReference) const {
    return !isObjectReference && attribute == "m_Enabled";
}

int MonoBehaviourPropertyBinding::GetValueType() const { return kScriptMessageParameterBool; }

MonoBehaviourPropertyBinding* GetMonoBehaviourPropertyBinding() { return ORVEX_FILE_ID::s_Binding; }

void CreateMonoBehaviourPropertyBinding() {
    using namespace ORVEX_FILE_ID;
    // A second call keeps the first binding, so the registry is given it once.
    if (s_Binding != nullptr) return;
    s_Binding = ORVEX_NEW(MonoBehaviourPropertyBinding, kMemMono)();
    GetAnimationBindingRegistry().Register(kClassMonoBehaviour, MonoBehaviourPropertyBinding::kBindingSlot, s_Binding);
}

void DestroyMonoBehaviourPropertyBinding() {
    using namespace ORVEX_FILE_ID;
    // Unregister first, so that the registry never holds a pointer to the deleted binding.
    GetAnimationBindingRegistry().Unregister(kClassMonoBehaviour, MonoBehaviourPropertyBinding::kBindingSlot);
    ORVEX_DELETE(s_Binding, kMemMono);
    s_Binding = nullptr;
}
