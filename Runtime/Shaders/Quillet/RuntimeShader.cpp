/*
 * Turns a built list of sub-shaders into the choices a draw needs: the active sub-shader, one per
 * render path, the render queue and the projector flag. Fallback sub-shaders are appended first,
 * then unusable ones are pruned, and SelectSubShaders works on what is left. The choices are
 * stored as indexes into the list, so selection has to run again after the list changes. The two
 * hash functions reduce property values to 32-bit keys.
 */
#include "Runtime/Shaders/Quillet/RuntimeShader.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Hash.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Shaders/Quillet/Program.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"
#include "Runtime/GfxDevice/Quillet/SubProgram.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kValuesHashSeed = 0x9747B28Cu;

struct QueueName {
    const char* name;
    int queue;
};
// Names are in capitals because the parser raises its input before comparing. No name is the start
// of another, so at most one entry can match.
constexpr QueueName kQueueNames[] = {
    {"BACKGROUND", Quillet::kQueueBackground}, {"GEOMETRY", Quillet::kQueueGeometry},
    {"ALPHATEST", Quillet::kQueueAlphaTest},   {"TRANSPARENT", Quillet::kQueueTransparent},
    {"OVERLAY", Quillet::kQueueOverlay},
};

// INT_MAX lets every level of detail through until a limit is set.
int s_GlobalMaximumLOD = INT_MAX;

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

int GetGlobalMaximumLOD() { return ORVEX_FILE_ID::s_GlobalMaximumLOD; }
// Only stores the number. A shader without its own limit takes it up the next time
// SelectSubShaders runs.
void SetGlobalMaximumLODValue(int lod) { ORVEX_FILE_ID::s_GlobalMaximumLOD = lod; }

bool ParseRenderQueueName(const std::string& text, int& queue) {
    using namespace ORVEX_FILE_ID;
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    for (const QueueName& entry : kQueueNames) {
        const size_t length = std::strlen(entry.name);
        if (upper.size() < length || upper.compare(0, length, entry.name) != 0) continue;
        if (upper.size() == length) {
            queue = entry.queue;
            return true;
        }
        const char* rest = upper.c_str() + length;
        char* end = nullptr;
        // strtol reads the sign itself, so "GEOMETRY-5" gives 2000 - 5 = 1995. When no digits
        // follow the name, end stays at rest and the text is refused.
        const long offset = std::strtol(rest, &end, 10);
        // The offset must fit beside the queue number; larger texts are not queue names.
        if (end != rest && offset > INT_MIN / 2 && offset < INT_MAX / 2) {
            queue = entry.queue + (int)offset;
            return true;
        }
    }
    return false;
}

// The words are hashed in list order, so the same ids in another order give another key. A
// property without a value counts as a zero word, the same as 0.0. Floats are compared by their
// bits, which makes 0.0 and -0.0 different.
uint32_t ComputePropertyValuesHash(const PropertyIdList& properties, const PropertySheet* sheet) {
    if (properties.empty()) return 0;
    dynamic_array<uint32_t> words(kMemShader);
    words.reserve(properties.size());
    for (int32_t id : properties) {
        int source = 0;
        const float* value = LookupFloat(sheet, id, source);
        uint32_t word = 0;
        if (value != nullptr) std::memcpy(&word, value, sizeof(word));
        words.push_back(word);
    }
    return MurmurHash2(words.data(), words.size() * sizeof(uint32_t), ORVEX_FILE_ID::kValuesHashSeed);
}

uint32_t ComputePassValuesHash(const Pass& pass, const ShaderKeywordSet& keywords, const PropertySheet* sheet,
                               Shader* /*shader*/) {
    dynamic_array<uint8_t> buffer(kMemShader);
    const uint32_t head[3] = {(uint32_t)(uintptr_t)&pass, keywords.words[0], keywords.words[1]};
    buffer.assign((const uint8_t*)head, (const uint8_t*)head + sizeof(head));
    for (Program* program : pass.GetState().programs) {
        SubProgram* variant = program != nullptr ? program->GetMatchingSubProgram(g_ShaderKeywords) : nullptr;
        GpuProgramParameters* params = variant != nullptr ? variant->GetParams(0) : nullptr;
        if (params == nullptr || params->GetValuesSize() == 0) continue;
        const size_t start = buffer.size();
        // Growing may move the buffer, so the position is kept as an offset and data() is read
        // again after the resize.
        buffer.resize(start + params->GetValuesSize());
        bool missing = false;
        params->PrepareValues(sheet, buffer.data() + start, buffer.data() + start, nullptr, missing);
    }
    return MurmurHash2(buffer.data(), buffer.size(), ORVEX_FILE_ID::kValuesHashSeed);
}

void* RuntimeShader::operator new(size_t size) { return ORVEX_MALLOC(kMemShader, size); }
void RuntimeShader::operator delete(void* pointer) { ORVEX_FREE(kMemShader, pointer); }

RuntimeShader::RuntimeShader() = default;

RuntimeShader::~RuntimeShader() {
    if (m_DefaultProperties != nullptr) m_DefaultProperties->Release();
    for (SubShader* subShader : m_SubShaders) delete subShader;
}

// The old sheet loses its reference before the new one is stored. Passing the sheet already held
// therefore needs a second reference, which this object then keeps. Null leaves the shader without
// defaults.
void RuntimeShader::SetDefaultProperties(PropertySheet* sheet) {
    if (m_DefaultProperties != nullptr) m_DefaultProperties->Release();
    m_DefaultProperties = sheet;
}

// Sub-shaders refresh their tag-derived state first, because the path masks read below come from
// it. Order in the list is priority: the lowest index within the limit wins.
void RuntimeShader::SelectSubShaders() {
    for (SubShader* subShader : m_SubShaders) subShader->UpdateFromTags();
    // A limit of -1 means the shader has none of its own and follows the global one.
    const int limit = m_MaximumLOD == -1 ? GetGlobalMaximumLOD() : m_MaximumLOD;
    const int count = (int)m_SubShaders.size();
    m_ActiveSubShader = -1;
    for (int path = 0; path < kRenderPathCount; ++path) {
        m_PathSubShader[path] = -1;
        for (int i = 0; i < count; ++i) {
            if (m_SubShaders[i]->GetLOD() > limit) continue;
            // Set before the path mask is tested, so the active sub-shader is the first within the
            // limit whether or not it serves a render path.
            if (m_ActiveSubShader == -1) m_ActiveSubShader = i;
            if ((m_SubShaders[i]->GetRenderPathMask() & (1 << path)) != 0) {
                m_PathSubShader[path] = i;
                break;
            }
        }
        // A path gives up its sub-shader when an earlier path found one nearer the front. With
        // vertex at 0 and forward at 1, forward becomes -1; with vertex at 1 and forward at 0,
        // both stay. The vertex lightmaps path is never cleared this way, but its index still
        // counts against later paths.
        if (path == kRenderPathVertexLightmaps || m_PathSubShader[path] == -1) continue;
        for (int earlier = 0; earlier < path; ++earlier) {
            if (m_PathSubShader[earlier] != -1 && m_PathSubShader[earlier] < m_PathSubShader[path]) {
                m_PathSubShader[path] = -1;
                break;
            }
        }
    }
    // When the limit excludes everything, the first sub-shader is active anyway, while all path
    // entries stay -1.
    if (m_ActiveSubShader == -1) m_ActiveSubShader = 0;

    m_RenderQueue = kQueueGeometry;
    m_IgnoreProjector = 0;
    if (m_SubShaders.empty()) return;
    const SubShader& active = GetActiveSubShader();
    const int queue = active.GetTag(GetShaderTagID("QUEUE"));
    if (queue != -1) {
        const std::string text = GetShaderTagName(queue);
        // A failed parse leaves the queue untouched, so the geometry default set above remains.
        if (!ParseRenderQueueName(text, m_RenderQueue)) ErrorString("Undefined Queue: '" + text + "'");
    }
    const int ignoreProjector = active.GetTag(GetShaderTagID("IGNOREPROJECTOR"));
    m_IgnoreProjector = ignoreProjector != -1 && ignoreProjector == GetShaderTagID("true");
}

// An unchanged limit skips the selection, so this cannot be used to pick up a new global limit.
void RuntimeShader::SetMaximumLOD(int lod) {
    if (lod == m_MaximumLOD) return;
    m_MaximumLOD = lod;
    SelectSubShaders();
}

int RuntimeShader::GetSubShaderQueue(int index) const {
    const int own = m_SubShaders[index]->GetOwnQueue();
    return own != -1 ? own : m_RenderQueue;
}

int RuntimeShader::GetTag(int nameID, bool activeOnly) const {
    if (m_SubShaders.empty()) return -1;
    if (activeOnly) return GetActiveSubShader().GetTag(nameID);
    for (const SubShader* subShader : m_SubShaders) {
        const int value = subShader->GetTag(nameID);
        if (value != -1) return value;
    }
    return -1;
}

const std::string* RuntimeShader::FindDependency(const std::string& name) const {
    for (const Dependency& dependency : m_Dependencies)
        if (dependency.first == name) return &dependency.second;
    return nullptr;
}

PropertySheet* RuntimeShader::MakeProperties() const {
    return m_DefaultProperties != nullptr ? new PropertySheet(*m_DefaultProperties) : new PropertySheet;
}

void RuntimeShader::InsertFallbackSubShaders(const ShaderBuildContext& context) {
    if (m_FallbackName.empty()) return;
    Shader* fallback = FindShaderForDependency(m_FallbackName, *context.dependencies, context.useStoredDependencies);
    const RuntimeShader* source = fallback != nullptr ? fallback->GetRuntimeShader() : nullptr;
    if (source == nullptr) {
        PrintConsole("Shader '%s': fallback shader '%s' not found\n", CurrentShaderName.c_str(), m_FallbackName.c_str());
        return;
    }
    // The fallback may be this very runtime shader's fallback chain: copy the list first.
    const std::vector<SubShader*> subShaders = source->m_SubShaders;
    // Clones go at the end, so the shader's own sub-shaders are preferred whenever they fit the
    // limit.
    for (const SubShader* subShader : subShaders) m_SubShaders.push_back(SubShader::Clone(*subShader));
}

// A dependency that cannot be found is only logged; it does not make the shader unusable.
void RuntimeShader::CheckDependenciesAndPrune(const ShaderBuildContext& context) {
    for (const Dependency& dependency : m_Dependencies) {
        if (FindShaderForDependency(dependency.second, *context.dependencies, context.useStoredDependencies) != nullptr)
            continue;
        PrintConsole("Shader '%s': dependency '%s' shader '%s' not found\n", CurrentShaderName.c_str(),
                     dependency.first.c_str(), dependency.second.c_str());
    }
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (int i = (int)m_SubShaders.size() - 1; i >= 0; --i) {
        if (m_SubShaders[i]->PrunePasses(m_DefaultProperties)) continue;
        delete m_SubShaders[i];
        m_SubShaders.erase(m_SubShaders.begin() + i);
    }
    // Runs after pruning, so only the surviving passes add to the shader's property list.
    for (SubShader* subShader : m_SubShaders) {
        subShader->ComputeRequiredChannels(m_DefaultProperties);
        for (int i = 0; i < subShader->GetPassCount(); ++i)
            subShader->GetPass(i)->GetState().CollectStateProperties(m_DefaultProperties, m_PropertyDependencies);
    }
}

// Covers all sub-shaders, not just the active one, so a later change of limit can switch to
// another with this key's states already prepared. The key has to be the one computed from this
// sheet's values.
void RuntimeShader::PrepareStatesForKey(uint32_t key, const PropertySheet* sheet) {
    for (SubShader* subShader : m_SubShaders)
        for (int i = 0; i < subShader->GetPassCount(); ++i) subShader->GetPass(i)->GetState().EnsureDeviceStates(key, sheet);
}

// The sub-shaders stay in the list, so the selected indexes remain valid.
void RuntimeShader::ReleaseDeviceResources() {
    for (SubShader* subShader : m_SubShaders) subShader->ReleaseDeviceResources();
}

}  // namespace Quillet
