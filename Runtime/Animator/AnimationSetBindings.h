// The layout of every value a controller's clips animate, built once per controller: the union of
// the clips' bindings as one value table (varying before constant, transforms first), and per clip
// where each of its curves lands in that table.
#pragma once
#include <cstdint>
#include <string>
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

// An error about a clip of a set, held until the set is built and kept: the script told of it may
// destroy the clip, the controller or the Animator being bound.
struct ClipBindingLine {
    std::string message;
    int instanceID;
};
using ClipBindingLines = std::vector<ClipBindingLine>;
void TellClipBindingLines(const ClipBindingLines& lines);

// Null for a null controller, and (with a line) when a clip's curves reach past what a 16-bit
// curve map holds; a clip of no finite times is left out with a line. The lines are held in
// `lines`, or told at once without it.
ClipSetBindings* CreateClipSetBindings(const kinemar::ControllerConstant* controller, const std::vector<PPtr<AnimationClip>>& clips,
                                       kinemar::memory::Allocator& allocator, ClipBindingLines* lines = nullptr);
void DestroyClipSetBindings(ClipSetBindings* bindings, kinemar::memory::Allocator& allocator);

namespace kinemar {
ClipSet* CreateClipSet(const ControllerConstant& controller, uint32_t clipCount, memory::Allocator& allocator);
void DestroyClipSet(ClipSet* set, memory::Allocator& allocator);
}  // namespace kinemar
