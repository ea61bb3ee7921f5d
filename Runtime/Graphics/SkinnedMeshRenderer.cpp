#include "Runtime/Graphics/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/IAnimation.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GPUSkinningInfo.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/BlendshapePropertyBinding.h"
#include "Runtime/Graphics/GeometryTransferTraits.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/MeshSkinning.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMetaHideInEditor = 1;
constexpr uint32_t kMetaNotEditableInMenu = 2048;
constexpr float kActiveWeight = 1e-4f;
constexpr size_t kBlockAlignment = 64;
constexpr uint32_t kSkinnedChannels = kChannelMaskPosition | kChannelMaskNormal | kChannelMaskTangent;

SkinnedMeshRenderer& Receiver(void* receiver) { return *static_cast<SkinnedMeshRenderer*>(receiver); }
void HandleBecameVisible(void* r, int, MessageData&) { Receiver(r).OnBecameVisible(); }
void HandleBecameInvisible(void* r, int, MessageData&) { Receiver(r).OnBecameInvisible(); }
void HandleMeshDelete(void* r, int, MessageData&) { Receiver(r).OnMeshDeleted(); }
void HandleMeshChanged(void* r, int, MessageData&) { Receiver(r).OnMeshChanged(); }

// The counts with a skinning routine: 1, 2 and 4; others draw with the nearest count below.
int SupportedBonesPerVertex(int requested) {
    if (requested >= 4) return 4;
    if (requested >= 2) return 2;
    return 1;
}

AABB ZeroBounds() { return AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0)); }

// Transform feedback writes float positions, then normals and tangents, packed: stream 0 must hold
// exactly that for the skinned vertices to land where the draw reads them.
bool StreamTakesGPUOutput(const VertexData& vertices) {
    const StreamInfo& stream = vertices.GetStream(0);
    if ((stream.channelMask & ~kSkinnedChannels) != 0 || (stream.channelMask & kChannelMaskPosition) == 0) return false;
    uint32_t offset = 0;
    for (const int channel : {kChannelPosition, kChannelNormal, kChannelTangent}) {
        const ChannelInfo& info = vertices.GetChannel(channel);
        if ((stream.channelMask & (1u << channel)) == 0) continue;
        const uint32_t dimension = channel == kChannelTangent ? 4 : 3;
        if (info.offset != offset || info.format != kChannelFormatFloat || info.dimension != dimension) return false;
        offset += dimension * 4;
    }
    return stream.stride == offset;
}

}}  // namespace ::ORVEX_FILE_ID

void FreeSkinningRequest(SkinningRequest& request) {
    LabelledFree(request.block, kMemSkinning);
    request.block = nullptr;
}

ListHead& SkinnedMeshRenderer::GetSkinList() {
    static ListHead list;
    return list;
}

SkinnedMeshRenderer& SkinnedMeshRenderer::FromSkinListNode(ListElement& node) {
    return *static_cast<SkinListNode&>(node).owner;
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MemoryLabel label)
    : Renderer(kRendererKindSkinnedMesh, label), m_Bones(kMemRenderer), m_BlendShapeWeights(kMemRenderer),
      m_AABB(ORVEX_FILE_ID::ZeroBounds()), m_MeshNode(this) {
    m_SkinNode.owner = this;
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() {
    ReleaseOutputBuffer();
    if (m_GPUSkinning != nullptr && IsGfxDevice()) GetGfxDevice().DeleteGPUSkinningInfo(m_GPUSkinning);
    m_SkinNode.RemoveFromList();
    m_MeshNode.Clear();
}

void SkinnedMeshRenderer::Reset() {
    Renderer::Reset();
    m_Quality = 0;
    m_UpdateWhenOffscreen = false;
    m_AABB = ORVEX_FILE_ID::ZeroBounds();
}

void SkinnedMeshRenderer::FinishLoad(int awakeMode) {
    // Headless loads (the data builder, logic-only runs) have no device: skinning stays on the CPU.
    if (m_GPUSkinning == nullptr && IsGfxDevice()) m_GPUSkinning = GetGfxDevice().CreateGPUSkinningInfo();
    Renderer::FinishLoad(awakeMode);
    UpdateCachedMesh();
    UpdateSkinListMembership();
    TransformChanged();
    m_BlendShapeWeights.resize(size_t(m_ChannelCount), 0.0f);
}

void SkinnedMeshRenderer::Deactivate(int operation) {
    Renderer::Deactivate(operation);
    m_SkinNode.RemoveFromList();
}

// Mesh

void SkinnedMeshRenderer::SetMesh(PPtr<Mesh> mesh) {
    m_Mesh = mesh;
    UpdateCachedMesh();
}

void SkinnedMeshRenderer::UpdateCachedMesh() {
    Mesh* mesh = m_Mesh.Get();
    if (mesh != m_CachedMesh) {
        m_MeshChanged = true;
        m_AnimatorBonesState = 0;
        m_InfluenceCheck = 0;
        m_CachedMesh = mesh;
        TransformChanged();
        m_MeshNode.Clear();
        if (mesh != nullptr) m_MeshNode.SetTarget(&mesh->GetObjectUsers());
    }
    m_ChannelCount = mesh != nullptr ? mesh->GetBlendShapeCount() : 0;
}

void SkinnedMeshRenderer::OnMeshDeleted() {
    m_CachedMesh = nullptr;
    m_ChannelCount = 0;
}

void SkinnedMeshRenderer::OnMeshChanged() {
    m_MeshChanged = true;
    m_AnimatorBonesState = 0;
    m_InfluenceCheck = 0;
    if (m_CachedMesh != nullptr) m_ChannelCount = m_CachedMesh->GetBlendShapeCount();
}

void SkinnedMeshRenderer::SetBones(const dynamic_array<PPtr<Transform>>& bones) {
    m_Bones.assign(bones.begin(), bones.end());
}

void SkinnedMeshRenderer::SetUpdateWhenOffscreen(bool update) {
    m_UpdateWhenOffscreen = update;
    GameObject* gameObject = GetGameObjectPtr();
    SetInRendererList(gameObject != nullptr && gameObject->IsActive());
    SetDirty();
}

// Blend-shape weights

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    const int count = std::min(m_ChannelCount, int(m_BlendShapeWeights.size()));
    return index >= 0 && index < count ? m_BlendShapeWeights[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= m_ChannelCount) {
        ErrorStringObject(FormatString("Array index (%d) is out of bounds (size=%d)", index, int(m_BlendShapeWeights.size())),
                          GetInstanceID());
        return;
    }
    if (m_BlendShapeWeights.size() < size_t(m_ChannelCount)) m_BlendShapeWeights.resize(size_t(m_ChannelCount), 0.0f);
    m_BlendShapeWeights[size_t(index)] = weight;
}

int SkinnedMeshRenderer::ActiveBlendShapeCount() const {
    int count = std::min(int(m_BlendShapeWeights.size()), m_ChannelCount);
    while (count > 0 && !(m_BlendShapeWeights[size_t(count - 1)] > ORVEX_FILE_ID::kActiveWeight)) --count;
    return count;
}

// Bones

int SkinnedMeshRenderer::GetBonesPerVertex() const {
    int requested = m_Quality;
    if (requested == 0) {
        // Before the global managers load there is no quality level to follow.
        const QualitySettings* quality = GetQualitySettingsPtr();
        requested = quality != nullptr ? quality->GetCurrent().blendWeights : QualitySetting().blendWeights;
    }
    return ORVEX_FILE_ID::SupportedBonesPerVertex(requested);
}

Transform& SkinnedMeshRenderer::GetRootBoneTransform() {
    if (!m_IgnoreRoot)
        if (Transform* root = m_RootBone.Get()) return *root;
    return *GetGameObject().GetTransformPtr();
}

bool SkinnedMeshRenderer::TakesAnimatorBones() const {
    return m_Bones.empty() && m_CachedMesh != nullptr && !m_CachedMesh->GetBindposes().empty();
}

bool SkinnedMeshRenderer::GetBoneMatrices(int count, Matrix4x4f* matrices) {
    if (TakesAnimatorBones()) {
        // The poses come from an animator through the animation module's bone mapping.
        if (m_CachedMesh->GetBindposes().size() != m_CachedMesh->GetBoneNameHashes().size()) {
            ErrorStringObject("Bones do not match bindpose.", GetInstanceID());
            return false;
        }
        return GetAnimatorBoneMatrices(count, matrices);
    }
    if (count < 0 || m_Bones.size() < size_t(count)) return false;
    bool anyResolved = false;
    for (int i = 0; i < count; ++i) {
        Transform* bone = m_Bones[size_t(i)].Get();
        if (bone == nullptr) {
            matrices[i].SetIdentity();
            continue;
        }
        matrices[i] = bone->GetLocalToWorldMatrix();
        anyResolved = true;
    }
    return anyResolved;
}

// The mesh's bones are bound to the avatar once per mesh and Animator (a failed binding is not
// retried, so it logs once). Another Animator, once the bound one is destroyed or the skin is
// moved under another character, has a skeleton of its own: the bones are bound again.
Component* SkinnedMeshRenderer::BoundAnimator(IAnimation& animation, int count) {
    Component* animator = nullptr;
    for (Transform* t = GetGameObject().GetTransformPtr(); t != nullptr && animator == nullptr; t = t->GetParent())
        if (GameObject* gameObject = t->GetGameObjectPtr()) animator = gameObject->QueryComponentDerived(kClassAnimator);
    if (animator == nullptr || count < 0) return nullptr;
    const dynamic_array<uint32_t>& names = m_CachedMesh->GetBoneNameHashes();
    if (size_t(count) > names.size()) return nullptr;
    if (m_AnimatorBonesOwner != animator->GetInstanceID()) {
        m_AnimatorBonesState = 0;
        m_AnimatorBonesOwner = animator->GetInstanceID();
    }
    if (m_AnimatorBonesState == 0) {
        m_AnimatorBoneIndices.resize(names.size());
        // A mismatch logs, and a script told of the line may destroy this renderer or bind it to
        // another Animator: it counts as failed from the start, and is left as the script left it.
        m_AnimatorBonesState = -1;
        const ObjectDestroyWatch self(*this);
        const int owner = m_AnimatorBonesOwner;
        const bool bound = animation.BindBones(*animator, names.data(), int(names.size()), m_AnimatorBoneIndices.data());
        if (self.Gone() || m_AnimatorBonesOwner != owner || m_AnimatorBonesState != -1) return nullptr;
        if (bound) m_AnimatorBonesState = 1;
        else m_AnimatorBoneIndices.clear();
    }
    return m_AnimatorBonesState == 1 ? animator : nullptr;
}

bool SkinnedMeshRenderer::GetAnimatorBoneMatrices(int count, Matrix4x4f* matrices) {
    IAnimation* animation = GetAnimationModule();
    Component* animator = animation != nullptr ? BoundAnimator(*animation, count) : nullptr;
    return animator != nullptr && animation->CalculateBoneMatrices(*animator, m_AnimatorBoneIndices.data(), count, matrices);
}

bool SkinnedMeshRenderer::GetSkinMatrices(int count, const Matrix4x4f& root, Matrix4x4f* matrices, AnimatorSkinningJob* animatorJob) {
    if (m_CachedMesh == nullptr || m_CachedMesh->GetBindposes().size() < size_t(count)) return false;
    const dynamic_array<Matrix4x4f>& bindposes = m_CachedMesh->GetBindposes();
    // An evaluated Animator pose goes to the module's skinning job, which the caller schedules.
    if (animatorJob != nullptr && TakesAnimatorBones() && bindposes.size() == m_CachedMesh->GetBoneNameHashes().size()) {
        IAnimation* animation = GetAnimationModule();
        // Unbound bones have no pose; the binding may have logged, and this renderer be gone.
        Component* animator = animation != nullptr ? BoundAnimator(*animation, count) : nullptr;
        if (animator == nullptr) return false;
        if (const kinemar::SkeletonPose* pose = animation->GetSkeletonPose(*animator)) {
            *animatorJob = AnimatorSkinningJob{pose, m_AnimatorBoneIndices.data(), root, count, bindposes.data(), matrices};
            return true;
        }
    }
    if (!GetBoneMatrices(count, matrices)) return false;
    for (int i = 0; i < count; ++i) matrices[i] = root * matrices[i] * bindposes[size_t(i)];
    return true;
}

bool SkinnedMeshRenderer::InfluencesInRange(Mesh& mesh) {
    const int bones = int(mesh.GetBindposes().size());
    if (m_InfluenceCheck != 0 && m_InfluenceCheckBones == bones) return m_InfluenceCheck > 0;
    bool inRange = mesh.GetMaxBoneIndex() < bones;
    for (const BoneInfluence& influence : mesh.GetBoneWeights())
        for (int32_t bone : influence.boneIndex) inRange = inRange && bone >= 0 && bone < bones;
    m_InfluenceCheck = inRange ? 1 : -1;
    m_InfluenceCheckBones = bones;
    return inRange;
}

// Skinning

bool SkinnedMeshRenderer::EnsureOutputBuffer(int flags, bool gpu) {
    if ((flags & kSkinNoOutputBuffer) != 0) return true;
    if (m_VBO != nullptr && m_VBOForGPU != gpu) ReleaseOutputBuffer();
    if (m_VBO == nullptr) {
        m_VBO = GetGfxDevice().CreateVBO();
        if (m_VBO == nullptr) return false;
        m_VBO->SetStreamMode(0, kStreamModeDynamic);
        m_VBOForGPU = gpu;
        m_MeshChanged = true;
    }
    if (m_MeshChanged || m_VBO->IsVertexStorageLost() || m_VBO->IsIndexStorageLost()) {
        if (!m_CachedMesh->UploadToVBO(m_CachedMesh->GetAvailableChannels(), *m_VBO)) return false;
        m_MeshChanged = false;
        m_GPUSourceDirty = true;
    }
    return true;
}

void SkinnedMeshRenderer::ReleaseOutputBuffer() {
    if (m_VBO == nullptr) return;
    if (m_GPUSkinning != nullptr) m_GPUSkinning->SetDestVBO(nullptr);
    GetGfxDevice().DeleteVBO(m_VBO);
    m_VBO = nullptr;
}

bool SkinnedMeshRenderer::UseGPUSkinning(int flags, bool skin, bool shapes) const {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return m_GPUSkinning != nullptr && settings != nullptr && settings->gpuSkinning && (flags & kSkinAllowGPU) != 0 &&
           skin && !shapes && ORVEX_FILE_ID::StreamTakesGPUOutput(m_CachedMesh->GetVertexData());
}

bool SkinnedMeshRenderer::PrepareSkinning(uint32_t /*channelMask*/, int flags, SkinningRequest& request, AnimatorSkinningJob* animatorJob) {
    using namespace ORVEX_FILE_ID;
    m_NeedsUpdate = false;
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr || mesh->GetSubMeshCount() == 0) return false;

    const int shapeCount = ActiveBlendShapeCount();
    const dynamic_array<Matrix4x4f>& bindposes = mesh->GetBindposes();
    // Scripts may edit the mesh, its bones and the weights at any time: the job must only ever see
    // bone indices below the bind-pose count.
    if (!bindposes.empty() && !InfluencesInRange(*mesh)) {
        ErrorStringObject("Bone influences do not match bones.", GetInstanceID());
        return false;
    }
    const bool skin = !bindposes.empty() && mesh->IsSkinned();
    const bool shapes = skin ? shapeCount > 0 : mesh->HasBlendShapes();
    if (!skin && !shapes) return false;

    const bool gpu = UseGPUSkinning(flags, skin, shapes);
    m_SkinnedChannels = mesh->GetAvailableChannels();
    if (!EnsureOutputBuffer(flags, gpu)) return false;

    request = SkinningRequest();
    const int boneCount = skin ? int(bindposes.size()) : 0;
    const int weightCount = shapes ? shapeCount : 0;
    request.boneCount = boneCount;
    request.blendShapeWeightCount = weightCount;
    request.vertexCount = int(mesh->GetVertexCount());
    request.gpu = gpu;
    request.gpuSkinning = gpu ? m_GPUSkinning : nullptr;
    const size_t matrixBytes = size_t(boneCount) * sizeof(Matrix4x4f);
    const size_t blockBytes = matrixBytes + size_t(weightCount) * sizeof(float);
    request.block = blockBytes != 0 ? ORVEX_MALLOC_ALIGNED(kMemSkinning, blockBytes, kBlockAlignment) : nullptr;

    if (skin) {
        request.bonesPerVertex = GetBonesPerVertex();
        request.influences = mesh->GetSkinInfluence(request.bonesPerVertex);
        Matrix4x4f root;
        Transform& rootTransform = GetRootBoneTransform();
        if ((flags & kSkinRootIsTranslation) != 0)
            root.SetTranslate(-rootTransform.GetPosition());
        else
            root = rootTransform.GetWorldToLocalMatrixNoScale();
        Matrix4x4f* matrices = static_cast<Matrix4x4f*>(request.block);
        if (!GetSkinMatrices(boneCount, root, matrices, animatorJob)) {
            FreeSkinningRequest(request);
            return false;
        }
        request.skinMatrices = matrices;
    }
    if (shapes) {
        float* weights = reinterpret_cast<float*>(static_cast<uint8_t*>(request.block) + matrixBytes);
        std::copy(m_BlendShapeWeights.begin(), m_BlendShapeWeights.begin() + weightCount, weights);
        request.blendShapeWeights = weights;
        request.blendShapes = &mesh->GetBlendShapeData();
    }

    const VertexData& vertices = mesh->GetVertexData();
    const StreamInfo& stream = vertices.GetStream(0);
    request.inVertices = vertices.GetDataPtr() + stream.offset;
    request.inStride = stream.stride;
    request.outStride = stream.stride;
    const ChannelInfo& normal = vertices.GetChannel(kChannelNormal);
    const ChannelInfo& tangent = vertices.GetChannel(kChannelTangent);
    // The skin reads and writes whole floats: normals and tangents a file keeps in compact formats
    // (half floats, bytes) stay as they are, else they would be overwritten and the vertex overrun.
    request.skinNormals = normal.IsValid() && normal.stream == 0 && normal.format == kChannelFormatFloat &&
                          normal.dimension == 3;
    request.skinTangents = tangent.IsValid() && tangent.stream == 0 && tangent.format == kChannelFormatFloat &&
                           tangent.dimension == 4;
    request.normalOffset = normal.offset;
    request.tangentOffset = tangent.offset;
    if ((stream.channelMask & ~kSkinnedChannels) == 0) return true;
    // A script told of the line may destroy this renderer or change or destroy the mesh the
    // request reads.
    const ObjectDestroyWatch self(*this), meshWatch(*mesh);
    const bool changedBefore = m_MeshChanged;
    ErrorStringObject(FormatString("Skinned mesh stream should contain only positions, normals and tangents. "
                                   "channelMask was %x",
                                   stream.channelMask),
                      GetInstanceID());
    if (!self.Gone() && !meshWatch.Gone() && m_MeshChanged == changedBefore) return true;
    FreeSkinningRequest(request);
    return false;
}

bool SkinnedMeshRenderer::PrepareGPUSkinning(uint32_t channelMask, int flags, SkinningRequest& request,
                                             AnimatorSkinningJob* animatorJob) {
    if (!PrepareSkinning(channelMask, flags, request, animatorJob)) return false;
    if (!request.gpu) return true;
    GfxDevice& device = GetGfxDevice();
    const uint32_t streamChannels = m_CachedMesh->GetVertexData().GetStream(0).channelMask;
    // The device builds its program and source layout once per object: another vertex layout or
    // bone count per vertex takes a new one.
    if (m_GPUSkinning->GetStride() != 0 && (m_GPUSkinning->GetChannelMask() != streamChannels ||
                                            m_GPUSkinning->GetBonesPerVertex() != request.bonesPerVertex)) {
        device.DeleteGPUSkinningInfo(m_GPUSkinning);
        m_GPUSkinning = device.CreateGPUSkinningInfo();
        request.gpuSkinning = m_GPUSkinning;
        m_GPUSourceDirty = true;
        if (m_GPUSkinning == nullptr) {
            FreeSkinningRequest(request);
            return false;
        }
    }
    GPUSkinningInfo& info = *m_GPUSkinning;
    if (info.GetVertexCount() != request.vertexCount || info.GetStride() != request.inStride) m_GPUSourceDirty = true;
    info.SetVertexCount(request.vertexCount);
    info.SetChannelMask(streamChannels);
    info.SetStride(request.inStride);
    info.SetDestVBO(m_VBO);
    info.SetBonesPerVertex(request.bonesPerVertex);
    if (m_GPUSourceDirty) {
        device.UploadSkinSourceData(&info, request.inVertices, request.influences, true);
        m_GPUSourceDirty = false;
    }
    return true;
}

bool SkinnedMeshRenderer::KeepsPreparedSkinning(int meshID, const AnimatorSkinningJob& animatorJob) {
    // A successful preparation leaves the mesh unchanged: a change since marks it again.
    bool kept = m_CachedMesh != nullptr && m_CachedMesh->GetInstanceID() == meshID && !m_MeshChanged;
    if (kept && animatorJob.pose != nullptr) {
        IAnimation* animation = GetAnimationModule();
        auto* animator = dynamic_cast<Component*>(Object::IDToPointer(m_AnimatorBonesOwner));
        kept = animation != nullptr && animator != nullptr && animation->GetSkeletonPose(*animator) == animatorJob.pose;
    }
    if (!kept) m_NeedsUpdate = true;
    return kept;
}

void SkinnedMeshRenderer::SubmitSkinning(SkinningRequest& request, SkinningPass& pass, bool lastGPU) {
    if (!request.gpu) {
        pass.SkinOnCPU(request, m_VBO);
        return;
    }
    GfxDevice& device = GetGfxDevice();
    GPUSkinningInfo* info = static_cast<GPUSkinningInfo*>(request.gpuSkinning);
    // The device copies the poses, so the request's block can go at once.
    device.UploadSkinBonePoses(info, request.boneCount, request.skinMatrices);
    device.RunGPUSkinning(info, lastGPU);
    GfxDeviceStats::DrawStats& stats = device.GetFrameStats().GetDrawStats();
    stats.calls += 1;
    stats.verts += request.vertexCount;
    FreeSkinningRequest(request);
}

bool SkinnedMeshRenderer::SkinNow(uint32_t channelMask) {
    SkinningRequest request;
    if (!PrepareSkinning(channelMask, 0, request)) return false;
    SkinningPass pass;
    pass.Begin(1);
    const bool submitted = pass.SkinOnCPU(request, m_VBO);
    pass.End();
    return submitted;
}

// Drawing

void SkinnedMeshRenderer::Render(int subsetIndex, const ChannelBindingSet& channels) {
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr) return;
    if (!mesh->IsSkinned() && !mesh->HasBlendShapes()) {
        ErrorStringObject("SkinnedMeshRenderer requires a mesh with skinning or blendshape information.", GetInstanceID());
        return;
    }
    if (m_NeedsUpdate || m_MeshChanged || m_VBO == nullptr || m_VBO->IsVertexStorageLost() ||
        m_VBO->IsIndexStorageLost())
        if (!SkinNow(channels.usedSources)) return;
    ApplyRendererProperties(*this);
    DrawMeshSubset(*m_VBO, *mesh, subsetIndex, channels);
}

// Visibility and lists

void SkinnedMeshRenderer::OnBecameVisible() {
    m_Visible = true;
    if (m_UpdateWhenOffscreen || m_RootBone.Get() != nullptr) TransformChanged();
    UpdateSkinListMembership();
    m_NeedsUpdate = true;
}

void SkinnedMeshRenderer::OnBecameInvisible() {
    m_Visible = false;
    UpdateSkinListMembership();
}

void SkinnedMeshRenderer::UpdateSkinListMembership() {
    GameObject* gameObject = GetGameObjectPtr();
    const bool member = m_Visible && GetEnabled() && gameObject != nullptr && gameObject->IsActive();
    if (member == m_SkinNode.IsInList()) return;
    if (member)
        GetSkinList().PushFront(m_SkinNode);
    else
        m_SkinNode.RemoveFromList();
}

void SkinnedMeshRenderer::RefreshSceneNode() {
    GameObject* gameObject = GetGameObjectPtr();
    const bool active = gameObject != nullptr && gameObject->IsActive();
    if (GetEnabled() && active && (m_UpdateWhenOffscreen || m_RootBone.Get() != nullptr)) {
        SetInRendererList(true);
        TransformChanged();
    }
    UpdateSkinListMembership();
    Renderer::RefreshSceneNode();
}

// Bounds and transform

bool SkinnedMeshRenderer::CalculateBoneBounds(const Matrix4x4f* boneWorld, int count, const Matrix4x4f& toSpace,
                                              AABB& out) {
    Mesh& mesh = *m_CachedMesh;
    const dynamic_array<MinMaxAABB>& boxes = mesh.GetBoneBounds();
    if (mesh.GetMaxBoneIndex() >= count || boxes.size() < size_t(count)) return false;
    MinMaxAABB united;
    for (int i = 0; i < count; ++i) {
        if (!boxes[size_t(i)].IsValid()) continue;
        AABB moved;
        TransformAABB(boxes[size_t(i)].ToAABB(), toSpace * boneWorld[i], moved);
        united.Encapsulate(moved.m_Center - moved.m_Extent);
        united.Encapsulate(moved.m_Center + moved.m_Extent);
    }
    out = united.IsValid() ? united.ToAABB() : ORVEX_FILE_ID::ZeroBounds();
    return true;
}

void SkinnedMeshRenderer::UpdateTransformInfo() {
    using namespace ORVEX_FILE_ID;
    Transform& root = GetRootBoneTransform();
    Mesh* mesh = m_CachedMesh;
    const bool skinned = mesh == nullptr || mesh->IsSkinned();
    Matrix4x4f full;
    const int rootType = root.GetLocalToWorldMatrixAndType(full);
    const bool scaled = (rootType & 3) != 0;
    const Matrix4x4f noScale = root.GetLocalToWorldMatrixNoScale();
    if (skinned || !scaled) {
        m_WorldMatrix = noScale;
        m_TransformType = rootType & kScaleMirrored;
        m_InverseScale = 1.0f;
    } else {
        m_WorldMatrix = full;
        float scale = 1.0f;
        m_TransformType = ClassifyTransformScale(full, scale, 1e-5f) | (rootType & kScaleMirrored);
        m_InverseScale = scale != 0.0f ? 1.0f / scale : 1.0f;
    }
    // Blended bones shorten normals: the device renormalizes them.
    if (GetBonesPerVertex() != 1) m_TransformType = (m_TransformType & ~3) | kScaleNonUniform;

    const int bindposeCount = mesh != nullptr ? int(mesh->GetBindposes().size()) : 0;
    if (m_UpdateWhenOffscreen && mesh != nullptr && mesh->IsSkinned() && bindposeCount > 0) {
        dynamic_array<Matrix4x4f> bones(kMemTempAlloc);
        bones.resize(size_t(bindposeCount));
        if (GetBoneMatrices(bindposeCount, bones.data()) &&
            CalculateBoneBounds(bones.data(), bindposeCount, Matrix4x4f(), m_WorldAABB)) {
            Matrix4x4f toRoot;
            Matrix4x4f::Invert3x4(m_WorldMatrix, toRoot);
            TransformAABB(m_WorldAABB, toRoot, m_LocalAABB);
            return;
        }
    }
    if (m_DirtyAABB) {
        if (mesh != nullptr && !mesh->IsSkinned()) {
            m_AABB = mesh->GetBounds();
        } else {
            AABB bounds = ZeroBounds();
            dynamic_array<Matrix4x4f> bones(kMemTempAlloc);
            bones.resize(size_t(bindposeCount));
            if (mesh == nullptr || !GetBoneMatrices(bindposeCount, bones.data()) ||
                !CalculateBoneBounds(bones.data(), bindposeCount, root.GetWorldToLocalMatrix(), bounds))
                bounds = ZeroBounds();
            m_AABB = bounds;
        }
        m_DirtyAABB = false;
    }
    if (!scaled) {
        m_LocalAABB = m_AABB;
        TransformAABB(m_AABB, noScale, m_WorldAABB);
    } else {
        TransformAABB(m_AABB, full, m_WorldAABB);
        Matrix4x4f scale;
        root.GetWorldScaleMatrix(scale);
        TransformAABB(m_AABB, scale, m_LocalAABB);
    }
}

AABB SkinnedMeshRenderer::GetLocalBounds() {
    if (!m_UpdateWhenOffscreen) return m_AABB;
    if (IsDirty()) RefreshTransformInfo();
    return m_LocalAABB;
}

void SkinnedMeshRenderer::SetLocalBounds(const AABB& bounds) {
    m_AABB = bounds;
    m_DirtyAABB = false;
    SetDirty();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) {
    Mesh* source = m_CachedMesh;
    if (source == nullptr || &target == source) return;
    // The preparation and the bones may log, and a script told of the line may destroy this
    // renderer or the target.
    const ObjectDestroyWatch self(*this), targetWatch(target);
    m_IgnoreRoot = true;
    SkinningRequest request;
    if (PrepareSkinning(source->GetAvailableChannels(), kSkinNoOutputBuffer, request)) {
        if (targetWatch.Gone()) {
            FreeSkinningRequest(request);
            m_IgnoreRoot = false;
            return;
        }
        Mesh::CopyTransformed(target, *source, Matrix4x4f());
        const VertexData& baked = target.GetVertexData();
        // A target that refused the copy keeps vertices of its own.
        if (baked.GetStream(0).stride == uint32_t(request.inStride) &&
            target.GetVertexCount() == uint32_t(request.vertexCount)) {
            request.outVertices = baked.GetDataPtr() + baked.GetStream(0).offset;
            SkinMeshVertices(request);
            target.SetChannelsDirty(ORVEX_FILE_ID::kSkinnedChannels & target.GetAvailableChannels(), false);
        }
        FreeSkinningRequest(request);
        const int bindposeCount = int(source->GetBindposes().size());
        dynamic_array<Matrix4x4f> bones(kMemTempAlloc);
        bones.resize(size_t(bindposeCount));
        AABB bounds;
        if (bindposeCount > 0 && GetBoneMatrices(bindposeCount, bones.data()) &&
            CalculateBoneBounds(bones.data(), bindposeCount, GetGameObject().GetTransformPtr()->GetWorldToLocalMatrixNoScale(),
                                bounds))
            target.SetBounds(bounds);
    }
    if (!self.Gone()) m_IgnoreRoot = false;
}

// Class

void SkinnedMeshRenderer::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassRenderer) == nullptr) Renderer::RegisterClass();
    Object::RegisterClass(kClassSkinnedMeshRenderer, kClassRenderer, "SkinnedMeshRenderer", sizeof(SkinnedMeshRenderer),
                          &ProduceObject<SkinnedMeshRenderer>, false);
}

void SkinnedMeshRenderer::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    RegisterMessageHandler(kClassSkinnedMeshRenderer, kMsgOnBecameVisible, &HandleBecameVisible,
                           kMsgOnBecameVisible.parameterKind);
    RegisterMessageHandler(kClassSkinnedMeshRenderer, kMsgOnBecameInvisible, &HandleBecameInvisible,
                           kMsgOnBecameInvisible.parameterKind);
    RegisterMessageHandler(kClassSkinnedMeshRenderer, kMsgOnDidModifyMeshDelete, &HandleMeshDelete,
                           kMsgOnDidModifyMeshDelete.parameterKind);
    RegisterMessageHandler(kClassSkinnedMeshRenderer, kMsgOnDidModifyMesh, &HandleMeshChanged,
                           kMsgOnDidModifyMesh.parameterKind);
    CreateTransferNameRegistry();  // kept if start-up already made it
    RegisterRenamedField("SkinnedMeshRenderer", "m_LodMesh", "m_Mesh");
    RegisterRenamedField("SkinnedMeshRenderer", "m_Animation", "m_DisableAnimationWhenOffscreen");
    RegisterBlendShapePropertyBinding();
}

void SkinnedMeshRenderer::CleanupClass() { CleanupBlendShapePropertyBinding(); }

ORVEX_REGISTER_CLASS_CALLBACKS(SkinnedMeshRenderer, kClassSkinnedMeshRenderer, &SkinnedMeshRenderer::RegisterClass,
                               &SkinnedMeshRenderer::InitializeClass, nullptr, &SkinnedMeshRenderer::CleanupClass)

template <class TransferFunction>
void SkinnedMeshRenderer::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    Renderer::Transfer(transfer);
    transfer.Transfer(m_Quality, "m_Quality", kMetaNotEditableInMenu);
    transfer.Transfer(m_UpdateWhenOffscreen, "m_UpdateWhenOffscreen", kMetaNotEditableInMenu);
    transfer.Align();
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(m_Bones, "m_Bones", kMetaHideInEditor);
    transfer.Align();
    transfer.Transfer(m_BlendShapeWeights, "m_BlendShapeWeights");
    transfer.Transfer(m_RootBone, "m_RootBone");
    transfer.Transfer(m_AABB, "m_AABB");
    transfer.Transfer(m_DirtyAABB, "m_DirtyAABB", kMetaHideInEditor);
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SkinnedMeshRenderer)
