/*
 * Finds the sweep layer that another builder holds at a given index and answers questions about
 * that link. The lookups go through LayerAt, which turns a missing builder or an index outside the
 * layers into null, so FollowedSweep, UsesLayer and FollowProblem need no range checks of their
 * own. Nothing is cached here, so a changed layer list shows at the next call.
 */
#include "Managed/MeshKit/MeshDeformSurfaceFollow.h"

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformBuilder;
using MeshKit::MeshDeformLayer;

// The builder's layers as of its last rebuild, or its object's layers before the first.
ScriptRef<MeshDeformLayer> LayerAt(const ScriptRef<MeshDeformBuilder>& builder, int32_t index) {
    if (!OrvexEngine::IsLiveReference(builder) || index < 0) return nullptr;
    ScriptRef<ScriptArrayOf<ScriptRef<MeshDeformLayer>>> layers = builder->layers;
    // The list found this way stays local; the builder's own field is left unset.
    if (!layers) layers = builder->get_gameObject()->GetComponents<MeshDeformLayer>();
    return index < layers->GetLength() ? layers->Get(index) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit::MeshDeformSurfaceFollow {

using OrvexEngine::IsLiveReference;

ScriptRef<MeshDeformSweepLayer> FollowedSweep(const ScriptRef<MeshDeformBuilder>& builder, int32_t index) {
    const ScriptRef<MeshDeformLayer> layer = ORVEX_FILE_ID::LayerAt(builder, index);
    return IsLiveReference(layer) ? as_cast<MeshDeformSweepLayer>(layer) : nullptr;
}

bool UsesBuilder(const ScriptRef<MeshDeformBuilder>& followed, const ScriptRef<MeshDeformBuilder>& builder) {
    // The liveness test comes first so that two null references do not count as a match.
    return IsLiveReference(followed) && followed.Object() == builder.Object();
}

bool UsesLayer(const ScriptRef<MeshDeformBuilder>& followed, int32_t index, const ScriptRef<MeshDeformLayer>& layer) {
    const ScriptRef<MeshDeformLayer> at = ORVEX_FILE_ID::LayerAt(followed, index);
    return at && at.Object() == layer.Object();
}

OrvexEngine::Matrix4x4 SpaceMatrix(const ScriptRef<MeshDeformBuilder>& followed, const ScriptRef<OrvexEngine::Transform>& layer) {
    // Both references are used unchecked, so the caller has to know that the followed builder is
    // there.
    return followed->get_transform()->get_localToWorldMatrix() * layer->get_worldToLocalMatrix();
}

void Retarget(ScriptRef<MeshDeformBuilder>& followed, const ScriptRef<OrvexEngine::GameObject>& original,
              const ScriptRef<OrvexEngine::GameObject>& target) {
    const ScriptRef<MeshDeformBuilder> own = original->GetComponent<MeshDeformBuilder>();
    // A link to some other object's builder is left alone, so the copy goes on following the same
    // surface as the original.
    if (IsLiveReference(own) && followed.Object() == own.Object()) followed = target->GetComponent<MeshDeformBuilder>();
}

const char* FollowProblem(const ScriptRef<MeshDeformBuilder>& followed, int32_t index) {
    const ScriptRef<MeshDeformSweepLayer> sweep = FollowedSweep(followed, index);
    if (!sweep) return "the followed builder has no sweep layer at the follow index";
    // Written as a negated comparison so that a NaN length is refused along with zero and negative
    // ones.
    if (!(sweep->GetPathLength(followed) > 0)) return "the followed sweep's path has no length";
    return nullptr;
}

}  // namespace MeshKit::MeshDeformSurfaceFollow
