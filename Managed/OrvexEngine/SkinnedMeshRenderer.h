// The managed skinned mesh renderer: bones, root bone, quality, mesh, off-screen updates, local
// bounds, baking the current pose and blend-shape weights.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Renderer.h"

namespace OrvexEngine {

class Mesh;
class Transform;

// 0 follows the quality level's blend weights; 1, 2 and 4 are bone influences per vertex.
enum class SkinQuality : int32_t { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

class SkinnedMeshRenderer final : public Renderer {
    ORVEX_SCRIPT_CLASS(SkinnedMeshRenderer);
public:
    void ctor() {}
    ScriptRef<ScriptArrayOf<ScriptRef<Transform>>> get_bones();
    void set_bones(const ScriptRef<ScriptArrayOf<ScriptRef<Transform>>>& value);
    ScriptRef<Transform> get_rootBone();
    void set_rootBone(const ScriptRef<Transform>& value);
    SkinQuality get_quality();
    void set_quality(SkinQuality value);
    ScriptRef<Mesh> get_sharedMesh();
    void set_sharedMesh(const ScriptRef<Mesh>& value);
    // Always true; setting it changes nothing.
    bool get_skinNormals();
    void set_skinNormals(bool value);
    bool get_updateWhenOffscreen();
    void set_updateWhenOffscreen(bool value);
    Bounds get_localBounds();
    void set_localBounds(Bounds value);
    void BakeMesh(const ScriptRef<Mesh>& mesh);
    // 0 outside the weights; a weight outside the mesh's blend shapes is logged and not stored.
    float GetBlendShapeWeight(int32_t index);
    void SetBlendShapeWeight(int32_t index, float value);
};

}  // namespace OrvexEngine
