/*
 * Checks where a shader property value is found: in the given sheet, then in the global sheet,
 * then in a fallback, with an out parameter that reports which one answered. InitQuillet has to
 * run first, because the global sheet and the default texture environments are null after
 * CleanupQuillet. The global sheet outlives a single test, so the tests use property names of
 * their own.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

int32_t Id(const char* name) { return FastPropertyName(name).index; }

class GlobalPropertiesTest : public testing::Test {
protected:
    // There is no matching teardown, and a repeated call keeps the existing sheet, so global
    // values set by one test can still be there in the next.
    void SetUp() override { InitQuillet(); }
};

TEST_F(GlobalPropertiesTest, InitialisingTwiceKeepsTheFirstGlobalSheet) {
    PropertySheet* first = g_GlobalProperties;
    ASSERT_NE(first, nullptr);
    InitQuillet();
    EXPECT_EQ(g_GlobalProperties, first);
    // Each default environment reports its own index as its dimension, which lets a failed lookup
    // hand out the one for the requested dimension. Texture id 0 and default name -1 mean that
    // nothing is bound.
    for (int d = 0; d < kTexDimCount; ++d) {
        EXPECT_EQ(g_DefaultTexEnvs[d].GetBoundDimension(), d);
        EXPECT_EQ(g_DefaultTexEnvs[d].GetDeclaredDimension(), d);
        EXPECT_EQ(g_DefaultTexEnvs[d].GetTextureId(), 0);
        EXPECT_EQ(g_DefaultTexEnvs[d].GetDefaultTextureName(), -1);
    }
}

TEST_F(GlobalPropertiesTest, VectorsAndFloatsComeFromSheetThenGlobalThenZero) {
    PropertySheet sheet;
    const int32_t own = Id("_LookupOwnVector"), global = Id("_LookupGlobalVector"), missing = Id("_LookupMissing");
    sheet.SetVector(own, 1, 2, 3, 4);
    g_GlobalProperties->SetVector(global, 5, 6, 7, 8);
    // The global 9s compete with the sheet's 1 for the same id, so an x of 1 below proves that the
    // sheet wins.
    g_GlobalProperties->SetVector(own, 9, 9, 9, 9);
    g_GlobalProperties->SetFloat(global, 0.5f);
    struct Case {
        int32_t id;
        int source;
        float x;
    };
    // Id -1 is reported apart from a valid id that is set nowhere, yet both yield a pointer to
    // zeros that can be read without a null check.
    const Case cases[] = {{own, kPropertySourceSheet, 1}, {global, kPropertySourceGlobal, 5},
                          {missing, kPropertySourceNotFound, 0}, {-1, kPropertySourceNoProperty, 0}};
    for (const Case& c : cases) {
        int source = -1;
        const Vector4f* value = LookupVector(&sheet, c.id, source);
        EXPECT_EQ(source, c.source) << c.id;
        EXPECT_FLOAT_EQ(value->x, c.x) << c.id;
    }
    int source = -1;
    // This id holds a vector and a float in the global sheet. The two are stored apart, so the
    // result is 0.5 and not the vector's 5.
    EXPECT_FLOAT_EQ(*LookupFloat(&sheet, global, source), 0.5f);
    EXPECT_EQ(source, kPropertySourceGlobal);
    // A null sheet is accepted, and the search goes on to the global one.
    EXPECT_FLOAT_EQ(*LookupFloat(nullptr, missing, source), 0.0f);
    EXPECT_EQ(source, kPropertySourceNotFound);
}

TEST_F(GlobalPropertiesTest, FloatArraysNeedEnoughValuesUpToAMatrix) {
    PropertySheet sheet;
    const int32_t id = Id("_LookupArray");
    const float four[4] = {1, 2, 3, 4};
    sheet.SetArray(id, 4, four);
    int count = 0, source = -1;
    // Four stored values cannot fill a request for 16, so the identity matrix comes back and count
    // describes that matrix.
    const float* values = LookupFloatArray(&sheet, id, 16, count, source);
    EXPECT_EQ(source, kPropertySourceNotFound);
    EXPECT_EQ(count, 16);
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);  // identity
    // The same short array is accepted for a request of 32. Callers must go by the returned count,
    // here 4, and not by the number they asked for.
    values = LookupFloatArray(&sheet, id, 32, count, source);
    EXPECT_EQ(source, kPropertySourceSheet);
    EXPECT_EQ(count, 4);
    EXPECT_FLOAT_EQ(values[3], 4.0f);

    float sixteen[16] = {};
    sixteen[0] = 7;
    g_GlobalProperties->SetArray(id, 16, sixteen);
    // The sheet's array is still too short, and that does not end the search: the global array of
    // 16 answers instead.
    values = LookupFloatArray(&sheet, id, 16, count, source);
    EXPECT_EQ(source, kPropertySourceGlobal);
    EXPECT_FLOAT_EQ(values[0], 7.0f);
    LookupFloatArray(&sheet, -1, 40, count, source);
    EXPECT_EQ(source, kPropertySourceNoProperty);
    EXPECT_EQ(count, 16);
}

TEST_F(GlobalPropertiesTest, TexturesMatchTheirDimensionOrFallBackToTheDefaultEnvironment) {
    PropertySheet sheet;
    const int32_t id = Id("_LookupTex");
    sheet.SetTextureFromId(id, 11, 8, 8, 0.125f, 0.125f, 1, 1);
    int source = -1;
    EXPECT_EQ(LookupTexEnv(&sheet, id, kTexDimAny, source), sheet.GetTexEnv(id));
    EXPECT_EQ(source, kPropertySourceSheet);
    // The stored texture is 2D and cannot serve a cube request, so the result is the shared cube
    // default and not null.
    EXPECT_EQ(LookupTexEnv(&sheet, id, kTexDimCube, source), &g_DefaultTexEnvs[kTexDimCube]);
    EXPECT_EQ(source, kPropertySourceNotFound);

    g_GlobalProperties->SetTextureFromId(id, 12, 8, 8, 0.125f, 0.125f, 1, 1);
    PropertySheet empty;
    EXPECT_EQ(LookupTexEnv(&empty, id, kTexDim2D, source), g_GlobalProperties->GetTexEnv(id));
    EXPECT_EQ(source, kPropertySourceGlobal);
    EXPECT_EQ(LookupTexEnv(&empty, id, 99, source), g_GlobalProperties->GetTexEnv(id));  // bad dimension: any

    int dimension = 0, texGen = 0;
    // The outputs start at 0 so that the -1 results show they were written.
    LookupTextureDimensionAndTexGen(&sheet, Id("_LookupNoTex"), dimension, texGen);
    EXPECT_EQ(dimension, -1);
    EXPECT_EQ(texGen, -1);
    LookupTextureDimensionAndTexGen(&sheet, id, dimension, texGen);
    EXPECT_EQ(dimension, kTexDim2D);
    EXPECT_EQ(texGen, 0);
}

TEST_F(GlobalPropertiesTest, UnboundTextureFollowsItsBuiltinDefault) {
    const int32_t white = Id("white");
    ASSERT_TRUE(IsBuiltinPropertyId(white));
    // The mask strips the tag bits from the id and leaves the slot in the builtin texture table.
    TexEnv* builtin = GetBuiltinTexEnv((int)((uint32_t)white & kPropertyIndexMask));
    ASSERT_NE(builtin, nullptr);
    builtin->SetTexture(21, kTexDim2D, nullptr);

    PropertySheet sheet;
    const int32_t id = Id("_LookupWhiteDefault");
    TexEnv* own = sheet.GetOrCreateTextureEntry(id).texEnv;
    own->SetDefaultTextureName(white);
    // With texture id 0 the entry counts as unbound, so its default name is followed to the
    // builtin environment and its texture 21.
    own->SetTexture(0, kTexDimNone, nullptr);
    EXPECT_EQ(own->GetEffectiveTextureId(), 21);
    int source = -1;
    EXPECT_EQ(LookupTexEnv(&sheet, id, kTexDim2D, source), builtin);
    EXPECT_EQ(source, kPropertySourceBuiltin);
    // The builtin environment is shared, so texture 21 has to be taken out again before other
    // tests run.
    builtin->SetTexture(0, kTexDimNone, nullptr);
}

TEST_F(GlobalPropertiesTest, BuffersSkipZeroHandles) {
    PropertySheet sheet;
    const int32_t id = Id("_LookupBuffer");
    // A zero handle counts as unset even though the sheet has an entry, so the lookup moves on to
    // the global 3.
    sheet.SetBuffer(id, 0);
    g_GlobalProperties->SetBuffer(id, 3);
    int source = -1;
    EXPECT_EQ(*LookupBuffer(&sheet, id, source), 3);
    EXPECT_EQ(source, kPropertySourceGlobal);
    EXPECT_EQ(*LookupBuffer(&sheet, -1, source), 0);
    EXPECT_EQ(source, kPropertySourceNoProperty);
    EXPECT_EQ(*LookupBuffer(&sheet, Id("_LookupNoBuffer"), source), 0);
    EXPECT_EQ(source, kPropertySourceNotFound);
}

TEST_F(GlobalPropertiesTest, CleanupReleasesTheGlobalSheetAndInitStartsAgain) {
    // This float makes the old sheet non-empty, so an empty one after InitQuillet shows that a new
    // sheet was made.
    g_GlobalProperties->SetFloat(Id("_LookupBeforeCleanup"), 1.0f);
    CleanupQuillet();
    EXPECT_EQ(g_GlobalProperties, nullptr);
    EXPECT_EQ(g_DefaultTexEnvs, nullptr);
    EXPECT_EQ(GetBuiltinTexEnv(0), nullptr);
    InitQuillet();
    ASSERT_NE(g_GlobalProperties, nullptr);
    EXPECT_TRUE(g_GlobalProperties->GetFloats().empty());
}

}}  // namespace ::ORVEX_FILE_ID
