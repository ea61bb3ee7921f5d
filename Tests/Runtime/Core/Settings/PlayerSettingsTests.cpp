/*
 * Checks the player settings' defaults, clamping, serialized layout and conversion of old stored
 * values, and their effect on colour space and cursor. Each test gets a new settings object that
 * is not installed as a manager; the one test that needs it in the manager slot puts it there and
 * removes it again. Some tests also change the graphics capabilities or the cursor state, which
 * are global. The layout helpers walk the type tree to find where a field lies in the written
 * bytes.
 */
#include "Runtime/Core/Settings/PlayerSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/CursorState.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Serialize/TransferNameRegistry.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

class PlayerSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        settings = static_cast<PlayerSettings*>(Object::Produce(kClassPlayerSettings, 0, kMemManager, kCreateDefault));
        ASSERT_NE(settings, nullptr);
    }
    void TearDown() override { Object::DestroySingleObject(settings); }

    // The byte offset of a top-level field in the binary form.
    size_t OffsetOf(const char* name) {
        // Adds up the sizes of the fields ahead of the wanted one. The result holds only while the
        // strings among them are empty, since their characters would push later fields on.
        TypeTree tree;
        BuildTypeTree(*settings, tree, 0);
        size_t offset = 0;
        for (const TypeTree& child : tree.m_Children) {
            if (child.m_Name == name) return offset;
            offset += size_t(SerializedSize(child));
            // Fields with this flag are followed by padding up to a multiple of four: an offset of
            // 5 becomes 8, and 8 stays 8.
            if (child.m_MetaFlag & 0x4000u) offset = (offset + 3) & ~size_t(3);
        }
        ADD_FAILURE() << name;
        return 0;
    }
    // Fixed-size fields only (the strings are empty in these tests: their count word).
    static int SerializedSize(const TypeTree& node) {
        if (node.m_Type == "string") return 4;
        // A negative size means the node has no fixed size of its own, so its children are summed
        // instead, without any padding between them.
        if (node.m_ByteSize >= 0) return node.m_ByteSize;
        int size = 0;
        for (const TypeTree& child : node.m_Children) size += SerializedSize(child);
        return size;
    }

    PlayerSettings* settings = nullptr;
};

TEST_F(PlayerSettingsTest, NewSettingsHaveTheDefaults) {
    EXPECT_EQ(settings->iPhoneBundleIdentifier, "com.Company.ProductName");
    for (int orientation = 0; orientation < 4; ++orientation) EXPECT_TRUE(settings->GetAutoRotationAllowed(orientation));
    // One past the four orientations 0 to 3 that GetAutoRotationAllowed accepts.
    EXPECT_EQ(settings->defaultScreenOrientation, 4);
    EXPECT_EQ(settings->accelerometerFrequency, 60);
    EXPECT_EQ(settings->GetMobileRenderingPath(), 1);
    EXPECT_TRUE(settings->enableHWStatistics);
    EXPECT_FALSE(settings->runInBackground);
    EXPECT_TRUE(settings->absoluteURL.empty());
}

TEST_F(PlayerSettingsTest, AutoRotationOutsideTheFourOrientationsIsAnError) {
    settings->allowedAutorotateToLandscapeRight = false;
    // Index 2 is the one that reads allowedAutorotateToLandscapeRight.
    EXPECT_FALSE(settings->GetAutoRotationAllowed(2));
    OrvexTest::LogCapture log;
    // The first index past the range returns false and logs a single message.
    EXPECT_FALSE(settings->GetAutoRotationAllowed(4));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "orientation out of range");
}

TEST_F(PlayerSettingsTest, CheckConsistencyClampsRenderingPathAndColorSpace) {
    const struct {
        int path, expectedPath, colorSpace, expectedColorSpace;
    } cases[] = {{7, 2, 5, 1}, {-3, 0, -1, 0}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        settings->SetRenderingPath(c.path);
        settings->SetActiveColorSpaceSetting(c.colorSpace);
        settings->CheckConsistency();
        EXPECT_EQ(settings->GetRenderingPath(), c.expectedPath);
        EXPECT_EQ(settings->GetActiveColorSpaceSetting(), c.expectedColorSpace);
    }
}

TEST_F(PlayerSettingsTest, ColorSpaceNeedsSRGBSupport) {
    settings->SetActiveColorSpaceSetting(1);
    // The capabilities are global, so the real value is kept and put back at the end.
    const bool before = gGraphicsCaps.srgbTextures;
    gGraphicsCaps.srgbTextures = false;
    EXPECT_EQ(settings->GetValidatedColorSpace(), 0);
    gGraphicsCaps.srgbTextures = true;
    EXPECT_EQ(settings->GetValidatedColorSpace(), 1);
    gGraphicsCaps.srgbTextures = before;
}

TEST_F(PlayerSettingsTest, ActiveColorSpaceNeedsThePlayerSettings) {
    // The fixture doesn't install its settings, so the manager slot is empty here and the answer
    // is -1, which is no valid colour space.
    EXPECT_EQ(GetActiveColorSpace(), -1);
    settings->SetActiveColorSpaceSetting(0);
    SetManagerPtrInContext(kPlayerSettingsIndex, settings);
    EXPECT_EQ(GetActiveColorSpace(), 0);
    // Has to happen before TearDown destroys the object, or the slot would keep pointing at it.
    SetManagerPtrInContext(kPlayerSettingsIndex, nullptr);
}

TEST_F(PlayerSettingsTest, LegacyTargetResolutionsAreConvertedOnEveryTransfer) {
    const struct {
        int stored, loaded;
    } cases[] = {{2, 0}, {1, 6}, {3, 3}};
    const size_t at = OffsetOf("targetResolution");
    for (const auto& c : cases) {
        dynamic_array<uint8_t> bytes(kMemSerialization);
        WriteObjectToBuffer(*settings, bytes, 0);
        // Overwrites the field inside the written bytes, so the read meets the old value whatever
        // the object held. The copy is byte by byte, so the offset needs no particular alignment
        // in memory.
        std::copy_n(reinterpret_cast<const uint8_t*>(&c.stored), 4, bytes.begin() + at);
        ReadObjectFromBuffer(*settings, bytes, 0);
        EXPECT_EQ(settings->targetResolution, c.loaded) << c.stored;
        // Writing the settings back writes the converted value.
        WriteObjectToBuffer(*settings, bytes, 0);
        int written = 0;
        std::copy_n(bytes.begin() + at, 4, reinterpret_cast<uint8_t*>(&written));
        EXPECT_EQ(written, c.loaded);
        // A write converts the value it has just written, too.
        settings->targetResolution = c.stored;
        // Writing has a side effect on the object: after this call the field in memory holds the
        // converted value.
        WriteObjectToBuffer(*settings, bytes, 0);
        EXPECT_EQ(settings->targetResolution, c.loaded);
    }
}

TEST_F(PlayerSettingsTest, RoundTripsThroughTheTransfers) {
    settings->companyName = "Orvex";
    settings->productName = "Planet Defense";
    settings->iPhoneBundleIdentifier = "com.orvex.planets";
    // Only the ID is stored and compared, so no texture with this number has to exist.
    settings->defaultCursor.SetInstanceID(4242);
    settings->cursorHotspot.x = 3.0f;
    settings->use32BitDisplayBuffer = false;
    settings->runInBackground = true;
    settings->gpuSkinning = true;
    settings->defaultScreenHeightWeb = 480;
    dynamic_array<uint8_t> bytes(kMemSerialization);
    WriteObjectToBuffer(*settings, bytes, 0);

    // Starts from the defaults, such as runInBackground false and the default bundle identifier,
    // so values like these can match only if they were really read.
    PlayerSettings* loaded =
        static_cast<PlayerSettings*>(Object::Produce(kClassPlayerSettings, 0, kMemManager, kCreateDefault));
    ReadObjectFromBuffer(*loaded, bytes, 0);
    EXPECT_EQ(loaded->companyName, "Orvex");
    EXPECT_EQ(loaded->productName, "Planet Defense");
    EXPECT_EQ(loaded->iPhoneBundleIdentifier, "com.orvex.planets");
    EXPECT_EQ(loaded->defaultCursor.GetInstanceID(), 4242);
    EXPECT_EQ(loaded->cursorHotspot.x, 3.0f);
    EXPECT_FALSE(loaded->use32BitDisplayBuffer);
    EXPECT_TRUE(loaded->runInBackground);
    EXPECT_TRUE(loaded->gpuSkinning);
    EXPECT_EQ(loaded->defaultScreenHeightWeb, 480);
    dynamic_array<uint8_t> again(kMemSerialization);
    WriteObjectToBuffer(*loaded, again, 0);
    // Comparing the bytes of a second write also covers the fields that are not checked by name
    // above.
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    Object::DestroySingleObject(loaded);
}

TEST_F(PlayerSettingsTest, TypeTreeKeepsTheFixedLayout) {
    TypeTree tree;
    BuildTypeTree(*settings, tree, 0);
    EXPECT_EQ(std::string(tree.m_Type.c_str()), "PlayerSettings");
    EXPECT_EQ(tree.m_Version, 3);
    ASSERT_EQ(tree.m_Children.size(), 61u);
    std::vector<std::string> names;
    for (const TypeTree& child : tree.m_Children) names.push_back(child.m_Name.c_str());
    // Fixed positions pin the order as well as the names: a field inserted early would shift all
    // the later ones. Index 60 is the last of the 61.
    EXPECT_EQ(names[0], "AndroidProfiler");
    EXPECT_EQ(names[8], "defaultCursor");
    EXPECT_EQ(names[35], "Override IPod Music");
    EXPECT_EQ(names[57], "m_SupportedAspectRatios");
    EXPECT_EQ(names[60], "metroEnableLowLatencyPresentationAPI");
    const TypeTree* cursor = FindByPath(tree, "defaultCursor");
    EXPECT_EQ(std::string(cursor->m_Type.c_str()), "PPtr<Texture2D>");
    const TypeTree* hotspot = FindByPath(tree, "cursorHotspot");
    EXPECT_EQ(std::string(hotspot->m_Type.c_str()), "Vector2f");
    EXPECT_EQ(hotspot->m_MetaFlag & 0x200000u, 0x200000u);
    // Each of these fields must carry the padding flag. Losing it on one could move the fields
    // behind it and make existing data unreadable.
    const char* aligned[] = {"AndroidProfiler", "accelerometerFrequency", "m_Stereoscopic3D", "use24BitDepthBuffer",
                             "visibleInBackground", "d3d11ForceExclusiveMode", "xboxEnableGuest",
                             "metroEnableLowLatencyPresentationAPI"};
    for (const char* name : aligned) EXPECT_NE(FindByPath(tree, name)->m_MetaFlag & 0x4000u, 0u) << name;
    // No padding follows this field, so the next one comes directly after it.
    EXPECT_EQ(FindByPath(tree, "runInBackground")->m_MetaFlag & 0x4000u, 0u);
    const TypeTree* ratios = FindByPath(tree, "m_SupportedAspectRatios");
    ASSERT_EQ(ratios->m_Children.size(), 5u);
    // Serialized names are free text and need not be valid C++ identifiers, as here and in
    // "Override IPod Music".
    EXPECT_EQ(std::string(ratios->m_Children.front().m_Name.c_str()), "4:3");
}

TEST_F(PlayerSettingsTest, DefaultCursorIsInstalledOnlyForATexture) {
    CursorState& cursor = GetCursorState();
    // Assigns through the reference, so the shared cursor state itself is reset and changed starts
    // out false.
    cursor = CursorState();
    settings->ApplyDefaultCursor();  // null reference: unchanged
    EXPECT_FALSE(cursor.changed);
    Object* notATexture = Object::Produce(kClassTransform, 0, kMemBaseObject, kCreateDefault);
    // The ID belongs to a live object of the wrong class, which differs from the null reference
    // above: the object exists but must still be turned down.
    settings->defaultCursor.SetInstanceID(notATexture->GetInstanceID());
    settings->ApplyDefaultCursor();
    EXPECT_FALSE(cursor.changed);
    Object::DestroySingleObject(notATexture);
}

TEST_F(PlayerSettingsTest, OldWebScreenFieldNamesAreRegistered) {
    // A persistent manager destroyed by an earlier test took the start-up's registrations with it.
    PlayerSettings::InitializeClass();
    const std::vector<std::string> width = GetRenamedFieldOldNames("PlayerSettings", "defaultScreenWidthWeb");
    const std::vector<std::string> height = GetRenamedFieldOldNames("PlayerSettings", "defaultScreenHeightWeb");
    // Searches the list rather than comparing it whole, so other old names or a repeated
    // registration do no harm.
    EXPECT_NE(std::find(width.begin(), width.end(), "defaultWebScreenWidth"), width.end());
    EXPECT_NE(std::find(height.begin(), height.end(), "defaultWebScreenHeight"), height.end());
}

}}  // namespace ::ORVEX_FILE_ID
