/*
 * Sets up and tears down the global property sheet and two tables of texture environments, and
 * resolves property ids to values at draw time. InitQuillet has to run before LookupTexEnv, whose
 * last resort is an entry of the default table; CleanupQuillet resets the state so that
 * InitQuillet can build it again. The value lookups return pointers rather than copies, along with
 * a source code, and point at a static fallback when nothing is found, so callers get no null. A
 * sheet's own value wins over the global one, while built-in ids, except in the buffer lookup, go
 * to the device or the built-in table first.
 */
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"

#include <algorithm>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"

namespace { namespace ORVEX_FILE_ID {

bool s_Initialized = false;
Quillet::TexEnv* s_BuiltinTexEnvs = nullptr;

// The lookups hand out the addresses of these fallbacks, so they need static storage that outlives
// the call.
const float s_ZeroFloat = 0.0f;
const Vector4f s_ZeroVector;
const int32_t s_ZeroBuffer = 0;
const Matrix4x4f s_Identity;

int BuiltinIndex(int32_t id) { return (int)((uint32_t)id & Quillet::kPropertyIndexMask); }
uint32_t BuiltinTag(int32_t id) { return (uint32_t)id & Quillet::kPropertyTagMask; }

// An environment counts only with a texture bound: one that exists but has texture id 0 fails even
// for kTexDimAny, which is what lets LookupTexEnv move on to the next place.
bool Matches(const Quillet::TexEnv* env, int wanted) {
    return env && env->GetTextureId() != 0 && (env->GetBoundDimension() == wanted || wanted == Quillet::kTexDimAny);
}

Quillet::TexEnv* SheetTexEnv(const Quillet::PropertySheet* sheet, int32_t id) {
    return sheet ? sheet->GetTexEnv(id) : nullptr;
}

// Built-in vectors and matrices live in the device; without one there are none.
const Vector4f* BuiltinVector(int32_t id) {
    if (BuiltinTag(id) != Quillet::kPropertyTagVector || !IsGfxDevice()) return nullptr;
    // The tag says which table the index belongs to, so it is checked before the index is compared
    // with that table's size.
    const int index = BuiltinIndex(id);
    return index < kShaderVecCount ? &GetGfxDevice().GetBuiltinParamValues().GetVectorParam(index) : nullptr;
}

const Matrix4x4f* BuiltinMatrix(int32_t id) {
    if (BuiltinTag(id) != Quillet::kPropertyTagMatrix || !IsGfxDevice()) return nullptr;
    const int index = BuiltinIndex(id);
    return index < kShaderMatCount ? &GetGfxDevice().GetBuiltinParamValues().GetMatrixParam(index) : nullptr;
}

Quillet::TexEnv* BuiltinTexEnv(int32_t id) {
    return BuiltinTag(id) == Quillet::kPropertyTagTexEnv ? Quillet::GetBuiltinTexEnv(BuiltinIndex(id)) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

PropertySheet* g_GlobalProperties = nullptr;
TexEnv* g_DefaultTexEnvs = nullptr;

void InitQuillet() {
    using namespace ORVEX_FILE_ID;
    if (s_Initialized) return;
    s_Initialized = true;
    g_GlobalProperties = new PropertySheet;
    // Raw memory and placement new let each element receive its own dimension code as a
    // constructor argument, which an array new could not do from a loop.
    g_DefaultTexEnvs = static_cast<TexEnv*>(ORVEX_MALLOC(kMemShader, sizeof(TexEnv) * kTexDimCount));
    for (int dimension = 0; dimension < kTexDimCount; ++dimension) new (&g_DefaultTexEnvs[dimension]) TexEnv(dimension);
    s_BuiltinTexEnvs = static_cast<TexEnv*>(ORVEX_MALLOC(kMemShader, sizeof(TexEnv) * kShaderTexEnvCount));
    for (int index = 0; index < kShaderTexEnvCount; ++index) new (&s_BuiltinTexEnvs[index]) TexEnv();
}

void CleanupQuillet() {
    using namespace ORVEX_FILE_ID;
    // The sheet is shared and reference counted, so this drops only the reference held here; other
    // holders keep it alive.
    if (g_GlobalProperties) g_GlobalProperties->Release();
    g_GlobalProperties = nullptr;
    if (g_DefaultTexEnvs) {
        // The elements were built by placement new, so their destructors must be called by hand
        // before the block is freed.
        for (int dimension = 0; dimension < kTexDimCount; ++dimension) g_DefaultTexEnvs[dimension].~TexEnv();
        ORVEX_FREE(kMemShader, g_DefaultTexEnvs);
        g_DefaultTexEnvs = nullptr;
    }
    if (s_BuiltinTexEnvs) {
        for (int index = 0; index < kShaderTexEnvCount; ++index) s_BuiltinTexEnvs[index].~TexEnv();
        ORVEX_FREE(kMemShader, s_BuiltinTexEnvs);
        s_BuiltinTexEnvs = nullptr;
    }
    CleanupFastPropertyNames();
    ClearShaderTags();
    ShaderKeywords::Cleanup();
    // Clearing the flag last makes the next InitQuillet do its full work instead of returning at
    // once.
    s_Initialized = false;
}

bool IsBuiltinPropertyId(int32_t id) {
    FastPropertyName name;
    name.index = id;
    return name.IsBuiltin();
}

TexEnv* GetBuiltinTexEnv(int index) {
    using namespace ORVEX_FILE_ID;
    // Both ends of the range are checked, and the table may not exist before InitQuillet or after
    // CleanupQuillet; either case gives null.
    return s_BuiltinTexEnvs && index >= 0 && index < kShaderTexEnvCount ? &s_BuiltinTexEnvs[index] : nullptr;
}

// Tries the candidates in order and takes the first with a bound texture of the wanted dimension:
// the built-in, the sheet's own, the one named by the sheet entry's default texture, the global
// one under the same id, then the default for that dimension. `source` is rewritten at each step,
// so on return it matches the environment returned.
TexEnv* LookupTexEnv(const PropertySheet* sheet, int32_t id, int wantedDimension, int& source) {
    using namespace ORVEX_FILE_ID;
    // An unknown dimension code becomes kTexDimAny, which also keeps the index into
    // g_DefaultTexEnvs at the end within its table.
    if (wantedDimension < 0 || wantedDimension >= kTexDimCount) wantedDimension = kTexDimAny;
    if (IsBuiltinPropertyId(id)) {
        source = kPropertySourceBuiltin;
        TexEnv* builtin = BuiltinTexEnv(id);
        // A built-in name with nothing suitable bound is not final: the same id is still looked up
        // in the sheets below.
        if (Matches(builtin, wantedDimension)) return builtin;
    }
    if (TexEnv* own = SheetTexEnv(sheet, id)) {
        source = kPropertySourceSheet;
        if (Matches(own, wantedDimension)) return own;
        // The sheet knows the property but holds no usable texture, so its declared default name
        // is tried before the global sheet's entry for the id itself.
        const int32_t defaultName = own->GetDefaultTextureName();
        TexEnv* fallback;
        if (IsBuiltinPropertyId(defaultName)) {
            source = kPropertySourceBuiltin;
            fallback = BuiltinTexEnv(defaultName);
        } else {
            source = kPropertySourceGlobal;
            fallback = SheetTexEnv(g_GlobalProperties, defaultName);
        }
        if (Matches(fallback, wantedDimension)) return fallback;
    }
    source = kPropertySourceGlobal;
    TexEnv* global = SheetTexEnv(g_GlobalProperties, id);
    if (Matches(global, wantedDimension)) return global;
    source = kPropertySourceNotFound;
    return &g_DefaultTexEnvs[wantedDimension];
}

// Unlike LookupTexEnv this does not ask whether a texture is bound: a sheet entry without a
// texture still hides the global one, and a built-in id never falls back to the sheets. Both
// results are -1 when no environment exists.
void LookupTextureDimensionAndTexGen(const PropertySheet* sheet, int32_t id, int& dimension, int& texGen) {
    using namespace ORVEX_FILE_ID;
    const TexEnv* env;
    if (IsBuiltinPropertyId(id)) {
        env = BuiltinTexEnv(id);
    } else {
        env = SheetTexEnv(sheet, id);
        if (env == nullptr) env = SheetTexEnv(g_GlobalProperties, id);
    }
    dimension = env ? env->GetBoundDimension() : -1;
    texGen = env ? env->GetTexGen() : -1;
}

const Vector4f* LookupVector(const PropertySheet* sheet, int32_t id, int& source) {
    using namespace ORVEX_FILE_ID;
    // Handled before the built-in test because -1 has all its bits set, tag bits included, and
    // must be reported as no property.
    if (id == -1) {
        source = kPropertySourceNoProperty;
        return &s_ZeroVector;
    }
    if (IsBuiltinPropertyId(id)) {
        source = kPropertySourceBuiltin;
        const Vector4f* builtin = BuiltinVector(id);
        // The source stays built-in even when the device or the index is missing and the fallback
        // is returned.
        return builtin ? builtin : &s_ZeroVector;
    }
    if (const Vector4f* own = sheet ? sheet->FindVector(id) : nullptr) {
        source = kPropertySourceSheet;
        return own;
    }
    if (const Vector4f* global = g_GlobalProperties ? g_GlobalProperties->FindVector(id) : nullptr) {
        source = kPropertySourceGlobal;
        return global;
    }
    source = kPropertySourceNotFound;
    return &s_ZeroVector;
}

const float* LookupFloat(const PropertySheet* sheet, int32_t id, int& source) {
    using namespace ORVEX_FILE_ID;
    if (id == -1) {
        source = kPropertySourceNoProperty;
        return &s_ZeroFloat;
    }
    if (IsBuiltinPropertyId(id)) {
        source = kPropertySourceBuiltin;
        const Vector4f* builtin = BuiltinVector(id);
        // Built-in scalars have no table of their own; a float lookup reads the x component of the
        // built-in vector.
        return builtin ? &builtin->x : &s_ZeroFloat;
    }
    if (const float* own = sheet ? sheet->FindFloat(id) : nullptr) {
        source = kPropertySourceSheet;
        return own;
    }
    if (const float* global = g_GlobalProperties ? g_GlobalProperties->FindFloat(id) : nullptr) {
        source = kPropertySourceGlobal;
        return global;
    }
    source = kPropertySourceNotFound;
    return &s_ZeroFloat;
}

const float* LookupFloatArray(const PropertySheet* sheet, int32_t id, int wantedCount, int& count, int& source) {
    using namespace ORVEX_FILE_ID;
    const int wanted = std::max(wantedCount, 0);
    // The fallback and the built-in matrices hold 16 floats, so the count reported for them is
    // capped there: a request for 32 yields 16, a negative one 0.
    const int identityCount = std::min(wanted, 16);
    if (id == -1 || IsBuiltinPropertyId(id)) {
        count = identityCount;
        const Matrix4x4f* builtin = id == -1 ? nullptr : BuiltinMatrix(id);
        source = id == -1 ? kPropertySourceNoProperty : kPropertySourceBuiltin;
        return builtin ? &(*builtin)[0] : &s_Identity[0];
    }
    const PropertySheet* sheets[2] = {sheet, g_GlobalProperties};
    for (int which = 0; which < 2; ++which) {
        if (sheets[which] == nullptr) continue;
        uint32_t length = 0;
        const float* values = sheets[which]->GetArray(id, length);
        // Up to 16 floats an array must be long enough or it is passed over; above 16 a shorter
        // one is accepted. Asking for 16 skips an array of 12, while asking for 32 takes one of 20
        // and reports a count of 20.
        if (values == nullptr || (wanted <= 16 && length < (uint32_t)wanted)) continue;
        // Comparing in 64 bits avoids mixing signed and unsigned; the result is at most `wanted`,
        // so it fits an int.
        count = (int)std::min<uint64_t>(length, (uint64_t)wanted);
        source = which == 0 ? kPropertySourceSheet : kPropertySourceGlobal;
        return values;
    }
    count = identityCount;
    source = kPropertySourceNotFound;
    return &s_Identity[0];
}

const int32_t* LookupBuffer(const PropertySheet* sheet, int32_t id, int& source) {
    using namespace ORVEX_FILE_ID;
    if (id == -1) {
        source = kPropertySourceNoProperty;
        return &s_ZeroBuffer;
    }
    const PropertySheet* sheets[2] = {sheet, g_GlobalProperties};
    for (int which = 0; which < 2; ++which) {
        if (sheets[which] == nullptr) continue;
        const int32_t* handle = sheets[which]->GetBuffer(id);
        // GetBuffer points at a zero for an unknown id, so it can be read without a null test, and
        // a stored zero handle falls through to the next sheet just as a missing one does.
        if (*handle == 0) continue;
        source = which == 0 ? kPropertySourceSheet : kPropertySourceGlobal;
        return handle;
    }
    source = kPropertySourceNotFound;
    return &s_ZeroBuffer;
}

}  // namespace Quillet
