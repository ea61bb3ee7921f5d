// What an Animator's evaluated values drive in its scene: the Transform of each skeleton node,
// the Transform of each transform value, the property of each float and object-reference value.
// Bound on the main thread when the Animator binds; written every frame through flat arrays.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Animation/AnimationBoundProperty.h"
#include "Runtime/Animation/DeferredCurveCalls.h"
#include "Runtime/Animator/AnimationSetBindings.h"
#include "Runtime/Animator/AvatarConstant.h"
#include "Runtime/Animator/ControllerConstant.h"

class Transform;

struct TransformScanEntry {
    uint32_t path = 0;
    Transform* transform = nullptr;
    int32_t skeletonIndex = -1;
};

struct ExposedTransform {
    Transform* transform = nullptr;
    int32_t skeletonIndex = -1;
    int32_t poseIndex = -1;
};

struct SkeletonTransformBindings {
    uint32_t skeletonTransformCount = 0;
    Transform** skeletonTransforms = nullptr;
    uint32_t skeletonChangedMask = 0;
    uint32_t exposedTransformCount = 0;
    ExposedTransform* exposedTransforms = nullptr;
};

struct SkeletonValueIndices {
    int32_t position = -1;
    int32_t rotation = -1;
    int32_t scale = -1;
};

struct ControllerBindings {
    kinemar::ValueArrayConstant* values = nullptr;
    kinemar::ValueArray* defaultValues = nullptr;
    uint32_t skeletonNodeCount = 0;
    SkeletonValueIndices* skeletonValueMap = nullptr;
    uint32_t layerCount = 0;
    uint8_t* layerRootMotionFlags = nullptr;
    const kinemar::AvatarConstant* avatar = nullptr;
    const kinemar::ControllerConstant* controller = nullptr;
    const kinemar::ClipSet* animationSet = nullptr;
};

// The Transform each transform value is written to, by kind in value order (null: none), so
// that the write-back reads a few packed lines per Animator.
struct TransformValueTargets {
    uint32_t positionCount = 0, rotationCount = 0, scaleCount = 0;
    Transform** positions = nullptr;  // then the rotations' and the scales', in one block
    Transform** rotations = nullptr;
    Transform** scales = nullptr;
};

struct AnimatorGenericBindings {
    uint32_t transformBindingCount = 0;
    BoundProperty* transformTargets = nullptr;  // bindKind: the attribute; targetObject: the Transform
    TransformValueTargets transformValueTargets;
    uint32_t genericBindingCount = 0;
    BoundProperty* genericTargets = nullptr;
    uint32_t genericPPtrBindingCount = 0;
    BoundProperty* genericPPtrTargets = nullptr;
    uint32_t transformChangedMask = 0;
    ControllerBindings* controllerBindings = nullptr;
    bool allowConstantClipSampling = false;
    int32_t rootPositionIndex = -1;
    int32_t rootRotationIndex = -1;
    int32_t rootScaleIndex = -1;
};

enum ScanMode { kScanSkeletonIndices, kScanNameIndices };

// Depth first from the root (path 0); each entry's skeleton index by node ID or by name ID.
void ScanTransformHierarchy(Transform& root, uint32_t rootPath, std::vector<TransformScanEntry>& entries,
                            const kinemar::AvatarConstant* avatar, ScanMode mode);

SkeletonTransformBindings* BindSkeletonTransforms(Transform& avatarRoot, const kinemar::AvatarConstant& avatar,
                                                  kinemar::memory::Allocator& allocator);
SkeletonTransformBindings* BindExposedTransforms(Transform& avatarRoot, const kinemar::AvatarConstant& avatar,
                                                 kinemar::memory::Allocator& allocator);
AnimatorGenericBindings* BindAnimatorGenericsWithHierarchy(const ClipSetBindings& clipBindings, Transform& avatarRoot,
                                                           const kinemar::AvatarConstant& avatar,
                                                           const kinemar::ControllerConstant& controller,
                                                           bool constantShortcut, kinemar::memory::Allocator& allocator);
AnimatorGenericBindings* BindAnimatorGenericsWithoutHierarchy(const ClipSetBindings& clipBindings, Transform& avatarRoot,
                                                              const kinemar::AvatarConstant& avatar,
                                                              const kinemar::ControllerConstant& controller,
                                                              bool constantShortcut, kinemar::memory::Allocator& allocator);
void DestroySkeletonTransformBindings(SkeletonTransformBindings* bindings, kinemar::memory::Allocator& allocator);
void DestroyAnimatorGenericBindings(AnimatorGenericBindings* bindings, kinemar::memory::Allocator& allocator);

void WriteSkeletonTransforms(const SkeletonTransformBindings& bindings, const kinemar::SkeletonPose& localPose);
void WriteExposedTransforms(const SkeletonTransformBindings& bindings, const kinemar::SkeletonPose& globalPose);
bool HasRootTransformValues(const AnimatorGenericBindings& bindings);
void WriteRootTransformValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values, Transform& root);
// Silent writes (worker threads); SendAnimatorTransformChanged notifies afterwards.
void WriteTransformValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values, const Transform* skip);
void SendAnimatorTransformChanged(Transform& root, const AnimatorGenericBindings* generic,
                                  const SkeletonTransformBindings* skeleton, bool childrenOnly);
// What SendAnimatorTransformChanged does for the root's children where that is only marking
// them changed (each a leaf that no component listens on, no hierarchy change): marked, true. A
// worker may call it on its Animator's transforms; false leaves the sending to the main thread.
bool MarkAnimatorTransformsChanged(Transform& root, const AnimatorGenericBindings* generic, const SkeletonTransformBindings* skeleton);
// The writes that run scripts wait in `deferred`, for the caller to run once it is done with the
// bindings: the scripts may destroy the Animator and its bindings.
void WriteFloatValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values, DeferredCurveCalls& deferred);
void WritePPtrValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values);
