/*
 * Drives a QualitySettings object through loading, choosing, correcting and serializing quality
 * levels, and checks what reaches the engine. The fixture swaps four entries of the shared
 * services table for recorder functions, so an applied level ends up in s_Applied instead of
 * changing real rendering. The preferences are opened in a temporary folder, which lets a test
 * plant a stored level, load, and look at both the chosen index and the stored value. SetUp has to
 * save the services table before it overwrites entries, and TearDown puts that copy back.
 */
#include "Runtime/Core/Settings/QualitySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/PreferencesStore.h"
#include "Platform/Device/UserDefaults.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// What applying a level pushed into the engine.
struct Applied {
    std::vector<int> anisotropicModes;
    std::vector<int> textureLimits;
    std::vector<int> maximumLevels;
    std::vector<float> lodBiases;
    int surfaceRecreations = 0;
};
// The services are plain function pointers and carry no pointer to the fixture, so the recorders
// write to this one shared record. SetUp assigns a fresh one, otherwise counts from an earlier
// test would leak into the next.
Applied s_Applied;

void RecordAnisotropy(int mode) { s_Applied.anisotropicModes.push_back(mode); }
void RecordTextureLimit(int limit, bool reload) {
    EXPECT_TRUE(reload);
    s_Applied.textureLimits.push_back(limit);
}
void RecordLevelOfDetail(float bias, int maximumLevel) {
    s_Applied.lodBiases.push_back(bias);
    s_Applied.maximumLevels.push_back(maximumLevel);
}
void RecordSurfaceRecreation() { ++s_Applied.surfaceRecreations; }

// A manager with the six default levels over preferences in a temporary folder.
class QualitySettingsTest : public testing::Test {
protected:
    void SetUp() override {
        GetUserDefaults().Open(folder.Join("UserDefaults"));
        s_Applied = Applied();
        // This is a copy by value and must be taken before the assignments below; taken later,
        // TearDown would reinstall the recorders for whatever runs next.
        installed = GetQualitySettingsServices();
        QualitySettingsServices& services = GetQualitySettingsServices();
        services.setGlobalAnisotropicMode = &RecordAnisotropy;
        services.setGlobalTextureLimit = &RecordTextureLimit;
        services.setLevelOfDetail = &RecordLevelOfDetail;
        services.reapplyScreenResolution = &RecordSurfaceRecreation;
        settings = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
        ASSERT_NE(settings, nullptr);
        settings->Reset();
    }
    void TearDown() override {
        Object::DestroySingleObject(settings);
        GetQualitySettingsServices() = installed;
        GetUserDefaults().Close();
    }

    QualitySettingsServices installed;

    OrvexTest::TemporaryFolder folder;
    QualitySettings* settings = nullptr;
};

struct StoredLevelCase {
    int stored;
    int expected;
};

TEST_F(QualitySettingsTest, ResetGivesTheSixDefaultLevelsWithGoodCurrent) {
    const std::vector<QualitySetting>& levels = settings->GetLevels();
    ASSERT_EQ(levels.size(), 6u);
    const char* names[] = {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(levels[size_t(i)].name, names[i]);
    EXPECT_EQ(settings->GetQualityLevel(), 3);
    EXPECT_EQ(levels[4].antiAliasing, 2);
    EXPECT_EQ(levels[5].shadowCascades, 4);
    EXPECT_FLOAT_EQ(levels[1].lodBias, 0.4f);
    EXPECT_EQ(levels[3].particleRaycastBudget, 256);
    EXPECT_FLOAT_EQ(settings->GetShadowDistance(), 40.0f);
}

TEST_F(QualitySettingsTest, FinishLoadTakesTheLevelFromThePreferences) {
    // With six levels the valid indexes are 0 to 5: 9 is pulled down to 5, -2 is raised to 0, and
    // 1 is used as it stands.
    const StoredLevelCase cases[] = {{9, 5}, {-2, 0}, {1, 1}};
    for (const StoredLevelCase& c : cases) {
        PrefsSetInt("OrvexGraphicsQuality", c.stored);
        // Index 3 is none of the expected results, so a load that ignored the preference would
        // leave 3 and fail in each case.
        settings->SetCurrentIndexRaw(3);
        settings->FinishLoad(kAwakeFromRead);
        EXPECT_EQ(settings->GetQualityLevel(), c.expected) << c.stored;
        EXPECT_EQ(PrefsGetInt("OrvexGraphicsQuality", 100), c.stored);  // loading never writes it
    }
    // One of the loads moves from level 3 to level 5, whose anti-aliasing differs, and still
    // requests no new surface.
    EXPECT_EQ(s_Applied.surfaceRecreations, 0);
}

TEST_F(QualitySettingsTest, StoredValuesOfAnotherKindAreIgnored) {
    // The text "4" would be a usable index if it were converted. Only a stored integer counts, so
    // the index keeps its raw value of 2, and the float 4.0 below is passed over in the same way.
    PrefsSetString("OrvexGraphicsQuality", "4");
    settings->SetCurrentIndexRaw(2);
    settings->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(settings->GetQualityLevel(), 2);
    PrefsSetFloat("OrvexGraphicsQuality", 4.0f);
    settings->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(settings->GetQualityLevel(), 2);
}

TEST_F(QualitySettingsTest, SetQualityLevelClampsSavesAndApplies) {
    settings->SetQualityLevel(-1, false);
    EXPECT_EQ(settings->GetQualityLevel(), 0);
    // What is saved is the clamped index, 0 for -1 and 5 for 42. The fallback 100 can't be
    // mistaken for a valid level, so a missing write shows up.
    EXPECT_EQ(PrefsGetInt("OrvexGraphicsQuality", 100), 0);
    settings->SetQualityLevel(42, false);
    EXPECT_EQ(settings->GetQualityLevel(), 5);
    EXPECT_EQ(PrefsGetInt("OrvexGraphicsQuality", 100), 5);
    ASSERT_EQ(s_Applied.anisotropicModes.size(), 2u);
    EXPECT_EQ(s_Applied.anisotropicModes.back(), 2);
    EXPECT_EQ(s_Applied.textureLimits.back(), 0);
    EXPECT_FLOAT_EQ(s_Applied.lodBiases.back(), 2.0f);

    // The saved level is what the next start picks.
    PrefsSave();
    GetUserDefaults().Open(folder.Join("UserDefaults"));
    settings->SetCurrentIndexRaw(3);
    settings->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(settings->GetQualityLevel(), 5);
}

TEST_F(QualitySettingsTest, SurfaceIsRecreatedOnlyForExpensiveChanges) {
    settings->SetQualityLevel(3, true);
    // The first call only fixes the starting level; clearing the counter keeps anything it caused
    // out of the counts below.
    s_Applied.surfaceRecreations = 0;
    settings->SetQualityLevel(4, true);  // anti-aliasing 0 to 2
    EXPECT_EQ(s_Applied.surfaceRecreations, 1);
    settings->SetQualityLevel(5, true);  // same anti-aliasing and vertical sync
    EXPECT_EQ(s_Applied.surfaceRecreations, 1);
    settings->SetQualityLevel(0, false);
    EXPECT_EQ(s_Applied.surfaceRecreations, 1);
}

TEST_F(QualitySettingsTest, LevelOfDetailNeverGoesBelowTheStrippedLevel) {
    settings->SetStrippedMaximumLODLevel(2);
    settings->ApplySettings(-1, false);
    ASSERT_FALSE(s_Applied.maximumLevels.empty());
    EXPECT_EQ(s_Applied.maximumLevels.back(), 2);
}

TEST_F(QualitySettingsTest, CheckConsistencyBringsValuesIntoRange) {
    // The reference points into the level list and is read again after CheckConsistency, so this
    // works only while the levels are corrected in place. Adding or removing levels in between
    // could leave it dangling.
    QualitySetting& level = settings->GetLevels()[0];
    // Settings that allow only certain values drop to the nearest lower one: 3 becomes 2 here, and
    // the anti-aliasing of levels 1 and 2 goes from 6 to 4 and from 16 to 8.
    level.shadowCascades = 3;
    level.antiAliasing = 3;
    level.blendWeights = 3;
    level.lodBias = -1.0f;
    level.pixelLightCount = -4;
    // Plain ranges are clamped at the end that was crossed: shadows 9 gives 2, textureQuality 11
    // gives 10, maximumLODLevel 8 gives 7, and the negative values give 0.
    level.shadows = 9;
    level.shadowDistance = -5.0f;
    level.textureQuality = 11;
    level.maximumLODLevel = 8;
    level.vSyncCount = -1;
    settings->GetLevels()[1].antiAliasing = 6;
    settings->GetLevels()[2].antiAliasing = 16;
    settings->SetCurrentIndexRaw(17);
    settings->CheckConsistency();
    EXPECT_EQ(level.shadowCascades, 2);
    EXPECT_EQ(level.antiAliasing, 2);
    EXPECT_EQ(level.blendWeights, 2);
    EXPECT_EQ(level.lodBias, 0.0f);
    EXPECT_EQ(level.pixelLightCount, 0);
    EXPECT_EQ(level.shadows, 2);
    EXPECT_EQ(level.shadowDistance, 0.0f);
    EXPECT_EQ(level.textureQuality, 10);
    EXPECT_EQ(level.maximumLODLevel, 7);
    EXPECT_EQ(level.vSyncCount, 0);
    EXPECT_EQ(settings->GetLevels()[1].antiAliasing, 4);
    EXPECT_EQ(settings->GetLevels()[2].antiAliasing, 8);
    EXPECT_EQ(settings->GetQualityLevel(), 5);
}

TEST_F(QualitySettingsTest, EmptyLevelListGetsOneGoodLevel) {
    settings->GetLevels().clear();
    settings->CheckConsistency();
    ASSERT_EQ(settings->GetLevels().size(), 1u);
    EXPECT_EQ(settings->GetLevels()[0].name, "Good");
    EXPECT_EQ(settings->GetQualityLevel(), 0);

    // Stored data with no levels that never went through the consistency hook: loading, applying
    // and choosing a level still work on one level rather than reading past the list.
    settings->GetLevels().clear();
    // Index 3 lies past a list that is empty now and will hold one level later, so it has to be
    // brought to 0 along with the refill.
    settings->SetCurrentIndexRaw(3);
    settings->ApplySettings(-1, true);
    settings->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(settings->GetLevels().size(), 1u);
    EXPECT_EQ(settings->GetQualityLevel(), 0);
    settings->GetLevels().clear();
    settings->SetQualityLevel(2, true);
    EXPECT_EQ(settings->GetQualityLevel(), 0);
    EXPECT_EQ(PrefsGetInt("OrvexGraphicsQuality", 100), 0);
}

TEST_F(QualitySettingsTest, SetAnisotropicFilteringChecksAndApplies) {
    settings->SetAnisotropicFiltering(9);
    EXPECT_EQ(settings->GetCurrent().anisotropicTextures, 3);
    ASSERT_EQ(s_Applied.anisotropicModes.size(), 1u);
    EXPECT_EQ(s_Applied.anisotropicModes[0], 3);
    settings->SetAnisotropicFiltering(3);  // unchanged: nothing applied
    EXPECT_EQ(s_Applied.anisotropicModes.size(), 1u);
}

TEST_F(QualitySettingsTest, RoundTripsThroughTheTransfers) {
    settings->GetLevels()[2].name = "Custom";
    settings->GetLevels()[2].softVegetation = true;
    settings->GetLevels()[2].particleRaycastBudget = 77;
    settings->SetStrippedMaximumLODLevel(1);
    settings->SetCurrentIndexRaw(2);
    settings->GetLevels().resize(4);
    dynamic_array<uint8_t> bytes(kMemSerialization);
    WriteObjectToBuffer(*settings, bytes, 0);

    QualitySettings* loaded =
        static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
    ReadObjectFromBuffer(*loaded, bytes, 0);
    EXPECT_EQ(loaded->GetQualityLevel(), 2);
    EXPECT_EQ(loaded->GetStrippedMaximumLODLevel(), 1);
    ASSERT_EQ(loaded->GetLevels().size(), 4u);
    EXPECT_EQ(loaded->GetLevels()[2].name, "Custom");
    EXPECT_TRUE(loaded->GetLevels()[2].softVegetation);
    EXPECT_EQ(loaded->GetLevels()[2].particleRaycastBudget, 77);
    EXPECT_FLOAT_EQ(loaded->GetLevels()[3].lodBias, 1.0f);
    // Writing the loaded copy again and comparing all bytes also covers the fields that have no
    // check of their own above.
    dynamic_array<uint8_t> again(kMemSerialization);
    WriteObjectToBuffer(*loaded, again, 0);
    EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    Object::DestroySingleObject(loaded);
}

TEST_F(QualitySettingsTest, TypeTreeHasTheSerializedNamesInOrder) {
    TypeTree tree;
    BuildTypeTree(*settings, tree, 0);
    EXPECT_EQ(tree.m_Version, 5);
    ASSERT_EQ(tree.m_Children.size(), 3u);
    auto child = tree.m_Children.begin();
    EXPECT_EQ(std::string(child->m_Name.c_str()), "m_CurrentQuality");
    EXPECT_EQ(child->m_MetaFlag & 0x800u, 0x800u);
    ++child;
    EXPECT_EQ(std::string(child->m_Name.c_str()), "m_QualitySettings");
    ++child;
    EXPECT_EQ(std::string(child->m_Name.c_str()), "m_StrippedMaximumLODLevel");
    const TypeTree* level = FindByPath(tree, "m_QualitySettings.Array.data");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(std::string(level->m_Type.c_str()), "QualitySetting");
    EXPECT_EQ(level->m_Version, 2);
    const char* names[] = {"name",          "pixelLightCount",     "shadows",      "shadowResolution",
                           "shadowProjection", "shadowCascades",   "shadowDistance", "blendWeights",
                           "textureQuality", "anisotropicTextures", "antiAliasing", "softParticles",
                           "softVegetation", "vSyncCount",          "lodBias",      "maximumLODLevel",
                           "particleRaycastBudget"};
    // The loop indexes names by position, so a different count has to stop the test before it
    // reads past the 17 entries.
    ASSERT_EQ(level->m_Children.size(), 17u);
    int i = 0;
    for (const TypeTree& field : level->m_Children) {
        EXPECT_EQ(std::string(field.m_Name.c_str()), names[i]);
        // Masking with 0x801 tests two bits together: softVegetation must have both set, and the
        // other fields must have 0x800 set and 0x1 clear.
        EXPECT_EQ(field.m_MetaFlag & 0x801u, std::string(names[i]) == "softVegetation" ? 0x801u : 0x800u);
        ++i;
    }
    EXPECT_NE(FindByPath(tree, "m_QualitySettings.Array.data.softVegetation")->m_MetaFlag & 0x4000u, 0u);
}

}}  // namespace ::ORVEX_FILE_ID
