/*
 * Turns a parse tree into a runtime shader. BuildRuntimeShader fills the default property sheet,
 * then builds the sub-shaders, which build their passes, which in turn build a program per filled
 * slot out of keyword variants. Two collections travel down by reference and fill up on the way:
 * the property set of the pass and the property list of its sub-shader. Fallback sub-shaders join
 * after the shader's own, pruning follows, and the property references are sorted last. Problems
 * go to the shared error list; a UsePass that finds nothing costs its sub-shader, not the whole
 * shader.
 */
#include "Runtime/Shaders/Quillet/ShaderBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCapabilityProfile.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/Program.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/SubProgram.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// Bytes a referenced property counts for in a pass's set.
enum : uint32_t {
    kFloatReferenceSize = 4,
    kVectorReferenceSize = 16,
    kStageTextureSize = 80,
    kStageMatrixSize = 64,
};


// Files a property under both the pass and the sub-shader. An id of -1 (no property) or one with
// tag bits set is ignored, so callers pass ids on unchecked. The size counts just when the id is
// new to the pass: a float property used twice adds 4 bytes, not 8. The sub-shader list is
// searched separately, since an id new to this pass may already have come from an earlier one.
void RecordProperty(int32_t id, uint32_t size, PropertyNamesSet& passProperties, PropertyIdList& subShaderProperties) {
    if (id == -1 || ((uint32_t)id & kPropertyTagMask) != 0) return;
    if (passProperties.Insert(id)) passProperties.valueSize += size;
    if (std::find(subShaderProperties.begin(), subShaderProperties.end(), id) == subShaderProperties.end())
        subShaderProperties.push_back(id);
}

void CopyChannelBindings(const ParserChannelBindings& parsed, ChannelBindingSet& out) {
    // Negative entries mean no source for that vertex input and become 255, since the runtime
    // table holds unsigned bytes.
    for (int target = 0; target < kVertexInputCount; ++target)
        out.inputSources[target] = parsed.entries[target] < 0 ? 255 : (uint8_t)parsed.entries[target];
    out.boundInputs = parsed.targetMask;
    out.usedSources = parsed.sourceMask;
    // Runs last, once the sources and both masks are in place.
    out.RecomputeDirect();
}

void AddDefaultProperty(PropertySheet& sheet, const ParserProperty& property) {
    // The sheet is keyed by the integer id of the name, the same mapping the grammar uses for
    // property references, so defaults and references meet on one id.
    const int32_t id = FastPropertyName(property.name.c_str()).index;
    const float* v = property.values;
    switch (property.type) {
        case kParserPropertyColor:
            // This call is what sets a colour apart from a plain vector here; the value itself is
            // stored the same way for both.
            sheet.AddColorProperty(id);
            sheet.SetVector(id, Vector4f(v[0], v[1], v[2], v[3]));
            break;
        case kParserPropertyVector: sheet.SetVector(id, Vector4f(v[0], v[1], v[2], v[3])); break;
        case kParserPropertyFloat:
        // Only the first value reaches the sheet, for a range as for a float.
        case kParserPropertyRange: sheet.SetFloat(id, v[0]); break;
        case kParserPropertyTexture: {
            const ParserTextureDefault& defaults = property.textureDefault;
            PropertySheet::TextureEntry& entry = sheet.GetOrCreateTextureEntry(id);
            TexEnv& texEnv = *entry.texEnv;
            texEnv.SetDeclaredDimension(defaults.dimension);
            // An empty name would still be turned into an id, so the default texture and the
            // matrix are set just when the definition names them.
            if (!defaults.defaultTextureName.empty())
                texEnv.SetDefaultTextureName(FastPropertyName(defaults.defaultTextureName.c_str()).index);
            if (!defaults.matrixName.empty()) texEnv.SetMatrixProperty(FastPropertyName(defaults.matrixName.c_str()).index);
            texEnv.SetTexGen(defaults.texGenMode);
            // No texture is bound at this point, only the declared dimension and the entry's scale
            // and offset; the refresh after it relies on the entry's values having been handed
            // over.
            texEnv.SetTexture(0, defaults.dimension, entry.scaleOffset);
            texEnv.UpdateScaleOffset();
            break;
        }
        default: break;
    }
}

// Appends the passes a "shader/pass" name names from the first sub-shader of that shader; false
// when there is none.
bool AppendUsePasses(const std::string& name, SubShader& subShader, const ShaderBuildContext& context,
                     ShaderErrors& errors) {
    // Splits at the last slash because shader names may contain slashes themselves: "FX/Glow/BASE"
    // gives shader "FX/Glow" and pass "BASE". A name without a slash, or with its only slash in
    // front, has no shader part and is reported.
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0) {
        AddShaderError(errors, "UsePass: unable to separate shader/passname part in '" + name + "'", -1, false, false);
        return false;
    }
    Shader* shader = FindShaderForDependency(name.substr(0, slash), *context.dependencies, context.useStoredDependencies);
    const RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    // A shader that is not found, or has no sub-shaders, adds no error here; the caller sees false
    // and drops the sub-shader.
    if (runtime == nullptr || runtime->GetSubShaderCount() == 0) return false;
    std::vector<Pass*> passes;
    runtime->GetSubShader(0).CollectPassesNamed(name.substr(slash + 1), passes);
    // The pass objects themselves are added, not copies, so the sub-shader shares them with the
    // shader they were found in.
    for (Pass* pass : passes) subShader.AddPass(pass);
    return !passes.empty();
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

RuntimeShader* BuildRuntimeShader(const ParserShader& parsed, ShaderDependencies& dependencies,
                                  bool useStoredDependencies, ShaderErrors& errors, Shader* shader) {
    using namespace ORVEX_FILE_ID;
    // Emptied before anything below hands the list to a lookup; with stored dependencies the list
    // is input and has to survive.
    if (!useStoredDependencies) dependencies.clear();
    RuntimeShader* runtime = new RuntimeShader;
    // The test for an empty fallback comes first so that a shader with neither name nor fallback
    // is not reported as falling back to itself. On a real self-reference the fallback name stays
    // unset and the build goes on.
    if (parsed.fallback.empty() || parsed.fallback != parsed.name)
        runtime->SetFallbackName(parsed.fallback);
    else
        AddShaderError(errors, FormatString("can't fallback to the same shader name '%s'", parsed.name.c_str()), 0,
                       true, false);
    runtime->SetCustomEditorName(parsed.customEditor);
    runtime->GetDependencies() = parsed.dependencies;

    PropertySheet* defaults = new PropertySheet;
    for (const ParserProperty& property : parsed.properties) AddDefaultProperty(*defaults, property);
    runtime->SetDefaultProperties(defaults);

    // Points at the caller's list, so UsePass lookups, fallback insertion and pruning work on the
    // same dependencies.
    const ShaderBuildContext context{&dependencies, useStoredDependencies};
    // A null result means a UsePass failed; that sub-shader is left out and the next one is still
    // tried.
    for (const auto& subShader : parsed.subShaders)
        if (SubShader* built = BuildSubShader(*subShader, context, errors, shader)) runtime->AddSubShader(built);
    // Fallback sub-shaders have to be in before the prune, so that they are checked along with the
    // shader's own.
    runtime->InsertFallbackSubShaders(context);
    runtime->CheckDependenciesAndPrune(context);
    // Sorting waits until no more references are recorded and the set of sub-shaders is final;
    // passes that came from a fallback or a UsePass are covered as well.
    for (int s = 0; s < runtime->GetSubShaderCount(); ++s) {
        SubShader& subShader = runtime->GetSubShader(s);
        for (int p = 0; p < subShader.GetPassCount(); ++p) subShader.GetPass(p)->SortReferencedProperties();
    }
    return runtime;
}

SubShader* BuildSubShader(const ParserSubShader& parsed, const ShaderBuildContext& context, ShaderErrors& errors,
                          Shader* shader) {
    using namespace ORVEX_FILE_ID;
    // Passes are added in source order, with those of a UsePass landing at its position. Normal
    // passes share the sub-shader's property list, so it gathers the properties of them all
    // without repeats.
    SubShader* subShader = new SubShader;
    for (const auto& pass : parsed.passes) {
        switch (pass->type) {
            case kParserPassGrab: subShader->AddPass(BuildGrabPass(static_cast<const ParserGrabPass&>(*pass))); break;
            case kParserPassNormal:
                subShader->AddPass(
                    BuildPass(static_cast<const ParserPass&>(*pass), errors, subShader->GetPropertyList(), shader));
                break;
            case kParserPassUse:
                if (AppendUsePasses(static_cast<const ParserUsePass&>(*pass).passName, *subShader, context, errors))
                    break;
                // One missing UsePass discards the whole sub-shader, including passes already
                // built, rather than leaving it with a gap in its sequence.
                delete subShader;
                return nullptr;
            default: break;
        }
    }
    subShader->GetTags() = parsed.tags;
    subShader->SetLOD(parsed.lod);
    return subShader;
}

Pass* BuildPass(const ParserPass& parsed, ShaderErrors& errors, PropertyIdList& subShaderProperties, Shader* shader) {
    using namespace ORVEX_FILE_ID;
    // State goes first, then channels, programs and texture stages, each adding its properties to
    // the same set.
    Pass* pass = new Pass(kPassNormal);
    PropertyNamesSet& passProperties = pass->GetReferencedProperties();
    pass->GetState().InitFromParse(parsed.state, subShaderProperties, passProperties);
    CopyChannelBindings(parsed.channels, pass->GetChannels());
    pass->GetTags().insert(parsed.tags.begin(), parsed.tags.end());
    pass->SetName(parsed.state.name);
    for (int slot = 0; slot < kParserProgramSlotCount; ++slot) {
        // Empty slots are normal: a pass may have no programs, and the grammar leaves slot 0
        // unused.
        if (!parsed.programs[slot]) continue;
        Program* program = BuildProgram(*parsed.programs[slot], slot, parsed.state.gpuProgramID, errors, passProperties);
        // The channels that attaching reports are merged into the pass, so its vertex inputs
        // follow from its programs too.
        pass->AddProgramChannels(pass->GetState().AttachProgram(slot, program, shader));
        // Gives up the reference BuildProgram returned. It must come after the attach: released
        // earlier, the program would lose its one reference while still needed.
        program->Release();
    }
    std::vector<ParserTextureStage>& stages = pass->GetStages();
    stages.reserve(parsed.textureStages.size());
    for (const ParserTextureStage& parsedStage : parsed.textureStages) {
        // The stage is rebuilt field by field instead of copied, because its constant colour goes
        // through normalization and its properties must be recorded.
        ParserTextureStage stage(parsedStage.textureProperty);
        RecordProperty(stage.textureProperty, kStageTextureSize, passProperties, subShaderProperties);
        stage.matrixProperty = parsedStage.matrixProperty;
        RecordProperty(stage.matrixProperty, kStageMatrixSize, passProperties, subShaderProperties);
        stage.colorCombiner = parsedStage.colorCombiner;
        stage.alphaCombiner = parsedStage.alphaCombiner;
        if (parsedStage.hasConstantColor) {
            stage.SetConstantColor(NormalizeVectorOrProperty(parsedStage.constantColor));
            // After normalization the colour is either one property for the whole vector, counted
            // as 16 bytes, or four separate components. With components, only those that name a
            // property count: a single property among three plain numbers adds 4 bytes.
            if (stage.constantColor.prop != -1) {
                RecordProperty(stage.constantColor.prop, kVectorReferenceSize, passProperties, subShaderProperties);
            } else {
                for (const FloatOrProperty& component : stage.constantColor.val)
                    RecordProperty(component.prop, kFloatReferenceSize, passProperties, subShaderProperties);
            }
        }
        stages.push_back(stage);
    }
    return pass;
}

Pass* BuildGrabPass(const ParserGrabPass& parsed) {
    Pass* pass = new Pass(kPassGrab);
    pass->SetName(parsed.name);
    pass->GetTags() = parsed.tags;
    // Without a texture name the setter is not called and the pass keeps the grab texture it was
    // constructed with.
    if (!parsed.textureName.empty()) pass->SetGrabTexture(FastPropertyName(parsed.textureName.c_str()).index);
    return pass;
}

// Builds the variants the device accepts, then picks per keyword set: if any variant of a set is
// supported, the unsupported ones of that set go; if none is, they all stay. With A1 unsupported,
// A2 supported and B1 unsupported, A2 and B1 remain and A1 is deleted.
Program* BuildProgram(const ParserProgram& parsed, int slot, int gpuProgramID, ShaderErrors& errors,
                      PropertyNamesSet& passProperties) {
    using namespace ORVEX_FILE_ID;
    static const int s_ShadowsNative = ShaderKeywords::Create("SHADOWS_NATIVE");
    struct Filed {
        size_t keywordIndex;
        SubProgram* variant;
        bool supported;
    };
    std::vector<ShaderKeywordSet> keywordSets;
    std::vector<Filed> filed;
    const int renderer = GetActiveGfxRenderer();
    for (const auto& subProgram : parsed.subPrograms) {
        auto known = std::find(keywordSets.begin(), keywordSets.end(), subProgram->keywordMask);
        // Equals the old size when the set is new, which is exactly the index the push_back below
        // gives it.
        const size_t keywordIndex = (size_t)(known - keywordSets.begin());
        if (known == keywordSets.end()) keywordSets.push_back(subProgram->keywordMask);
        // Without a device or a capability profile no program is made.
        if (renderer == 0 || !CheckGpuProgramUsable(subProgram->source.c_str(), renderer)) continue;
        // Variants that need native shadow samplers are skipped on devices without them, except
        // under the any-device renderer, where this capability is not consulted.
        if (renderer != kGfxRendererAnyDevice && !gGraphicsCaps.shadowSamplers &&
            subProgram->keywordMask.IsEnabled(s_ShadowsNative))
            continue;
        SubProgram* variant = BuildProgramVariant(*subProgram, errors, passProperties);
        const GpuProgram* gpuProgram = variant->GetGpuProgram();
        filed.push_back({keywordIndex, variant, gpuProgram != nullptr && gpuProgram->IsSupported()});
    }
    // Points into filed, so filed must not grow from here on. Variants end up grouped by keyword
    // set, in order of first appearance: sets A, B, A give A, A, B.
    std::vector<const Filed*> taken;
    for (size_t keywordIndex = 0; keywordIndex < keywordSets.size(); ++keywordIndex) {
        bool anySupported = false;
        for (const Filed& entry : filed) anySupported |= entry.keywordIndex == keywordIndex && entry.supported;
        for (const Filed& entry : filed)
            if (entry.keywordIndex == keywordIndex && (entry.supported || !anySupported)) taken.push_back(&entry);
    }
    // Whatever was not taken is owned by nobody else and is deleted here; the taken variants are
    // handed to the program below.
    for (const Filed& entry : filed)
        if (std::find(taken.begin(), taken.end(), &entry) == taken.end()) delete entry.variant;
    Program* program = new Program((int)taken.size(), slot);
    program->SetGpuProgramID(gpuProgramID);
    for (const Filed* entry : taken) program->AddSubProgram(entry->variant, keywordSets[entry->keywordIndex]);
    return program;
}

SubProgram* BuildProgramVariant(const ParserSubProgram& parsed, ShaderErrors& errors, PropertyNamesSet& passProperties) {
    SubProgram* variant = new SubProgram(parsed.source, errors, &passProperties);
    ChannelBindingSet& channels = variant->GetChannels();
    // Channel bindings come from three places in falling priority: those the variant has after
    // construction, those of the parse tree, and last a plain vertex binding to target 1, so that
    // a variant does not stay without inputs. Each step runs only if the ones before it bound
    // nothing.
    if (channels.boundInputs == 0) {
        for (int target = 0; target < kVertexInputCount; ++target)
            if (parsed.bindings.entries[target] >= 0) channels.Bind(parsed.bindings.entries[target], target);
    }
    if (channels.boundInputs == 0) channels.Bind(kShaderChannelVertex, 1);

    GpuProgramParameters& params = *variant->GetParams(0);
    // Block index -1 marks values that lie outside any constant buffer; members of a buffer get
    // its position instead.
    for (const ParserValueParameter& value : parsed.values)
        params.AddVectorParam(value.index, value.type, value.dimension, value.name.c_str(), -1, &passProperties);
    for (const ParserMatrixParameter& matrix : parsed.matrices)
        params.AddMatrixParam(matrix.index, matrix.name.c_str(), matrix.rowCount, 4, -1, &passProperties);
    for (const ParserConstantBuffer& buffer : parsed.constantBuffers) {
        int32_t bindIndex = -1;
        // No break: with several bindings of one name the last wins, and a buffer without a
        // binding keeps -1.
        for (const ParserBufferBinding& binding : parsed.constantBufferBindings)
            if (binding.name == buffer.name) bindIndex = binding.index;
        // Rounds up to a multiple of 16: 20 becomes 32, 32 stays 32, and a negative size counts as
        // 0. The sum is done in 64 bits so that adding 15 cannot overflow, and the cap is the
        // largest multiple of 16 an int32_t can hold.
        const int32_t size = (int32_t)std::min<int64_t>(((int64_t)std::max(buffer.size, 0) + 15) / 16 * 16, 0x7FFFFFF0);
        // Read before the buffer is added, so the count is the index of the new buffer.
        const int blockIndex = (int)params.GetConstantBuffers().size();
        params.AddConstantBuffer(FastPropertyName(buffer.name.c_str()).index, size, bindIndex);
        for (const ParserValueParameter& value : buffer.values)
            params.AddVectorParam(value.index, value.type, value.dimension, value.name.c_str(), blockIndex,
                                  &passProperties);
        for (const ParserMatrixParameter& matrix : buffer.matrices)
            params.AddMatrixParam(matrix.index, matrix.name.c_str(), matrix.rowCount, 4, blockIndex, &passProperties);
    }
    // Called once the values, matrices and constant buffers are in; textures and buffers are added
    // after it.
    params.MakeReady();
    for (const ParserTextureParameter& texture : parsed.textures)
        params.AddTextureParam(texture.index, texture.samplerIndex, texture.name.c_str(), texture.dimension,
                               &passProperties);
    for (const ParserBufferBinding& buffer : parsed.buffers)
        params.AddBufferParam(buffer.index, buffer.name.c_str(), &passProperties);
    return variant;
}

}  // namespace Quillet
