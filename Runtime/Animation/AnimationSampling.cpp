// The blend of the component's states into the bound properties: per-layer normalised weights,
// rotations along the short way, additive states on top.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/DeferredCurveCalls.h"
#include "Runtime/Core/Objects/Transform.h"

namespace { namespace ORVEX_FILE_ID {

// Blends the sampled states into the bound properties, with SampleInternal as the entry point. It
// first brings the bindings and the state order up to date, since the blend relies on both: a
// curve's index in m_BoundCurves is also its index in a state's curve table, and layers are read
// as runs of neighbours in m_States. Then either BlendMasked or BlendAll writes the normalised
// blend, and ApplyAdditive adds to what the transforms now hold. Calls that run scripts are kept
// back until the pose is complete, because a script may destroy the component.
constexpr float kWeightThreshold = 0.0001f;

// The weights of `states`, grouped by runs of equal layers; `takesPart(i)` says which count.
// Sums run in double: finite weights whose float sum passed the largest float scaled every
// weight to 0, and the property went to 0 or stood still.
template <class TakesPart>
void CalculateLayerWeights(AnimationState* const* states, int count, std::vector<float>& weights, TakesPart takesPart) {
    std::vector<double> exact(size_t(count), 0.0);
    std::vector<int> groupOf(size_t(count), 0);
    std::vector<double> groupSum(size_t(count), 0.0);
    int group = 0;
    for (int i = 0; i < count; ++i) {
        // Only neighbours are compared, so the states must already be sorted by layer; a layer
        // split in two would count as two groups. States that take no part still advance the
        // group, and a group left with a sum of 0 takes nothing from the layers below.
        if (i > 0 && states[i]->GetLayer() != states[i - 1]->GetLayer()) ++group;
        groupOf[size_t(i)] = group;
        if (!takesPart(i)) continue;
        exact[size_t(i)] = states[i]->GetWeight();
        groupSum[size_t(group)] += exact[size_t(i)];
    }
    std::vector<double> scale(size_t(group + 1), 0.0);
    double remaining = 1.0;
    // Higher layers take their share first and lower ones divide what is left. With weight 0.25 on
    // the upper layer and 1 on the lower, the scales are 1 and 0.75, giving 0.25 and 0.75. A layer
    // whose sum passes 1 is scaled down to fit and leaves 0 for those below.
    for (int g = 0; g <= group; ++g) {
        scale[size_t(g)] = remaining / std::max(1.0, groupSum[size_t(g)]);
        remaining = std::max(0.0, remaining - remaining * groupSum[size_t(g)]);
    }
    // The shares need not reach 1 when the layers are weak, so they are divided by their total: a
    // lone state of weight 0.3 ends at 1. A total at or below the threshold gives weights of 0
    // instead of a division by almost nothing.
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        exact[size_t(i)] *= scale[size_t(groupOf[size_t(i)])];
        total += exact[size_t(i)];
    }
    weights.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        weights[size_t(i)] = total > double(kWeightThreshold) ? float(exact[size_t(i)] / total) : 0.0f;
}

Quaternionf NormalizedOrIdentity(const Quaternionf& q) {
    const float length = Magnitude(q);
    // Opposed rotations can cancel to nearly zero length, which has no direction to normalise;
    // identity stands in for them.
    return length < 0.00001f ? Quaternionf(0, 0, 0, 1) : q / length;
}

// The weighted value of one bound curve over the contributing states; false when none did.
struct Blender {
    explicit Blender(const CurveTarget& bound) : target(bound) {}
    const CurveTarget& target;
    Vector3f vector;
    // Starts at zero, not identity, so that the first rotation goes in unmixed; its dot product
    // with zero is 0, which keeps its sign.
    Quaternionf rotation{0, 0, 0, 0};
    float scalar = 0.0f;
    bool contributed = false;

    // The target's kind alone decides what the untyped curve pointer is cast to, so a slot of the
    // curve table must hold a curve of the type its target expects. The weights come in
    // normalised, so the plain sum is already the blend.
    void Add(const void* curve, float time, float weight) {
        contributed = true;
        switch (target.GetKind()) {
            case kTargetTransformPosition:
            case kTargetTransformScale:
                vector += static_cast<const AnimationCurveVec3*>(curve)->EvaluateClamped(time) * weight;
                break;
            case kTargetTransformRotation: {
                const Quaternionf r = static_cast<const AnimationCurveQuat*>(curve)->EvaluateClamped(time);
                // q and -q are the same rotation, but half of each would sum to zero. Flipping the
                // one that points away from the sum so far keeps the blend on the short way.
                rotation = rotation + (Dot(rotation, r) < 0.0f ? -weight : weight) * r;
                break;
            }
            default: scalar += static_cast<const AnimationCurve*>(curve)->EvaluateClamped(time) * weight; break;
        }
    }
};

// Writes a blended value; field targets hear of the change once per run of curves on one object.
// What runs scripts waits in `deferred`.
class Writer {
public:
    explicit Writer(DeferredCurveCalls& deferred) : m_Deferred(deferred) {}
    // No later curve arrives to close the last run, so the destructor announces its object.
    ~Writer() { Announce(nullptr); }
    void Write(const Blender& blend) {
        const CurveTarget& target = blend.target;
        switch (target.GetKind()) {
            case kTargetTransformPosition: static_cast<Transform*>(target.targetObject)->SetLocalPosition(blend.vector); break;
            case kTargetTransformScale: static_cast<Transform*>(target.targetObject)->SetLocalScale(blend.vector); break;
            case kTargetTransformRotation:
                static_cast<Transform*>(target.targetObject)->SetLocalRotation(NormalizedOrIdentity(blend.rotation));
                break;
            default:
                m_Deferred.Write(target, blend.scalar);
                if (target.IsField()) Announce(target.targetObject);
                break;
        }
    }

private:
    // An object is announced when the next field target differs from it. For curves on A, A, B,
    // the first B announces A once, and the destructor announces B.
    void Announce(Object* next) {
        if (m_Last != nullptr && m_Last != next) m_Deferred.FinishLoad(*m_Last, kAwakeFromAnimatedWrite);
        m_Last = next;
    }
    DeferredCurveCalls& m_Deferred;
    Object* m_Last = nullptr;
};

// State a before state b: higher layer first, then the greater name.
bool SortsBefore(const AnimationState* a, const AnimationState* b) {
    if (a->GetLayer() != b->GetLayer()) return a->GetLayer() > b->GetLayer();
    // Both comparisons are strict, as std::sort requires. States equal in layer and name may come
    // out in either order.
    return a->GetName() > b->GetName();
}

}}  // namespace ::ORVEX_FILE_ID

// A state's clip may change after the update read its flags (an event of a later state edits it):
// its curve table would then point into what the clip freed.
void Animation::CollectStateDirtyFlags() {
    for (AnimationState* state : m_States) m_DirtyFlags |= state->TakeDirtyFlags();
}

void Animation::ValidateBindings() {
    for (const CurveTarget& target : m_BoundCurves) {
        if (target.targetObject == nullptr) continue;
        // The stored pointer may outlive its object, so it is only compared with what the instance
        // ID finds, never followed. One stale target drops the whole binding, and the return ends
        // the walk over the list just freed.
        if (Object::IDToPointer(target.targetInstanceID) != target.targetObject) {
            FreeBoundCurves();
            return;
        }
    }
}

// Works in two passes over the clips. The first gathers the curve addresses so that BindCurves can
// make the targets; the second gives each state a table as long as m_BoundCurves and puts its
// curves at their targets' indices. The addresses point at strings inside the clip's records, so
// the table must not outlive this call.
void Animation::RebuildBindings() {
    CurveAddressTable table;
    GameObject* gameObject = GetGameObjectPtr();
    Transform* root = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    auto addressOf = [](auto& record, int classID, const char* attribute, MonoScript* script) {
        CurveAddress address{record.path.c_str(), classID, attribute, script, record.hash};
        // A hash of 0 means not yet computed. It is stored back in the record, so the second pass
        // and later rebuilds can reuse it.
        if (address.hash == 0) {
            address.CalculateHash();
            record.hash = address.hash;
        }
        return address;
    };
    if (root != nullptr) {
        for (AnimationState* state : m_States) {
            AnimationClip* clip = state->GetClip();
            if (clip == nullptr) continue;
            for (auto& r : clip->GetRotationCurves()) table.Insert(addressOf(r, kClassTransform, "m_LocalRotation", nullptr));
            for (auto& r : clip->GetPositionCurves()) table.Insert(addressOf(r, kClassTransform, "m_LocalPosition", nullptr));
            for (auto& r : clip->GetScaleCurves()) table.Insert(addressOf(r, kClassTransform, "m_LocalScale", nullptr));
            for (auto& r : clip->GetFloatCurves())
                table.Insert(addressOf(r, r.classID, r.attribute.c_str(), r.script.Get()));
        }
        BindCurves(table, *root, m_BoundCurves, m_AnimatedTransforms, m_TransformChangeMask);
    } else {
        m_BoundCurves.clear();
        m_AnimatedTransforms.clear();
    }
    for (AnimationState* state : m_States) {
        // Done even for a state without a clip, so that its table has a null slot for every bound
        // curve and can be indexed like the others. A table shared from another state is let go
        // here and replaced by an owned one.
        state->AllocateCurveTable(m_BoundCurves.size());
        AnimationClip* clip = state->GetClip();
        if (clip == nullptr || root == nullptr) continue;
        AnimationState::CurveTable& curves = state->GetCurveTable();
        auto place = [&](auto& record, int classID, const char* attribute, MonoScript* script, bool transformKind) {
            // A curve of fewer than two keys leaves its slot null, so the state takes no part in
            // that property.
            if (record.curve.GetKeyCount() < 2) return;
            const int index = table.Find(addressOf(record, classID, attribute, script));
            if (index < 0) return;
            const CurveTarget& target = m_BoundCurves[size_t(index)];
            // Mixing transforms restrict only the position, rotation and scale curves; float
            // curves are placed whatever the mixing set holds.
            if (transformKind && (target.targetObject == nullptr || !state->IsMixingTarget(*static_cast<Transform*>(target.targetObject))))
                return;
            // Points into the clip's own record, so it holds only until the clip's curves change;
            // ClipModified raises kRebindDirty to have the tables rebuilt.
            curves[size_t(index)] = &record.curve;
        };
        for (auto& r : clip->GetRotationCurves()) place(r, kClassTransform, "m_LocalRotation", nullptr, true);
        for (auto& r : clip->GetPositionCurves()) place(r, kClassTransform, "m_LocalPosition", nullptr, true);
        for (auto& r : clip->GetScaleCurves()) place(r, kClassTransform, "m_LocalScale", nullptr, true);
        for (auto& r : clip->GetFloatCurves()) place(r, r.classID, r.attribute.c_str(), r.script.Get(), false);
    }
    m_ActiveStateCount = 0;
    m_DirtyFlags &= ~uint32_t(AnimationState::kRebindDirty);
}

void Animation::SortStates() {
    std::sort(m_States.begin(), m_States.end(), &ORVEX_FILE_ID::SortsBefore);
    ++m_StateListChanges;
    m_DirtyFlags &= ~uint32_t(AnimationState::kLayersDirty);
    // Bit k of a state mask means the k-th active state, so a new order voids the masks. A count
    // of 0 makes CollectActiveStates rebuild them as soon as a state is active.
    m_ActiveStateCount = 0;
}

bool Animation::CollectActiveStates() {
    int count = 0;
    bool changed = false;
    size_t i = 0;
    for (; i < m_States.size() && count < kMaxActiveStates; ++i) {
        AnimationState* state = m_States[i];
        if (!state->ShouldSample() || state->GetBlendMode() != kBlendModeBlend) continue;
        changed = changed || m_ActiveStates[count] != state;
        m_ActiveStates[count++] = state;
    }
    // Entered only with a full list. Exactly kMaxActiveStates states still fit; one more that
    // would blend returns false, and the caller turns to BlendAll.
    for (; count == kMaxActiveStates && i < m_States.size(); ++i)
        if (m_States[i]->ShouldSample() && m_States[i]->GetBlendMode() == kBlendModeBlend) return false;
    if (!changed && count == m_ActiveStateCount) return true;
    m_ActiveStateCount = count;
    for (size_t c = 0; c < m_BoundCurves.size(); ++c) {
        // If active states 0 and 2 have a curve for this target, the mask is 1 + 4 = 5. The mask
        // has 32 bits, which bounds kMaxActiveStates.
        uint32_t mask = 0;
        for (int k = 0; k < count; ++k)
            if (m_ActiveStates[k]->HasCurveTable() && m_ActiveStates[k]->GetCurveTable()[c] != nullptr) mask |= 1u << k;
        m_BoundCurves[c].stateMask = mask;
    }
    return true;
}

void Animation::BlendMasked(DeferredCurveCalls& deferred) {
    using namespace ORVEX_FILE_ID;
    std::vector<float> weights;
    uint32_t weightsMask = 0;
    bool haveWeights = false;
    Writer writer(deferred);
    for (size_t c = 0; c < m_BoundCurves.size(); ++c) {
        const CurveTarget& target = m_BoundCurves[c];
        const uint32_t mask = target.stateMask;
        if (mask == 0 || target.GetKind() == kUnbound) continue;
        // The weights depend only on which states take part, so a run of curves with equal masks
        // shares one calculation.
        if (!haveWeights || mask != weightsMask) {
            CalculateLayerWeights(m_ActiveStates, m_ActiveStateCount, weights, [&](int k) { return (mask >> k & 1u) != 0; });
            weightsMask = mask;
            haveWeights = true;
        }
        Blender blend{target};
        for (int k = 0; k < m_ActiveStateCount; ++k)
            if ((mask >> k & 1u) != 0)
                blend.Add(m_ActiveStates[k]->GetCurveTable()[c], m_ActiveStates[k]->GetWrappedTime(), weights[size_t(k)]);
        writer.Write(blend);
    }
}

void Animation::BlendAll(DeferredCurveCalls& deferred) {
    using namespace ORVEX_FILE_ID;
    std::vector<float> weights;
    Writer writer(deferred);
    const int count = static_cast<int>(m_States.size());
    for (size_t c = 0; c < m_BoundCurves.size(); ++c) {
        const CurveTarget& target = m_BoundCurves[c];
        if (target.GetKind() == kUnbound) continue;
        // Stands in for the masks when there are too many states for them, and is asked anew for
        // each curve. The order of the tests matters: the table must be known to exist before it
        // is indexed.
        auto takesPart = [&](int i) {
            AnimationState* state = m_States[size_t(i)];
            return state->ShouldSample() && state->HasCurveTable() && state->GetCurveTable()[c] != nullptr &&
                   state->GetBlendMode() == kBlendModeBlend;
        };
        CalculateLayerWeights(m_States.data(), count, weights, takesPart);
        Blender blend{target};
        for (int i = 0; i < count; ++i)
            if (takesPart(i) && weights[size_t(i)] > kWeightThreshold)
                blend.Add(m_States[size_t(i)]->GetCurveTable()[c], m_States[size_t(i)]->GetWrappedTime(), weights[size_t(i)]);
        // With no contributor the property keeps its present value instead of being set to zero.
        if (blend.contributed) writer.Write(blend);
    }
}

void Animation::ApplyAdditive() {
    std::vector<AnimationState*> additive;
    for (AnimationState* state : m_States)
        if (state->GetBlendMode() == kBlendModeAdditive && state->ShouldSample()) additive.push_back(state);
    if (additive.empty()) return;
    for (size_t c = 0; c < m_BoundCurves.size(); ++c) {
        const CurveTarget& target = m_BoundCurves[c];
        const TargetKind kind = target.GetKind();
        if (kind != kTargetTransformPosition && kind != kTargetTransformRotation && kind != kTargetTransformScale) continue;
        auto* transform = static_cast<Transform*>(target.targetObject);
        Vector3f vector = kind == kTargetTransformPosition ? transform->GetLocalPosition() : transform->GetLocalScale();
        Quaternionf rotation = transform->GetLocalRotation();
        bool contributed = false;
        for (AnimationState* state : additive) {
            if (!state->HasCurveTable() || state->GetCurveTable()[c] == nullptr) continue;
            contributed = true;
            // Additive weights are clamped one by one and not normalised against each other: two
            // states at weight 1 both add their full difference.
            const float w = std::clamp(state->GetWeight(), 0.0f, 1.0f);
            const float t = state->GetWrappedTime();
            if (kind == kTargetTransformRotation) {
                const auto* curve = static_cast<const AnimationCurveQuat*>(state->GetCurveTable()[c]);
                // The change since the curve's first key, so a state standing at that key adds
                // nothing. For unit rotations the conjugate is the inverse.
                Quaternionf d = Conjugate(curve->GetKey(0).value) * curve->EvaluateClamped(t);
                if (d.w < 0.0f) d = -d;
                // Goes from identity toward d by w, then normalises. Half of a half turn about z,
                // d = (0, 0, 1, 0), gives (0, 0, 0.5, 0.5), which normalises to a quarter turn.
                const Quaternionf toward = ORVEX_FILE_ID::NormalizedOrIdentity(Quaternionf(w * d.x, w * d.y, w * d.z, 1.0f + w * (d.w - 1.0f)));
                rotation = rotation * toward;
            } else {
                const auto* curve = static_cast<const AnimationCurveVec3*>(state->GetCurveTable()[c]);
                // With 1 at the first key, 3 now and a weight of 0.5, this adds 1.
                vector += (curve->EvaluateClamped(t) - curve->GetKey(0).value) * w;
            }
        }
        if (!contributed) continue;
        if (kind == kTargetTransformRotation)
            transform->SetLocalRotation(ORVEX_FILE_ID::NormalizedOrIdentity(rotation));
        else if (kind == kTargetTransformPosition)
            transform->SetLocalPosition(vector);
        else
            transform->SetLocalScale(vector);
    }
}

void Animation::NotifyTransformsChanged() {
    const int mask = static_cast<int>(m_TransformChangeMask | (m_AnimatePhysics ? 0x10u : 0u));
    // Sent after both the blend and the additive pass, so listeners do not see a half-written
    // pose.
    for (Transform* transform : m_AnimatedTransforms) transform->SendTransformChanged(mask);
}

// Returns false when the component did not survive the script calls; the caller must not touch it
// after that.
bool Animation::SampleInternal() {
    CollectStateDirtyFlags();
    ValidateBindings();
    if ((m_DirtyFlags & AnimationState::kRebindDirty) != 0) RebuildBindings();
    if ((m_DirtyFlags & AnimationState::kLayersDirty) != 0) SortStates();
    if (m_BoundCurves.empty()) return true;
    // The writers are done before the kept calls run.
    DeferredCurveCalls deferred;
    if (!CollectActiveStates())
        BlendAll(deferred);
    else if (m_ActiveStateCount > 0)
        BlendMasked(deferred);
    ApplyAdditive();
    NotifyTransformsChanged();
    // The ID is read before the scripts run, since they may destroy this object. Afterwards only
    // the pointer's value is compared and no member is read.
    const int self = GetInstanceID();
    deferred.Run();
    return Object::IDToPointer(self) == this;
}
