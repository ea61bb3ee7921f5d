// Reads arbitrary bytes into an Animator or an animator override controller (the first byte picks
// which) with the binary read transfer, finishes loading as the loader does, and uses what was
// read: the Animator binds and steps, the override controller lists its clips and builds its
// bindings; then writes it back and frees it.

#include "Runtime/Animator/Animator.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/AnimatorOverrideController.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const bool animator = (data[0] & 1) != 0;
    Object* object = OrvexFuzz::ReadFreshObject(animator ? kClassAnimator : kClassAnimatorOverrideController, kMemAnimation, data, size);
    if (animator) {
        auto& component = *static_cast<Animator*>(object);
        component.IsBound();
        component.GetAvatarConstant();
        Animator* list = &component;
        UpdateAnimators(&list, 1, 0.1f, true, true, 0.1f);
    } else {
        auto& controller = *static_cast<AnimatorOverrideController*>(object);
        controller.GetAnimationClips();
        controller.GetClipsForDependencies();
        controller.GetClipBindings();
        controller.GetTOSString(0);
    }
    dynamic_array<uint8_t> written(kMemTempAlloc);
    WriteObjectToBuffer(*object, written, 0);
    Object::DestroySingleObject(object);
    return 0;
}
