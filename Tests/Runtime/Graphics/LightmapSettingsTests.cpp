// The scene's lightmap list: the ID table renderers read, the append limit, the dual-lightmap
// switch and the serialized form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class LightmapSettingsTest : public TextureObjectTest {
protected:
    LightmapSettings& MakeSettings() { return *New<LightmapSettings>(kClassLightmapSettings, kMemBaseObject); }
    Texture2D& MakeTexture() { return *NewTexture(); }
    // Entries with no textures set, enough for tests that only look at counts.
    static std::vector<LightmapData> Entries(size_t count) { return std::vector<LightmapData>(count); }
};

TEST_F(LightmapSettingsTest, TheIDTableHoldsEachEntrysTextureIDsAndZeroForMissingOnes) {
    LightmapSettings& settings = MakeSettings();
    Texture2D& near = MakeTexture();
    Texture2D& far = MakeTexture();
    std::vector<LightmapData> lightmaps(2);
    // The second texture is used in both entries under different roles, so its ID must appear at
    // [0][1] and again at [1][0]. That tells a table ordered by entry and role from one that
    // merely lists textures.
    lightmaps[0].m_Lightmap = &near;
    lightmaps[0].m_IndirectLightmap = &far;
    lightmaps[1].m_Lightmap = &far;
    settings.SetLightmaps(lightmaps);
    // One row per entry: column 0 is m_Lightmap and column 1 is m_IndirectLightmap. An unset
    // reference gives 0, so rows keep their full width and an entry's index stays its row.
    const auto& ids = settings.GetLightmapTextureIDs();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0][0], near.GetTextureID());
    EXPECT_EQ(ids[0][1], far.GetTextureID());
    EXPECT_EQ(ids[0][2], 0);
    EXPECT_EQ(ids[1][0], far.GetTextureID());
    EXPECT_EQ(ids[1][1], 0);
}

TEST_F(LightmapSettingsTest, AppendingStopsAtTheLimitAndReportsWhatWasDropped) {
    struct Case {
        size_t existing, appended, expected;
        const char* message;
    };
    // The limit is 254. With 250 present there is room for 4 of 10; with 254 present there is room
    // for none, and the append still reports it; 2 plus 3 fits and gives 5.
    const Case cases[] = {
        {250, 10, 254,
         "Can't append 10 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 4 lightmaps. "
         "Objects that use lightmaps past that limit won't get proper lightmaps."},
        {254, 3, 254,
         "Can't append 3 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 0 lightmaps. "
         "Objects that use lightmaps past that limit won't get proper lightmaps."},
        {2, 3, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        LightmapSettings& settings = MakeSettings();
        settings.SetLightmaps(Entries(c.existing));
        // Started after the list is filled, so that only messages from the append are captured.
        LogCapture log;
        settings.AppendLightmaps(Entries(c.appended));
        EXPECT_EQ(settings.GetLightmaps().size(), c.expected);
        // The ID table must grow together with the list, as an entry is found in both by the same
        // index.
        EXPECT_EQ(settings.GetLightmapTextureIDs().size(), c.expected);
        // The null test comes first, so the case without a message never compares text with a null
        // pointer.
        const bool reported = std::any_of(log.Get().begin(), log.Get().end(), [&](const LoggedMessage& message) {
            return c.message != nullptr && message.message == c.message;
        });
        EXPECT_EQ(reported, c.message != nullptr);
    }
}

// The getter answers true only when the flag is set and the mode is dual: the default mode without
// the flag gives false, and so does the flag in directional mode.
TEST_F(LightmapSettingsTest, DualLightmapsInForwardNeedTheDualMode) {
    LightmapSettings& settings = MakeSettings();
    EXPECT_EQ(settings.GetLightmapsMode(), kDualLightmapsMode);
    EXPECT_FALSE(settings.UseDualLightmapsInForward());
    settings.SetUseDualLightmapsInForward(true);
    EXPECT_TRUE(settings.UseDualLightmapsInForward());
    settings.SetLightmapsMode(kDirectionalLightmapsMode);
    EXPECT_FALSE(settings.UseDualLightmapsInForward());
}

TEST_F(LightmapSettingsTest, TheSerializedFormRoundTripsByteForByte) {
    LightmapSettings& source = MakeSettings();
    Texture2D& texture = MakeTexture();
    // Entry 0 stays empty and entry 1 has only its indirect map, so both null and set references
    // go through the stream.
    std::vector<LightmapData> lightmaps(2);
    lightmaps[1].m_IndirectLightmap = &texture;
    source.SetLightmaps(lightmaps);
    source.SetLightmapsMode(kSingleLightmapsMode);
    // Set together with a mode that is not dual, where the getter would not show it. The byte
    // comparison at the end is what covers this flag.
    source.SetUseDualLightmapsInForward(true);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
    // Base, probe reference, count and two references per entry, mode, colour space, flag padded.
    EXPECT_EQ(bytes.size() % 4, 0u);
    LightmapSettings& copy = MakeSettings();
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(copy, bytes);
    EXPECT_FALSE(result.corrupt);
    // Reading must stop exactly at the end of the data; a field read but not written, or the
    // reverse, would move this position.
    EXPECT_EQ(result.end, bytes.size());
    ASSERT_EQ(copy.GetLightmaps().size(), 2u);
    EXPECT_EQ(copy.GetLightmaps()[1].m_IndirectLightmap.GetInstanceID(), texture.GetInstanceID());
    EXPECT_EQ(copy.GetLightmapsMode(), kSingleLightmapsMode);
    // Writing the copy again compares every serialized field at once, including those not checked
    // one by one above. The sizes are asserted first because std::equal takes only the start of
    // the second range.
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy);
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin()));
}

}}  // namespace ::ORVEX_FILE_ID
