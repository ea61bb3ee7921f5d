/*
 * Ties an Animator's value arrays to the objects of a scene. Binding scans the transforms under
 * the avatar root, gives each a path hash, matches the hashes against the avatar's skeleton and
 * the clips' bindings, and keeps the targets found in tables. The write functions then copy
 * evaluated values through those tables by index, with no lookup. Most transform writes are
 * silent, so the caller follows them with SendAnimatorTransformChanged or, where it succeeds,
 * MarkAnimatorTransformsChanged. The tables listen for the destruction of their targets and blank
 * them, so they must be released through the destroy functions, which stop the listening before
 * freeing.
 */
#include "Runtime/Animator/AnimatorSceneBindings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Animator/AvatarRootSearch.h"
#include "Runtime/Animator/FirstIndexTable.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/QuaternionLanes.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// An absolute tolerance per component, the same for positions, quaternion lanes and scales.
constexpr float kConstantTolerance = 1e-5f;

FirstIndexTable IDTable(const uint32_t* ids, uint32_t count) {
    return FirstIndexTable(count, [ids](size_t i) { return ids[i]; });
}

// An avatar without a skeleton gives an empty table, in which each path is simply not found.
FirstIndexTable SkeletonIDTable(const AvatarConstant& avatar) {
    const Skeleton* skeleton = avatar.m_AvatarSkeleton.Get();
    return skeleton != nullptr ? IDTable(skeleton->m_ID.begin(), skeleton->m_ID.m_Count) : IDTable(nullptr, 0);
}

const TransformScanEntry* EntryAt(const std::vector<TransformScanEntry>& entries, int32_t index) {
    return index >= 0 ? &entries[size_t(index)] : nullptr;
}

Vector3f ToVector3(const float4& v) { return {v.x, v.y, v.z}; }
// Blended rotations need not have unit length, so they are normalised before they reach a
// transform.
Quaternionf ToQuaternion(const float4& q) {
    const float4 n = QuatNormalize(q);
    return {n.x, n.y, n.z, n.w};
}

// Compares lane by lane, so a rotation held as the negated quaternion counts as different; that
// costs a write and changes no pose.
bool Differs(const float* constant, const float* current, int count) {
    for (int i = 0; i < count; ++i)
        if (std::fabs(constant[i] - current[i]) >= kConstantTolerance) return true;
    return false;
}

// Attribute 1 is position, 2 rotation and anything else scale, here and in the helpers below. Only
// a rotation fills out[3]; the caller must have set it for the others.
void CurrentTransformValue(Transform& transform, uint32_t attribute, float out[4]) {
    if (attribute == 1) {
        const Vector3f& p = transform.GetLocalPosition();
        out[0] = p.x, out[1] = p.y, out[2] = p.z;
    } else if (attribute == 2) {
        const Quaternionf& q = transform.GetLocalRotation();
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
    } else {
        const Vector3f& s = transform.GetLocalScale();
        out[0] = s.x, out[1] = s.y, out[2] = s.z;
    }
}

// Fills all four lanes whatever the attribute, so for a position or scale the caller must ignore
// the last one.
void PoseValue(const xform& x, uint32_t attribute, float out[4]) {
    const float4& v = attribute == 1 ? x.t : attribute == 2 ? x.q : x.s;
    out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = v.w;
}

int AttributeCurveCount(uint32_t attribute) { return attribute == 2 ? 4 : 3; }

// Per-kind counters over transform values: the index of each within its kind.
struct KindCounters {
    int32_t position = 0, rotation = 0, scale = 0;
    // Returns a reference, so that Of(attribute)++ gives the index and moves on. Attributes 1, 2,
    // 1, 3 in turn get position 0, rotation 0, position 1 and scale 0, which is how the value
    // arrays are laid out.
    int32_t& Of(uint32_t attribute) { return attribute == 1 ? position : attribute == 2 ? rotation : scale; }
};

// The number of transform values worth writing: every animated one, and the constant ones up to
// the last that the scene does not already hold.
uint32_t TransformCountToWrite(const ClipSetBindings& clips, bool shortcut, const std::vector<Transform*>& transforms,
                               const AvatarConstant& avatar, const FirstIndexTable& skeletonIDs, bool hierarchy) {
    // Without the shortcut the constant values are written like the animated ones.
    if (!shortcut) return clips.transformBindingCount;
    uint32_t count = clips.animatedTransformCount;
    const float* constant = clips.constantValues;
    // Relies on the bindings being ordered with the animated ones first. With 5 animated of 9 and
    // only binding 6 differing from the scene, the count becomes 7: binding 5 is written although
    // it matches, and 7 and 8 are dropped.
    for (uint32_t i = clips.animatedTransformCount; i < clips.transformBindingCount; ++i) {
        const TransformBinding& binding = clips.transformBindings[i];
        const int n = AttributeCurveCount(binding.attribute);
        // A value with nothing to compare against stays unknown and does not lengthen the range.
        float current[4] = {};
        bool known = false;
        if (hierarchy && transforms[i] != nullptr) {
            CurrentTransformValue(*transforms[i], binding.attribute, current);
            known = true;
        } else if (!hierarchy) {
            // Without a hierarchy the avatar's default pose stands in for the scene's current
            // values.
            const int32_t node = skeletonIDs.Find(binding.path);
            const SkeletonPose* pose = avatar.m_AvatarSkeletonPose.Get();
            if (node >= 0 && pose != nullptr && uint32_t(node) < pose->GetCount()) {
                PoseValue(pose->m_X[size_t(node)], binding.attribute, current);
                known = true;
            }
        }
        if (known && Differs(constant, current, n)) count = i + 1;
        // Steps past this binding's floats even when it was unknown; otherwise the later bindings
        // would be compared with the wrong constants.
        constant += n;
    }
    return count;
}

// Blanks the slots and does not remove them, since a slot's index is its skeleton node. The loops
// run to the end because one object may fill several slots.
void OnSkeletonTargetEvent(void* userData, Object* object, int kind) {
    if (kind != kObjectEventWillDestroy) return;
    auto& bindings = *static_cast<SkeletonTransformBindings*>(userData);
    for (uint32_t i = 0; i < bindings.skeletonTransformCount; ++i)
        if (bindings.skeletonTransforms[i] == object) bindings.skeletonTransforms[i] = nullptr;
    for (uint32_t i = 0; i < bindings.exposedTransformCount; ++i)
        if (bindings.exposedTransforms[i].transform == object) bindings.exposedTransforms[i].transform = nullptr;
}

// Puts an entry back to the state of one that never bound, which the float and object-reference
// writers skip.
void ClearTargets(BoundProperty* targets, uint32_t count, Object* object) {
    for (uint32_t i = 0; i < count; ++i)
        if (targets[i].targetObject == object) targets[i] = BoundProperty{};
}

void OnGenericTargetEvent(void* userData, Object* object, int kind) {
    if (kind != kObjectEventWillDestroy) return;
    auto& bindings = *static_cast<AnimatorGenericBindings*>(userData);
    ClearTargets(bindings.transformTargets, bindings.transformBindingCount, object);
    // The positions pointer starts a single block that also holds the rotations and scales, so one
    // sweep over the three counts reaches all the targets.
    TransformValueTargets& values = bindings.transformValueTargets;
    // The object may be of any class: compared as an object, never cast down.
    std::replace_if(values.positions, values.positions + values.positionCount + values.rotationCount + values.scaleCount,
                    [object](Transform* target) { return target != nullptr && static_cast<Object*>(target) == object; }, nullptr);
    ClearTargets(bindings.genericTargets, bindings.genericBindingCount, object);
    ClearTargets(bindings.genericPPtrTargets, bindings.genericPPtrBindingCount, object);
}

// Several properties may target one object; the check keeps a single listener per object for each
// table.
void Listen(Object* object, ObjectEventCallback callback, void* userData) {
    if (object != nullptr && !EventManager::HasEvent(*object, callback, userData)) EventManager::AddEvent(*object, callback, userData);
}
void StopListening(Object* object, ObjectEventCallback callback, void* userData) {
    if (object != nullptr) EventManager::RemoveEvent(*object, callback, userData);
}

// Used both to start and to stop listening, so the two cover the same objects. The per-kind
// transform lists need no visit, as they repeat the transforms of the first table.
template <class Visit>
void ForEachGenericTarget(AnimatorGenericBindings& bindings, Visit visit) {
    for (uint32_t i = 0; i < bindings.transformBindingCount; ++i) visit(bindings.transformTargets[i]);
    for (uint32_t i = 0; i < bindings.genericBindingCount; ++i) visit(bindings.genericTargets[i]);
    for (uint32_t i = 0; i < bindings.genericPPtrBindingCount; ++i) visit(bindings.genericPPtrTargets[i]);
}

// Sets a layer's flag to 1 when its skeleton mask gives the root-motion bone a weight above zero;
// a layer without a mask gets 0.
uint8_t* LayerRootMotionFlags(const ControllerConstant& controller, const AvatarConstant& avatar, memory::Allocator& allocator) {
    const uint32_t layers = controller.m_LayerArray.m_Count;
    uint8_t* flags = memory::ConstructArray<uint8_t>(allocator, layers, 4);
    const Skeleton* skeleton = avatar.m_AvatarSkeleton.Get();
    // Without a usable bone the hash looked for is 0, the path the binding scans give the avatar
    // root itself. The unsigned comparison also turns away negative indices other than -1.
    const uint32_t bone = avatar.m_RootMotionBoneIndex != -1 && skeleton != nullptr &&
                                  uint32_t(avatar.m_RootMotionBoneIndex) < skeleton->m_ID.m_Count
                              ? skeleton->m_ID[size_t(avatar.m_RootMotionBoneIndex)]
                              : 0u;
    for (uint32_t i = 0; i < layers; ++i) {
        const SkeletonMask* mask = controller.m_LayerArray[i]->m_SkeletonMask.Get();
        flags[i] = mask != nullptr && std::any_of(mask->m_Data.begin(), mask->m_Data.end(), [bone](const SkeletonMaskElement& e) {
                       return e.m_PathHash == bone && e.m_Weight > 0.0f;
                   });
    }
    return flags;
}

// The shared steps of both binding modes: targets for floats and object references, the value
// table for the values that need evaluating, the skeleton value map, listeners and defaults.
struct GenericBindingBuild {
    // The inputs are held by reference, so a build must not outlive the call that made it. The
    // transformEntries point into scan, which must not grow once they are filled.
    const ClipSetBindings& clips;
    const AvatarConstant& avatar;
    const ControllerConstant& controller;
    bool hierarchy;
    std::vector<TransformScanEntry> scan;
    std::vector<const TransformScanEntry*> transformEntries;  // per transform binding
    FirstIndexTable skeletonIDs;
    FirstIndexTable scanKeys;  // each entry's path, or without a hierarchy its skeleton index
};

// The mode decides what a scanned transform is matched by. With a hierarchy the key is its path
// and its index comes from the skeleton's ids; without one the key is its index in the avatar's
// name ids, since the scene need not repeat the skeleton's paths.
GenericBindingBuild MakeGenericBindingBuild(const ClipSetBindings& clips, Transform& avatarRoot, const AvatarConstant& avatar,
                                            const ControllerConstant& controller, bool hierarchy) {
    std::vector<TransformScanEntry> scan;
    ScanTransformHierarchy(avatarRoot, 0, scan, &avatar, hierarchy ? kScanSkeletonIndices : kScanNameIndices);
    // A transform the avatar does not know has index -1, which becomes the largest unsigned key
    // and can never equal a node found in EntryForPath.
    FirstIndexTable scanKeys(scan.size(), [&scan, hierarchy](size_t i) { return hierarchy ? scan[i].path : uint32_t(scan[i].skeletonIndex); });
    return {clips, avatar, controller, hierarchy, std::move(scan), {}, SkeletonIDTable(avatar), std::move(scanKeys)};
}

// Without a hierarchy the lookup takes two steps: the path gives a skeleton node, say 7, and the
// scan key 7 gives the transform matched to that node. This needs the name ids to be numbered as
// the skeleton's nodes are.
const TransformScanEntry* EntryForPath(const GenericBindingBuild& build, uint32_t path) {
    if (build.hierarchy) return EntryAt(build.scan, build.scanKeys.Find(path));
    const int32_t node = build.skeletonIDs.Find(path);
    return node >= 0 ? EntryAt(build.scan, build.scanKeys.Find(uint32_t(node))) : nullptr;
}

// The order of the steps matters. The transforms are resolved first because the write count
// depends on what they hold now; that count then sizes the targets and the value table; the
// defaults are read last, through the finished targets.
AnimatorGenericBindings* BindGenerics(GenericBindingBuild& build, Transform& avatarRoot, bool shortcut, memory::Allocator& allocator) {
    const ClipSetBindings& clips = build.clips;
    std::vector<Transform*> transforms(clips.transformBindingCount, nullptr);
    for (uint32_t i = 0; i < clips.transformBindingCount; ++i) {
        // Without a hierarchy the entries and transforms stay null, and the transform values reach
        // the pose only through the skeleton value map.
        build.transformEntries.push_back(build.hierarchy ? EntryForPath(build, clips.transformBindings[i].path) : nullptr);
        if (build.transformEntries.back() != nullptr) transforms[i] = build.transformEntries.back()->transform;
    }
    const uint32_t writeCount = TransformCountToWrite(clips, shortcut, transforms, build.avatar, build.skeletonIDs, build.hierarchy);

    auto* result = memory::Construct<AnimatorGenericBindings>(allocator);
    // True only when no constant transform value has to be written, so that leaving them out loses
    // nothing.
    result->allowConstantClipSampling = shortcut && writeCount == clips.animatedTransformCount;
    if (build.hierarchy) {
        result->transformBindingCount = writeCount;
        result->transformTargets = memory::ConstructArray<BoundProperty>(allocator, writeCount);
        KindCounters counters;
        for (uint32_t i = 0; i < writeCount; ++i) {
            const uint32_t attribute = clips.transformBindings[i].attribute;
            // Counted even when the transform is missing, so that the index keeps matching the
            // value arrays.
            const int32_t index = counters.Of(attribute)++;
            result->transformTargets[i] = {0, int32_t(attribute), nullptr, transforms[i]};
            if (transforms[i] == nullptr) continue;
            // A scale adds the bit of value 8 to the 3 that a position or rotation sets. Bindings
            // without a transform add nothing, so an Animator that moves nothing sends nothing.
            result->transformChangedMask |= attribute == 3 ? 11u : 3u;
            // Remembers where the avatar root's own values lie, so that WriteRootTransformValues
            // can apply them apart from the rest.
            if (transforms[i] == &avatarRoot)
                (attribute == 1 ? result->rootPositionIndex : attribute == 2 ? result->rootRotationIndex : result->rootScaleIndex) = index;
        }
        TransformValueTargets& targets = result->transformValueTargets;
        targets.positionCount = uint32_t(counters.position);
        targets.rotationCount = uint32_t(counters.rotation);
        targets.scaleCount = uint32_t(counters.scale);
        // One block cut in three: with 3 positions, 2 rotations and 1 scale, the rotations start
        // at 3 and the scales at 5. Only this first pointer is ever freed.
        targets.positions = memory::ConstructArray<Transform*>(allocator, writeCount);
        targets.rotations = targets.positions + targets.positionCount;
        targets.scales = targets.rotations + targets.rotationCount;
        // A second pass is needed because the sections can be placed only once the counts are
        // known. Missing transforms are stored as null, so that slot k of a section still belongs
        // to value k of its kind.
        counters = KindCounters{};
        for (uint32_t i = 0; i < writeCount; ++i) {
            const uint32_t attribute = clips.transformBindings[i].attribute;
            Transform** section = attribute == 1 ? targets.positions : attribute == 2 ? targets.rotations : targets.scales;
            section[counters.Of(attribute)++] = transforms[i];
        }
    }
    result->genericBindingCount = clips.genericBindingCount;
    result->genericTargets = memory::ConstructArray<BoundProperty>(allocator, clips.genericBindingCount);
    // A binding whose path or property is not found keeps its slot unbound, so the later indices
    // still match the float values.
    for (uint32_t i = 0; i < clips.genericBindingCount; ++i)
        if (const TransformScanEntry* entry = EntryForPath(build, clips.genericBindings[i].path))
            BindGenericBinding(clips.genericBindings[i], *entry->transform, result->genericTargets[i]);
    result->genericPPtrBindingCount = clips.genericPPtrBindingCount;
    result->genericPPtrTargets = memory::ConstructArray<BoundProperty>(allocator, clips.genericPPtrBindingCount);
    for (uint32_t i = 0; i < clips.genericPPtrBindingCount; ++i) {
        const GenericBinding& binding = clips.genericPPtrBindings[i];
        // Left unbound, but its slot is kept for the same reason as above.
        if (binding.customType == 0) continue;
        if (const TransformScanEntry* entry = EntryForPath(build, binding.path))
            BindGenericBinding(binding, *entry->transform, result->genericPPtrTargets[i]);
    }

    // The constant transform values that need no writing are the table's last entries.
    const ValueArrayConstant& full = *clips.animationSet->m_Values;
    // With 20 values, 9 transform bindings and 7 of them to write, 20 - (9 - 7) = 18 entries are
    // copied.
    const uint32_t valueCount = full.m_ValueArray.m_Count - (clips.transformBindingCount - writeCount);
    auto* controllerBindings = memory::Construct<ControllerBindings>(allocator);
    // The copied table and its defaults belong to these bindings and are freed with them.
    controllerBindings->values = CopyValueArrayConstant(full, valueCount, allocator);
    controllerBindings->defaultValues = CreateValueArray(*controllerBindings->values, allocator);
    const Skeleton* skeleton = build.avatar.m_AvatarSkeleton.Get();
    controllerBindings->skeletonNodeCount = skeleton != nullptr ? skeleton->GetNodeCount() : 0;
    // Records for each skeleton node which position, rotation and scale value drives it.
    controllerBindings->skeletonValueMap =
        memory::ConstructArray<SkeletonValueIndices>(allocator, controllerBindings->skeletonNodeCount);
    controllerBindings->layerCount = build.controller.m_LayerArray.m_Count;
    controllerBindings->layerRootMotionFlags = LayerRootMotionFlags(build.controller, build.avatar, allocator);
    // These three are borrowed: the avatar, the controller and the clips' animation set must
    // outlive the bindings.
    controllerBindings->avatar = &build.avatar;
    controllerBindings->controller = &build.controller;
    controllerBindings->animationSet = clips.animationSet;
    result->controllerBindings = controllerBindings;

    KindCounters counters;
    ValueArray& defaults = *controllerBindings->defaultValues;
    const SkeletonPose* avatarPose = build.avatar.m_AvatarSkeletonPose.Get();
    for (uint32_t i = 0; i < writeCount; ++i) {
        const TransformBinding& binding = clips.transformBindings[i];
        const int32_t index = counters.Of(binding.attribute)++;
        // With a hierarchy the node is the one the scan matched to the transform; otherwise the
        // binding's path is looked up in the skeleton directly.
        const int32_t node = build.hierarchy ? (build.transformEntries[i] != nullptr ? build.transformEntries[i]->skeletonIndex : -1)
                                             : build.skeletonIDs.Find(binding.path);
        if (node >= 0 && uint32_t(node) < controllerBindings->skeletonNodeCount) {
            SkeletonValueIndices& slot = controllerBindings->skeletonValueMap[node];
            (binding.attribute == 1 ? slot.position : binding.attribute == 2 ? slot.rotation : slot.scale) = index;
        }
        BlobArray<float4>& section = binding.attribute == 1   ? defaults.m_PositionValues
                                     : binding.attribute == 2 ? defaults.m_QuaternionValues
                                                              : defaults.m_ScaleValues;
        if (uint32_t(index) >= section.m_Count) continue;
        float value[4] = {0.0f, 0.0f, 0.0f, binding.attribute == 2 ? 1.0f : 0.0f};
        if (build.hierarchy && transforms[i] != nullptr) {
            CurrentTransformValue(*transforms[i], binding.attribute, value);
        } else if (!build.hierarchy && node >= 0 && avatarPose != nullptr && uint32_t(node) < avatarPose->GetCount()) {
            PoseValue(avatarPose->m_X[size_t(node)], binding.attribute, value);
        } else {
            // With no scene or pose value to read, the default keeps what CreateValueArray gave
            // it.
            continue;
        }
        // The fourth lane is kept for rotations only; PoseValue also fills it for positions and
        // scales, where it is cleared to 0.
        section[size_t(index)] = {value[0], value[1], value[2], binding.attribute == 2 ? value[3] : 0.0f};
    }
    // The defaults are the values the bound properties hold at this moment, so binding again after
    // the scene has changed gives other defaults.
    for (uint32_t i = 0; i < result->genericBindingCount && i < defaults.m_FloatValues.m_Count; ++i)
        if (result->genericTargets[i].bindKind != kUnboundProperty) defaults.m_FloatValues[i] = GetBoundFloatValue(result->genericTargets[i]);
    for (uint32_t i = 0; i < result->genericPPtrBindingCount && i < defaults.m_IntValues.m_Count; ++i)
        if (result->genericPPtrTargets[i].bindKind != kUnboundProperty) defaults.m_IntValues[i] = GetBoundPPtrValue(result->genericPPtrTargets[i]);

    // The tables are complete by now and result stays at this address, which the listeners keep as
    // their user data until the destroy function removes them.
    ForEachGenericTarget(*result, [result](BoundProperty& target) { Listen(target.targetObject, &OnGenericTargetEvent, result); });
    return result;
}

}}  // namespace ::ORVEX_FILE_ID

void ScanTransformHierarchy(Transform& root, uint32_t rootPath, std::vector<TransformScanEntry>& entries,
                            const kinemar::AvatarConstant* avatar, ScanMode mode) {
    using namespace ORVEX_FILE_ID;
    // One entry per visit: a parent's visit number counts from the first entry of this scan.
    const size_t first = entries.size();
    // Without an avatar the table is empty, so the entries carry paths but no skeleton index.
    const FirstIndexTable ids = avatar == nullptr              ? IDTable(nullptr, 0)
                                : mode == kScanSkeletonIndices ? SkeletonIDTable(*avatar)
                                                               : IDTable(avatar->m_SkeletonNameIDArray.begin(), avatar->m_SkeletonNameIDArray.m_Count);
    // Parents are visited before their children, so the parent's entry, and with it its hash, is
    // already there to build on.
    ForEachTransformInPreOrder(root, [&](Transform& transform, int32_t parentVisit) {
        // A stored path is the inverted running hash. Inverting it back lets a child go on from
        // its parent's state, hashing only its own name. The root's name is never hashed: it takes
        // rootPath, and for 0 its children start from all bits set.
        const uint32_t path =
            parentVisit < 0 ? rootPath : ~AppendPathHash(~entries[first + size_t(parentVisit)].path, transform.GetName());
        entries.push_back({path, &transform, ids.Find(path)});
    });
}

// Binds only the nodes needed for the human pose: those in the human index array, and the
// ancestors of the first of them. The other skeleton nodes keep a null slot.
SkeletonTransformBindings* BindSkeletonTransforms(Transform& avatarRoot, const kinemar::AvatarConstant& avatar,
                                                  kinemar::memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    std::vector<TransformScanEntry> scan;
    ScanTransformHierarchy(avatarRoot, 0, scan, &avatar, kScanSkeletonIndices);
    auto* bindings = memory::Construct<SkeletonTransformBindings>(allocator);
    const Skeleton* skeleton = avatar.m_AvatarSkeleton.Get();
    const uint32_t count = skeleton != nullptr ? skeleton->GetNodeCount() : 0;
    bindings->skeletonTransformCount = count;
    bindings->skeletonTransforms = memory::ConstructArray<Transform*>(allocator, count);
    std::vector<bool> marked(count, false);
    bool first = true;
    for (int32_t node : avatar.m_HumanSkeletonIndexArray) {
        if (node < 0 || uint32_t(node) >= count) continue;
        if (first) {
            // If the first human node is 3 with parents 2 and 0, then 3, 2 and 0 are marked; later
            // human nodes mark only themselves. Stopping at a marked node also ends the walk if
            // the parent ids ever formed a ring.
            for (int32_t n = node; n >= 0 && uint32_t(n) < count && !marked[size_t(n)]; n = skeleton->m_Node[size_t(n)].m_ParentId)
                marked[size_t(n)] = true;
            first = false;
        }
        marked[size_t(node)] = true;
    }
    // Siblings of the same name share a path and so a node; the first in scan order takes the slot
    // and the others are ignored.
    for (const TransformScanEntry& entry : scan) {
        if (entry.skeletonIndex < 0 || !marked[size_t(entry.skeletonIndex)] || bindings->skeletonTransforms[entry.skeletonIndex] != nullptr)
            continue;
        bindings->skeletonTransforms[entry.skeletonIndex] = entry.transform;
        // Set only once a transform is really bound, so bindings without targets announce no
        // change.
        bindings->skeletonChangedMask = 3;
    }
    for (uint32_t i = 0; i < count; ++i) Listen(bindings->skeletonTransforms[i], &OnSkeletonTargetEvent, bindings);
    return bindings;
}

// Binds the direct children of the avatar root that follow a node of the global pose. Deeper
// transforms are left out, as they move along with their parent.
SkeletonTransformBindings* BindExposedTransforms(Transform& avatarRoot, const kinemar::AvatarConstant& avatar,
                                                 kinemar::memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    std::vector<TransformScanEntry> scan;
    ScanTransformHierarchy(avatarRoot, 0, scan, &avatar, kScanNameIndices);
    std::vector<ExposedTransform> exposed;
    const FirstIndexTable skeletonIDs = SkeletonIDTable(avatar);
    for (const TransformScanEntry& entry : scan) {
        if (entry.transform->GetParent() != &avatarRoot) continue;
        // Both indices start as the child's own node; a skin below changes only the second, the
        // one WriteExposedTransforms reads.
        ExposedTransform item{entry.transform, entry.skeletonIndex, entry.skeletonIndex};
        // A skinned mesh placed under its root bone follows that bone.
        // A damaged file can leave a transform without its game object; it holds no skin.
        GameObject* object = entry.transform->GetGameObjectPtr();
        auto* skin = object != nullptr ? static_cast<SkinnedMeshRenderer*>(object->QueryComponentDerived(kClassSkinnedMeshRenderer)) : nullptr;
        // A skin without a mesh, or with a root bone the skeleton lacks, keeps the child's own
        // node. A child the avatar does not know can still be exposed through its mesh's root
        // bone.
        if (skin != nullptr)
            if (const Mesh* mesh = skin->GetCachedMesh(); mesh != nullptr && mesh->GetRootBoneNameHash() != 0)
                if (const int32_t node = skeletonIDs.Find(mesh->GetRootBoneNameHash()); node != -1) item.poseIndex = node;
        // A child with neither a node of its own nor a root bone has no pose to follow and is
        // dropped.
        if (item.poseIndex != -1) exposed.push_back(item);
    }
    auto* bindings = memory::Construct<SkeletonTransformBindings>(allocator);
    bindings->exposedTransformCount = uint32_t(exposed.size());
    bindings->exposedTransforms = memory::ConstructArray<ExposedTransform>(allocator, exposed.size());
    std::copy(exposed.begin(), exposed.end(), bindings->exposedTransforms);
    for (const ExposedTransform& e : exposed) Listen(e.transform, &OnSkeletonTargetEvent, bindings);
    return bindings;
}

AnimatorGenericBindings* BindAnimatorGenericsWithHierarchy(const ClipSetBindings& clipBindings, Transform& avatarRoot,
                                                           const kinemar::AvatarConstant& avatar,
                                                           const kinemar::ControllerConstant& controller,
                                                           bool constantShortcut, kinemar::memory::Allocator& allocator) {
    // The build and its scan live only for this call; the result keeps the transforms found, not
    // the scan entries.
    auto build = ORVEX_FILE_ID::MakeGenericBindingBuild(clipBindings, avatarRoot, avatar, controller, true);
    return ORVEX_FILE_ID::BindGenerics(build, avatarRoot, constantShortcut, allocator);
}

AnimatorGenericBindings* BindAnimatorGenericsWithoutHierarchy(const ClipSetBindings& clipBindings, Transform& avatarRoot,
                                                              const kinemar::AvatarConstant& avatar,
                                                              const kinemar::ControllerConstant& controller,
                                                              bool constantShortcut, kinemar::memory::Allocator& allocator) {
    // The transform bindings get no scene target in this mode, but floats and object references
    // still bind to the transforms matched by name.
    auto build = ORVEX_FILE_ID::MakeGenericBindingBuild(clipBindings, avatarRoot, avatar, controller, false);
    return ORVEX_FILE_ID::BindGenerics(build, avatarRoot, constantShortcut, allocator);
}

// Must be given the allocator that made the bindings. Listening stops before anything is freed,
// because the callbacks write into this memory when a target is destroyed.
void DestroySkeletonTransformBindings(SkeletonTransformBindings* bindings, kinemar::memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    if (bindings == nullptr) return;
    for (uint32_t i = 0; i < bindings->skeletonTransformCount; ++i)
        StopListening(bindings->skeletonTransforms[i], &OnSkeletonTargetEvent, bindings);
    // Each of the two binding functions fills one list only, so one of these loops has nothing to
    // do.
    for (uint32_t i = 0; i < bindings->exposedTransformCount; ++i)
        StopListening(bindings->exposedTransforms[i].transform, &OnSkeletonTargetEvent, bindings);
    memory::Free(allocator, bindings->skeletonTransforms);
    memory::Free(allocator, bindings->exposedTransforms);
    memory::Free(allocator, bindings);
}

void DestroyAnimatorGenericBindings(AnimatorGenericBindings* bindings, kinemar::memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    if (bindings == nullptr) return;
    // Targets destroyed earlier were blanked by the callback and are skipped. The tables must
    // still be whole here, as they name the objects to stop listening to.
    ForEachGenericTarget(*bindings, [bindings](BoundProperty& target) { StopListening(target.targetObject, &OnGenericTargetEvent, bindings); });
    // Frees the parts made in BindGenerics; the avatar, controller and animation set it points to
    // are left to their owners.
    if (ControllerBindings* controller = bindings->controllerBindings) {
        DestroyValueArray(controller->defaultValues, allocator);
        DestroyValueArrayConstant(controller->values, allocator);
        memory::Free(allocator, controller->skeletonValueMap);
        memory::Free(allocator, controller->layerRootMotionFlags);
        memory::Free(allocator, controller);
    }
    memory::Free(allocator, bindings->transformTargets);
    // Frees the rotation and scale sections too, as they lie in the same block.
    memory::Free(allocator, bindings->transformValueTargets.positions);
    memory::Free(allocator, bindings->genericTargets);
    memory::Free(allocator, bindings->genericPPtrTargets);
    memory::Free(allocator, bindings);
}

// Writes local position and rotation but no scale. No change is announced here;
// skeletonChangedMask tells the send and mark functions what to report.
void WriteSkeletonTransforms(const SkeletonTransformBindings& bindings, const kinemar::SkeletonPose& localPose) {
    using namespace ORVEX_FILE_ID;
    const uint32_t count = std::min(bindings.skeletonTransformCount, localPose.GetCount());
    // Starts at 1: the skeleton's root node is never written to its transform.
    for (uint32_t i = 1; i < count; ++i) {
        Transform* transform = bindings.skeletonTransforms[i];
        if (transform == nullptr) continue;
        transform->SetLocalPositionSilently(ToVector3(localPose.m_X[i].t));
        transform->SetLocalRotationSilently(ToQuaternion(localPose.m_X[i].q));
    }
}

// Takes the global pose, and so sets world position and rotation, unlike the local writes above.
void WriteExposedTransforms(const SkeletonTransformBindings& bindings, const kinemar::SkeletonPose& globalPose) {
    using namespace ORVEX_FILE_ID;
    for (uint32_t i = 0; i < bindings.exposedTransformCount; ++i) {
        const ExposedTransform& exposed = bindings.exposedTransforms[i];
        // Skips targets destroyed since binding; the unsigned comparison guards against both a
        // negative index and a pose shorter than the skeleton.
        if (exposed.transform == nullptr || uint32_t(exposed.poseIndex) >= globalPose.GetCount()) continue;
        const kinemar::xform& x = globalPose.m_X[size_t(exposed.poseIndex)];
        exposed.transform->SetPositionAndRotation(ToVector3(x.t), ToQuaternion(x.q));
    }
}

// Tells a caller whether WriteRootTransformValues would write anything at all.
bool HasRootTransformValues(const AnimatorGenericBindings& bindings) {
    return bindings.rootPositionIndex != -1 || bindings.rootRotationIndex != -1 || bindings.rootScaleIndex != -1;
}

// Writes whichever of the root's three values are animated and sends a single message for them.
// Sending it last means that a listener sees the root with all its new values.
void WriteRootTransformValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values, Transform& root) {
    using namespace ORVEX_FILE_ID;
    int mask = 0;
    if (bindings.rootPositionIndex != -1) {
        root.SetLocalPositionSilently(ToVector3(values.m_PositionValues[size_t(bindings.rootPositionIndex)]));
        mask |= kChangePosition;
    }
    if (bindings.rootRotationIndex != -1) {
        root.SetLocalRotationSilently(ToQuaternion(values.m_QuaternionValues[size_t(bindings.rootRotationIndex)]));
        mask |= kChangeRotation;
    }
    if (bindings.rootScaleIndex != -1) {
        root.SetLocalScaleSilently(ToVector3(values.m_ScaleValues[size_t(bindings.rootScaleIndex)]));
        mask |= kChangeScale;
    }
    if (mask != 0) root.SendTransformChanged(mask);
}

// Here skip lets the caller leave one transform out, such as a root it writes separately. The
// values must come from the table made at binding, since positions and scales are read up to the
// target counts.
void WriteTransformValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values, const Transform* skip) {
    using namespace ORVEX_FILE_ID;
    const TransformValueTargets& targets = bindings.transformValueTargets;
    const float4* positions = values.m_PositionValues.begin();
    for (uint32_t i = 0; i < targets.positionCount; ++i)
        if (Transform* transform = targets.positions[i]; transform != nullptr && transform != skip)
            transform->SetLocalPositionSilently(ToVector3(positions[i]));
    // Rotations are normalised four at a time.
    const float4* rotations = values.m_QuaternionValues.begin();
    const uint32_t rotationCount = std::min(targets.rotationCount, values.m_QuaternionValues.m_Count);
    // With 6 rotations the blocks start at 0 and 4, and the second one uses only its first two
    // lanes. The full value count is passed on with each block, as the last may reach past the
    // end.
    for (uint32_t first = 0; first < rotationCount; first += 4) {
        float4 normalized[4];
        NormalizeFourQuaternions(rotations, first, values.m_QuaternionValues.m_Count, normalized);
        for (uint32_t j = 0; j < 4 && first + j < rotationCount; ++j) {
            Transform* transform = targets.rotations[first + j];
            if (transform == nullptr || transform == skip) continue;
            // Already of unit length, so it is written without the normalising in ToQuaternion.
            const float4& q = normalized[j];
            transform->SetLocalRotationSilently(Quaternionf(q.x, q.y, q.z, q.w));
        }
    }
    const float4* scales = values.m_ScaleValues.begin();
    for (uint32_t i = 0; i < targets.scaleCount; ++i)
        if (Transform* transform = targets.scales[i]; transform != nullptr && transform != skip)
            transform->SetLocalScaleSilently(ToVector3(scales[i]));
}

// Announces in one go what the silent writes changed. With childrenOnly the root gets no message
// and each direct child gets its own.
void SendAnimatorTransformChanged(Transform& root, const AnimatorGenericBindings* generic, const SkeletonTransformBindings* skeleton,
                                  bool childrenOnly) {
    auto send = [&](uint32_t mask) {
        if (mask == 0) return;
        if (!childrenOnly) {
            root.SendTransformChanged(int(mask));
            return;
        }
        // The child count is read again each round, since a message may change the children.
        for (int i = 0; i < root.GetChildrenCount(); ++i)
            if (Transform* child = root.GetChild(i)) child->SendTransformChanged(int(mask));
    };
    const uint32_t mask = generic != nullptr ? generic->transformChangedMask : 0u;
    send(mask);
    // Sends only the bits the first message lacked: generic 11 and skeleton 3 leave 3 & ~11 = 0
    // and no second message, while generic 0 and skeleton 3 send 3 once.
    if (skeleton != nullptr) send(skeleton->skeletonChangedMask & ~mask);
}

// A cheaper way than sending messages, for children that are leaves and do not listen. False means
// the caller must still send. Some children may have been marked by then, so the send has to cover
// them all and not only the rest.
bool MarkAnimatorTransformsChanged(Transform& root, const AnimatorGenericBindings* generic, const SkeletonTransformBindings* skeleton) {
    const uint32_t mask = (generic != nullptr ? generic->transformChangedMask : 0u) | (skeleton != nullptr ? skeleton->skeletonChangedMask : 0u);
    // Nothing changed, so there is nothing left to announce.
    if (mask == 0) return true;
    if (mask & kChangeHierarchy) return false;
    for (CachedRef<Transform>& entry : root.GetChildrenInternal()) {
        // An unresolved child cannot be inspected without resolving it, which is left to the
        // sending path.
        if (entry.IsUnresolved()) return false;
        Transform* child = entry.Get();
        if (child == nullptr) continue;
        // Marking delivers no message, so a child that handles the change message, or has children
        // below it that might, needs the real send.
        if (child->GetChildrenCount() != 0 || child->SupportsTransformChangedMessage()) return false;
        child->MarkChangedRecursively();
    }
    return true;
}

// Writes the floats through the deferred calls and finishes each object once per run of
// neighbouring fields. Targets A, A, B finish A when B is reached and B at the end; A, B, A would
// finish A twice, so it pays to keep an object's bindings together.
void WriteFloatValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values, DeferredCurveCalls& deferred) {
    Object* pending = nullptr;
    const uint32_t count = std::min(bindings.genericBindingCount, values.m_FloatValues.m_Count);
    for (uint32_t i = 0; i < count; ++i) {
        const BoundProperty& target = bindings.genericTargets[i];
        if (target.bindKind == kUnboundProperty) continue;
        deferred.Write(target, values.m_FloatValues[i]);
        // Only plain serialised fields need their object finished; other bound kinds are written
        // and leave the pending object as it is.
        if (!IsBoundGenericField(target)) continue;
        if (pending != nullptr && pending != target.targetObject) deferred.FinishLoad(*pending, kAwakeFromAnimatedWrite);
        pending = target.targetObject;
    }
    // The last run has no following target to end it, so it is finished here.
    if (pending != nullptr) deferred.FinishLoad(*pending, kAwakeFromAnimatedWrite);
}

// Object references are set at once and not deferred, so this must run where scene objects may be
// changed directly. Unbound slots are skipped, but their index still counts.
void WritePPtrValues(const AnimatorGenericBindings& bindings, const kinemar::ValueArray& values) {
    const uint32_t count = std::min(bindings.genericPPtrBindingCount, values.m_IntValues.m_Count);
    for (uint32_t i = 0; i < count; ++i)
        if (bindings.genericPPtrTargets[i].bindKind != kUnboundProperty) SetBoundPPtrValue(bindings.genericPPtrTargets[i], values.m_IntValues[i]);
}
