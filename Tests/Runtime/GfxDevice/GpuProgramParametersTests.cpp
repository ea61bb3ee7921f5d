/*
 * Checks how GpuProgramParameters collects a shader's parameters and writes their values into one
 * flat buffer. The Add calls register parameters and may also note names and sizes in a
 * PropertyNamesSet; MakeReady then makes the parameters findable, and a later Add calls for
 * another MakeReady. PrepareValues takes values from the given sheet or else from the global one,
 * writes them one after another, and notes in a tracker what did not come from the given sheet.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/TexEnvData.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// The index is the key under which both the parameters and the property sheets store a name.
int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

class GpuProgramParametersTest : public testing::Test {
protected:
    // Needed before each test, as the bodies look up name ids and one of them writes to
    // g_GlobalProperties.
    void SetUp() override { Quillet::InitQuillet(); }
};

TEST_F(GpuProgramParametersTest, EmptyParametersWriteNothing) {
    GpuProgramParameters params;
    uint8_t buffer[4];
    bool missing = false;
    // With nothing registered, a null sheet and tracker are fine, and the returned end equals the
    // start of the buffer.
    EXPECT_EQ(params.PrepareValues(nullptr, buffer, buffer, nullptr, missing), buffer);
    EXPECT_EQ(params.GetStatus(), GpuProgramParameters::kStatusEmpty);
}

TEST_F(GpuProgramParametersTest, BuiltinInstanceMatrixTakesItsSlotOnly) {
    GpuProgramParameters params;
    PropertyNamesSet names;
    // The name is recognised as built in, so the matrix gets an entry with its location but takes
    // no value bytes and adds no name to the set.
    ASSERT_TRUE(params.AddMatrixParam(7, "glstate_matrix_mvp", 4, 4, -1, &names));
    EXPECT_EQ(params.GetBuiltinParams().entries[0].location, 7);
    EXPECT_EQ(params.GetBuiltinParams().entries[0].rows, 4);
    EXPECT_TRUE(params.GetValueParams().empty());
    EXPECT_EQ(params.GetValuesSize(), 0u);
    EXPECT_TRUE(names.names.empty());
}

TEST_F(GpuProgramParametersTest, OutOfRangeShapesAreRefused) {
    GpuProgramParameters params;
    OrvexTest::LogCapture log;
    EXPECT_FALSE(params.AddMatrixParam(1, "_ParamsHugeMatrix", 200, 4, -1, nullptr));
    EXPECT_FALSE(params.AddVectorParam(2, 0, 5, "_ParamsWideVector", -1, nullptr));
    // Vectors take 1 to 4 components, so both 5 and 0 fail. Each refusal logs once and leaves the
    // value size unchanged.
    EXPECT_FALSE(params.AddVectorParam(2, 0, 0, "_ParamsEmptyVector", -1, nullptr));
    EXPECT_EQ(log.Get().size(), 3u);
    EXPECT_EQ(params.GetValuesSize(), 0u);
}

TEST_F(GpuProgramParametersTest, FindParamReportsTheBlockAfterMakeReady) {
    GpuProgramParameters params;
    for (int block = 0; block < 3; ++block) params.AddConstantBuffer(Id("_ParamsBlock") + block, 64, block);
    const char* names[] = {"_ParamsB2a", "_ParamsB2b", "_ParamsB2c", "_ParamsB2d"};
    // Four floats take 16 bytes, so the parameters sit at offsets 0, 16, 32 and 48 of block 2.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(params.AddVectorParam(i * 16, 0, 4, names[i], 2, nullptr));
    ASSERT_TRUE(params.AddVectorParam(3, 0, 4, "_ParamsPlain", -1, nullptr));
    params.MakeReady();
    EXPECT_EQ(params.GetStatus(), GpuProgramParameters::kStatusReady);
    // A value that no block has, so the check below proves that FindParam wrote it.
    int block = 99;
    const GpuProgramParameters::ValueParameter* found = params.FindParam(Id("_ParamsB2d"), block);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(block, 2);
    EXPECT_EQ(found->index, 48);
    EXPECT_EQ(found, &params.GetConstantBuffers()[2].valueParams[3]);
    ASSERT_NE(params.FindParam(Id("_ParamsPlain"), block), nullptr);
    // -1 marks a parameter outside the constant buffers, the same value AddVectorParam was given
    // for it.
    EXPECT_EQ(block, -1);
    EXPECT_EQ(params.FindParam(Id("_ParamsAbsent"), block), nullptr);

    params.AddVectorParam(9, 0, 1, "_ParamsLate", -1, nullptr);
    EXPECT_EQ(params.GetStatus(), GpuProgramParameters::kStatusChanged);
    // The late parameter is already stored, but lookup misses it until MakeReady runs again.
    EXPECT_EQ(params.FindParam(Id("_ParamsLate"), block), nullptr);
    params.MakeReady();
    EXPECT_NE(params.FindParam(Id("_ParamsLate"), block), nullptr);
}

TEST_F(GpuProgramParametersTest, PrepareValuesLaysOutValuesTexturesAndBuffers) {
    GpuProgramParameters params;
    PropertyNamesSet names;
    ASSERT_TRUE(params.AddVectorParam(0, 0, 4, "_ParamsColor", -1, &names));
    ASSERT_TRUE(params.AddVectorParam(1, 0, 1, "_ParamsScalar", -1, &names));
    ASSERT_TRUE(params.AddMatrixParam(2, "_ParamsMatrix", 4, 4, -1, &names));
    params.AddTextureParam(0, -1, "_ParamsTex", 2, &names);
    params.AddBufferParam(0, "_ParamsBuf", &names);
    params.AddBufferParam(1, "_ParamsBuf", &names);  // same name counts once
    // In order: a vector, a scalar padded to a full vector, a matrix as a 4-byte count plus 64
    // bytes of floats, a texture record, and two buffer handles; 188 bytes in total.
    EXPECT_EQ(params.GetValuesSize(), 16u + 16u + 68u + 80u + 4u + 4u);
    EXPECT_EQ(names.names.size(), 5u);
    // 4 bytes less than the values size: both handles are written, but their shared name is
    // counted once.
    EXPECT_EQ(names.valueSize, 16u + 16u + 68u + 80u + 4u);

    Quillet::PropertySheet sheet;
    sheet.SetVector(Id("_ParamsColor"), 1, 2, 3, 4);
    sheet.SetFloat(Id("_ParamsScalar"), 5);
    float matrix[16];
    for (int i = 0; i < 16; ++i) matrix[i] = (float)i;
    sheet.SetArray(Id("_ParamsMatrix"), 16, matrix);
    sheet.SetTextureFromId(Id("_ParamsTex"), 33, 4, 4, 0.25f, 0.25f, 1, 1);
    // Set in the global sheet alone, so finding it proves the fallback.
    Quillet::g_GlobalProperties->SetBuffer(Id("_ParamsBuf"), 6);

    std::vector<uint8_t> buffer(params.GetValuesSize());
    PropertyUseTracker tracker;
    bool missing = false;
    // Both pointers are the buffer's start here, so the tracker's offsets count from byte 0.
    uint8_t* end = params.PrepareValues(&sheet, buffer.data(), buffer.data(), &tracker, missing);
    ASSERT_EQ((size_t)(end - buffer.data()), buffer.size());
    EXPECT_FALSE(missing);

    // Plain values are sorted by name id: colour, scalar, matrix in registration order here.
    float floats[8];
    std::memcpy(floats, buffer.data(), sizeof(floats));
    EXPECT_FLOAT_EQ(floats[0], 1);
    EXPECT_FLOAT_EQ(floats[3], 4);
    EXPECT_FLOAT_EQ(floats[4], 5);
    // The scalar's padding is written as zero, not left as it was.
    EXPECT_FLOAT_EQ(floats[5], 0);
    int32_t count = 0;
    // The matrix follows two 16-byte values, so its count is at 32, its floats start at 36 and the
    // last one is at 96.
    std::memcpy(&count, buffer.data() + 32, 4);
    EXPECT_EQ(count, 16);
    float last = 0;
    std::memcpy(&last, buffer.data() + 36 + 15 * 4, 4);
    EXPECT_FLOAT_EQ(last, 15);
    TexEnvData data;
    // The texture record begins where the matrix ends, at 36 + 64 = 100.
    std::memcpy(&data, buffer.data() + 100, sizeof(data));
    EXPECT_EQ(data.textureId, 33);
    EXPECT_EQ(data.propertyId, Id("_ParamsTex"));
    EXPECT_EQ(data.flags & kTexEnvDataDimensionMask, 2);
    EXPECT_TRUE(data.flags & kTexEnvDataIdentityMatrix);
    int32_t handle = 0;
    // The first handle follows the 80-byte texture record, at 100 + 80.
    std::memcpy(&handle, buffer.data() + 180, 4);
    EXPECT_EQ(handle, 6);

    // Values found in the sheet passed in are not tracked.
    EXPECT_TRUE(tracker.floats.empty() && tracker.vectors.empty() && tracker.matrices.empty());
    ASSERT_EQ(tracker.buffers.size(), 2u);  // from the global sheet
    EXPECT_EQ(tracker.buffers[0].offset, 180u);
    EXPECT_TRUE(tracker.textures.empty());
}

TEST_F(GpuProgramParametersTest, MissingTextureIsReportedAndMissingValuesTrackedWithoutAddress) {
    GpuProgramParameters params;
    params.AddTextureParam(0, -1, "_ParamsNoTex", 2, nullptr);
    ASSERT_TRUE(params.AddVectorParam(0, 0, 4, "_ParamsNoVector", -1, nullptr));
    std::vector<uint8_t> buffer(params.GetValuesSize());
    Quillet::PropertySheet sheet;
    PropertyUseTracker tracker;
    bool missing = false;
    params.PrepareValues(&sheet, buffer.data(), buffer.data(), &tracker, missing);
    EXPECT_TRUE(missing);
    // A missing texture shows in the flag and not in the tracker.
    EXPECT_TRUE(tracker.textures.empty());
    ASSERT_EQ(tracker.vectors.size(), 1u);
    // The entry is kept although the value exists nowhere, so code reading the tracker has to
    // check the address first.
    EXPECT_EQ(tracker.vectors[0].address, nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
