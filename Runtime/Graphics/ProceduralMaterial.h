// A material whose textures the procedural texture kit makes at run time from a graph of a
// SubstanceArchive. It owns the graph's inputs, its output textures, the kit handle of its linked
// graph and the rules of when to generate: at load, on request, on "$time", after a device reload.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceInput.h"
#include "Runtime/Shaders/Material.h"

class Image;
class Mutex;
class ProceduralTexture;
class SubstanceArchive;
class Texture2D;

enum ProceduralMaterialFlags : uint32_t {
    kProceduralUnused = 1,
    kProceduralAnimated = 4,
    kProceduralCloneTextures = 8,
    kProceduralConstSizeAndSeed = 0x20,
    kProceduralGenerateWhenLinked = 0x40,
    kProceduralClonedLinkedData = 0x80,
    kProceduralNeverGenerate = 0x800,
    kProceduralGenerateAll = 0x1000,
    kProceduralLastOfLinkBatch = 0x2000,
    kProceduralForgotten = 0x4000,
    kProceduralCacheWritten = 0x8000,
    kProceduralInputsChangedSinceCache = 0x10000,
};

enum ProceduralLoadingBehavior {
    kProceduralLoadNothing = 0,
    kProceduralLoadGenerate = 1,
    kProceduralLoadGenerateOnMain = 2,
    kProceduralLoadBaked = 3,
    kProceduralLoadCached = 4,
    kProceduralLoadCachedNothing = 5,
};

// Linked data and kit handle, shared by the materials linked in one batch.
struct SubstanceLinkedRecord {
    uint8_t* data = nullptr;
    size_t size = 0;
    PkHandle* handle = nullptr;
    int referenceCount = 0;
    // False when the package keeps the data for clones of one prototype.
    bool ownsData = true;
};

// What an image input hands the kit: its texture, the converted pixels and the descriptor.
struct SubstanceImageInput {
    Texture2D* texture = nullptr;
    Image* converted = nullptr;
    PkImageRequest descriptor = {};
    uint8_t* wideBuffer = nullptr;
};

// Graph UIDs of the outputs a step touched.
using SubstanceUIDSet = std::set<uint32_t>;

class ProceduralMaterial : public Material {
public:
    explicit ProceduralMaterial(MemoryLabel label);
    ~ProceduralMaterial() override;

    void FinishLoad(int awakeMode) override;
    void FinishLoadOnLoadingThread() override;
    void Reset() override;
    int GetClassID() const override { return kClassProceduralMaterial; }

    void ResolveTextures(bool onLoadingThread);
    void LinkAlphaSources();
    void RebuildTextures();
    void UpdateAnimation(float time);
    void AssignInputValue(const std::string& name, const SubstanceValue& value);
    // Worker: one generation; 1 when images were produced or nothing is to be generated.
    int ComputeOutputs(GeneratedImages& images);
    void ApplyTextureInput(uint32_t inputIndex, PkImageRequest& request);
    void ReleaseImageInputCopies();
    void ReleaseLinkedHandle();
    // A dying texture leaves the resolved list.
    void DetachTexture(const ProceduralTexture* texture);
    ProceduralMaterial* Clone() const;
    Material* NewInstanceCopy() const override { return Clone(); }
    void CloneTextures();
    static void ReloadAll(bool unload, bool upload);

    // The cache of generated outputs (behaviours 4 and 5).
    int LoadOutputsFromCache(SubstanceUIDSet& cached);
    void SaveOutputsToCache(const GeneratedImages& images, const SubstanceUIDSet& cached);

    // The worker and the main thread both change flags of one material: each change is atomic.
    uint32_t GetFlags() const { return m_Flags.load(std::memory_order_acquire); }
    void SetFlags(uint32_t flags) { m_Flags.store(flags, std::memory_order_release); }
    void AddFlags(uint32_t flags) { m_Flags.fetch_or(flags, std::memory_order_acq_rel); }
    void RemoveFlags(uint32_t flags) { m_Flags.fetch_and(~flags, std::memory_order_acq_rel); }
    bool HasFlag(uint32_t flag) const { return (GetFlags() & flag) != 0; }
    int GetLoadingBehavior() const { return m_LoadingBehavior; }
    // Behaviours 4 and 5 keep their outputs in the disk cache.
    bool UsesOutputCache() const {
        return m_LoadingBehavior == kProceduralLoadCached || m_LoadingBehavior == kProceduralLoadCachedNothing;
    }
    void SetLoadingBehavior(int behavior) { m_LoadingBehavior = behavior; }
    int GetAnimationUpdateRate() const { return m_AnimationUpdateRate; }
    void SetAnimationUpdateRate(int rate) { m_AnimationUpdateRate = rate; }
    const std::string& GetPrototypeName() const { return m_PrototypeName; }
    void SetPrototypeName(const std::string& name) { m_PrototypeName = name; }
    const SubstanceHash& GetContentHash() const { return m_Hash; }
    void SetContentHash(const SubstanceHash& hash) { m_Hash = hash; }
    std::vector<SubstanceInput>& GetInputs() { return m_Inputs; }
    const std::vector<SubstanceInput>& GetInputs() const { return m_Inputs; }
    std::vector<PPtr<ProceduralTexture>>& GetTexturePPtrs() { return m_Textures; }
    const std::vector<ProceduralTexture*>& GetResolvedTextures() const { return m_ResolvedTextures; }
    const PPtr<SubstanceArchive>& GetPackagePPtr() const { return m_SubstancePackage; }
    void SetPackagePPtr(int instanceID) { m_SubstancePackage.SetInstanceID(instanceID); }
    SubstanceArchive* GetPackage() const { return m_Package; }
    // Set by linking on the worker, asked on the main thread whether the material has a handle.
    SubstanceLinkedRecord* GetLinkedRecord() const { return m_Linked.load(std::memory_order_acquire); }
    void SetLinkedRecord(SubstanceLinkedRecord* record) { m_Linked.store(record, std::memory_order_release); }
    PkHandle* GetKitHandle() const {
        const SubstanceLinkedRecord* record = GetLinkedRecord();
        return record != nullptr ? record->handle : nullptr;
    }
    int GetActiveBudgetLevel() const { return m_ActiveBudgetLevel; }
    void SetActiveBudgetLevel(int level) { m_ActiveBudgetLevel = level; }
    int GetIdleBudgetLevel() const { return m_IdleBudgetLevel; }
    int GetLoadBatch() const { return m_LoadBatch; }
    std::vector<SubstanceImageInput>& GetImageInputs() { return m_ImageInputs; }

    // Guards the inputs of every procedural material.
    static Mutex& GetInputsMutex();

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ProceduralMaterial)

private:
    void PushInputValues(SubstanceUIDSet& altered);
    void PushInputHints(bool& changed);
    void PushOutputs(int pass, SubstanceUIDSet& altered, const SubstanceUIDSet& cached, bool& changed);
    bool IsFixedAtLink(const SubstanceInput& input) const;
    void FreeImageInputs();
    // After every read, write and reference pass.
    void FixFieldsAfterTransfer(bool reading);

    int m_Width = 9;
    int m_Height = 9;
    bool m_GenerateMipmaps = true;
    std::vector<PPtr<ProceduralTexture>> m_Textures;
    std::atomic<uint32_t> m_Flags{0};
    int m_LoadingBehavior = kProceduralLoadGenerate;
    PPtr<SubstanceArchive> m_SubstancePackage;
    std::vector<SubstanceInput> m_Inputs;
    std::string m_PrototypeName;
    int m_AnimationUpdateRate = 42;
    SubstanceHash m_Hash;

    int m_ActiveBudgetLevel = 0;
    int m_IdleBudgetLevel = 4;
    SubstanceArchive* m_Package = nullptr;
    std::atomic<SubstanceLinkedRecord*> m_Linked{nullptr};
    std::vector<ProceduralTexture*> m_ResolvedTextures;
    std::vector<SubstanceImageInput> m_ImageInputs;
    float m_LastTime = 0.0f;
    int m_LoadBatch = 0;
};
