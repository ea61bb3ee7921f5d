/*
 * Translates the names of built-in shader values into table positions and back. Searches by name
 * use sorted arrays behind s_Index, built by InitBuiltinParamNames or by the first search, and
 * dropped by CleanupBuiltinParamNames. Queries by position read the constant tables directly and
 * need no setup. The two Add functions join a name search to a program's binding table, where they
 * record the binding and its mask bit.
 */
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DynamicArray.h"

namespace { namespace ORVEX_FILE_ID {

// A name's place here is its index and also its slot in BuiltinInstanceParamTable, so reordering
// renumbers both. Extra names fail to compile, but a missing one leaves a null at the end that
// strcmp in the sort can't take.
const char* const kInstanceMatrixNames[kShaderInstanceMatCount] = {
    "glstate_matrix_mvp", "glstate_matrix_modelview0", "_Object2World", "_World2Object",
    "glstate_matrix_transpose_modelview0", "glstate_matrix_invtrans_modelview0", "glstate_matrix_texture0",
    "glstate_matrix_texture1", "glstate_matrix_texture2", "glstate_matrix_texture3", "glstate_matrix_texture4",
    "glstate_matrix_texture5", "glstate_matrix_texture6", "glstate_matrix_texture7", "_glesNormalMatrix"};

const char* const kInstanceVectorNames[kShaderInstanceVecCount] = {"orvex_Scale"};

// The order must agree with BuiltinShaderVectorParam. The per-light values come in runs of eight,
// so light 3's attenuation is at 24 + 3 = 27, and _glesFFColor has to stay at 101. A name inserted
// in the middle shifts every later index, including the targets in kVectorAliases.
const char* const kVectorNames[kShaderVecCount] = {
    "orvex_LightColor0", "orvex_LightColor1", "orvex_LightColor2", "orvex_LightColor3",
    "orvex_LightColor4", "orvex_LightColor5", "orvex_LightColor6", "orvex_LightColor7",
    "orvex_LightPosition0", "orvex_LightPosition1", "orvex_LightPosition2", "orvex_LightPosition3",
    "orvex_LightPosition4", "orvex_LightPosition5", "orvex_LightPosition6", "orvex_LightPosition7",
    "orvex_SpotDirection0", "orvex_SpotDirection1", "orvex_SpotDirection2", "orvex_SpotDirection3",
    "orvex_SpotDirection4", "orvex_SpotDirection5", "orvex_SpotDirection6", "orvex_SpotDirection7",
    "orvex_LightAtten0", "orvex_LightAtten1", "orvex_LightAtten2", "orvex_LightAtten3",
    "orvex_LightAtten4", "orvex_LightAtten5", "orvex_LightAtten6", "orvex_LightAtten7",
    "glstate_lightmodel_ambient", "_WorldSpaceLightPos0", "_LightColor0", "_WorldSpaceCameraPos",
    "_ProjectionParams", "_ScreenParams", "_ZBufferParams", "_LightPositionRange", "orvex_Ambient",
    "orvex_LightmapFade", "_ShadowOffsets0", "_ShadowOffsets1", "_ShadowOffsets2", "_ShadowOffsets3",
    "_LightShadowData", "orvex_LightShadowBias", "_LightSplitsNear", "_LightSplitsFar",
    "orvex_ShadowSplitSpheres0", "orvex_ShadowSplitSpheres1", "orvex_ShadowSplitSpheres2",
    "orvex_ShadowSplitSpheres3", "orvex_ShadowSplitSqRadii", "orvex_ShadowFadeCenterAndType", "orvex_SHAr",
    "orvex_SHAg", "orvex_SHAb", "orvex_SHBr", "orvex_SHBg", "orvex_SHBb", "orvex_SHC", "_Time", "_SinTime",
    "_CosTime", "_PiTime", "orvex_DeltaTime", "orvex_4LightPosX0", "orvex_4LightPosY0", "orvex_4LightPosZ0",
    "orvex_4LightAtten0", "orvex_LightmapST", "orvex_FogStart", "orvex_FogEnd", "orvex_FogDensity",
    "orvex_FogColor", "orvex_ColorSpaceGrey", "orvex_NPOTScale", "orvex_CameraWorldClipPlanes0",
    "orvex_CameraWorldClipPlanes1", "orvex_CameraWorldClipPlanes2", "orvex_CameraWorldClipPlanes3",
    "orvex_CameraWorldClipPlanes4", "orvex_CameraWorldClipPlanes5", "white_TexelSize", "black_TexelSize",
    "red_TexelSize", "gray_TexelSize", "grey_TexelSize", "grayscaleRamp_TexelSize", "greyscaleRamp_TexelSize",
    "bump_TexelSize", "lightmap_TexelSize", "orvex_Lightmap_TexelSize", "orvex_LightmapInd_TexelSize",
    "orvex_LightmapThird_TexelSize", "_LightTextureB0_TexelSize", "_GUIClipTexture_TexelSize",
    "_DitherMaskLOD_TexelSize", "orvex_RandomRotation16_TexelSize", "_glesFFColor", "_glesTextureEnvColor0",
    "_glesTextureEnvColor1", "_glesTextureEnvColor2", "_glesTextureEnvColor3", "_glesTextureEnvColor4",
    "_glesTextureEnvColor5", "_glesTextureEnvColor6", "_glesTextureEnvColor7", "_glesFrontMaterial.emission",
    "_glesFrontMaterial.ambient", "_glesFrontMaterial.diffuse", "_glesFrontMaterial.specular",
    "_glesFrontMaterial.shininess", "_glesAlphaTestReference", "_glesFogColor", "_glesFogParams"};

// The first three places match BuiltinShaderMatrixParam, and kMatrixAliases points at places 5 to
// 8.
const char* const kMatrixNames[kShaderMatCount] = {
    "orvex_MatrixV", "glstate_matrix_projection", "orvex_MatrixVP", "_WorldToCamera", "_CameraToWorld",
    "_World2Shadow", "_World2Shadow1", "_World2Shadow2", "_World2Shadow3", "orvex_LightmapMatrix",
    "_Projector", "_ProjectorDistance", "_ProjectorClip", "_GUIClipTextureMatrix", "_LightMatrix0"};

// The gray and grey spellings are separate entries with their own indices, 3 and 4, not aliases of
// one another.
const char* const kTexEnvNames[kShaderTexEnvCount] = {
    "white", "black", "red", "gray", "grey", "grayscaleRamp", "greyscaleRamp", "bump", "lightmap",
    "orvex_Lightmap", "orvex_LightmapInd", "orvex_LightmapThird", "_DitherMaskLOD", "orvex_RandomRotation16"};

// Canonical names take this form in the sorted arrays too, so a search can't tell them from
// aliases. The name pointer is borrowed from a string literal.
struct Alias {
    const char* name;
    int index;
};

// Each index is the start of a run plus the light number: glstate_light2_position is 8 + 2 = 10.
// Only lights 0 to 3 have these second names.
const Alias kVectorAliases[] = {
    {"glstate_light0_diffuse", 0}, {"glstate_light1_diffuse", 1}, {"glstate_light2_diffuse", 2},
    {"glstate_light3_diffuse", 3}, {"glstate_light0_position", 8}, {"glstate_light1_position", 9},
    {"glstate_light2_position", 10}, {"glstate_light3_position", 11}, {"glstate_light0_attenuation", 24},
    {"glstate_light1_attenuation", 25}, {"glstate_light2_attenuation", 26}, {"glstate_light3_attenuation", 27},
    {"glstate_light0_spotDirection", 16}, {"glstate_light1_spotDirection", 17},
    {"glstate_light2_spotDirection", 18}, {"glstate_light3_spotDirection", 19}};

// Two of these names share index 5, the place of _World2Shadow.
const Alias kMatrixAliases[] = {{"orvex_World2Shadow", 5}, {"orvex_World2Shadow0", 5}, {"orvex_World2Shadow1", 6},
                                {"orvex_World2Shadow2", 7}, {"orvex_World2Shadow3", 8}};

using NameArray = dynamic_array<Alias>;

// One sorted array per table: per-object matrices, per-object vectors, vectors, matrices, textures.
struct BuiltinParamNameIndex {
    NameArray arrays[5] = {NameArray(kMemShader), NameArray(kMemShader), NameArray(kMemShader),
                           NameArray(kMemShader), NameArray(kMemShader)};
};

// These values index BuiltinParamNameIndex::arrays, so a new table needs a value here, a further
// array there and a Fill call in InitBuiltinParamNames.
enum { kArrayInstanceMatrix, kArrayInstanceVector, kArrayVector, kArrayMatrix, kArrayTexEnv };

// Null before the first build and again after cleanup; Find takes null as the signal to build.
BuiltinParamNameIndex* s_Index = nullptr;

// Numbers the canonical names by position, adds the aliases with their given indices and sorts the
// whole. The matrix table ends up with 15 + 5 = 20 entries. Names must be unique across both
// lists, because the sort doesn't keep the order of equal names and a search reports just one of
// them.
void Fill(NameArray& array, const char* const* names, int count, const Alias* aliases, size_t aliasCount) {
    array.reserve(count + aliasCount);
    for (int i = 0; i < count; ++i) array.push_back(Alias{names[i], i});
    for (size_t i = 0; i < aliasCount; ++i) array.push_back(aliases[i]);
    // Find's binary search relies on this same strcmp order, so the two comparisons must change
    // together.
    std::sort(array.begin(), array.end(),
              [](const Alias& a, const Alias& b) { return std::strcmp(a.name, b.name) < 0; });
}

bool Find(int array, const char* name, int& index) {
    if (s_Index == nullptr) InitBuiltinParamNames();
    const NameArray& names = s_Index->arrays[array];
    const Alias* found = std::lower_bound(names.begin(), names.end(), name, [](const Alias& a, const char* n) {
        return std::strcmp(a.name, n) < 0;
    });
    // The lower bound is only the first name not below the one sought, so equality is still
    // tested: orvex_Matrix lands on orvex_MatrixV and is rejected. The end test comes first
    // because the end can't be dereferenced.
    if (found == names.end() || std::strcmp(found->name, name) != 0) return false;
    index = found->index;
    return true;
}

// Reads the unsorted table, so an alias doesn't survive a round trip: orvex_World2Shadow2 is found
// as 7, and 7 gives back _World2Shadow2.
const char* NameAt(const char* const* names, int count, int index) {
    return index >= 0 && index < count ? names[index] : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void InitBuiltinParamNames() {
    using namespace ORVEX_FILE_ID;
    // Repeated calls keep the existing arrays, so an early explicit call and the lazy one in Find
    // can both occur.
    if (s_Index != nullptr) return;
    s_Index = ORVEX_NEW(BuiltinParamNameIndex, kMemShader)();
    Fill(s_Index->arrays[kArrayInstanceMatrix], kInstanceMatrixNames, kShaderInstanceMatCount, nullptr, 0);
    Fill(s_Index->arrays[kArrayInstanceVector], kInstanceVectorNames, kShaderInstanceVecCount, nullptr, 0);
    Fill(s_Index->arrays[kArrayVector], kVectorNames, kShaderVecCount, kVectorAliases, std::size(kVectorAliases));
    Fill(s_Index->arrays[kArrayMatrix], kMatrixNames, kShaderMatCount, kMatrixAliases, std::size(kMatrixAliases));
    Fill(s_Index->arrays[kArrayTexEnv], kTexEnvNames, kShaderTexEnvCount, nullptr, 0);
}

void CleanupBuiltinParamNames() {
    using namespace ORVEX_FILE_ID;
    ORVEX_DELETE(s_Index, kMemShader);
    // Without this reset, the next search would read the deleted arrays instead of rebuilding
    // them.
    s_Index = nullptr;
}

bool AreBuiltinParamNamesInitialized() { return ORVEX_FILE_ID::s_Index != nullptr; }

bool FindBuiltinInstanceMatrixParam(const char* name, int& index) {
    return ORVEX_FILE_ID::Find(ORVEX_FILE_ID::kArrayInstanceMatrix, name, index);
}
bool FindBuiltinInstanceVectorParam(const char* name, int& index) {
    return ORVEX_FILE_ID::Find(ORVEX_FILE_ID::kArrayInstanceVector, name, index);
}
bool FindBuiltinVectorParam(const char* name, int& index) {
    return ORVEX_FILE_ID::Find(ORVEX_FILE_ID::kArrayVector, name, index);
}
bool FindBuiltinMatrixParam(const char* name, int& index) {
    return ORVEX_FILE_ID::Find(ORVEX_FILE_ID::kArrayMatrix, name, index);
}
bool FindBuiltinTexEnvParam(const char* name, int& index) {
    return ORVEX_FILE_ID::Find(ORVEX_FILE_ID::kArrayTexEnv, name, index);
}

const char* GetBuiltinInstanceMatrixParamName(int index) {
    return ORVEX_FILE_ID::NameAt(ORVEX_FILE_ID::kInstanceMatrixNames, kShaderInstanceMatCount, index);
}
const char* GetBuiltinMatrixParamName(int index) {
    return ORVEX_FILE_ID::NameAt(ORVEX_FILE_ID::kMatrixNames, kShaderMatCount, index);
}
const char* GetBuiltinVectorParamName(int index) {
    return ORVEX_FILE_ID::NameAt(ORVEX_FILE_ID::kVectorNames, kShaderVecCount, index);
}
const char* GetBuiltinTexEnvParamName(int index) {
    return ORVEX_FILE_ID::NameAt(ORVEX_FILE_ID::kTexEnvNames, kShaderTexEnvCount, index);
}

BuiltinInstanceParamTable::BuiltinInstanceParamTable() {
    // Location 0 can be a real uniform location, so an unbound entry is marked with -1.
    for (BuiltinInstanceParamBinding& entry : entries) entry = BuiltinInstanceParamBinding{-1, 0, 0, -1};
}

bool AddBuiltinInstanceMatrixParam(BuiltinInstanceParamTable& table, const char* name, int location, int rows,
                                   int columns, int blockId) {
    int index = -1;
    // An unknown name leaves the table as it was, and the false result lets the caller treat it as
    // some other parameter.
    if (!FindBuiltinInstanceMatrixParam(name, index)) return false;
    table.entries[index] = BuiltinInstanceParamBinding{location, (short)rows, (short)columns, blockId};
    // _Object2World has index 2, so it fills entries[2] and sets the mask bit of value 4. Adding
    // the same name again replaces the entry and leaves the bit set.
    table.boundMask |= 1u << index;
    return true;
}

bool AddBuiltinInstanceVectorParam(BuiltinInstanceParamTable& table, const char* name, int location,
                                   int components, int blockId) {
    int index = -1;
    if (!FindBuiltinInstanceVectorParam(name, index)) return false;
    // Vectors follow the 15 matrices, so orvex_Scale with index 0 goes to entry 15 and mask bit
    // 0x8000. Here rows carries the component count and columns stays 0.
    table.entries[kShaderInstanceMatCount + index] = BuiltinInstanceParamBinding{location, (short)components, 0, blockId};
    table.boundMask |= 1u << (kShaderInstanceMatCount + index);
    return true;
}
