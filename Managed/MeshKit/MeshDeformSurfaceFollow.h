// How a layer or follower reaches the sweep layer of another builder whose surface it follows.
#pragma once
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {
class GameObject;
class Transform;
}

namespace MeshKit {

class MeshDeformBuilder;
class MeshDeformLayer;
class MeshDeformSweepLayer;

namespace MeshDeformSurfaceFollow {

// The sweep layer at `index` of the builder's layers; null when the builder is missing, the index
// lies outside its layers or the layer there is no sweep.
ScriptRef<MeshDeformSweepLayer> FollowedSweep(const ScriptRef<MeshDeformBuilder>& builder, int32_t index);

// The followed builder is set and is `builder`.
bool UsesBuilder(const ScriptRef<MeshDeformBuilder>& followed, const ScriptRef<MeshDeformBuilder>& builder);

// The followed builder is set and its layer at `index` is `layer`.
bool UsesLayer(const ScriptRef<MeshDeformBuilder>& followed, int32_t index, const ScriptRef<MeshDeformLayer>& layer);

// (followed builder's local-to-world) × (the layer's world-to-local).
OrvexEngine::Matrix4x4 SpaceMatrix(const ScriptRef<MeshDeformBuilder>& followed, const ScriptRef<OrvexEngine::Transform>& layer);

// A copy that followed the builder of the original's object follows the target's builder.
void Retarget(ScriptRef<MeshDeformBuilder>& followed, const ScriptRef<OrvexEngine::GameObject>& original,
              const ScriptRef<OrvexEngine::GameObject>& target);

// What keeps the layer from following, in words; null when it can.
const char* FollowProblem(const ScriptRef<MeshDeformBuilder>& followed, int32_t index);

}  // namespace MeshDeformSurfaceFollow
}  // namespace MeshKit
