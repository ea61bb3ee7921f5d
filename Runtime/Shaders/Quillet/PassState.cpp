/*
 * Turns a pass's parsed render state into device state objects and sets everything on the device
 * for a draw. InitFromParse copies the values, records the properties they name and builds the
 * state objects for key 0; AttachProgram fills the program slots. CollectStateProperties must
 * follow InitFromParse, as it scans the copied fields to decide whether the objects depend on
 * values that need a fresh key for each draw. Apply then sets fog, programs, material and colour,
 * and finds or builds the state objects for its key in deviceStates.
 */
#include "Runtime/Shaders/Quillet/PassState.h"

#include <cmath>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Shaders/Quillet/ParserState.h"
#include "Runtime/Shaders/Quillet/PassRenderSettings.h"
#include "Runtime/Shaders/Quillet/Program.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/GfxDevice/Quillet/SubProgram.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// Byte sizes that a float and a four-float vector property add to a pass's valueSize.
constexpr uint32_t kFloatSize = 4;
constexpr uint32_t kVectorSize = 16;
constexpr int kRendererOpenGLES30 = 11;

FloatOrProperty L(float value) { return FloatOrProperty::Literal(value); }

// A value that names a property keeps no literal.
FloatOrProperty Normalize(const FloatOrProperty& value) {
    return value.prop == -1 ? value : FloatOrProperty::Property(value.prop);
}

// An id of -1 means that no property is named. Ids with tag bits set are kept out of the property
// lists.
bool IsOrdinaryProperty(int32_t id) { return id != -1 && ((uint32_t)id & kPropertyTagMask) == 0; }

// Truncated toward zero and clamped; values from properties may be anything, NaN included.
int ClampToInt(float value, int minimum, int maximum) {
    // The negated test also sends NaN to the minimum, since every comparison with NaN is false.
    // Converting NaN or an out-of-range float to int would be undefined.
    if (!(value >= (float)minimum)) return minimum;
    // INT32_MAX becomes 2147483648.0f as a float, so this test has to be >= to keep that value out
    // of the cast. In the range 0 to 8, 2.9 gives 2, -3 gives 0 and 12 gives 8.
    if (value >= (float)maximum) return maximum;
    return (int)value;
}

int Resolve(const FloatOrProperty& value, const PropertySheet* sheet, int minimum, int maximum) {
    return ClampToInt(value.Resolve(sheet), minimum, maximum);
}

// Looks at the stored values and not at resolved ones, so the sheet has no say in whether a set
// counts as unset.
bool IsUnsetStencil(const PassStencilSet& set) {
    return set.comparison == L((float)kFuncAlways) && set.pass == L(0.0f) && set.fail == L(0.0f) &&
           set.zFail == L(0.0f);
}

void ResolveStencil(const PassStencilSet& set, const PropertySheet* sheet, int32_t& func, int32_t& pass,
                    int32_t& fail, int32_t& zFail) {
    // Comparisons run from 0 to 8 and operations from 0 to 7. A property holding 9 for an
    // operation is clamped to 7.
    func = Resolve(set.comparison, sheet, 0, 8);
    pass = Resolve(set.pass, sheet, 0, 7);
    fail = Resolve(set.fail, sheet, 0, 7);
    zFail = Resolve(set.zFail, sheet, 0, 7);
}

void ResolveVector(const VectorOrProperty& value, const PropertySheet* sheet, float out[4]) {
    const Vector4f v = value.Resolve(sheet);
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    out[3] = v.w;
}

// The mode is passed in because the state's own fogMode may be -1, which Apply has already
// replaced with the scene's mode.
void ApplyFog(GfxDevice& device, int mode, const PassState& state, const PropertySheet* sheet) {
    FogParams fog;
    fog.mode = mode;
    ResolveVector(state.fogColor, sheet, fog.color);
    fog.start = state.fogStart.Resolve(sheet);
    fog.end = state.fogEnd.Resolve(sheet);
    fog.density = state.fogDensity.Resolve(sheet);
    device.EnableFog(fog);
}

void ApplyMaterial(GfxDevice& device, const PassState& state, const PropertySheet* sheet) {
    float ambient[4], diffuse[4], specular[4], emission[4];
    ResolveVector(state.ambient, sheet, ambient);
    ResolveVector(state.diffuse, sheet, diffuse);
    ResolveVector(state.specular, sheet, specular);
    ResolveVector(state.emission, sheet, emission);
    device.SetMaterial(ambient, diffuse, specular, emission, state.shininess.Resolve(sheet));
}

void ApplyColor(GfxDevice& device, const VectorOrProperty& color, const PropertySheet* sheet) {
    float values[4];
    ResolveVector(color, sheet, values);
    device.SetColor(values);
}

bool IsGlslProgram(const SubProgram* variant) {
    // A null variant, a variant without a program and a program of another device type all end as
    // null here, so each gives false.
    const GpuProgramGL* program = variant ? dynamic_cast<const GpuProgramGL*>(variant->GetGpuProgram()) : nullptr;
    return program != nullptr && program->GetKind() == kGpuProgramKindGLSL;
}

// The programs of the error shader's first pass of its active sub-shader, each its first
// variant; false when that shader has no pass to lend.
bool ChooseErrorShaderVariants(SubProgram* variants[kPassProgramSlotCount]) {
    const RuntimeShader* errorShader = Shader::GetDefaultRuntimeShader();
    // Returning false leaves variants untouched, so the caller goes on with those it had chosen.
    if (errorShader == nullptr || errorShader->GetSubShaderCount() == 0) return false;
    const SubShader& subShader = errorShader->GetActiveSubShader();
    if (subShader.GetPassCount() == 0) return false;
    const PassState& state = subShader.GetPass(0)->GetState();
    for (int slot = 0; slot < kPassProgramSlotCount; ++slot) {
        Program* program = state.programs[slot];
        // Every slot is overwritten, also with null, so no program of the failing pass stays
        // beside a borrowed one. The empty keyword set keeps the choice independent of the global
        // keywords.
        variants[slot] = program && program->GetVariantCount() > 0 ? program->GetMatchingSubProgram(ShaderKeywordSet())
                                                                   : nullptr;
    }
    return true;
}

void SetPrograms(GfxDevice& device, SubProgram* const variants[kPassProgramSlotCount], const PropertySheet* sheet) {
    const int renderer = device.GetRenderer();
    // The fog mode is read back from the device, so Apply must set or disable fog before it calls
    // this function.
    const int fogMode = device.GetFogParams().mode;
    // Only these renderers pick parameters by fog mode; the others use index 0. With fog mode 2,
    // renderer 11 asks for index 2 and renderer 4 for index 0. A mode outside the variant range
    // also falls back to 0.
    int fogIndex = (renderer == 0 || renderer == 8 || renderer == 10 || renderer == 11) ? fogMode : 0;
    if (fogIndex < 0 || fogIndex >= kFogVariantCount) fogIndex = 0;

    // All four arrays start as null, so a slot without a variant, or without values, reaches
    // SetShaders as null.
    GpuProgram* programs[kShaderTypeCount] = {};
    const GpuProgramParameters* params[kShaderTypeCount] = {};
    const uint8_t* values[kShaderTypeCount] = {};
    uint8_t* buffers[kShaderTypeCount] = {};
    for (int slot = 0; slot < kShaderTypeCount; ++slot) {
        SubProgram* variant = variants[slot];
        if (variant == nullptr) continue;
        programs[slot] = variant->GetGpuProgram();
        GpuProgramParameters* slotParams = variant->GetParams(fogIndex);
        // Parameters for a fog variant may not be ready yet. The device then prepares them, and
        // its result, which is checked for null below, replaces the old pointer.
        if (slotParams != nullptr && !slotParams->IsReady()) slotParams = device.PrepareFogVariant(*variant, fogMode);
        params[slot] = slotParams;
        if (slotParams == nullptr || slotParams->GetValuesSize() == 0) continue;
        // Each slot's values are written into temporary memory that has to outlive the SetShaders
        // call, so nothing is freed inside this loop.
        buffers[slot] = static_cast<uint8_t*>(ORVEX_MALLOC_ALIGNED(kMemTempAlloc, slotParams->GetValuesSize(), 16));
        bool missing = false;
        slotParams->PrepareValues(sheet, buffers[slot], buffers[slot], nullptr, missing);
        values[slot] = buffers[slot];
    }
    device.SetShaders(programs, params, values);
    for (int slot = kShaderTypeCount - 1; slot >= 0; --slot)  // temporary memory is freed last-first
        if (buffers[slot]) ORVEX_FREE(kMemTempAlloc, buffers[slot]);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

VectorOrProperty NormalizeVectorOrProperty(const VectorOrProperty& value) {
    using namespace ORVEX_FILE_ID;
    VectorOrProperty result;
    result.prop = value.prop;
    // When the whole vector comes from one property, the components keep their defaults, so no
    // leftover literals survive. Otherwise each component may be a literal or name its own
    // property.
    if (value.prop != -1) return result;
    for (int i = 0; i < 4; ++i) result.val[i] = Normalize(value.val[i]);
    return result;
}

// Adds an id to the pass's set and to the sub-shader's list, each without duplicates. The size
// counts once per id in a pass: a vector property used for both diffuse and ambient adds 16 bytes,
// not 32.
void RecordReferencedProperty(int32_t id, uint32_t size, PropertyNamesSet& passProperties,
                              PropertyIdList& subShaderProperties) {
    if (!ORVEX_FILE_ID::IsOrdinaryProperty(id)) return;
    if (passProperties.Insert(id)) passProperties.valueSize += size;
    // The scan keeps the list in order of first use. It is separate from the pass's check because
    // another pass may already have added the id.
    for (int32_t known : subShaderProperties)
        if (known == id) return;
    subShaderProperties.push_back(id);
}

void RecordReferencedVector(const VectorOrProperty& value, PropertyNamesSet& passProperties,
                            PropertyIdList& subShaderProperties) {
    using namespace ORVEX_FILE_ID;
    // A vector property counts as 16 bytes. A vector with two components naming different new
    // properties and two literals counts 4 + 4 = 8.
    if (value.prop != -1) {
        RecordReferencedProperty(value.prop, kVectorSize, passProperties, subShaderProperties);
        return;
    }
    for (const FloatOrProperty& component : value.val)
        RecordReferencedProperty(component.prop, kFloatSize, passProperties, subShaderProperties);
}

PassState::PassState() {
    using namespace ORVEX_FILE_ID;
    const VectorOrProperty black = VectorOrProperty::Literal(0.0f, 0.0f, 0.0f, 1.0f);
    color = diffuse = ambient = specular = emission = black;
    fogEnd = fogDensity = L(1.0f);
    // 255 sets all eight stencil bits, so by default nothing is masked out.
    stencilReadMask = stencilWriteMask = L(255.0f);
    // Always is the comparison that IsUnsetStencil looks for. With another default, untouched sets
    // would switch the stencil on.
    for (PassStencilSet& set : stencil) set.comparison = L((float)kFuncAlways);
}

PassState::~PassState() { ReleasePrograms(); }

void PassState::InitFromParse(const ParserState& state, PropertyIdList& subShaderProperties,
                              PropertyNamesSet& passProperties) {
    using namespace ORVEX_FILE_ID;
    // Values that go through these two helpers are resolved again in each Apply, so the properties
    // they name are recorded as referenced by the pass.
    auto value = [&](const FloatOrProperty& source) {
        RecordReferencedProperty(source.prop, kFloatSize, passProperties, subShaderProperties);
        return Normalize(source);
    };
    auto vector = [&](const VectorOrProperty& source) {
        RecordReferencedVector(source, passProperties, subShaderProperties);
        return NormalizeVectorOrProperty(source);
    };
    shininess = value(state.shininess);
    color = vector(state.color);
    diffuse = vector(state.diffuse);
    ambient = vector(state.ambient);
    specular = vector(state.specular);
    emission = vector(state.emission);
    fogColor = vector(state.fogColor);
    fogStart = value(state.fogStart);
    fogEnd = value(state.fogEnd);
    fogDensity = value(state.fogDensity);
    alphaTestReference = value(state.alphaTestReference);
    stencilReference = value(state.stencilReference);
    lighting = state.lighting;
    separateSpecular = state.separateSpecular;
    fogMode = state.fogMode;
    colorMaterial = state.colorMaterial;

    // From here on the values end up inside the device state objects. They are only normalised,
    // because CollectStateProperties gathers their properties separately.
    blendSource = Normalize(state.blendSource);
    blendDestination = Normalize(state.blendDestination);
    blendSourceAlpha = Normalize(state.blendSourceAlpha);
    blendDestinationAlpha = Normalize(state.blendDestinationAlpha);
    blendOperation = Normalize(state.blendOperation);
    blendOperationAlpha = Normalize(state.blendOperationAlpha);
    colorMask = Normalize(state.colorMask);
    alphaTestFunction = Normalize(state.alphaTestFunction);
    alphaToMask = Normalize(state.alphaToMask);
    zWrite = Normalize(state.zWrite);
    zTest = Normalize(state.zTest);
    cullMode = Normalize(state.cullMode);
    offsetUnits = Normalize(state.offsetUnits);
    offsetFactor = Normalize(state.offsetFactor);
    stencilReadMask = Normalize(state.stencilReadMask);
    stencilWriteMask = Normalize(state.stencilWriteMask);
    for (int i = 0; i < kStencilFaceCount; ++i) {
        const ParserStencilGroup& group = state.stencil[i];
        stencil[i] = {Normalize(group.comparison), Normalize(group.pass), Normalize(group.fail), Normalize(group.zFail)};
    }
    // This has to come last, since it resolves the fields set above. On a new state it makes the
    // first entry, which IsSupported inspects and Apply falls back to.
    EnsureDeviceStates(0, g_GlobalProperties);
}

// Returns the channel sources the program reads, or 0 when nothing was attached.
uint32_t PassState::AttachProgram(int slot, Program* program, Shader* /*shader*/) {
    if (program == nullptr || slot < 0 || slot >= kPassProgramSlotCount) return 0;
    if (!program->IsValid()) {
        // An invalid program marks the whole pass as rejected, and IsSupported then returns false
        // whatever the other slots hold.
        rejected = true;
        return 0;
    }
    // The new reference is taken before the old one is dropped, so attaching the program already
    // in the slot can't destroy it.
    program->AddRef();
    if (programs[slot]) programs[slot]->Release();
    programs[slot] = program;
    return program->GetChannelSourceMask();
}

void PassState::ReleasePrograms() {
    for (Program*& program : programs) {
        if (program) program->Release();
        // Emptying the slot makes a second call harmless, which the destructors of Pass and
        // PassState rely on.
        program = nullptr;
    }
}

// Resolves the stored values against the sheet into plain descriptions, clamping each enumerated
// value to its range so that a stray property value can't pass an unknown mode to the device.
void PassState::ResolveDeviceStates(const PropertySheet* sheet, BlendStateDesc& blend, DepthStateDesc& depth,
                                    RasterStateDesc& raster, StencilStateDesc& stencilDesc) const {
    using namespace ORVEX_FILE_ID;
    blend = BlendStateDesc();
    blend.colorSource = Resolve(blendSource, sheet, 0, 10);
    blend.colorDest = Resolve(blendDestination, sheet, 0, 10);
    blend.alphaSource = Resolve(blendSourceAlpha, sheet, 0, 10);
    blend.alphaDest = Resolve(blendDestinationAlpha, sheet, 0, 10);
    blend.colorOp = Resolve(blendOperation, sheet, 0, 20);
    blend.alphaOp = Resolve(blendOperationAlpha, sheet, 0, 20);
    blend.writeMask = Resolve(colorMask, sheet, 0, 15);
    blend.alphaTestFunc = Resolve(alphaTestFunction, sheet, 0, 8);
    blend.alphaToCoverage = alphaToMask.Resolve(sheet) != 0.0f;

    depth = DepthStateDesc();
    depth.writeEnable = zWrite.Resolve(sheet) != 0.0f;
    depth.compareFunc = Resolve(zTest, sheet, 0, 8);

    raster = RasterStateDesc();
    raster.cull = Resolve(cullMode, sheet, 0, 2);
    // The units are truncated to a whole number, so 1.5 becomes 1, while the slope factor stays a
    // float.
    raster.depthBias = Resolve(offsetUnits, sheet, INT32_MIN, INT32_MAX);
    raster.slopeDepthBias = offsetFactor.Resolve(sheet);

    stencilDesc = StencilStateDesc();
    // Only the low eight bits are kept: 255 and -1 both give 0xFF, and 256 gives 0.
    stencilDesc.readMask = (uint8_t)(Resolve(stencilReadMask, sheet, INT32_MIN, INT32_MAX) & 0xFF);
    stencilDesc.writeMask = (uint8_t)(Resolve(stencilWriteMask, sheet, INT32_MIN, INT32_MAX) & 0xFF);
    // A face whose set stays unset keeps these values, so it passes and changes nothing even when
    // the other face enables the stencil.
    stencilDesc.frontFunc = stencilDesc.backFunc = kFuncAlways;
    stencilDesc.frontPassOp = stencilDesc.frontFailOp = stencilDesc.frontDepthFailOp = kStencilOpKeep;
    stencilDesc.backPassOp = stencilDesc.backFailOp = stencilDesc.backDepthFailOp = kStencilOpKeep;
    const PassStencilSet* front = &stencil[kStencilFrontFace];
    const PassStencilSet* back = &stencil[kStencilBackFace];
    // The shared set replaces the set of each face that is still drawn. With back faces culled it
    // serves the front and the back keeps its own; with culling off it serves both.
    if (!IsUnsetStencil(stencil[kStencilBoth])) {
        if (raster.cull == kCullBack || raster.cull == kCullOff) front = &stencil[kStencilBoth];
        if (raster.cull == kCullFront || raster.cull == kCullOff) back = &stencil[kStencilBoth];
    }
    if (!IsUnsetStencil(*front)) {
        ResolveStencil(*front, sheet, stencilDesc.frontFunc, stencilDesc.frontPassOp, stencilDesc.frontFailOp,
                       stencilDesc.frontDepthFailOp);
        stencilDesc.enabled = 1;
    }
    if (!IsUnsetStencil(*back)) {
        ResolveStencil(*back, sheet, stencilDesc.backFunc, stencilDesc.backPassOp, stencilDesc.backFailOp,
                       stencilDesc.backDepthFailOp);
        stencilDesc.enabled = 1;
    }
}

// Adds the state objects for a key unless they exist. A known key returns at once without looking
// at the sheet, so one key must always stand for the same property values.
void PassState::EnsureDeviceStates(uint32_t key, const PropertySheet* sheet) {
    for (const DeviceStates& entry : deviceStates)
        if (entry.key == key) return;
    // The descriptions have no padding the defaults leave unset, so equal states compare equal.
    BlendStateDesc blend;
    DepthStateDesc depth;
    RasterStateDesc raster;
    StencilStateDesc stencilDesc;
    ResolveDeviceStates(sheet, blend, depth, raster, stencilDesc);
    // Without a device (tools, logic tests) nothing holds state objects.
    DeviceStates entry = {key, nullptr, nullptr, nullptr, nullptr};
    // The entry is stored even with null objects, so the key counts as known and deviceStates has
    // a first element. IsSupported allows for the null blend state.
    if (!IsGfxDevice()) {
        deviceStates.push_back(entry);
        return;
    }
    GfxDevice& device = GetGfxDevice();
    entry.blend = device.CreateBlendState(blend);
    entry.depth = device.CreateDepthState(depth);
    entry.raster = device.CreateRasterState(raster);
    entry.stencil = device.CreateStencilState(stencilDesc);
    deviceStates.push_back(entry);
}

void PassState::CollectStateProperties(const PropertySheet* defaultProperties, PropertyIdList& shaderProperties) {
    using namespace ORVEX_FILE_ID;
    // Both results are rebuilt from scratch, so the method can run again after the state changes.
    stateProperties.clear();
    keyPerDraw = false;
    // The alpha test and stencil references are left out because Apply hands them to the device
    // beside the state objects, so changing them needs no new object.
    const FloatOrProperty* const values[] = {
        &alphaTestFunction, &blendSource, &blendDestination, &blendSourceAlpha, &blendDestinationAlpha,
        &colorMask, &alphaToMask, &blendOperation, &blendOperationAlpha, &zWrite, &zTest, &cullMode,
        &offsetUnits, &offsetFactor, &stencilReadMask, &stencilWriteMask,
    };
    auto visit = [&](const FloatOrProperty& value) {
        if (!IsOrdinaryProperty(value.prop)) return;
        // An id already in the list had its default checked on the first visit, so later uses of
        // it can be skipped.
        for (int32_t known : stateProperties)
            if (known == value.prop) return;
        stateProperties.push_back(value.prop);
        // One property without a float default is enough to make Apply compute the key from
        // current values. If every property has a default, the key passed by the caller is used.
        if (defaultProperties == nullptr || defaultProperties->FindFloat(value.prop) == nullptr) keyPerDraw = true;
    };
    for (const FloatOrProperty* value : values) visit(*value);
    for (const PassStencilSet& set : stencil) {
        visit(set.comparison);
        visit(set.pass);
        visit(set.fail);
        visit(set.zFail);
    }
    // The shader's list may already hold ids from elsewhere, so only new ones are appended.
    // CollectStateProperties never removes any.
    for (int32_t id : stateProperties) {
        bool known = false;
        for (int32_t existing : shaderProperties) known = known || existing == id;
        if (!known) shaderProperties.push_back(id);
    }
}

bool PassState::IsSupported() const {
    using namespace ORVEX_FILE_ID;
    if (rejected) return false;
    // Without state objects there is nothing to test, so the pass counts as supported.
    if (deviceStates.empty() || deviceStates[0].blend == nullptr) return true;
    // Only the first entry is tested, so blend operations that come from properties are judged by
    // the values it was built with.
    const BlendStateDesc& blend = deviceStates[0].blend->sourceState;
    // Both OpenGL ES devices blend with source colours, separate alpha and subtraction; min and max
    // need GL_EXT_blend_minmax on 2.0; neither has logical operations.
    const bool minMax = GetGraphicsCaps().blendMinMaxExt || (IsGfxDevice() && GetGfxDevice().GetRenderer() == kRendererOpenGLES30);
    auto opSupported = [&](int op) { return !(op == kBlendOpMin || op == kBlendOpMax) || minMax; };
    if (!opSupported(blend.colorOp) || !opSupported(blend.alphaOp)) return false;
    // Colour operations from 5 upwards are refused on every device, whatever the min and max
    // support.
    return blend.colorOp < 5;
}

bool PassState::HasShadowPrograms() const {
    for (Program* program : programs)
        if (program) {
            // The flag has to be brought up to date before it is read on the next line. The loop
            // stops at the first program that uses shadow keywords.
            program->UpdateUsesShadowKeywords();
            if (program->UsesShadowKeywords()) return true;
        }
    return false;
}

// Sets the complete pass state for a draw. The key selects the device state objects, unless
// keyPerDraw makes the method compute its own. Returns the vertex variant's channel bindings, or
// null when there is no vertex variant.
const ChannelBindingSet* PassState::Apply(uint32_t key, const PropertySheet* sheet, Shader* shader) {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    // Fog comes first because SetPrograms reads the device's fog mode to choose each program's
    // parameters.
    const int mode = fogMode == -1 ? GetSceneFogMode() : fogMode;
    if (mode == 0)
        device.DisableFog();
    else
        ApplyFog(device, mode, *this, sheet);

    SubProgram* variants[kPassProgramSlotCount] = {};
    for (int slot = 0; slot < kPassProgramSlotCount; ++slot)
        variants[slot] = programs[slot] ? programs[slot]->GetMatchingSubProgram(g_ShaderKeywords) : nullptr;
    // A GLSL fragment variant without a vertex variant is not drawn as it stands. The error
    // shader's programs fill in for this draw, and the shader is queued for a switch to the
    // default one.
    if (variants[kShaderVertex] == nullptr && IsGlslProgram(variants[kShaderFragment])) {
        ChooseErrorShaderVariants(variants);
        Shader::QueueFallbackToDefault(shader);
    }
    SetPrograms(device, variants, sheet);

    device.SetFixedFunctionLighting(lighting, separateSpecular, colorMaterial);
    if (lighting || variants[kShaderVertex]) ApplyMaterial(device, *this, sheet);
    ApplyColor(device, color, sheet);

    if (keyPerDraw) {
        // The hash covers the current values of the state properties, so draws with equal values
        // share an entry and a new combination adds one.
        key = ComputePropertyValuesHash(stateProperties, sheet);
        EnsureDeviceStates(key, sheet);
    }
    // Guarantees that the first element exists before its address is taken below. The pointer is
    // taken only after the last possible push_back, which could move the entries.
    if (deviceStates.empty()) EnsureDeviceStates(key, sheet);
    // The first entry is used when no key matches. With entries for keys 0 and 7, key 7 selects
    // the second and key 9 falls back to the first.
    const DeviceStates* entry = &deviceStates[0];
    for (const DeviceStates& candidate : deviceStates)
        if (candidate.key == key) {
            entry = &candidate;
            break;
        }
    device.SetBlendState(entry->blend, alphaTestReference.Resolve(sheet));
    device.SetDepthState(entry->depth);
    device.SetRasterState(entry->raster);
    // When pass stencil is off, the device keeps the stencil state that was set before, and the
    // reference is not resolved.
    if (IsPassStencilEnabled())
        device.SetStencilState(entry->stencil, Resolve(stencilReference, sheet, INT32_MIN, INT32_MAX));
    // This points at the variant's own bindings and not at a copy. After a switch to the error
    // shader they are those of the borrowed vertex variant, matching the programs just set.
    return variants[kShaderVertex] ? &variants[kShaderVertex]->GetChannels() : nullptr;
}

}  // namespace Quillet
