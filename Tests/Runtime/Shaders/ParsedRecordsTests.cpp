/*
 * Checks the records that hold parsed shader data: channel bindings, properties and sub-programs.
 * Rejected bindings are reported through a ShaderErrors object supplied by the caller. The order
 * of calls matters for sub-programs, because value and matrix parameters go to the constant buffer
 * added last, or to the sub-program itself while it has none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Shaders/Quillet/ParserChannelBindings.h"
#include "Runtime/Shaders/Quillet/ParserProperty.h"
#include "Runtime/Shaders/Quillet/ParserSubProgram.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

TEST(ParsedRecords, ChannelBindingCheckAcceptsOnlyMatchingTargets) {
    struct Case {
        int source, target;
        bool valid;
    };
    // Validity depends on the pair and not on either number alone: target 1 accepts source 0 but
    // refuses source 2, and source 3 may go to 4 or 13 but not to 2.
    const Case cases[] = {
        {0, 1, true},  {1, 3, true},  {2, 2, true},   {3, 4, true},   {4, 12, true}, {5, 4, true},
        {0, 0, true},  {2, 20, true}, {-1, 28, true}, {0, 3, false},  {1, 6, false}, {2, 1, false},
        {3, 2, false}, {5, 13, true}, {0, 5, false},  {3, 13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " to " + std::to_string(c.target));
        // A fresh collector for each case, so that exactly one error can be expected from a
        // refused pair.
        ShaderErrors errors;
        EXPECT_EQ(CheckChannelBinding(c.source, c.target, &errors), c.valid);
        if (c.valid) {
            EXPECT_TRUE(errors.GetErrors().empty());
        } else {
            ASSERT_EQ(errors.GetErrors().size(), 1u);
            const ShaderError& error = *errors.GetErrors().begin();
            EXPECT_EQ(error.message, "Invalid channel binding (" + std::to_string(c.source) + " to " +
                                         std::to_string(c.target) + ")");
            EXPECT_EQ(error.line, 0);
            EXPECT_FALSE(error.warning);
        }
    }
}

TEST(ParsedRecords, ChannelBindingsRecordAndMerge) {
    ParserChannelBindings destination;
    ShaderErrors errors;
    AddChannelBinding(destination, 0, 1, true, &errors);
    // Target 6 now holds source 3. The refused call after it must leave that entry and both masks
    // alone.
    AddChannelBinding(destination, 3, 6, true, &errors);
    AddChannelBinding(destination, 1, 6, true, &errors);  // refused and not recorded
    AddChannelBinding(destination, 2, 0, false, &errors);  // target 0: only the source bit
    EXPECT_EQ(errors.GetErrors().size(), 1u);
    EXPECT_EQ(destination.targetMask, (1u << 1) | (1u << 6));
    EXPECT_EQ(destination.sourceMask, (1u << 0) | (1u << 3) | (1u << 2));

    ParserChannelBindings source;
    // No error collector is passed here, which the call accepts.
    AddChannelBinding(source, 4, 6, false, nullptr);
    // The merged-in binding wins: target 6 changes from source 3 to 4, while target 1, which the
    // other record does not set, keeps source 0.
    MergeChannelBindings(destination, source);
    EXPECT_EQ(destination.entries[1], 0);
    EXPECT_EQ(destination.entries[6], 4);
    EXPECT_EQ(destination.targetMask, (1u << 1) | (1u << 6));
    // The source masks are combined with OR, so bit 3 stays set although target 6 now takes its
    // data from source 4.
    EXPECT_EQ(destination.sourceMask, (1u << 0) | (1u << 2) | (1u << 3) | (1u << 4));

    ClearChannelBindings(destination);
    EXPECT_EQ(destination.targetMask, 0u);
    EXPECT_EQ(destination.sourceMask, 0u);
    // Empty entries are -1, because 0 is a valid source.
    for (int32_t entry : destination.entries) EXPECT_EQ(entry, -1);
}

TEST(ParsedRecords, PropertyFlagAttributesIgnoreCaseAndOthersAreKept) {
    ParserProperties properties;
    // The first two attributes are recognised in any letter case, become flag bits 1 and 2, which
    // add up to 3, and leave the list. "Toggle" is not a flag, so it is kept as text, duplicates
    // included.
    AddRangeProperty(properties, "_R", "Range", {"hideininspector", "PERRENDERERDATA", "Toggle", "Toggle"}, 0.5f,
                     0.0f, 2.0f);
    AddTextureProperty(properties, "_T", "Tex", {}, NewTextureDefault());
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0].flags, 3u);
    EXPECT_EQ(properties[0].attributes, (std::vector<std::string>{"Toggle", "Toggle"}));
    EXPECT_EQ(properties[0].type, kParserPropertyRange);
    EXPECT_FLOAT_EQ(properties[0].values[0], 0.5f);
    // The values are laid out as default, minimum and maximum, here 0.5, 0 and 2, and the fourth
    // stays 0.
    EXPECT_FLOAT_EQ(properties[0].values[2], 2.0f);
    EXPECT_FLOAT_EQ(properties[0].values[3], 0.0f);
    EXPECT_EQ(properties[0].textureDefault.dimension, 5);
    EXPECT_EQ(properties[1].type, kParserPropertyTexture);
    EXPECT_EQ(properties[1].textureDefault.texGenMode, 0);
    EXPECT_TRUE(properties[1].attributes.empty());
}

TEST(ParsedRecords, SubProgramAppendsFollowTheLastConstantBuffer) {
    ParserSubProgram sub;
    // No constant buffer exists yet, so _Own lands in the sub-program's own values.
    sub.AddValueParameter(kParserValueFloat, 0, 4, "_Own");
    sub.AddConstantBuffer("CB", 20);
    // From here on, value and matrix parameters go into "CB", which is why the sub-program itself
    // ends with one value and no matrices.
    sub.AddValueParameter(kParserValueInt, 1, 1, "_InBuffer");
    sub.AddMatrixParameter(2, "_Matrix", 4);
    // Textures stay with the sub-program even when a constant buffer is open.
    sub.AddTextureParameter(0, "_Tex", 0, 2);
    sub.AddConstantBufferBinding("CB", 3);
    ASSERT_EQ(sub.values.size(), 1u);
    EXPECT_TRUE(sub.matrices.empty());
    ASSERT_EQ(sub.constantBuffers.size(), 1u);
    EXPECT_EQ(sub.constantBuffers[0].values.size(), 1u);
    EXPECT_EQ(sub.constantBuffers[0].matrices.size(), 1u);
    EXPECT_EQ(sub.textures.size(), 1u);
    EXPECT_EQ(sub.constantBufferBindings[0].index, 3);

    // The repeated name sets the same bit twice, so the mask equals one built from the two
    // distinct keywords.
    sub.SetKeywords({"PARSED_ONE", "PARSED_ONE", "PARSED_TWO"});
    ShaderKeywordSet expected;
    expected.Enable(ShaderKeywords::Create("PARSED_ONE"));
    expected.Enable(ShaderKeywords::Create("PARSED_TWO"));
    EXPECT_EQ(sub.keywordMask, expected);
    // The mask is replaced and not added to, so an empty list clears it.
    sub.SetKeywords({});
    EXPECT_EQ(sub.keywordMask.Bits(), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
