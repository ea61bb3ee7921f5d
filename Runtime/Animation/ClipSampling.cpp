/*
 * Writes one moment of a clip straight into the objects under a root, binding the curves afresh
 * and keeping no binding between calls. The time is wrapped once; rotation, position and scale
 * curves then go through the transform setters, and float curves through a DeferredCurveCalls that
 * holds back what would run scripts until the last loop is over.
 */
#include "Runtime/Animation/ClipSampling.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/DeferredCurveCalls.h"
#include "Runtime/Animation/PropertyBinder.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"

namespace { namespace ORVEX_FILE_ID {

// The address only borrows the caller's strings for this call; the bound target keeps no pointer
// to them.
bool Bind(Transform& root, const std::string& path, int classID, const char* attribute, MonoScript* script, CurveTarget& target) {
    CurveAddress address{path.c_str(), classID, attribute, script, 0};
    address.CalculateHash();
    return BindCurve(address, target, root);
}

// A curve of one key animates nothing, as in the component's sample.
template <class Record>
bool Animates(const Record& record) { return record.curve.GetKeyCount() >= 2; }

template <class Record, class Write>
void SampleTransformCurves(Transform& root, std::vector<Record>& records, const char* attribute, float time, Write write) {
    for (Record& record : records) {
        CurveTarget target;
        // A record whose path or component is not found is skipped, and the rest are still
        // written.
        if (!Animates(record) || !Bind(root, record.path, kClassTransform, attribute, nullptr, target)) continue;
        write(*static_cast<Transform*>(target.targetObject), record.curve.EvaluateClamped(time));
    }
}

}}  // namespace ::ORVEX_FILE_ID

void SampleAnimationClip(GameObject& gameObject, AnimationClip& clip, float time) {
    using namespace ORVEX_FILE_ID;
    Transform* root = gameObject.GetTransformPtr();
    if (root == nullptr) return;
    // A state of its own gives the time under the clip's wrap mode.
    AnimationState timing;
    timing.Setup(clip.GetName(), &clip, 0.0, clip.GetWrapMode(), false);
    timing.SetTime(time);
    const float at = timing.GetWrappedTime();
    // Interpolating a quaternion by components does not keep its length: halfway along a straight
    // line from (0,0,0,1) to (0,0,1,0) it is about 0.71, hence the normalizing.
    SampleTransformCurves(*root, clip.GetRotationCurves(), "m_LocalRotation", at,
                          [](Transform& t, const Quaternionf& q) { t.SetLocalRotation(NormalizeSafe(q)); });
    SampleTransformCurves(*root, clip.GetPositionCurves(), "m_LocalPosition", at,
                          [](Transform& t, const Vector3f& v) { t.SetLocalPosition(v); });
    SampleTransformCurves(*root, clip.GetScaleCurves(), "m_LocalScale", at, [](Transform& t, const Vector3f& v) { t.SetLocalScale(v); });
    // What runs scripts waits until the clip's curves are all written.
    DeferredCurveCalls deferred;
    for (FloatCurve& record : clip.GetFloatCurves()) {
        CurveTarget target;
        if (!Animates(record) ||
            !Bind(*root, record.path, record.classID, record.attribute.c_str(), record.script.Get(), target))
            continue;
        deferred.Write(target, record.curve.EvaluateClamped(at));
        // Queued after the value is stored, so the object finds the new value in its field when
        // the call reaches it.
        if (target.IsField()) deferred.FinishLoad(*target.targetObject, kAwakeFromAnimatedWrite);
    }
    deferred.Run();
}
