/*
 * Exercises the property sheet as a store of floats, vectors, buffers, arrays and textures, looked
 * up by the index of a property name. A texture entry ties a TexEnv to two companion vectors in
 * the same sheet, for scale and offset and for texel size, and binding a texture updates both. The
 * later tests follow that link through copying and through PrepareData, which fills the record
 * used for binding. These tests pass texture IDs directly, without texture objects.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Shaders/PropertySheetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::ExpectFour;
using Quillet::PropertySheet;
using Quillet::TexEnv;

int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

class PropertySheetTest : public testing::Test {
protected:
    void SetUp() override { Quillet::InitQuillet(); }
};

TEST_F(PropertySheetTest, ArraysReuseTheirSliceWhenItIsLargeEnoughAndAppendOtherwise) {
    PropertySheet sheet;
    float values[16];
    for (int i = 0; i < 16; ++i) values[i] = (float)i;
    const int32_t id = Id("_SheetArray");
    ASSERT_TRUE(sheet.SetArray(id, 16, values));
    // Four floats fit in the slice of sixteen, so they overwrite its start and the store keeps its
    // size.
    ASSERT_TRUE(sheet.SetArray(id, 4, values + 10));
    uint32_t count = 0;
    const float* stored = sheet.GetArray(id, count);
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(stored, sheet.GetArrayStore().data());
    EXPECT_FLOAT_EQ(stored[0], 10.0f);
    EXPECT_EQ(sheet.GetArrayStore().size(), 16u);

    // The slice now counts as four floats long, although it once held sixteen. Eight do not fit,
    // so a new slice starts at offset 16 and the store grows to 16 + 8 = 24.
    ASSERT_TRUE(sheet.SetArray(id, 8, values));
    stored = sheet.GetArray(id, count);
    EXPECT_EQ(count, 8u);
    EXPECT_EQ(stored, sheet.GetArrayStore().data() + 16);
    EXPECT_EQ(sheet.GetArrayStore().size(), 24u);
    // A null source is refused and reported through the return value.
    EXPECT_FALSE(sheet.SetArray(id, 3, nullptr));
    EXPECT_EQ(sheet.GetArray(Id("_SheetNoArray"), count), nullptr);
}

TEST_F(PropertySheetTest, ScalarsVectorsBuffersAndColoursAreKeptById) {
    PropertySheet sheet;
    const int32_t f = Id("_SheetFloat"), v = Id("_SheetVector"), b = Id("_SheetBuffer"), c = Id("_SheetColor");
    sheet.SetFloat(f, 2.5f);
    // Setting one component of a vector that does not exist yet creates it with zeros elsewhere.
    sheet.SetVectorComponent(v, 2, 7.0f);
    ExpectFour(&sheet.FindVector(v)->x, 0, 0, 7, 0);
    // The returned pointer refers to the stored vector itself, so the component change below is
    // visible through it.
    float* stored = sheet.SetVector(v, 1, 2, 3, 4);
    EXPECT_EQ(stored, &sheet.FindVector(v)->x);
    sheet.SetVectorComponent(v, 0, 9.0f);
    ExpectFour(stored, 9, 2, 3, 4);
    {
        OrvexTest::LogCapture log;
        // Valid components are 0 to 3. Index 4 logs one message and must not write past the
        // vector.
        sheet.SetVectorComponent(v, 4, 1.0f);
        EXPECT_EQ(log.Get().size(), 1u);
    }
    // Reading a buffer that was never set yields 0, not a null pointer.
    EXPECT_EQ(*sheet.GetBuffer(b), 0);
    sheet.SetBuffer(b, 42);
    EXPECT_EQ(*sheet.GetBuffer(b), 42);

    sheet.AddColorProperty(c);
    EXPECT_TRUE(sheet.IsColorProperty(c));
    EXPECT_FALSE(sheet.HasProperty(c));  // the colour set alone is no property
    EXPECT_TRUE(sheet.HasProperty(f) && sheet.HasProperty(v) && sheet.HasProperty(b));
    // The vector counts 20 bytes, and the float, the buffer and the colour mark 8 each: 172 + 24 +
    // 20 = 216.
    EXPECT_EQ(sheet.GetMemorySize(), 172u + 8 * 3 + 20 * 1);
}

TEST_F(PropertySheetTest, UndeclaredTextureGetsAnyDimensionAndDefaultCompanions) {
    PropertySheet sheet;
    const int32_t id = Id("_SheetTex");
    PropertySheet::TextureEntry& entry = sheet.GetOrCreateTextureEntry(id);
    ASSERT_NE(entry.texEnv, nullptr);
    EXPECT_EQ(entry.texEnv->GetDeclaredDimension(), Quillet::kTexDimAny);
    EXPECT_EQ(entry.texEnv->GetOwnerSheet(), &sheet);
    EXPECT_TRUE(entry.texEnv->IsIdentityMatrix());
    ExpectFour(entry.scaleOffset, 1, 1, 0, 0);
    ExpectFour(entry.texelSize, 1, 1, 1, 1);
    // The entry points straight into the sheet's companion vectors, so a change to the placement
    // is seen by anyone reading _SheetTex_ST.
    EXPECT_EQ(entry.scaleOffset, &sheet.FindVector(Id("_SheetTex_ST"))->x);
    EXPECT_EQ(entry.texelSize, &sheet.FindVector(Id("_SheetTex_TexelSize"))->x);
    // One texture entry of 16 bytes brings two companion vectors of 20 bytes each.
    EXPECT_EQ(sheet.GetMemorySize(), 172u + 16 + 2 * 20);
}

TEST_F(PropertySheetTest, DeviceTextureBindsAsTwoDAndUnbindingResetsTexelSize) {
    PropertySheet sheet;
    const int32_t id = Id("_SheetTarget");
    sheet.SetTextureScale(id, 2.0f, 3.0f);
    sheet.SetTextureOffset(id, 0.25f, 0.5f);
    // The last two arguments are the UV scale, the part of the allocated texture that is in use.
    TexEnv* env = sheet.SetTextureFromId(id, 17, 64, 32, 1.0f / 64, 1.0f / 32, 0.5f, 1.0f);
    const PropertySheet::TextureEntry* entry = sheet.FindTextureEntry(id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(env->GetBoundDimension(), Quillet::kTexDim2D);
    EXPECT_EQ(env->GetEffectiveTextureId(), 17);
    ExpectFour(entry->texelSize, 1.0f / 64, 1.0f / 32, 64, 32);
    // The published scale is the requested scale times the UV scale: 2 * 0.5 = 1 and 3 * 1 = 3.
    // Offsets are not multiplied.
    ExpectFour(entry->scaleOffset, 1.0f, 3.0f, 0.25f, 0.5f);

    // Unbinding passes UV scale 1, and the requested scale of 2 and 3 comes back. That works
    // because it is kept apart from the multiplied value.
    sheet.SetTextureFromId(id, 0, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(env->GetTextureId(), 0);
    EXPECT_EQ(env->GetBoundDimension(), Quillet::kTexDimNone);
    ExpectFour(entry->texelSize, 1, 1, 1, 1);
    ExpectFour(entry->scaleOffset, 2.0f, 3.0f, 0.25f, 0.5f);

    sheet.SetTextureScaleOffsetComponent(id, 3, 0.75f);
    EXPECT_FLOAT_EQ(entry->scaleOffset[3], 0.75f);
    // Component 3 is the y offset, which sits at element 13 of the matrix.
    EXPECT_FLOAT_EQ(env->GetMatrix()[13], 0.75f);
    OrvexTest::LogCapture log;
    sheet.SetTextureScaleOffsetComponent(id, 4, 1.0f);
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST_F(PropertySheetTest, ScaleAndOffsetNearIdentityKeepTheIdentityFlag) {
    struct Case {
        float x, y;
        bool scale;
        bool identityAfter;
    };
    // Values within a small tolerance of scale 1 or offset 0 still count as identity, so rounding
    // noise does not force a texture matrix.
    const Case cases[] = {
        {1.0000001f, 1.0f, true, true}, {2.0f, 1.0f, true, false},
        {0.0000001f, 0.0f, false, true}, {0.0f, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        TexEnv env;
        if (c.scale) env.SetScale(c.x, c.y);
        else env.SetOffset(c.x, c.y);
        EXPECT_EQ(env.IsIdentityMatrix(), c.identityAfter) << c.x << "," << c.y;
        const int first = c.scale ? 0 : 2;
        // Matrix and placement must agree even when the identity flag stays set. Scale is at
        // elements 0 and 5, offset at 12 and 13.
        EXPECT_FLOAT_EQ(env.GetMatrix()[c.scale ? 0 : 12], env.GetPlacement()[first]);
        EXPECT_FLOAT_EQ(env.GetMatrix()[c.scale ? 5 : 13], env.GetPlacement()[first + 1]);
    }
}

TEST_F(PropertySheetTest, CopyRebuildsTextureEntriesAndKeepsCompanionValues) {
    PropertySheet source;
    const int32_t id = Id("_SheetCopyTex");
    source.SetTextureFromId(id, 5, 16, 16, 1.0f / 16, 1.0f / 16, 1, 1);
    source.SetTextureScale(id, 4.0f, 4.0f);
    source.SetFloat(Id("_SheetCopyFloat"), 3.0f);
    source.SetBuffer(Id("_SheetCopyBuffer"), 8);

    // The copy needs its own TexEnv objects and its own companion vectors. Sharing the pointers
    // would let a change to one sheet alter the other.
    PropertySheet copy(source);
    const PropertySheet::TextureEntry* from = source.FindTextureEntry(id);
    const PropertySheet::TextureEntry* to = copy.FindTextureEntry(id);
    ASSERT_NE(to, nullptr);
    EXPECT_NE(to->texEnv, from->texEnv);
    EXPECT_EQ(to->texEnv->GetOwnerSheet(), &copy);
    EXPECT_EQ(to->texEnv->GetEffectiveTextureId(), 5);
    EXPECT_NE(to->scaleOffset, from->scaleOffset);
    ExpectFour(to->scaleOffset, 4, 4, 0, 0);
    ExpectFour(to->texelSize, 1.0f / 16, 1.0f / 16, 16, 16);
    EXPECT_FLOAT_EQ(*copy.FindFloat(Id("_SheetCopyFloat")), 3.0f);
    EXPECT_EQ(*copy.GetBuffer(Id("_SheetCopyBuffer")), 8);
    EXPECT_EQ(copy.GetMemorySize(), source.GetMemorySize());
}

// Adding the dimension to 100 makes the ID reveal which dimension was asked for.
int32_t DefaultTextureFor(int dimension) { return 100 + dimension; }

TEST_F(PropertySheetTest, BindingRecordResolvesDefaultsAndScalesTheMatrixByUV) {
    PropertySheet sheet;
    const int32_t id = Id("_SheetRecordTex");
    TexEnv* env = sheet.SetTextureFromId(id, 7, 8, 8, 0.125f, 0.125f, 0.5f, 0.25f);
    env->SetTexGen(3);
    TexEnvData data;
    env->PrepareData(id, -1, &sheet, data);
    EXPECT_EQ(data.textureId, 7);
    // The low bits hold 2 for a 2D texture and the generation mode is shifted up by four: 2 + 48 =
    // 50.
    EXPECT_EQ(data.flags, (uint16_t)(2 | (3 << 4)));  // identity cleared by the UV scale
    EXPECT_FLOAT_EQ(data.matrix[0], 0.5f);
    EXPECT_FLOAT_EQ(data.matrix[5], 0.25f);

    const int32_t matrixId = Id("_SheetRecordMatrix");
    float matrix[16] = {};
    matrix[12] = 9.0f;
    sheet.SetArray(matrixId, 16, matrix);
    // With a matrix property given, the sixteen floats in the sheet replace the slot's own matrix,
    // and the UV scale is applied to them as well.
    env->PrepareData(id, matrixId, &sheet, data);
    EXPECT_FLOAT_EQ(data.matrix[12], 4.5f);  // translation in the first row times UV scale x

    Quillet::SetDefaultTextureForDimensionFunction(&DefaultTextureFor);
    TexEnv unbound(Quillet::kTexDimCube);
    unbound.SetTexture(0, Quillet::kTexDimNone, nullptr);
    unbound.PrepareData(id, -1, nullptr, data);
    // The default follows the declared cube dimension, 100 + 4, even though the slot reports 2D as
    // its bound dimension.
    EXPECT_EQ(data.textureId, 104);
    EXPECT_EQ(unbound.GetBoundDimension(), Quillet::kTexDim2D);
    EXPECT_EQ(data.flags, (uint16_t)(2 | kTexEnvDataIdentityMatrix));
    // The default function is global, so it is reset for later tests. The checks since it was set
    // are EXPECTs, which do not return early and skip this line.
    Quillet::SetDefaultTextureForDimensionFunction(nullptr);
}

TEST_F(PropertySheetTest, ReleasingTheLastReferenceDeletesTheSheet) {
    // A new sheet starts with one reference, held by its creator.
    PropertySheet* sheet = new PropertySheet;
    sheet->AddRef();
    EXPECT_EQ(sheet->GetRefCount(), 2);
    sheet->Release();
    EXPECT_EQ(sheet->GetRefCount(), 1);
    sheet->Release();  // ASan reports a leak if this does not delete
}

}}  // namespace ::ORVEX_FILE_ID
