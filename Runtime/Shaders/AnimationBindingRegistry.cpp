#include "Runtime/Shaders/AnimationBindingRegistry.h"

AnimationBindingRegistry& GetAnimationBindingRegistry() {
    static AnimationBindingRegistry registry;
    return registry;
}
