/*
 * Holds the passes of one sub-shader by counted reference and derives from their tags its render
 * paths, shadow passes and queue. AddPass fills the list, PrunePasses drops or moves the passes
 * that report themselves unsupported, and UpdateFromTags reads the light modes of what is left.
 * The first m_ValidPassCount entries are the drawable ones. The stored shadow pass indices point
 * into that range, so pruning after UpdateFromTags would leave them stale.
 */
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"

namespace Quillet {

SubShader::SubShader() = default;

SubShader::~SubShader() {
    for (Pass* pass : m_Passes) pass->Release();
}

SubShader* SubShader::Clone(const SubShader& source) {
    SubShader* clone = new SubShader;
    clone->m_Passes = source.m_Passes;
    // Both sub-shaders share the same pass objects, so each entry needs a further reference to
    // match the release in the clone's destructor.
    for (Pass* pass : clone->m_Passes) pass->Retain();
    clone->m_ValidPassCount = (int)clone->m_Passes.size();
    clone->m_Tags = source.m_Tags;
    clone->m_RequiredChannels = source.m_RequiredChannels;
    clone->m_LOD = source.m_LOD;
    clone->m_CanCastShadows = source.m_CanCastShadows;
    clone->m_ShadowCasterPass = source.m_ShadowCasterPass;
    clone->m_ShadowCollectorPass = source.m_ShadowCollectorPass;
    return clone;
}

// Takes over the caller's reference, as nothing is retained here. Passes must be added before
// pruning: one added behind moved shadow passes would lie outside the drawable range, while the
// raised count took in an unsupported pass.
void SubShader::AddPass(Pass* pass) {
    m_Passes.push_back(pass);
    ++m_ValidPassCount;
}

int SubShader::GetTag(int nameID) const {
    auto found = m_Tags.find(nameID);
    return found != m_Tags.end() ? found->second : -1;
}

void SubShader::UpdateFromTags() {
    m_RenderPathMask = 0;
    m_HasForwardAdd = false;
    m_ForwardAddNeedsShadows = false;
    bool sawAlways = false;
    const int shadowSupport = GetShaderTagID("SHADOWSUPPORT");
    for (Pass* pass : m_Passes) {
        switch (pass->UpdateLightMode()) {
            case kLightModeAlways: sawAlways = true; break;
            case kLightModeVertex: m_RenderPathMask |= 1 << kRenderPathVertex; break;
            case kLightModeVertexLM:
            case kLightModeVertexLMRGBM: m_RenderPathMask |= 1 << kRenderPathVertexLightmaps; break;
            case kLightModeForwardBase: m_RenderPathMask |= 1 << kRenderPathForward; break;
            case kLightModePrePassBase:
            case kLightModePrePassFinal: m_RenderPathMask |= 1 << kRenderPathPrePass; break;
            case kLightModeForwardAdd:
                m_HasForwardAdd = true;
                // The mere presence of the SHADOWSUPPORT tag counts, whatever its value.
                if (pass->GetState().HasShadowPrograms() || pass->GetTag(shadowSupport) != -1)
                    m_ForwardAddNeedsShadows = true;
                break;
            default: break;
        }
    }
    // Passes marked Always matter only when no pass set a path bit. Alone they give the vertex and
    // forward paths; beside a vertex pass they add nothing.
    if (m_RenderPathMask == 0 && sawAlways) m_RenderPathMask = (1 << kRenderPathVertex) | (1 << kRenderPathForward);
    m_ShadowCasterPass = FindPassWithLightMode(kLightModeShadowCaster);
    m_ShadowCollectorPass = FindPassWithLightMode(kLightModeShadowCollector);
    if (GetTag(GetShaderTagID("ForceNoShadowCasting")) == GetShaderTagID("true")) m_CanCastShadows = false;
    m_OwnQueue = -1;
    const int queue = GetTag(GetShaderTagID("QUEUE"));
    if (queue != -1) {
        const std::string text = GetShaderTagName(queue);
        if (!ParseRenderQueueName(text, m_OwnQueue)) ErrorString("Undefined Queue: '" + text + "'");
    }
}

int SubShader::FindPassWithLightMode(int mode) const {
    const int lightMode = GetShaderTagID("LIGHTMODE");
    const int wanted = GetShaderTagID(GetLightModeName(mode));
    // Stops at the drawable range, so an unsupported shadow pass moved to the back is not found.
    for (int i = 0; i < m_ValidPassCount; ++i)
        if (m_Passes[i]->GetTag(lightMode) == wanted) return i;
    return -1;
}

void SubShader::CollectPassesNamed(const std::string& name, std::vector<Pass*>& out) const {
    for (Pass* pass : m_Passes) {
        if (pass->GetName() != name) continue;
        // Each pass handed out carries a reference of its own, which the receiver has to release.
        pass->Retain();
        out.push_back(pass);
    }
}

void SubShader::ComputeRequiredChannels(const PropertySheet* sheet) {
    m_RequiredChannels = 0;
    for (Pass* pass : m_Passes) m_RequiredChannels |= pass->GetRequiredChannels(sheet);
}

// Unsupported shadow passes stay in the sub-shader but move behind the drawable ones, so that the
// first valid-pass-count passes are exactly the passes that draw.
bool SubShader::PrunePasses(const PropertySheet* sheet) {
    std::vector<Pass*> unsupportedShadowPasses;
    const int lightMode = GetShaderTagID("LIGHTMODE");
    const int vertexLMRGBM = GetShaderTagID("VertexLMRGBM");
    size_t i = 0;
    while (i < m_Passes.size()) {
        Pass* pass = m_Passes[i];
        if (pass->IsSupported(sheet)) {
            ++i;
            continue;
        }
        if (IsShadowPass(*pass)) {
            unsupportedShadowPasses.push_back(pass);
        } else if (pass->GetTag(lightMode) == vertexLMRGBM) {
            // The pass leaves the list for good, so the list's reference goes with it.
            pass->Release();
        } else {
            // Any other unsupported pass fails the whole sub-shader. The shadow passes set aside
            // go back first, since the destructor releases only what is in the list.
            m_Passes.insert(m_Passes.end(), unsupportedShadowPasses.begin(), unsupportedShadowPasses.end());
            return false;
        }
        // The next pass slides into slot i, so i does not advance. With passes A, S, B and S an
        // unsupported shadow pass, the result is A, B, S and a count of 2.
        m_Passes.erase(m_Passes.begin() + (std::ptrdiff_t)i);
        --m_ValidPassCount;
    }
    m_Passes.insert(m_Passes.end(), unsupportedShadowPasses.begin(), unsupportedShadowPasses.end());
    return true;
}

void SubShader::ReleaseDeviceResources() {
    for (Pass* pass : m_Passes) pass->ReleaseDeviceResources();
}

}  // namespace Quillet
