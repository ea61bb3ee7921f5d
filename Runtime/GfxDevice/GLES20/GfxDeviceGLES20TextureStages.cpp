// Fixed-function texture stages of the ES 2.0 device: textures bound from a property sheet, with
// the stages' combiner words and colours recorded for the draw-time emulation.
#include <algorithm>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/UniformCacheGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TexEnvData.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"

namespace { namespace ORVEX_FILE_ID {

// Besides position, normal and colour, each stage takes one texture-coordinate input.
constexpr int kNonTextureInputs = 3;

// Takes the smallest of the set's own count, the device limit and the array size. Six stages on a
// device with four units give at most four. The last bound also keeps the loops inside the
// fixed-size arrays.
int StageUnits(const TextureStageSet& set) {
    return std::min({set.count, gGraphicsCaps.textureUnitLimit, (int)kMaxSupportedTextureUnitsGLES});
}

}}  // namespace ::ORVEX_FILE_ID

TextureStageSet* GfxDeviceGLES20::CreateTextureStageSet(int count, const Quillet::ParserTextureStage* stages) {
    using namespace ORVEX_FILE_ID;
    // The sum must stay below the attribute limit. With a limit of 16, 12 stages pass (12 + 3 =
    // 15) and 13 are refused. Callers have to handle the null result.
    if (count < 0 || count + kNonTextureInputs >= gGraphicsCaps.vertexAttribLimit) return nullptr;
    TextureStageSet* set = ORVEX_NEW(TextureStageSet, kMemGfxDevice)();
    set->count = count;
    // The pointer is stored without copying the stages, so the array must outlive the set.
    set->stages = stages;
    return set;
}

// Takes the pointer by reference and nulls it, so a second call through the same variable does
// nothing.
void GfxDeviceGLES20::DeleteTextureStageSet(TextureStageSet*& set) {
    if (set) ORVEX_DELETE(set, kMemGfxDevice);
    set = nullptr;
}

void GfxDeviceGLES20::SetTextures(const TextureStageSet* set, const Quillet::PropertySheet* sheet) {
    using namespace ORVEX_FILE_ID;
    if (set == nullptr) return;
    const int units = StageUnits(*set);
    // Filled for the first StageUnits entries. SetTexturesPrepared computes the same number from
    // the same set, so it reads no entry that was left unfilled.
    TexEnvData envs[kMaxSupportedTextureUnitsGLES];
    Vector4f colors[kMaxSupportedTextureUnitsGLES];
    for (int unit = 0; unit < units; ++unit) {
        const Quillet::ParserTextureStage& stage = set->stages[unit];
        int source = 0;
        Quillet::TexEnv* env = Quillet::LookupTexEnv(sheet, stage.textureProperty, kTexDimAny, source);
        env->PrepareData(stage.textureProperty, stage.matrixProperty, sheet, envs[unit]);
        colors[unit] = stage.constantColor.Resolve(sheet);
    }
    SetTexturesPrepared(set, envs, colors);
}

// Callers with data prepared earlier can enter here directly; both arrays need at least StageUnits
// entries.
void GfxDeviceGLES20::SetTexturesPrepared(const TextureStageSet* set, const TexEnvData* envs, const Vector4f* colors) {
    using namespace ORVEX_FILE_ID;
    if (set == nullptr) return;
    const int units = StageUnits(*set);
    m_State.textureCount = units;
    for (int unit = 0; unit < units; ++unit) {
        ApplyPreparedTexEnv(unit, unit, envs[unit]);
        TextureUnitStateGLES2& u = m_State.textures[unit];
        const Vector4f& color = colors[unit];
        u.color[0] = color.x;
        u.color[1] = color.y;
        u.color[2] = color.z;
        u.color[3] = color.w;
        u.combColor = (int)set->stages[unit].colorCombiner;
        u.combAlpha = (int)set->stages[unit].alphaCombiner;
    }
    const int limit = std::min(gGraphicsCaps.textureUnitLimit, (int)kMaxSupportedTextureUnitsGLES);
    // AnyUnitUsesPositionTexGen and its normal counterpart test the whole mask, so bits of units
    // no longer in use must go. With 2 units in use and a limit of 4, bits 2 and 3 are cleared.
    for (int unit = units; unit < limit; ++unit) {
        m_State.positionTexGen &= ~(1u << unit);
        m_State.normalTexGen &= ~(1u << unit);
    }
    // A null program selects the fixed-function path; the texture generation queries answer false
    // while a program is set.
    m_Program = nullptr;
    m_ProgramParams = nullptr;
    if (m_State.activeTextureUnit != 0) {
        gGL.ActiveTexture(GL_TEXTURE0);
        m_State.activeTextureUnit = 0;
    }
}
