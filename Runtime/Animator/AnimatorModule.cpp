/*
 * Asks for the module's start to run at runtime initialisation, once however often it is
 * registered; the start creates the animation module, then installs the passes.
 */
#include "Runtime/Animator/AnimatorModule.h"

#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/KinemarAnimation.h"
#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"

void RegisterAnimatorModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterRuntimeInitializeCallback({nullptr, &InitializeAnimatorModule});
}

void InitializeAnimatorModule() {
    CreateAnimatorAnimationModule();
    InstallAnimatorPasses();
}
