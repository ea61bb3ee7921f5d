/*
 * Runs a shader pass: a reference-counted holder of tags, a PassState and fixed-function texture
 * stages. UpdateLightMode turns the tags into a mode word, IsSupported rejects the pass or
 * completes it by building its texture combiner, and GetRequiredChannels settles which mesh
 * channels it reads. ApplyPass then leaves the state and programs to PassState::Apply and picks
 * the vertex channel bindings for the draw. SortReferencedProperties has to run before
 * ReadsProperty, whose binary search needs a sorted list.
 */
#include <algorithm>
#include <cctype>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/Program.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"

namespace { namespace ORVEX_FILE_ID {

// The position of a name is its mode number, so the order must match the light mode constants.
constexpr const char* kLightModeNames[Quillet::kLightModeCount] = {
    "ALWAYS",      "VERTEX",      "VERTEXLM",     "VERTEXLMRGBM", "FORWARDBASE",
    "FORWARDADD",  "PREPASSBASE", "PREPASSFINAL", "SHADOWCASTER", "SHADOWCOLLECTOR",
};

// Vertex inputs of the channel bindings.
enum {
    kInputVertex = 1,
    kInputColor = 2,
    kInputNormal = 3,
    kInputAllTexCoords = 4,
    kInputTexCoord0 = 5,
    kInputTexCoordCount = 8,
};

// Texgen modes that read the normal: sphere map, cube reflect, cube normal.
bool TexGenReadsNormal(int texGen) { return texGen == 1 || texGen == 4 || texGen == 5; }

std::string UpperCaseAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

const char* GetLightModeName(int mode) {
    return mode >= 0 && mode < kLightModeCount ? ORVEX_FILE_ID::kLightModeNames[mode] : nullptr;
}

// Ignores case and returns -1 for an unknown name, which UpdateLightMode reports as an error.
int FindLightModeByName(const std::string& text) {
    for (int mode = 0; mode < kLightModeCount; ++mode)
        if (StrICmp(text.c_str(), ORVEX_FILE_ID::kLightModeNames[mode]) == 0) return mode;
    return -1;
}

bool IsShadowPass(const Pass& pass) {
    const int value = pass.GetTag(GetShaderTagID("LIGHTMODE"));
    // A pass without the tag gives -1, which is ruled out first so that it can't be taken for a
    // tag ID.
    return value != -1 && (value == GetShaderTagID("SHADOWCASTER") || value == GetShaderTagID("SHADOWCOLLECTOR"));
}

Pass::Pass(int kind) : m_Kind(kind) {}

// PassState's destructor releases the programs again, which does no harm because ReleasePrograms
// empties each slot. A combiner exists only after IsSupported made one on a device, so a pass
// without one never asks for the device here.
Pass::~Pass() {
    m_State.ReleasePrograms();
    if (m_Combiner != nullptr) GetGfxDevice().DeleteTextureStageSet(m_Combiner);
}

void Pass::Release() {
    // The last release destroys the object, so the caller must not touch the pass afterwards.
    if (--m_RefCount == 0) delete this;
}

void Pass::ReleaseDeviceResources() {
    m_State.ReleasePrograms();
    if (m_Combiner != nullptr) GetGfxDevice().DeleteTextureStageSet(m_Combiner);
    // Clearing the pointer keeps the destructor from deleting the set twice and lets a later
    // IsSupported build a new one.
    m_Combiner = nullptr;
}

int Pass::GetTag(int nameID) const {
    auto found = m_Tags.find(nameID);
    return found != m_Tags.end() ? found->second : -1;
}

void Pass::SortReferencedProperties() {
    std::sort(m_ReferencedProperties.names.begin(), m_ReferencedProperties.names.end());
}

bool Pass::ReadsProperty(int32_t id) const {
    return std::binary_search(m_ReferencedProperties.names.begin(), m_ReferencedProperties.names.end(), id);
}

int Pass::UpdateLightMode() {
    using namespace ORVEX_FILE_ID;
    int mode;
    const int lightModeValue = GetTag(GetShaderTagID("LIGHTMODE"));
    if (lightModeValue == -1) {
        // Without a LIGHTMODE tag the mode follows the fixed-function lighting switch.
        mode = m_State.lighting ? kLightModeVertex : kLightModeAlways;
    } else {
        const std::string text = GetShaderTagName(lightModeValue);
        mode = FindLightModeByName(text);
        if (mode < 0) {
            ErrorString("Invalid lightMode: " + text);
            mode = kLightModeAlways;
        }
    }
    int softVegetation = 0;
    const int options = GetTag(GetShaderTagID("REQUIREOPTIONS"));
    // This is a substring search on upper-case text, so the option is found in any letter case and
    // among other options.
    if (options != -1 && UpperCaseAscii(GetShaderTagName(options)).find("SOFTVEGETATION") != std::string::npos)
        softVegetation = 1;
    // The mode sits in the high 16 bits and the vegetation flag in bit 0. FORWARDBASE is mode 4,
    // so with the option set the word is 0x40001.
    m_LightModeWord = (mode << 16) | softVegetation;
    return mode;
}

bool Pass::IsSupported(const PropertySheet* /*sheet*/) {
    if (m_Kind == kPassUse) return false;
    if (m_Kind == kPassGrab) return gGraphicsCaps.renderToTexture && gGraphicsCaps.npotRenderTextures >= 1;
    if (!m_State.IsSupported()) {
        PrintConsole("WARNING: Shader ");
        PrintConsole("Unsupported: '%s' - Pass '%s' shader state not supported\n", CurrentShaderName.c_str(),
                     m_Name.c_str());
        return false;
    }
    // The combiner is built once and kept, so repeated calls don't create another.
    if (m_Combiner != nullptr) return true;
    // Built under a capability profile, the stages wait for a device: none draws before one exists.
    if (!IsGfxDevice()) return true;
    m_Combiner = GetGfxDevice().CreateTextureStageSet((int)m_Stages.size(), m_Stages.data());
    if (m_Combiner != nullptr) return true;
    PrintConsole("WARNING: Shader ");
    PrintConsole("Unsupported: '%s' - Invalid texture combiner\n", CurrentShaderName.c_str());
    return false;
}

TexEnv* Pass::GetStageTexEnv(int stage, const PropertySheet* sheet) const {
    int source = 0;
    return LookupTexEnv(sheet, m_Stages[stage].textureProperty, kTexDimAny, source);
}

void Pass::GetStageTextureInfo(int stage, const PropertySheet* sheet, int& dimension, int& texGen) const {
    LookupTextureDimensionAndTexGen(sheet, m_Stages[stage].textureProperty, dimension, texGen);
}

void Pass::ComputeFixedFunctionChannels(const PropertySheet* sheet) {
    using namespace ORVEX_FILE_ID;
    m_Channels.Bind(kShaderChannelVertex, kInputVertex);
    if (m_State.lighting) m_Channels.Bind(kShaderChannelNormal, kInputNormal);
    if (m_State.colorMaterial != 0) m_Channels.Bind(kShaderChannelColor, kInputColor);
    // There are only eight texture coordinate inputs, so stages beyond the eighth get no binding.
    const int stages = std::min((int)m_Stages.size(), (int)kInputTexCoordCount);
    for (int i = 0; i < stages; ++i) {
        int dimension = -1, texGen = -1;
        GetStageTextureInfo(i, sheet, dimension, texGen);
        if (TexGenReadsNormal(texGen))
            m_Channels.Bind(kShaderChannelNormal, kInputNormal);
        else if (texGen != 2)
            m_Channels.Bind(kShaderChannelTexCoord0, kInputTexCoord0 + i);
    }
    const Program* fragment = m_State.programs[kShaderFragment];
    // A fragment program without a vertex program still needs coordinates from the fixed-function
    // side, so it adds its own texture channels.
    if (fragment != nullptr && m_State.programs[kShaderVertex] == nullptr) fragment->BindTextureChannels(m_Channels, sheet);
}

uint32_t Pass::GetRequiredChannels(const PropertySheet* sheet) {
    using namespace ORVEX_FILE_ID;
    const uint32_t allTexCoords = 1u << kInputAllTexCoords;
    // With no bindings at all, they are derived from the state and stages. With a vertex program,
    // the catch-all coordinate input is dropped. Otherwise that input is spread over the stages
    // below.
    if (m_Channels.boundInputs == 0) {
        ComputeFixedFunctionChannels(sheet);
    } else if (m_State.programs[kShaderVertex] != nullptr) {
        m_Channels.Unbind(kInputAllTexCoords);
        m_Channels.Bind(kShaderChannelVertex, kInputVertex);
    } else if ((m_Channels.boundInputs & allTexCoords) != 0) {
        // The source has to be read before the Unbind below. If stages 0 and 2 have texgen 0 and
        // stage 1 does not, the source goes to inputs 5 and 7. A stage without a TexEnv in the
        // sheet gets none.
        const int source = m_Channels.inputSources[kInputAllTexCoords];
        const int stages = std::min((int)m_Stages.size(), (int)kInputTexCoordCount);
        for (int i = 0; i < stages; ++i) {
            const TexEnv* env = sheet != nullptr ? sheet->GetTexEnv(m_Stages[i].textureProperty) : nullptr;
            if (env != nullptr && env->GetTexGen() == 0) m_Channels.Bind(source, kInputTexCoord0 + i);
        }
        m_Channels.Unbind(kInputAllTexCoords);
        m_Channels.Bind(kShaderChannelVertex, kInputVertex);
    }
    return m_Channels.usedSources | m_ProgramChannels;
}

const ChannelBindingSet* Pass::ApplyPass(uint32_t stateKey, const PropertySheet* sheet, Shader* shader) {
    // A grab copies the current camera's view and draws nothing; outside camera rendering there is
    // no camera to grab from.
    if (m_Kind != kPassNormal) return nullptr;
    const ChannelBindingSet* channels = m_State.Apply(stateKey, sheet, shader);
    GfxDevice& device = GetGfxDevice();
    // The stage textures are set only when no shader is active, so this test must follow Apply,
    // which sets the shaders.
    if (!device.IsShaderActive()) device.SetTextures(m_Combiner, sheet);
    // A vertex variant brings its own bindings; without one the pass's own set is used.
    return channels != nullptr ? channels : &m_Channels;
}

}  // namespace Quillet
