// Draws a mesh deformed every frame by blend shapes, then by bones. The deformed vertices go into
// a vertex buffer the renderer owns; the indices and the other channels come from the mesh. While
// visible, enabled and active the renderer is in the skin list that the frame update skins at once.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Objects/UserList.h"
#include "Runtime/Core/Platform/ListElement.h"
#include "Runtime/Shaders/Renderer.h"

class GPUSkinningInfo;
class IAnimation;
class Mesh;
class SkinningPass;
class VBO;
struct AnimatorSkinningJob;
struct SkinningRequest;

// PrepareSkinning flags.
enum SkinningFlags : int {
    kSkinNoOutputBuffer = 1,
    kSkinCopyForCloth = 2,
    kSkinRootIsTranslation = 4,
    kSkinAllowGPU = 8,
};

class SkinnedMeshRenderer : public Renderer {
public:
    explicit SkinnedMeshRenderer(MemoryLabel label);
    ~SkinnedMeshRenderer() override;

    void Reset() override;
    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassSkinnedMeshRenderer; }
    void Deactivate(int operation) override;
    void UpdateTransformInfo() override;
    void RefreshSceneNode() override;
    // The renderer base's "OnBecameVisible" and "OnBecameInvisible" messages.
    void OnBecameVisible();
    void OnBecameInvisible();
    void Render(int subsetIndex, const ChannelBindingSet& channels) override;

    void SetMesh(PPtr<Mesh> mesh);
    PPtr<Mesh> GetMesh() const { return m_Mesh; }
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    void UpdateCachedMesh();
    void SetBones(const dynamic_array<PPtr<Transform>>& bones);
    const dynamic_array<PPtr<Transform>>& GetBones() const { return m_Bones; }
    PPtr<Transform> GetRootBone() const { return m_RootBone; }
    void SetRootBone(PPtr<Transform> root) { m_RootBone = root; }
    int GetQuality() const { return m_Quality; }
    void SetQuality(int quality) { m_Quality = quality; }
    bool GetUpdateWhenOffscreen() const { return m_UpdateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update);
    AABB GetLocalBounds();
    void SetLocalBounds(const AABB& bounds);
    void BakeMesh(Mesh& target);

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    const dynamic_array<float>& GetBlendShapeWeights() const { return m_BlendShapeWeights; }

    // Fills the request (its block is allocated here and freed by the skinning pass or the caller
    // through FreeSkinningRequest); false when there is nothing to skin. Given a job record, bones
    // posed by an evaluated Animator are left to that job (its pose non-null): the caller runs it
    // before the request's matrices are read.
    bool PrepareSkinning(uint32_t channelMask, int flags, SkinningRequest& request, AnimatorSkinningJob* animatorJob = nullptr);
    // PrepareSkinning, then on the GPU path the skinning object configured for the mesh and given
    // its source vertices and influences when they changed.
    bool PrepareGPUSkinning(uint32_t channelMask, int flags, SkinningRequest& request, AnimatorSkinningJob* animatorJob = nullptr);
    // Whether a request prepared with the mesh of that instance ID still reads what it was
    // prepared from, after the other renderers' preparation: a script told of a line they logged
    // may have changed or destroyed the mesh, or destroyed the Animator posing the bones. When not,
    // the renderer is skinned again when drawn.
    bool KeepsPreparedSkinning(int meshID, const AnimatorSkinningJob& animatorJob);
    // A prepared request: on the GPU the bone poses are uploaded and the skin queued (lastGPU runs
    // every queued one), else it goes to the pass as a CPU job.
    void SubmitSkinning(SkinningRequest& request, SkinningPass& pass, bool lastGPU);
    // Skins now, outside the frame update, into the renderer's buffer.
    bool SkinNow(uint32_t channelMask);
    bool GetBoneMatrices(int count, Matrix4x4f* matrices);
    bool GetAnimatorBoneMatrices(int count, Matrix4x4f* matrices);
    bool GetSkinMatrices(int count, const Matrix4x4f& root, Matrix4x4f* matrices, AnimatorSkinningJob* animatorJob = nullptr);
    Transform& GetRootBoneTransform();
    // Bones per vertex: m_Quality, else the quality level's value.
    int GetBonesPerVertex() const;
    VBO* GetSkinnedBuffer() const { return m_VBO; }
    // The device's transform-feedback skinning object; null where the device has none.
    GPUSkinningInfo* GetGPUSkinning() const { return m_GPUSkinning; }
    bool IsInSkinList() const { return m_SkinNode.IsInList(); }
    void UpdateSkinListMembership();

    // Messages.
    void OnMeshDeleted();
    void OnMeshChanged();

    // The skinned cloth that takes the vertices this renderer skins and writes its simulated ones
    // back into them before drawing; null for none.
    void SetCloth(Component* cloth) { m_Cloth = cloth; }
    Component* GetCloth() const { return m_Cloth; }
    // The cloth step's share of the frame's skinning: every renderer with a cloth is skinned into
    // its mapped buffer and hands the vertices to its cloth; Finish unmaps them once the cloth
    // jobs wrote back. Those renderers are then left out of the frame's own skinning.
    static void PrepareSkinningForFrame(int flags, SkinningPass& scratch);
    static void FinishSkinningForFrame(SkinningPass& scratch);
    bool TakeSkinnedForCloth() {
        const bool skinned = m_SkinnedForCloth;
        m_SkinnedForCloth = false;
        return skinned;
    }

    // The renderers skinned each frame.
    static ListHead& GetSkinList();
    static SkinnedMeshRenderer& FromSkinListNode(ListElement& node);

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(SkinnedMeshRenderer)

private:
    struct SkinListNode : ListElement {
        SkinnedMeshRenderer* owner = nullptr;
    };

    bool EnsureOutputBuffer(int flags, bool gpu);
    void ReleaseOutputBuffer();
    // Bones that come from an Animator: no bone transforms, and a bind pose per bone name.
    bool TakesAnimatorBones() const;
    // The nearest Animator on this object or above once the mesh's bones are bound to its avatar;
    // null when there is none or the binding failed.
    Component* BoundAnimator(IAnimation& animation, int count);
    // Whether every influence names one of the mesh's bones; cached until the mesh changes.
    bool InfluencesInRange(Mesh& mesh);
    bool UseGPUSkinning(int flags, bool skin, bool shapes) const;
    bool CalculateBoneBounds(const Matrix4x4f* boneWorld, int count, const Matrix4x4f& toSpace, AABB& out);
    int ActiveBlendShapeCount() const;

    int32_t m_Quality = 0;
    bool m_UpdateWhenOffscreen = false;
    PPtr<Mesh> m_Mesh;
    dynamic_array<PPtr<Transform>> m_Bones;
    dynamic_array<float> m_BlendShapeWeights;
    PPtr<Transform> m_RootBone;
    AABB m_AABB;
    bool m_DirtyAABB = true;

    Mesh* m_CachedMesh = nullptr;
    UserListNode m_MeshNode;
    int m_ChannelCount = 0;
    VBO* m_VBO = nullptr;
    bool m_VBOForGPU = false;
    GPUSkinningInfo* m_GPUSkinning = nullptr;
    bool m_GPUSourceDirty = true;
    uint32_t m_SkinnedChannels = 0;
    SkinListNode m_SkinNode;
    bool m_Visible = false;
    bool m_MeshChanged = false;
    bool m_NeedsUpdate = false;
    int m_InfluenceCheck = 0;  // 0 unchecked, 1 in range, -1 out of range
    int m_InfluenceCheckBones = 0;
    dynamic_array<uint16_t> m_AnimatorBoneIndices{kMemRenderer};
    int m_AnimatorBonesState = 0;  // 0 unbound, 1 bound to the Animator's avatar, -1 failed
    int m_AnimatorBonesOwner = 0;  // the instance ID of the Animator the state is for
    bool m_IgnoreRoot = false;
    Component* m_Cloth = nullptr;
    bool m_SkinnedForCloth = false;
};

// Frees the block PrepareSkinning allocated for the request.
void FreeSkinningRequest(SkinningRequest& request);
