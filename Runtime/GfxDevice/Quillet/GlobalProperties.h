// The global property sheet, the default texture environments, the shader system's set-up and
// clean-up, and the draw-time lookup: material sheet, global sheet, device built-ins, defaults.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"

namespace Quillet {

// Where a lookup found its value.
enum PropertySource {
    kPropertySourceSheet = 0,
    kPropertySourceGlobal = 1,
    kPropertySourceBuiltin = 2,
    kPropertySourceNoProperty = 3,
    kPropertySourceNotFound = 4,
};

extern PropertySheet* g_GlobalProperties;
extern TexEnv* g_DefaultTexEnvs;  // one per dimension code 0-5

void InitQuillet();
void CleanupQuillet();

bool IsBuiltinPropertyId(int32_t id);
// The environment of a built-in texture name, by its index; null outside the table.
TexEnv* GetBuiltinTexEnv(int index);

TexEnv* LookupTexEnv(const PropertySheet* sheet, int32_t id, int wantedDimension, int& source);
void LookupTextureDimensionAndTexGen(const PropertySheet* sheet, int32_t id, int& dimension, int& texGen);
const Vector4f* LookupVector(const PropertySheet* sheet, int32_t id, int& source);
const float* LookupFloat(const PropertySheet* sheet, int32_t id, int& source);
const float* LookupFloatArray(const PropertySheet* sheet, int32_t id, int wantedCount, int& count, int& source);
const int32_t* LookupBuffer(const PropertySheet* sheet, int32_t id, int& source);

}  // namespace Quillet
