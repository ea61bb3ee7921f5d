// The fixed names of the engine-maintained shader values, their numbering and their lookup.
#pragma once
#include <cstdint>

enum {
    kShaderInstanceMatCount = 15,
    kShaderInstanceVecCount = 1,
    kShaderVecCount = 118,
    kShaderMatCount = 15,
    kShaderTexEnvCount = 14,
};

// Vector indices the device writes itself.
enum BuiltinShaderVectorParam {
    kShaderVecLight0Diffuse = 0,
    kShaderVecLight0Position = 8,
    kShaderVecLight0SpotDirection = 16,
    kShaderVecLight0Atten = 24,
    kShaderVecLightModelAmbient = 32,
    kShaderVecProjectionParams = 36,
    kShaderVecScreenParams = 37,
    kShaderVecFFColor = 101,
    kShaderVecFFTextureEnvColor0 = 102,
    kShaderVecFFMatEmission = 110,
    kShaderVecFFMatAmbient = 111,
    kShaderVecFFMatDiffuse = 112,
    kShaderVecFFMatSpecular = 113,
    kShaderVecFFMatShininess = 114,
    kShaderVecFFAlphaTestRef = 115,
    kShaderVecFFFogColor = 116,
    kShaderVecFFFogParams = 117,
};

enum BuiltinShaderMatrixParam {
    kShaderMatView = 0,
    kShaderMatProj = 1,
    kShaderMatViewProj = 2,
};

enum BuiltinShaderInstanceVectorParam { kShaderInstanceVecScale = 0 };

void InitBuiltinParamNames();
void CleanupBuiltinParamNames();
bool AreBuiltinParamNamesInitialized();

// Exact-name searches (aliases give the index they stand for); false leaves `index` untouched.
bool FindBuiltinInstanceMatrixParam(const char* name, int& index);
bool FindBuiltinInstanceVectorParam(const char* name, int& index);
bool FindBuiltinVectorParam(const char* name, int& index);
bool FindBuiltinMatrixParam(const char* name, int& index);
bool FindBuiltinTexEnvParam(const char* name, int& index);

// Canonical names by position (never an alias); null for an index outside the table.
const char* GetBuiltinInstanceMatrixParamName(int index);
const char* GetBuiltinMatrixParamName(int index);
const char* GetBuiltinVectorParamName(int index);
const char* GetBuiltinTexEnvParamName(int index);

// One program's bindings of the per-object values: the 15 matrices, then the scale vector.
struct BuiltinInstanceParamBinding {
    int location;    // -1: the program does not read it
    short rows;      // component count for the vector entry
    short columns;
    int blockId;     // -1: a plain uniform
};

struct BuiltinInstanceParamTable {
    BuiltinInstanceParamBinding entries[kShaderInstanceMatCount + kShaderInstanceVecCount];
    // Bit i is set once entry i is bound, so that a draw visits only the bound entries of a range.
    uint32_t boundMask = 0;
    BuiltinInstanceParamTable();
};

bool AddBuiltinInstanceMatrixParam(BuiltinInstanceParamTable& table, const char* name, int location, int rows,
                                   int columns, int blockId);
bool AddBuiltinInstanceVectorParam(BuiltinInstanceParamTable& table, const char* name, int location,
                                   int components, int blockId);
