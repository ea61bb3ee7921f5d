/*
 * Keeps the usable variants of one shader program and picks one of them for a set of keywords.
 * Variants and their keyword sets sit in two parallel arrays, and a variant's index is what joins
 * them. A lookup goes through a cache first and scores the whole list only on a miss. Cached
 * choices are not dropped when a variant is added, so adding has to be finished before the first
 * lookup. The variants are owned here and destroyed with the program.
 */
#include "Runtime/Shaders/Quillet/Program.h"

#include <bit>
#include <climits>

#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCapabilityProfile.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/SubProgram.h"

namespace { namespace ORVEX_FILE_ID {

// One keyword the request lacks costs as much as sixteen matches gain, so a variant with no extras
// nearly always wins.
constexpr int kExtraKeywordPenalty = 16;

// Variants built under a capability profile have no device to go back to.
void DestroyVariant(Quillet::SubProgram* variant) {
    if (IsGfxDevice()) GetRealGfxDevice().DestroySubProgram(variant);
    else delete variant;
}

// For a request of A and B, a variant with A and C scores 1 - 16 = -15, one with no keywords 0 and
// one with A alone 1, so the last is preferred. Requested keywords that the variant lacks cost
// nothing by themselves.
int Score(const ShaderKeywordSet& request, const ShaderKeywordSet& variant) {
    const uint64_t r = request.Bits(), v = variant.Bits();
    return std::popcount(r & v) - kExtraKeywordPenalty * std::popcount(v & ~r);
}

bool IsTexGenFromNormal(int texGen) {
    return texGen == kTexGenSphereMap || texGen == kTexGenCubeReflect || texGen == kTexGenCubeNormal;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

size_t ShaderKeywordSetHash::operator()(const ShaderKeywordSet& set) const {
    const uint64_t k = set.Bits();
    const uint64_t a = k + (k << 12) + 0x7ED55D16ull;
    const uint32_t b = (uint32_t)a ^ (uint32_t)(a >> 19) ^ 0xC761C23Cu;
    return (size_t)(uint32_t)(b + (b << 5) + 0x165667B1u);
}

Program::Program(int expectedVariants, int slot) : m_Slot(slot) {
    m_Variants.reserve((size_t)std::max(expectedVariants, 0));
    m_VariantKeywords.reserve((size_t)std::max(expectedVariants, 0));
    // dense_hash_map needs its empty key set before the first find or insert, and that key can
    // never be stored.
    m_Cache.set_empty_key(ShaderKeywordSet::FromBits(~0ull));
}

Program::~Program() {
    for (SubProgram* variant : m_Variants) ORVEX_FILE_ID::DestroyVariant(variant);
}

void Program::AddSubProgram(SubProgram* variant, const ShaderKeywordSet& keywords) {
    using namespace ORVEX_FILE_ID;
    if (variant == nullptr) return;
    // Set before the support test, so a program whose variants were all turned away still reports
    // having variants while its count is 0.
    m_HasVariants = true;
    const GpuProgram* gpu = variant->GetGpuProgram();
    if ((gpu && gpu->IsSupported()) || GetActiveGfxRenderer() == kGfxRendererAnyDevice) {
        m_Variants.push_back(variant);
        m_VariantKeywords.push_back(keywords);
        return;
    }
    m_Failed = true;
    DestroyVariant(variant);
}

// One rejected variant is enough to make the whole program invalid, even if others were kept. A
// program with neither variants nor a GPU program id is invalid too.
bool Program::IsValid() const {
    if (m_HasVariants || m_GpuProgramID != -1) return !m_Failed;
    return false;
}

SubProgram* Program::GetMatchingSubProgram(const ShaderKeywordSet& keywords) {
    if (m_Variants.empty() && m_GpuProgramID == -1) return nullptr;
    // The all-ones set is the cache's empty key; it is never a real request's, but answer it uncached.
    if (keywords.Bits() == ~0ull) return FindBestMatchingSubProgram(keywords);
    const auto found = m_Cache.find(keywords);
    if (found != m_Cache.end()) return found->second;
    SubProgram* best = FindBestMatchingSubProgram(keywords);
    m_Cache.insert({keywords, best});
    return best;
}

SubProgram* Program::FindBestMatchingSubProgram(const ShaderKeywordSet& keywords) const {
    using namespace ORVEX_FILE_ID;
    SubProgram* best = nullptr;
    int bestScore = INT_MIN;
    for (size_t i = 0; i < m_Variants.size(); ++i) {
        const int score = Score(keywords, m_VariantKeywords[i]);
        // The strict comparison leaves a tie with the variant added first, so the order of adding
        // matters.
        if (score > bestScore) {
            bestScore = score;
            best = m_Variants[i];
        }
    }
    return best;
}

// Also refreshes the shadow keyword flag, which UsesShadowKeywords only reads back.
uint32_t Program::GetChannelSourceMask() {
    UpdateUsesShadowKeywords();
    uint32_t mask = 0;
    for (const SubProgram* variant : m_Variants) mask |= variant->GetChannels().usedSources;
    return mask;
}

void Program::UpdateUsesShadowKeywords() {
    static const int kShadowKeywords[3] = {ShaderKeywords::Create("SHADOWS_DEPTH"), ShaderKeywords::Create("SHADOWS_SCREEN"),
                                           ShaderKeywords::Create("SHADOWS_CUBE")};
    m_UsesShadowKeywords = false;
    for (const ShaderKeywordSet& keywords : m_VariantKeywords)
        for (int keyword : kShadowKeywords) m_UsesShadowKeywords = m_UsesShadowKeywords || keywords.IsEnabled(keyword);
}

void Program::BindTextureChannels(ChannelBindingSet& channels, const PropertySheet* sheet) const {
    using namespace ORVEX_FILE_ID;
    for (const SubProgram* variant : m_Variants) {
        const std::vector<GpuProgramParameters::TextureParameter>& textures = variant->GetParams(0)->GetTextureParams();
        for (size_t k = 0; k < textures.size(); ++k) {
            int dimension = 0, texGen = 0;
            LookupTextureDimensionAndTexGen(sheet, textures[k].name, dimension, texGen);
            // Coordinates go by the texture's index in its variant's list: index 0 binds target 5,
            // index 2 target 7. Object texgen binds nothing here.
            if (IsTexGenFromNormal(texGen)) channels.Bind(kShaderChannelNormal, 3);
            else if (texGen != kTexGenObject) channels.Bind(kShaderChannelTexCoord0, 5 + (int)k);
        }
    }
}

}  // namespace Quillet
