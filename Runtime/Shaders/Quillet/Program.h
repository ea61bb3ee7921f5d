// A program of a shader definition with its keyword variants. A draw's keyword set picks the exact
// variant, else the closest by score (each matched keyword +1, each extra keyword -16); the choice
// is remembered per keyword set.
#pragma once
#include <cstdint>

#include <sparsehash/dense_hash_map>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Shaders/Quillet/ShaderKeywordSet.h"
#include "Runtime/GfxDevice/Quillet/ThreadSharedObject.h"

struct ChannelBindingSet;

namespace Quillet {

class PropertySheet;
class SubProgram;

struct ShaderKeywordSetHash {
    size_t operator()(const ShaderKeywordSet& set) const;
};

class Program : public ThreadSharedObject {
public:
    Program(int expectedVariants, int slot);
    ~Program() override;

    // Takes the variant; one whose GPU program is missing or unsupported is destroyed and marks
    // the program failed (unless the renderer accepts everything).
    void AddSubProgram(SubProgram* variant, const ShaderKeywordSet& keywords);
    bool IsValid() const;
    SubProgram* GetMatchingSubProgram(const ShaderKeywordSet& keywords);
    SubProgram* FindBestMatchingSubProgram(const ShaderKeywordSet& keywords) const;
    uint32_t GetChannelSourceMask();
    void UpdateUsesShadowKeywords();
    // For passes with a fragment program only: texture coordinates (or normals, for texgen)
    // for each of the variants' textures.
    void BindTextureChannels(ChannelBindingSet& channels, const PropertySheet* sheet) const;

    size_t GetVariantCount() const { return m_Variants.size(); }
    int GetGpuProgramID() const { return m_GpuProgramID; }
    void SetGpuProgramID(int id) { m_GpuProgramID = id; }
    int GetSlot() const { return m_Slot; }
    bool HasVariants() const { return m_HasVariants; }
    bool HasFailed() const { return m_Failed; }
    bool UsesShadowKeywords() const { return m_UsesShadowKeywords; }

private:
    dynamic_array<SubProgram*> m_Variants{kMemShader};
    dynamic_array<ShaderKeywordSet> m_VariantKeywords{kMemShader};
    google::dense_hash_map<ShaderKeywordSet, SubProgram*, ShaderKeywordSetHash> m_Cache;
    int m_GpuProgramID = -1;
    int m_Slot;
    bool m_HasVariants = false;
    bool m_Failed = false;
    bool m_UsesShadowKeywords = false;
};

}  // namespace Quillet
