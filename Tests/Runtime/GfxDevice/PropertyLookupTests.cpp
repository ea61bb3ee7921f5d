// Property sheets and lookups against the device's built-in value block.
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// Setting a texture also sets its companion vector "white_TexelSize", laid out as (1/width,
// 1/height, width, height). For the 32x16 texture here, x is 1/32 and w is 16. The name is a
// built-in, so the vector goes into the device's block.
TEST(PropertyLookup, BuiltinCompanionNameWritesTexelSizeIntoTheDeviceBlock) {
    InitQuillet();
    GfxDevice& device = OrvexTest::TestDevice();
    int index = -1;
    ASSERT_TRUE(FindBuiltinVectorParam("white_TexelSize", index));
    PropertySheet sheet;
    const int32_t white = FastPropertyName("white").index;
    sheet.SetTextureFromId(white, 9, 32, 16, 1.0f / 32, 1.0f / 16, 1, 1);
    const Vector4f& value = device.GetBuiltinParamValues().GetVectorParam(index);
    EXPECT_FLOAT_EQ(value.x, 1.0f / 32);
    EXPECT_FLOAT_EQ(value.w, 16.0f);
    // The sheet must keep no copy of its own, or the same name would have two values.
    EXPECT_EQ(sheet.GetVectors().count(FastPropertyName("white_TexelSize").index), 0u);
}

// The sheet stays empty, so each lookup has to fall through to the device's block and report that
// source.
TEST(PropertyLookup, BuiltinVectorsAndMatricesComeFromTheDevice) {
    InitQuillet();
    GfxDevice& device = OrvexTest::TestDevice();
    device.GetBuiltinParamValues().SetVectorParam(kShaderVecFFColor, Vector4f(0.25f, 0.5f, 0.75f, 1.0f));
    PropertySheet sheet;
    int source = -1;
    const int32_t color = FastPropertyName("_glesFFColor").index;
    EXPECT_FLOAT_EQ(LookupVector(&sheet, color, source)->y, 0.5f);
    EXPECT_EQ(source, kPropertySourceBuiltin);
    // A vector looked up as a float answers its first component, 0.25 here.
    EXPECT_FLOAT_EQ(*LookupFloat(&sheet, color, source), 0.25f);

    Matrix4x4f projection;
    projection[0] = 3.0f;
    device.GetBuiltinParamValues().SetMatrixParam(kShaderMatProj, projection);
    int count = 0;
    // The caller asks for up to 20 floats, but a matrix has 16, and count reports what is really
    // there.
    const float* values = LookupFloatArray(&sheet, FastPropertyName("glstate_matrix_projection").index, 20, count, source);
    EXPECT_EQ(source, kPropertySourceBuiltin);
    EXPECT_EQ(count, 16);
    EXPECT_FLOAT_EQ(values[0], 3.0f);
}

}}  // namespace ::ORVEX_FILE_ID
