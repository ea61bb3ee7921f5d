/*
 * Merges the bindings of a controller's clips into one sorted map, gives the bindings slots among
 * the values of their kind, and records for each clip which curve feeds which slot.
 * CreateClipSetBindings runs the stages in a fixed order: MarkConstancy over the usable clips,
 * then LayOut, then FillCurveMaps, because slots depend on states that a later clip can still
 * change. The value table, layer masks, parameter map and leaf slots follow from that layout. The
 * result and its ClipSet live in memory from the caller's allocator, and DestroyClipSetBindings
 * needs that same allocator to release them.
 */
#include "Runtime/Animator/AnimationSetBindings.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/RuntimeAnimatorController.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

constexpr uint32_t kCustomTypeAnimatorParameter = 8;
// The largest int16_t, the element type of the curve maps, where -1 stands for no curve.
constexpr int32_t kLargestCurveIndex = 32767;

// A state moves from unseen to constant to varying and never back, so one differing clip settles
// it for the whole set.
enum Constancy : int { kUnseen = 0, kConstant = 2, kVarying = 3 };

// What the clips together say of one binding: MarkConstancy fills the state and the constant,
// LayOut the kind, the slot index and the curve count. The constant has room for the four floats
// of a rotation.
struct BindingInfo {
    uint32_t kind = 10;
    int32_t index = -1;
    int32_t curves = -1;
    int state = kUnseen;
    float constant[4] = {};
};

bool IsTransform(const GenericBinding& b) { return b.classID == kClassTransform; }

// Bindings that compare equal share one map entry and so one slot. For transforms just attribute
// and path count, with the attribute first, so all positions precede all rotations, and those
// precede all scales.
struct BindingLess {
    bool operator()(const GenericBinding& a, const GenericBinding& b) const {
        if (IsTransform(a) && IsTransform(b)) {
            if (a.attribute != b.attribute) return a.attribute < b.attribute;
            return a.path < b.path;
        }
        // Transforms take -1 here to sort ahead of the other classes; the mixed comparison has to
        // agree with the branch above or the map's order would break.
        const int classA = IsTransform(a) ? -1 : int(a.classID), classB = IsTransform(b) ? -1 : int(b.classID);
        if (classA != classB) return classA < classB;
        if (a.isPPtrCurve != b.isPPtrCurve) return a.isPPtrCurve < b.isPPtrCurve;
        if (a.customType != b.customType) return a.customType < b.customType;
        if (a.path != b.path) return a.path < b.path;
        if (a.script.GetInstanceID() != b.script.GetInstanceID()) return a.script.GetInstanceID() < b.script.GetInstanceID();
        return a.attribute < b.attribute;
    }
};
using BindingMap = std::map<GenericBinding, BindingInfo, BindingLess>;

// Curves are single floats: a rotation takes four for its quaternion, other transform bindings
// three, anything else one.
uint32_t CurveCountOf(const GenericBinding& b) {
    if (!IsTransform(b)) return 1;
    return b.attribute == 2 ? 4 : 3;
}

// Unless it is also an object curve, such a binding uses up a curve in its clip but enters neither
// the binding lists nor the value table.
bool IsParameterBinding(const GenericBinding& b) {
    return b.classID == kClassAnimator && b.customType == kCustomTypeAnimatorParameter;
}

// The object curve test comes before the parameter test, so a binding that is both counts as an
// integer. A transform attribute other than 2 or 3 counts as a position.
uint32_t KindOf(const GenericBinding& b) {
    if (IsTransform(b)) return b.attribute == 3 ? kScaleType : b.attribute == 2 ? kQuaternionType : kPositionType;
    if (b.isPPtrCurve) return kInt32Type;
    if (IsParameterBinding(b)) return kLastType;
    return kFloatType;
}

// The streamed and dense curves come first; constant curves follow from this index on.
uint32_t FirstConstantCurve(const ClipMuscleConstant& muscle) {
    const Clip& clip = muscle.m_Clip.data;
    return clip.m_StreamedClip.curveCount + clip.m_DenseClip.m_CurveCount;
}

// Adds one clip's bindings to the map and compares its constant transforms with those of the clips
// before it. Bindings stand in curve order, so a running sum of curve counts finds each one's
// first curve. With 10 streamed and dense curves, a position at curve 12 reads constants 2 to 4. A
// clip that lacks a binding leaves its state alone.
void MarkConstancy(BindingMap& map, const dynamic_array<GenericBinding>& bindings, const ClipMuscleConstant& muscle) {
    const uint32_t firstConstant = FirstConstantCurve(muscle);
    const std::vector<float>& constants = muscle.m_Clip.data.m_ConstantClip.data;
    uint32_t curve = 0;
    for (const GenericBinding& binding : bindings) {
        BindingInfo& info = map[binding];
        // The test below checks for a curve under firstConstant before it subtracts, as the
        // unsigned difference would otherwise wrap.
        const uint32_t count = CurveCountOf(binding);
        // A constant curve past the stored constants cannot be compared, so it varies.
        if (!IsTransform(binding) || curve < firstConstant || curve - firstConstant + count > constants.size()) {
            info.state = kVarying;
        } else {
            const float* values = constants.data() + (curve - firstConstant);
            // The first clip to hold the binding sets the reference value. Later ones are compared
            // with it bit for bit, so 0 and -0 count as different.
            if (info.state == kUnseen) {
                std::memcpy(info.constant, values, count * sizeof(float));
                info.state = kConstant;
            } else if (info.state == kConstant && std::memcmp(info.constant, values, count * sizeof(float)) != 0) {
                info.state = kVarying;
            }
        }
        // Bindings already known to vary advance the sum too, or every later binding would read
        // the wrong curves.
        curve += count;
    }
}

// The iterators point into the BindingMap, which has to outlive the layout.
struct Layout {
    std::vector<BindingMap::iterator> order;  // varying, then constant
    ValueCounts counts;
};

// Numbers the bindings of each kind separately, varying ones first. If positions A and C vary and
// B is constant, A gets slot 0, C slot 1 and B slot 2. The results go back into the map, where
// FillCurveMaps looks them up.
Layout LayOut(BindingMap& map) {
    Layout layout;
    for (int state : {int(kVarying), int(kConstant)})
        for (auto it = map.begin(); it != map.end(); ++it)
            if (it->second.state == state) layout.order.push_back(it);
    for (auto it : layout.order) {
        BindingInfo& info = it->second;
        info.kind = KindOf(it->first);
        info.curves = int32_t(CurveCountOf(it->first));
        // A kind without a counter keeps index -1.
        if (uint32_t* counter = layout.counts.Of(info.kind)) info.index = int32_t((*counter)++);
    }
    return layout;
}

// Slots that the clip does not animate keep -1.
int16_t* NewCurveMap(uint32_t count, memory::Allocator& allocator) {
    int16_t* map = memory::ConstructArray<int16_t>(allocator, count, 4);
    std::fill_n(map, count, int16_t(-1));
    return map;
}

// False, logged, when a curve index does not fit the 16-bit map.
bool FillCurveMaps(ClipSetClip& entry, const BindingMap& map, const dynamic_array<GenericBinding>& bindings,
                   const ValueCounts& counts, const ClipMuscleConstant& muscle, memory::Allocator& allocator) {
    // All five maps are in the entry before the index check can fail, so DestroyClipSet finds and
    // frees them after a false return.
    entry.m_PositionIndex = NewCurveMap(counts.positions, allocator);
    entry.m_QuaternionIndex = NewCurveMap(counts.quaternions, allocator);
    entry.m_ScaleIndex = NewCurveMap(counts.scales, allocator);
    entry.m_FloatIndex = NewCurveMap(counts.floats, allocator);
    entry.m_IntIndex = NewCurveMap(counts.ints, allocator);
    uint32_t curve = 0, varyingEnd = 0;
    for (const GenericBinding& binding : bindings) {
        // The lookup cannot miss, because MarkConstancy has already added every binding of this
        // clip to the map.
        const BindingInfo& info = map.find(binding)->second;
        int16_t* slots = info.kind == kPositionType     ? entry.m_PositionIndex
                         : info.kind == kQuaternionType ? entry.m_QuaternionIndex
                         : info.kind == kScaleType      ? entry.m_ScaleIndex
                         : info.kind == kFloatType      ? entry.m_FloatIndex
                         : info.kind == kInt32Type      ? entry.m_IntIndex
                                                        : nullptr;
        if (slots != nullptr) {
            // A slot stores just the first curve of its binding. For a position, a rotation and a
            // float in that order, the stored curves are 0, 3 and 7.
            if (curve > uint32_t(kLargestCurveIndex)) return false;
            slots[info.index] = int16_t(curve);
        }
        curve += uint32_t(info.curves);
        // Constant bindings after the last varying one do not extend the count; those before it
        // are included.
        if (info.state == kVarying) varyingEnd = curve;
    }
    // The muscle's own curve indices may reach further than the varying bindings. If those end at
    // 10 and the largest index is 14, the count is 15; with no index, -1 + 1 adds nothing.
    int32_t largestSlot = -1;
    for (int32_t index : muscle.m_IndexArray.elements) largestSlot = std::max(largestSlot, index);
    entry.m_CurveCount = std::max(varyingEnd, uint32_t(largestSlot + 1));
    return true;
}

// Describes the slots as one table: floats, then integers, then transforms. Its entries carry the
// slot within their kind, so the position in the table and m_Index are different numbers.
ValueArrayConstant* BuildValueConstant(const ClipSetBindings& result, const Layout& layout, memory::Allocator& allocator) {
    // The three loops below write exactly this many entries, since the lists in `result` were
    // split by the same tests that KindOf uses.
    const uint32_t count = result.genericBindingCount + result.genericPPtrBindingCount + result.transformBindingCount;
    auto* description = memory::Construct<ValueArrayConstant>(allocator);
    description->m_ValueArray.Set(memory::ConstructArray<ValueConstant>(allocator, count), count);
    uint32_t next = 0;
    for (auto it : layout.order) {
        const BindingInfo& info = it->second;
        if (info.kind != kFloatType) continue;
        description->m_ValueArray[next++] = {it->first.attribute, 0, kFloatType, uint32_t(info.index)};
    }
    for (auto it : layout.order) {
        const BindingInfo& info = it->second;
        if (info.kind != kInt32Type) continue;
        description->m_ValueArray[next++] = {it->first.attribute, 0, kInt32Type, uint32_t(info.index)};
    }
    // Transforms are identified by path, not attribute, so the position, rotation and scale of one
    // path share an id and differ in type.
    for (auto it : layout.order) {
        const BindingInfo& info = it->second;
        if (!IsTransform(it->first)) continue;
        description->m_ValueArray[next++] = {it->first.path, 0, info.kind, uint32_t(info.index)};
    }
    return description;
}

// A path that the mask does not list is disabled, as is one with a weight of zero.
bool SkeletonMaskEnables(const SkeletonMask* mask, uint32_t id) {
    return std::any_of(mask->m_Data.begin(), mask->m_Data.end(),
                       [id](const SkeletonMaskElement& e) { return e.m_PathHash == id && e.m_Weight > 0.0f; });
}

ValueArrayMask* BuildLayerMask(const LayerConstant& layer, const ValueArrayConstant& values, memory::Allocator& allocator) {
    ValueArrayMask* mask = CreateValueArrayMask(values, allocator);
    const SkeletonMask* skeletonMask = layer.m_SkeletonMask.Get();
    // A missing or empty skeleton mask restricts nothing. Floats stay enabled under any mask.
    const bool everything = skeletonMask == nullptr || skeletonMask->m_Data.empty();
    for (const ValueConstant& value : values.m_ValueArray) {
        const bool flag = everything || value.m_Type == kFloatType || SkeletonMaskEnables(skeletonMask, value.m_ID);
        BlobArray<bool>* section = value.m_Type == kFloatType        ? &mask->m_FloatValues
                                   : value.m_Type == kInt32Type      ? &mask->m_IntValues
                                   : value.m_Type == kPositionType   ? &mask->m_PositionValues
                                   : value.m_Type == kQuaternionType ? &mask->m_QuaternionValues
                                   : value.m_Type == kScaleType      ? &mask->m_ScaleValues
                                                                     : nullptr;
        if (section != nullptr && value.m_Index < section->m_Count) (*section)[value.m_Index] = flag;
    }
    return mask;
}

// The source vectors end with the call that builds the set; these copies last until the set or its
// bindings are destroyed.
template <class T>
T* CopyToArray(const std::vector<T>& source, memory::Allocator& allocator) {
    T* copy = memory::ConstructArray<T>(allocator, source.size());
    std::copy(source.begin(), source.end(), copy);
    return copy;
}

// The clip of each leaf slot: the clip index its tree node records (a position in the clip list,
// which an override keeps while it replaces the clip there), else the clip at the slot's own
// position, as a list of one clip per leaf gives it.
void MapLeafSlots(const ControllerConstant& controller, ClipSet& set, memory::Allocator& allocator) {
    // As many slots as the controller has leaves: a slot past them (a corrupt offset) has no
    // entry, which the readers treat as a leaf without a clip.
    uint64_t slotCount = 0;
    // The sum is 64 bits wide so that the range check below can see a total too large for 32 bits.
    for (const OffsetPtr<StateMachineConstant>& machine : controller.m_StateMachineArray)
        for (const OffsetPtr<StateConstant>& state : machine->m_StateConstantArray)
            for (const LeafInfoConstant& leaves : state->m_LeafInfoArray) slotCount += leaves.m_IDArray.m_Count;
    // On this return m_Clips still points at the clip table, as CreateClipSet left it.
    if (slotCount == 0 || slotCount > 0xFFFFFFFFu) return;
    const uint32_t slots = uint32_t(slotCount);
    auto* entries = memory::ConstructArray<ClipSetClip>(allocator, slots);
    for (const OffsetPtr<StateMachineConstant>& machine : controller.m_StateMachineArray)
        for (const OffsetPtr<StateConstant>& state : machine->m_StateConstantArray)
            for (uint32_t m = 0; m < state->m_LeafInfoArray.m_Count; ++m) {
                const BlendTreeConstant* tree = GetMotionSetBlendTree(*state, m);
                if (tree == nullptr) continue;
                // A tree's leaves take consecutive slots from its offset, in node order. With
                // offset 4 and two leaves recording no clip and clip 7, slot 4 takes clip 4 and
                // slot 5 takes clip 7.
                uint64_t slot = state->m_LeafInfoArray[m].m_IndexOffset;
                for (const OffsetPtr<BlendTreeNodeConstant>& node : tree->m_NodeArray) {
                    if (!node->IsLeaf()) continue;
                    const uint64_t clip = node->m_ClipIndex != kNoID ? node->m_ClipIndex : slot;
                    // The entry is copied with its pointers, so several slots may share one clip's
                    // curve maps, which still belong to the clip table.
                    if (slot < slots && clip < set.m_ClipCount) entries[slot] = set.m_ClipTable[clip];
                    ++slot;
                }
            }
    set.m_Count = slots;
    set.m_Clips = entries;
}

void HoldOrTell(ClipBindingLines* lines, ClipBindingLine line) {
    if (lines != nullptr)
        lines->push_back(std::move(line));
    else
        ErrorStringObject(line.message, line.instanceID);
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

// Starts with m_Clips and m_ClipTable as the same array; MapLeafSlots may replace the first. A
// parameter that no clip animates keeps -1 in the parameter map.
ClipSet* CreateClipSet(const ControllerConstant& controller, uint32_t clipCount, memory::Allocator& allocator) {
    auto* set = memory::Construct<ClipSet>(allocator);
    set->m_ClipCount = clipCount;
    set->m_ClipTable = memory::ConstructArray<ClipSetClip>(allocator, clipCount);
    set->m_Count = clipCount;
    set->m_Clips = set->m_ClipTable;
    set->m_ParameterCount = controller.m_Values.IsNull() ? 0 : controller.m_Values->m_ValueArray.m_Count;
    set->m_ParameterMap = memory::ConstructArray<int32_t>(allocator, set->m_ParameterCount);
    std::fill_n(set->m_ParameterMap, set->m_ParameterCount, -1);
    set->m_LayerCount = controller.m_LayerArray.m_Count;
    set->m_LayerMasks = memory::ConstructArray<ValueArrayMask*>(allocator, set->m_LayerCount);
    return set;
}

void DestroyClipSet(ClipSet* set, memory::Allocator& allocator) {
    if (set == nullptr) return;
    for (uint32_t i = 0; i < set->m_ClipCount; ++i) {
        // Maps and object tables are freed through the clip table alone, because leaf entries
        // merely repeat its pointers.
        const ClipSetClip& entry = set->m_ClipTable[i];
        for (int16_t* map : {entry.m_PositionIndex, entry.m_QuaternionIndex, entry.m_ScaleIndex, entry.m_FloatIndex, entry.m_IntIndex})
            memory::Free(allocator, map);
        memory::Free(allocator, const_cast<int32_t*>(entry.m_ObjectTable));
    }
    for (uint32_t i = 0; i < set->m_LayerCount; ++i) DestroyValueArrayMask(set->m_LayerMasks[i], allocator);
    memory::Free(allocator, set->m_LayerMasks);
    memory::Free(allocator, set->m_ParameterMap);
    DestroyValueArrayConstant(const_cast<ValueArrayConstant*>(set->m_Values), allocator);
    // Without leaf slots both names mean one array, which would otherwise be freed twice.
    if (set->m_Clips != set->m_ClipTable) memory::Free(allocator, const_cast<ClipSetClip*>(set->m_Clips));
    memory::Free(allocator, const_cast<ClipSetClip*>(set->m_ClipTable));
    memory::Free(allocator, set);
}

}  // namespace kinemar

void TellClipBindingLines(const ClipBindingLines& lines) {
    for (const ClipBindingLine& line : lines) ErrorStringObject(line.message, line.instanceID);
}

ClipSetBindings* CreateClipSetBindings(const kinemar::ControllerConstant* controller,
                                       const std::vector<PPtr<AnimationClip>>& clipReferences, kinemar::memory::Allocator& allocator,
                                       ClipBindingLines* lines) {
    using namespace ORVEX_FILE_ID;
    if (controller == nullptr) return nullptr;
    const uint32_t clipCount = uint32_t(clipReferences.size());
    ClipSet* set = CreateClipSet(*controller, clipCount, allocator);
    auto* entries = const_cast<ClipSetClip*>(set->m_ClipTable);

    // Indexed like clipReferences. A clip that is skipped leaves a null here and an entry without
    // a clip, so the positions of later clips do not shift.
    std::vector<AnimationClip*> clips(clipCount, nullptr);
    for (uint32_t j = 0; j < clipCount; ++j) {
        AnimationClip* clip = ResolveClipReference(clipReferences[j]);
        if (clip == nullptr || clip->GetMuscleClip() == nullptr) continue;
        if (!clip->GetMuscleClip()->HasFiniteTimes()) {
            HoldOrTell(lines, {FormatString("Animation clip '%s' plays as a missing clip: its start, stop or cycle offset is no finite number",
                                          clip->GetName()),
                               clip->GetInstanceID()});
            continue;
        }
        clips[j] = clip;
        entries[j].m_Clip = clip->GetMuscleClip();
        entries[j].m_ClipIndex = int32_t(j);
        const auto& objects = clip->GetBindingConstant().pptrCurveMapping;
        std::vector<int32_t> ids;
        for (const PPtr<Object>& object : objects) ids.push_back(object.GetInstanceID());
        entries[j].m_ObjectTable = CopyToArray(ids, allocator);
        entries[j].m_ObjectTableCount = uint32_t(ids.size());
    }

    // Every clip has to be merged before LayOut runs: the last one may still turn a constant
    // binding into a varying one.
    BindingMap map;
    for (AnimationClip* clip : clips)
        if (clip != nullptr) MarkConstancy(map, clip->GetBindingConstant().genericBindings, *clip->GetMuscleClip());
    Layout layout = LayOut(map);

    std::vector<GenericBinding> floats, pptrs;
    std::vector<TransformBinding> transforms;
    std::vector<float> constants;
    uint32_t animatedTransforms = 0;
    // The lists are filled in the order in which LayOut gave out the slots.
    for (auto it : layout.order) {
        const GenericBinding& binding = it->first;
        const BindingInfo& info = it->second;
        if (IsTransform(binding)) {
            // Varying transforms come first, so the list size at the last of them is their count.
            // Two varying positions and one constant rotation give 2 animated transforms out of 3,
            // and 4 constants.
            transforms.push_back({binding.path, binding.attribute});
            if (info.state == kVarying)
                animatedTransforms = uint32_t(transforms.size());
            else
                constants.insert(constants.end(), info.constant, info.constant + info.curves);
        } else if (binding.isPPtrCurve) {
            pptrs.push_back(binding);
        } else if (!IsParameterBinding(binding)) {
            floats.push_back(binding);
        }
    }

    // This needs a second pass over the clips, since each map is sized by the slots of all clips
    // together.
    for (uint32_t j = 0; j < clipCount; ++j) {
        if (clips[j] == nullptr) continue;
        if (!FillCurveMaps(entries[j], map, clips[j]->GetBindingConstant().genericBindings, layout.counts, *clips[j]->GetMuscleClip(),
                           allocator)) {
            HoldOrTell(lines, {FormatString("Animation clip '%s' has more curves than an animator controller can address", clips[j]->GetName()),
                               clips[j]->GetInstanceID()});
            // One clip that does not fit fails the whole set. The bindings object is not yet
            // allocated, so the set is all there is to free.
            DestroyClipSet(set, allocator);
            return nullptr;
        }
    }

    auto* result = kinemar::memory::Construct<ClipSetBindings>(allocator);
    result->genericBindingCount = uint32_t(floats.size());
    result->genericBindings = CopyToArray(floats, allocator);
    result->genericPPtrBindingCount = uint32_t(pptrs.size());
    result->genericPPtrBindings = CopyToArray(pptrs, allocator);
    result->animatedTransformCount = animatedTransforms;
    result->transformBindingCount = uint32_t(transforms.size());
    result->transformBindings = CopyToArray(transforms, allocator);
    result->constantValueCount = uint32_t(constants.size());
    result->constantValues = CopyToArray(constants, allocator);
    result->animationSet = set;

    // Reads the three binding counts, so those must be set in `result` first.
    ValueArrayConstant* values = BuildValueConstant(*result, layout, allocator);
    set->m_Values = values;
    for (uint32_t i = 0; i < set->m_LayerCount; ++i)
        set->m_LayerMasks[i] = BuildLayerMask(*controller->m_LayerArray[i], *values, allocator);
    // Links a controller parameter to the Animator float whose attribute matches its id. If
    // several floats match, the last one stays.
    for (uint32_t i = 0; i < result->genericBindingCount; ++i) {
        const GenericBinding& binding = result->genericBindings[i];
        if (binding.classID != kClassAnimator) continue;
        const int32_t v = FindValueIndex(controller->m_Values.Get(), binding.attribute);
        if (v >= 0) set->m_ParameterMap[v] = int32_t(i);
    }
    // Has to follow FillCurveMaps, as the leaf entries copy the map pointers and curve counts of
    // the table.
    MapLeafSlots(*controller, *set, allocator);
    const int32_t gravity = FindValueIndex(values, NameHash("GravityWeight"));
    // Stores the slot among the floats or other values of its kind, not the table position that
    // the search returns.
    set->m_GravityWeightIndex = gravity >= 0 ? int32_t(values->m_ValueArray[gravity].m_Index) : -1;
    return result;
}

void DestroyClipSetBindings(ClipSetBindings* bindings, kinemar::memory::Allocator& allocator) {
    if (bindings == nullptr) return;
    kinemar::memory::Free(allocator, bindings->genericBindings);
    kinemar::memory::Free(allocator, bindings->genericPPtrBindings);
    kinemar::memory::Free(allocator, bindings->transformBindings);
    kinemar::memory::Free(allocator, bindings->constantValues);
    kinemar::DestroyClipSet(bindings->animationSet, allocator);
    kinemar::memory::Free(allocator, bindings);
}
