/*
 * Fills a fresh fixed-function key, answers which matrices its vertex shader needs, and orders
 * keys for lookup. The three orderings differ in the fields they read: the program ordering takes
 * them all, while the vertex and fragment orderings leave out what their shader text does not
 * depend on. Keys that compare equal under one of them share a cache entry, so a field newly read
 * by a generator must also join the matching ordering.
 */
#include "Runtime/GfxDevice/GLES/FixedFunctionStateGLES.h"

#include <cstring>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"

namespace { namespace ORVEX_FILE_ID {

// Lexicographic comparison of unsigned values: the first difference decides.
class Compare {
public:
    template <typename T>
    Compare& operator()(T a, T b) {
        // Once a difference is found, later pairs are ignored, so the order of the calls sets the
        // priority of the fields.
        if (m_Result == 0) {
            const uint32_t ua = (uint32_t)a, ub = (uint32_t)b;
            m_Result = ua < ub ? -1 : ua > ub ? 1 : 0;
        }
        return *this;
    }
    bool Less() const { return m_Result < 0; }
    bool Decided() const { return m_Result != 0; }

private:
    int m_Result = 0;
};

// Signed fields compare as the unsigned values of their own width.
uint32_t U(int8_t value) { return (uint8_t)value; }

}}  // namespace ::ORVEX_FILE_ID

// The counts start at 255, so code that loops over stages or lights must also clamp to the array
// limits.
FixedFunctionStateGLES::FixedFunctionStateGLES()
    : lightTypes(0xFFFFFFFFu), texCoordFlags(0), cubeMask(0), stageCount(0xFF), lightCount(0xFF), fogMode(-1),
      alphaFunc(0xFF), flags(0) {
    std::memset(colorCombiners, 0xFF, sizeof(colorCombiners));
    std::memset(alphaCombiners, 0xFF, sizeof(alphaCombiners));
    std::memset(texGen, 0, sizeof(texGen));
}

// Must cover each case in which the vertex generator writes eyePosition into its text: spot or
// point lights, sphere maps and cube reflection.
bool FixedFunctionStateGLES::NeedsEyePosition() const {
    if ((flags & kFFLighting) && lightCount > 0 && !(flags & kFFAllLightsDirectional)) return true;
    for (int i = 0; i < stageCount && i < kMaxFixedFunctionStages; ++i)
        if (texGen[i] == kTexGenSphereMap || texGen[i] == kTexGenCubeReflect) return true;
    return false;
}

// Cube reflection is absent because it takes its normal through the texture matrix instead.
bool FixedFunctionStateGLES::NeedsInverseTranspose() const {
    for (int i = 0; i < stageCount && i < kMaxFixedFunctionStages; ++i)
        if (texGen[i] == kTexGenSphereMap) return true;
    return false;
}

// Bounding the loop by a.stageCount is enough, as it runs only while the keys are undecided and
// their counts therefore equal. Stages past the count are not compared, so leftover values there
// do not split entries.
bool FixedFunctionProgramKeyLess::operator()(const FixedFunctionStateGLES& a, const FixedFunctionStateGLES& b) const {
    using namespace ORVEX_FILE_ID;
    Compare c;
    c(a.lightTypes, b.lightTypes)(a.texCoordFlags, b.texCoordFlags)(a.cubeMask, b.cubeMask)(a.stageCount, b.stageCount);
    c(a.lightCount, b.lightCount)(U(a.fogMode), U(b.fogMode))(a.alphaFunc, b.alphaFunc)(a.flags, b.flags);
    for (int i = 0; i < a.stageCount && i < kMaxFixedFunctionStages && !c.Decided(); ++i)
        c(a.texGen[i], b.texGen[i])(a.colorCombiners[i], b.colorCombiners[i])(a.alphaCombiners[i], b.alphaCombiners[i]);
    return c.Less();
}

// Leaves out the alpha function and the combiners: two keys that differ only in those share one
// vertex shader.
bool FixedFunctionVertexKeyLess::operator()(const FixedFunctionStateGLES& a, const FixedFunctionStateGLES& b) const {
    using namespace ORVEX_FILE_ID;
    Compare c;
    c(a.lightTypes, b.lightTypes)(a.texCoordFlags, b.texCoordFlags)(a.cubeMask, b.cubeMask)(a.stageCount, b.stageCount);
    c(a.lightCount, b.lightCount)(U(a.fogMode), U(b.fogMode))(a.flags, b.flags);
    for (int i = 0; i < a.stageCount && i < kMaxFixedFunctionStages && !c.Decided(); ++i) c(a.texGen[i], b.texGen[i]);
    return c.Less();
}

// Leaves out lights, flags and texture matrix bits, so a lit and an unlit draw with the same
// stages, fog and alpha function share one fragment shader.
bool FixedFunctionFragmentKeyLess::operator()(const FixedFunctionStateGLES& a, const FixedFunctionStateGLES& b) const {
    using namespace ORVEX_FILE_ID;
    Compare c;
    c(a.cubeMask, b.cubeMask)(a.stageCount, b.stageCount)(U(a.fogMode), U(b.fogMode))(a.alphaFunc, b.alphaFunc);
    for (int i = 0; i < a.stageCount && i < kMaxFixedFunctionStages && !c.Decided(); ++i)
        c(a.texGen[i], b.texGen[i])(a.colorCombiners[i], b.colorCombiners[i])(a.alphaCombiners[i], b.alphaCombiners[i]);
    return c.Less();
}
