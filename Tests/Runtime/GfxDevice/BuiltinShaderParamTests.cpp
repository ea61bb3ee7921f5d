/*
 * Looks up built-in shader parameters by name and by position, fills a program's per-object table,
 * reads default values, and tracks which vertex channels feed which shader inputs. The finders
 * turn a name or alias into an index, and the position getters turn an index back into one
 * canonical name. The table and the channel set also keep bit masks of what has been bound, and
 * these must agree with their entries after each call.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/BuiltinShaderParamValues.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"

namespace { namespace ORVEX_FILE_ID {

TEST(BuiltinShaderParams, NamesAndAliasesFindTheirIndex) {
    struct Case {
        bool (*find)(const char*, int&);
        const char* name;
        int index;
    };
    const Case cases[] = {
        {&FindBuiltinMatrixParam, "orvex_World2Shadow0", 5},
        {&FindBuiltinMatrixParam, "orvex_World2Shadow", 5},
        {&FindBuiltinMatrixParam, "_LightMatrix0", 14},
        {&FindBuiltinVectorParam, "glstate_light2_position", 10},
        {&FindBuiltinVectorParam, "glstate_light0_diffuse", 0},
        {&FindBuiltinVectorParam, "_glesFogParams", 117},
        {&FindBuiltinVectorParam, "_Time", 63},
        {&FindBuiltinTexEnvParam, "orvex_RandomRotation16", 13},
        {&FindBuiltinInstanceMatrixParam, "_glesNormalMatrix", 14},
        {&FindBuiltinInstanceVectorParam, "orvex_Scale", 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 exposes a finder that returns true without writing the index.
        int index = -1;
        EXPECT_TRUE(c.find(c.name, index)) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
    int untouched = 99;
    EXPECT_FALSE(FindBuiltinVectorParam("glstate_light4_position", untouched));
    // Lookups respect case: "_Time" is vector 63, while "_time" matches nothing. Each kind also
    // has its own names, so the same "_Time" is no matrix.
    EXPECT_FALSE(FindBuiltinVectorParam("_time", untouched));
    EXPECT_FALSE(FindBuiltinMatrixParam("_Time", untouched));
    EXPECT_EQ(untouched, 99);
}

TEST(BuiltinShaderParams, NamesByPositionAreCanonical) {
    EXPECT_STREQ(GetBuiltinVectorParamName(0), "orvex_LightColor0");
    // Two aliases above find matrix 5, but the way back yields this single name.
    EXPECT_STREQ(GetBuiltinMatrixParamName(5), "_World2Shadow");
    EXPECT_STREQ(GetBuiltinTexEnvParamName(0), "white");
    EXPECT_STREQ(GetBuiltinInstanceMatrixParamName(0), "glstate_matrix_mvp");
    // The count is one past the last valid index, so both ends of the range are covered.
    EXPECT_EQ(GetBuiltinVectorParamName(kShaderVecCount), nullptr);
    EXPECT_EQ(GetBuiltinMatrixParamName(-1), nullptr);
}

TEST(BuiltinShaderParams, ProgramTableTakesOnlyPerObjectNames) {
    BuiltinInstanceParamTable table;
    EXPECT_EQ(table.entries[3].location, -1);
    EXPECT_TRUE(AddBuiltinInstanceMatrixParam(table, "_World2Object", 7, 4, 4, -1));
    EXPECT_EQ(table.entries[3].location, 7);
    EXPECT_EQ(table.entries[3].rows, 4);
    EXPECT_FALSE(AddBuiltinInstanceMatrixParam(table, "orvex_MatrixV", 8, 4, 4, -1));
    // Vectors follow the matrices in the shared entries: matrix 14 is the highest index seen
    // above, so vector 0 lands in entry 15.
    EXPECT_TRUE(AddBuiltinInstanceVectorParam(table, "orvex_Scale", 9, 4, 2));
    EXPECT_EQ(table.entries[15].location, 9);
    EXPECT_EQ(table.entries[15].blockId, 2);
    // Only the entries bound above are marked, the refused name none.
    EXPECT_EQ(table.boundMask, 1u << 3 | 1u << 15);
}

TEST(BuiltinShaderParams, InitialValues) {
    BuiltinShaderParamValues values;
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Position + 7), Vector4f(1, 0, 0, 0));
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Diffuse), Vector4f());
    EXPECT_EQ(values.GetMatrixParam(kShaderMatView)[0], 0.0f);
    EXPECT_EQ(values.GetTexEnvParam(3).dimension, 5);
    EXPECT_EQ(values.GetTexEnvParam(3).matrix[15], 1.0f);
}

TEST(ChannelBindingSet, DirectWhileEveryInputHasItsNaturalSource) {
    ChannelBindingSet set;
    set.Bind(kShaderChannelNormal, 3);
    set.Bind(kShaderChannelColor, 2);
    EXPECT_TRUE(set.direct);
    // Colour now feeds inputs 2 and 5. Input 5 breaks the direct layout, and unbinding it restores
    // the flag, while input 2 keeps colour among the used sources.
    set.Bind(kShaderChannelColor, 5);
    EXPECT_FALSE(set.direct);
    set.Unbind(5);
    EXPECT_TRUE(set.direct);
    EXPECT_EQ(set.boundInputs, (1u << 3) | (1u << 2));
    EXPECT_EQ(set.usedSources, (1u << kShaderChannelNormal) | (1u << kShaderChannelColor));
}

TEST(ChannelBindingSet, TargetZeroOnlyMarksTheSource) {
    ChannelBindingSet set;
    set.Bind(kShaderChannelTangent, 0);
    EXPECT_EQ(set.usedSources, 1u << kShaderChannelTangent);
    EXPECT_EQ(set.boundInputs, 0u);
    EXPECT_TRUE(set.direct);
    ChannelBindingSet other;
    EXPECT_NE(set, other);
    other.Bind(kShaderChannelTangent, 0);
    other.direct = false;
    EXPECT_EQ(set, other);  // `direct` is not compared
}

TEST(ChannelBindingSet, ChannelNamesIgnoreCase) {
    // Matching ignores case here, unlike the parameter names, and a bare "TexCoord" means set 0.
    EXPECT_EQ(LookupShaderChannelByName("texcoord1"), kShaderChannelTexCoord1);
    EXPECT_EQ(LookupShaderChannelByName("TexCoord"), kShaderChannelTexCoord0);
    EXPECT_EQ(LookupShaderChannelByName("VERTEX"), kShaderChannelVertex);
    EXPECT_EQ(LookupShaderChannelByName("BINORMAL"), -1);
    EXPECT_EQ(LookupShaderChannelByName(nullptr), -1);
}

}}  // namespace ::ORVEX_FILE_ID
