// Render state objects and their setters: every GL call whose effect is already in place is skipped.
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"
#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"
#include "Runtime/GfxDevice/GLES20/VertexAttributesGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

constexpr GLenum kGLAlphaTest = 0x0BC0;  // GL_ALPHA_TEST of GL_QCOM_alpha_test

// Indexed by the engine's compare function number, so the order of entries must follow that enum.
// GL_ALWAYS at index 0 is also what Translate returns for a number outside the table, so a bad
// value lets everything pass instead of rejecting it.
constexpr GLenum kCompareFunctions[kFuncCount] = {GL_ALWAYS, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL,
                                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
// Indexed by stencil op number. An out-of-range op becomes GL_KEEP, which leaves the stencil
// buffer as it was.
constexpr GLenum kStencilOps[kStencilOpCount] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR,
                                                 GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
// Indexed by blend factor number, in enum order. The fallback entry is GL_ZERO, so an unknown
// factor removes its term from the blend.
constexpr GLenum kBlendFactors[kBlendCount] = {
    GL_ZERO, GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum kBlendEquations[kBlendOpCount] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT,
                                                   GL_MIN_EXT, GL_MAX_EXT};

// Out-of-range numbers from a material or shader fall back to the first entry.
template <size_t N>
GLenum Translate(const GLenum (&table)[N], int value) {
    // The sign is tested before the cast, since a negative int turned into size_t would become a
    // huge number. With the five blend equations, 4 gives GL_MAX_EXT, while 5 and -1 both give
    // GL_FUNC_ADD.
    return value >= 0 && (size_t)value < N ? table[value] : table[0];
}

// Factors one and zero for both colour and alpha give source * 1 + destination * 0, which is plain
// overwriting, so SetBlendState can switch GL_BLEND off for them.
bool IsBlendingOff(const BlendStateDesc& d) {
    return d.colorSource == kBlendOne && d.colorDest == kBlendZero && d.alphaSource == kBlendOne &&
           d.alphaDest == kBlendZero;
}

bool IsMinMax(int op) { return op == kBlendOpMin || op == kBlendOpMax; }

}}  // namespace ::ORVEX_FILE_ID

// Equal descriptions share one cache entry, which lets SetBlendState detect a repeated state by
// comparing addresses. The pointer leads into the cache, so the entry must stay in place for as
// long as anyone holds it, m_CurrBlendState included.
const BlendStateObject* GfxDeviceGLES20::CreateBlendState(const BlendStateDesc& state) {
    auto [it, inserted] = m_CachedBlendStates.try_emplace(state);
    if (inserted) it->second.sourceState = state;
    return &it->second;
}

const DepthStateObject* GfxDeviceGLES20::CreateDepthState(const DepthStateDesc& state) {
    using namespace ORVEX_FILE_ID;
    auto [it, inserted] = m_CachedDepthStates.try_emplace(state);
    if (inserted) {
        it->second.sourceState = state;
        // The GL enum is translated once, when the entry is created, so SetDepthState can pass it
        // on without a table lookup.
        it->second.glFunc = Translate(kCompareFunctions, state.compareFunc);
    }
    return &it->second;
}

const StencilStateObject* GfxDeviceGLES20::CreateStencilState(const StencilStateDesc& state) {
    using namespace ORVEX_FILE_ID;
    auto [it, inserted] = m_CachedStencilStates.try_emplace(state);
    if (inserted) {
        // Both faces are translated whatever the hardware supports. SetStencilState decides at
        // bind time whether the back values are used.
        StencilStateObject& o = it->second;
        o.sourceState = state;
        o.glFrontFunction = Translate(kCompareFunctions, state.frontFunc);
        o.glFrontFailOp = Translate(kStencilOps, state.frontFailOp);
        o.glFrontDepthFailOp = Translate(kStencilOps, state.frontDepthFailOp);
        o.glFrontPassOp = Translate(kStencilOps, state.frontPassOp);
        o.glBackFunction = Translate(kCompareFunctions, state.backFunc);
        o.glBackFailOp = Translate(kStencilOps, state.backFailOp);
        o.glBackDepthFailOp = Translate(kStencilOps, state.backDepthFailOp);
        o.glBackPassOp = Translate(kStencilOps, state.backPassOp);
    }
    return &it->second;
}

const RasterStateObject* GfxDeviceGLES20::CreateRasterState(const RasterStateDesc& state) {
    auto [it, inserted] = m_CachedRasterStates.try_emplace(state);
    if (inserted) it->second.sourceState = state;
    return &it->second;
}

void GfxDeviceGLES20::SetBlendState(const BlendStateObject* state, float alphaRef) {
    using namespace ORVEX_FILE_ID;
    // The alpha reference arrives with the call and is not part of the state object, so the same
    // state with a new reference still has to go through.
    if (state == m_CurrBlendState && alphaRef == m_State.alphaValue) return;
    m_CurrBlendState = state;
    // Passing null issues no GL call. It just forgets the current state, so the next real state
    // gets past the early return above.
    if (state == nullptr) return;
    const BlendStateDesc& desc = state->sourceState;
    const bool blendingOff = IsBlendingOff(desc);

    // With no writable colour surface the mask becomes 0, whatever the state asks for.
    int mask = IsActiveColorWritable() ? desc.writeMask : 0;
    // On devices with this quirk, a partial mask combined with blending on a multisampled colour
    // surface is widened to all channels. A mask of 14 becomes 15 there, but stays 14 when
    // blending is off or the surface has one sample.
    if (mask != 0 && mask != 15 && !blendingOff && gGraphicsCaps.msaaColorMaskQuirk && IsActiveColorMultisampledGLES2())
        mask = 15;
    if (mask != m_State.colorWriteMask) {
        // Bit 8 is red, 4 green, 2 blue and 1 alpha, so a mask of 14 writes colour and leaves
        // destination alpha alone.
        gGL.ColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
        m_State.colorWriteMask = mask;
    }

    // Factors and equations are touched just when blending is on. With it off they have no effect,
    // and the cached values keep describing what GL still holds.
    if (!blendingOff) {
        const int src = Translate(kBlendFactors, desc.colorSource), dst = Translate(kBlendFactors, desc.colorDest);
        const int srcA = Translate(kBlendFactors, desc.alphaSource), dstA = Translate(kBlendFactors, desc.alphaDest);
        if (src != m_State.srcBlend || dst != m_State.destBlend || srcA != m_State.srcBlendAlpha ||
            dstA != m_State.destBlendAlpha) {
            gGL.BlendFuncSeparate(src, dst, srcA, dstA);
            m_State.srcBlend = src;
            m_State.destBlend = dst;
            m_State.srcBlendAlpha = srcA;
            m_State.destBlendAlpha = dstA;
        }
        const int op = Translate(kBlendEquations, desc.colorOp), opA = Translate(kBlendEquations, desc.alphaOp);
        // Min and max equations need the extension. Without it the call is skipped and the cached
        // equation is left unchanged, so the cache still matches GL.
        const bool supported = (!IsMinMax(desc.colorOp) && !IsMinMax(desc.alphaOp)) || gGraphicsCaps.blendMinMaxExt;
        if ((op != m_State.blendOp || opA != m_State.blendOpAlpha) && supported) {
            gGL.BlendEquationSeparate(op, opA);
            m_State.blendOp = op;
            m_State.blendOpAlpha = opA;
        }
        // The test is against 1 here and against 0 in the other branch, so a cached value that is
        // neither makes both branches issue their GL call.
        if (m_State.blending != 1) {
            gGL.Enable(GL_BLEND);
            m_State.blending = 1;
        }
    } else if (m_State.blending != 0) {
        gGL.Disable(GL_BLEND);
        m_State.blending = 0;
    }

    int func = desc.alphaTestFunc;
    // On devices with this quirk, a "greater" test against a reference close to zero is turned
    // off. A reference of 0.005 disables the test and 0.5 keeps it. The float 0.01f widens to
    // slightly less than 0.01, so it counts as near zero too.
    if (gGraphicsCaps.alphaTestNearZeroQuirk && func == kFuncGreater && (double)alphaRef <= 0.01) func = kFuncDisabled;
    if (gGraphicsCaps.qcomAlphaTest && (func != m_State.alphaFunc || alphaRef != m_State.alphaValue)) {
        if (func != kFuncDisabled) {
            gGlesExtFuncs->glAlphaFuncQCOM(Translate(kCompareFunctions, func), alphaRef);
            gGL.Enable(kGLAlphaTest);
        } else {
            gGL.Disable(kGLAlphaTest);
        }
    }
    // Recorded even without the alpha test extension, because the early return at the top compares
    // against alphaValue. The function stored is the one left after the quirk, not the one in the
    // description.
    m_State.alphaFunc = (uint8_t)func;
    m_State.alphaValue = alphaRef;
}

// Works out the GL calls from the difference between the old and new descriptions, not from
// m_State. A current depth state must therefore exist and match GL before the first call;
// InvalidateState installs one. A null state is ignored and the current one stays.
void GfxDeviceGLES20::SetDepthState(const DepthStateObject* state) {
    if (state == m_CurrDepthState || state == nullptr) return;
    const DepthStateObject* previous = m_CurrDepthState;
    m_CurrDepthState = state;
    const DepthStateDesc& now = state->sourceState;
    const DepthStateDesc& before = previous->sourceState;
    // Going from disabled to less enables the test and sets the function, less to equal sets the
    // function alone, and less to disabled just turns the test off.
    if (now.compareFunc != before.compareFunc) {
        if (now.compareFunc != kFuncDisabled) {
            if (before.compareFunc == kFuncDisabled) gGL.Enable(GL_DEPTH_TEST);
            gGL.DepthFunc(state->glFunc);
        } else {
            gGL.Disable(GL_DEPTH_TEST);
        }
    }
    if (now.writeEnable != before.writeEnable) gGL.DepthMask(now.writeEnable ? GL_TRUE : GL_FALSE);
}

// Unlike the blend and depth setters, this sends the full set of stencil calls whenever the state
// or the reference changes, with no comparison of single values.
void GfxDeviceGLES20::SetStencilState(const StencilStateObject* state, int stencilRef) {
    if (state == m_CurrStencilState && stencilRef == m_State.stencilRef) return;
    m_CurrStencilState = state;
    if (state == nullptr) return;
    const StencilStateDesc& desc = state->sourceState;
    if (desc.enabled) gGL.Enable(GL_STENCIL_TEST);
    else gGL.Disable(GL_STENCIL_TEST);
    // Without two-sided support the front function and operations apply to both faces, and the
    // back values in the state object go unused.
    if (gGraphicsCaps.twoSidedStencil) {
        gGL.StencilFuncSeparate(GL_FRONT, state->glFrontFunction, stencilRef, desc.readMask);
        gGL.StencilOpSeparate(GL_FRONT, state->glFrontFailOp, state->glFrontDepthFailOp, state->glFrontPassOp);
        gGL.StencilFuncSeparate(GL_BACK, state->glBackFunction, stencilRef, desc.readMask);
        gGL.StencilOpSeparate(GL_BACK, state->glBackFailOp, state->glBackDepthFailOp, state->glBackPassOp);
    } else {
        gGL.StencilFunc(state->glFrontFunction, stencilRef, desc.readMask);
        gGL.StencilOp(state->glFrontFailOp, state->glFrontDepthFailOp, state->glFrontPassOp);
    }
    gGL.StencilMask(desc.writeMask);
    m_State.stencilRef = stencilRef;
}

// There is no early return on an equal pointer. Repeated calls are cheap because culling and depth
// bias are each compared with the values cached in m_State.
void GfxDeviceGLES20::SetRasterState(const RasterStateObject* state) {
    m_CurrRasterState = state;
    if (state == nullptr) return;
    const RasterStateDesc& desc = state->sourceState;
    if (desc.cull != m_State.culling) {
        // Any cull mode other than back or front turns culling off.
        if (desc.cull == kCullBack || desc.cull == kCullFront) {
            gGL.CullFace(desc.cull == kCullBack ? GL_BACK : GL_FRONT);
            gGL.Enable(GL_CULL_FACE);
        } else {
            gGL.Disable(GL_CULL_FACE);
        }
        m_State.culling = desc.cull;
    }
    const float factor = desc.slopeDepthBias;
    const float units = (float)desc.depthBias;
    // This return ends the method, so anything added for other raster values has to come before
    // it.
    if (factor == m_State.offsetFactor && units == m_State.offsetUnits) return;
    gGL.PolygonOffset(factor, units);
    // The offset fill is needed if either value is non-zero: factor 0 with units 1 enables it, and
    // 0 with 0 disables it.
    if (factor == 0.0f && units == 0.0f) gGL.Disable(GL_POLYGON_OFFSET_FILL);
    else gGL.Enable(GL_POLYGON_OFFSET_FILL);
    m_State.offsetFactor = factor;
    m_State.offsetUnits = units;
}

// The two backface flags cancel each other out. Both false or both true gives GL_CW, and exactly
// one true gives GL_CCW. Whoever changes either flag has to call this afterwards.
void GfxDeviceGLES20::ApplyFrontFace() {
    gGL.FrontFace(m_State.appBackfaceMode == m_State.userBackfaceMode ? GL_CW : GL_CCW);
}

void GfxDeviceGLES20::SetRevertBackfacing(bool enable) {
    if (m_State.userBackfaceMode == enable) return;
    m_State.userBackfaceMode = enable;
    ApplyFrontFace();
}

// Drops what the device believes about GL and puts known values in place. The order matters:
// m_State is reset first, and the steps after it build on the fresh values.
void GfxDeviceGLES20::InvalidateState() {
    // An unknown mode differs from kFogDisabled, so the next DisableFog does its work instead of
    // returning early.
    m_FogParams.mode = kFogUnknown;
    for (float& c : m_FogParams.color) c = -1.0f;
    m_FogParams.start = m_FogParams.end = m_FogParams.density = -1.0f;

    m_State = DeviceStateGLES20();
    m_NormalizationMode = -1;
    m_VertexColorPresent = true;
    m_ProgramValuesApplied = false;
    InvalidateCurrentProgram();
    // Has to follow the reset of m_State, as the winding is derived from the two backface flags in
    // it.
    ApplyFrontFace();
    // 7 is 1 | 2 | 4, marking the world, view and projection matrices as changed.
    m_TransformDirty = 7;

    if (IsGfxDevice()) ApplyPendingRenderTarget();

    DepthStateDesc depth;
    depth.writeEnable = 0;
    depth.compareFunc = kFuncDisabled;
    // SetDepthState sends differences alone, so the recorded state and the real GL state must
    // agree here. That is why the three GL calls below are made unconditionally. GL_NEVER rejects
    // nothing while the test is off, and enabling the test later sets a new function.
    m_CurrDepthState = CreateDepthState(depth);
    gGL.DepthFunc(GL_NEVER);
    gGL.Disable(GL_DEPTH_TEST);
    gGL.DepthMask(GL_FALSE);

    BuiltinShaderParamValues& values = m_BuiltinParamValues;
    for (int i = kShaderVecFFMatEmission; i <= kShaderVecFFMatShininess; ++i)
        values.SetVectorParam(i, Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
    for (int i = kShaderVecFFAlphaTestRef; i <= kShaderVecFFFogParams; ++i) values.SetVectorParam(i, Vector4f());
    values.SetVectorParam(kShaderVecFFColor, Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
    // The eight texture environment colours occupy consecutive parameter indices starting at
    // kShaderVecFFTextureEnvColor0.
    for (int i = 0; i < 8; ++i) values.SetVectorParam(kShaderVecFFTextureEnvColor0 + i, Vector4f());

    ResetVertexAttributeState();
    m_Geometry.immediate.Reset();
}

void GfxDeviceGLES20::Clear(uint32_t clearFlags, const float color[4], float depth, int stencil) {
    // Must come first, so that the colour checks and the clear itself apply to the newly chosen
    // target.
    ApplyPendingRenderTarget();
    GLbitfield bits = 0;
    if ((clearFlags & kGfxClearColor) && IsActiveColorWritable()) {
        // glClear obeys the colour mask, so a partial mask would leave some channels uncleared.
        if (m_State.colorWriteMask != 15) {
            gGL.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            m_State.colorWriteMask = 15;
            // Makes the next SetBlendState run in full even for the same state object. If that
            // state has mask 14, it then finds 15 cached and sends its own mask again.
            m_CurrBlendState = nullptr;
        }
        gGL.ClearColor(color[0], color[1], color[2], color[3]);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearDepth) {
        DepthStateDesc state;
        state.writeEnable = 1;
        state.compareFunc = kFuncDisabled;
        // glClear writes depth only while the depth mask is on. The state recorded here mirrors
        // the GL calls below, so the next SetDepthState computes its differences from what is
        // really set.
        m_CurrDepthState = CreateDepthState(state);
        gGL.DepthFunc(GL_NEVER);
        gGL.Disable(GL_DEPTH_TEST);
        gGL.DepthMask(GL_TRUE);
        gGL.ClearDepthf(depth);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearStencil) {
        gGL.ClearStencil(stencil);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    gGL.Clear(bits);
}
