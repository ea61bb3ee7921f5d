// The layout of every value a controller's clips animate, built once per controller: the union of
// the clips' bindings as one value table (varying before constant, transforms first), and per clip
// where each of its curves lands in that table.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Animation/AnimationClipCurves.h"
#include "Runtime/Animator/ClipSet.h"
#include "Runtime/Animator/MemoryAllocators.h"
#include "Runtime/Core/Objects/PPtr.h"

class AnimationClip;
namespace kinemar { struct ControllerConstant; }

struct TransformBinding {
    uint32_t path = 0;
    uint32_t attribute = 0;  // 1 position, 2 rotation, 3 scale
};

struct ClipSetBindings {
    uint32_t genericBindingCount = 0;
    GenericBinding* genericBindings = nullptr;
    uint32_t genericPPtrBindingCount = 0;
    GenericBinding* genericPPtrBindings = nullptr;
    // The leading transform bindings that vary; those after them are constant in every clip.
    uint32_t animatedTransformCount = 0;
    uint32_t transformBindingCount = 0;
    TransformBinding* transformBindings = nullptr;
    uint32_t constantValueCount = 0;
    float* constantValues = nullptr;  // 3 or 4 per constant transform binding, in their order
    kinemar::ClipSet* animationSet = nullptr;
};

// Null for a null controller, and (logged) when a clip's curves reach past what a 16-bit curve
// map holds.
ClipSetBindings* CreateClipSetBindings(const kinemar::ControllerConstant* controller,
                                       const std::vector<PPtr<AnimationClip>>& clips, kinemar::memory::Allocator& allocator);
void DestroyClipSetBindings(ClipSetBindings* bindings, kinemar::memory::Allocator& allocator);

namespace kinemar {
ClipSet* CreateClipSet(const ControllerConstant& controller, uint32_t clipCount, memory::Allocator& allocator);
void DestroyClipSet(ClipSet* set, memory::Allocator& allocator);
}  // namespace kinemar
