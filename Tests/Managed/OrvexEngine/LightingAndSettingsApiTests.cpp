// Scripts changing lights and the quality level through the managed Light and QualitySettings, and
// the gizmo colour that no setting changes.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/QualitySettings.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using ManagedLight = OrvexEngine::Light;
using OrvexEngine::QualitySettings;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// Builds a native light and its managed wrapper, so a test can write through one and read through
// the other. TearDown destroys whatever m_Object still points to, so a test that destroys the
// object itself must set the pointer to null or it would be destroyed twice.
class ManagedLightApi : public testing::Test {
protected:
    void TearDown() override { DestroyObjectHighLevel(m_Object); }

    // Has to run before a test uses m_Native. The null closes the list of component names, and the
    // wrapper is made from the component, not from the game object.
    ScriptRef<ManagedLight> MakeLight() {
        m_Object = CreateGameObject("Lamp", "Transform", "Light", nullptr);
        m_Native = static_cast<::Light*>(m_Object->QueryComponentExactClassID(kClassLight));
        return ScriptRef<ManagedLight>::FromObject(ObjectToScriptingObject(m_Native));
    }

    GameObject* m_Object = nullptr;
    ::Light* m_Native = nullptr;
};

TEST_F(ManagedLightApi, IntensityStaysInZeroToEightAndRangeAtZeroOrAbove) {
    ScriptRef<ManagedLight> light = MakeLight();
    // 9 is cut to 8 and -1 is raised to 0, while 2.5 lies inside the limits and is stored
    // unchanged.
    for (const auto& [given, stored] : std::vector<std::pair<float, float>>{{9.0f, 8.0f}, {-1.0f, 0.0f}, {2.5f, 2.5f}}) {
        light->set_intensity(given);
        EXPECT_EQ(light->get_intensity(), stored) << given;
    }
    // Range has a lower limit of zero; 12 passes unchanged although it is above the top intensity.
    light->set_range(-5.0f);
    EXPECT_EQ(m_Native->GetRange(), 0.0f);
    light->set_range(12.0f);
    EXPECT_EQ(m_Native->GetRange(), 12.0f);
}

TEST_F(ManagedLightApi, ColourIsKeptAsSetAndTheFinalColourFollowsTheIntensity) {
    ScriptRef<ManagedLight> light = MakeLight();
    // The final colour is the colour times the intensity: red 0.5 * 2 = 1 and alpha 1 * 2 = 2, so
    // alpha is scaled as well and may exceed 1. The colour the script reads stays unscaled, with
    // green at 0.25.
    light->set_intensity(2.0f);
    light->set_color(Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(light->get_color().g, 0.25f);
    EXPECT_FLOAT_EQ(m_Native->GetFinalColor().r, 1.0f);
    EXPECT_FLOAT_EQ(m_Native->GetFinalColor().a, 2.0f);
    // The script still holds its wrapper after the native light is gone; both reading and writing
    // must then raise.
    DestroyObjectHighLevel(m_Object);
    m_Object = nullptr;
    EXPECT_THROW(light->get_color(), ScriptException);
    EXPECT_THROW(light->set_intensity(1.0f), ScriptException);
}

// The six default levels in the manager slot, applying nothing outside the manager.
class ManagedQualitySettingsApi : public testing::Test {
protected:
    // Swaps in test services and a fresh settings object, keeping the installed ones for TearDown.
    // The services are blanked before the new object is produced and reset, so nothing it does
    // reaches the real ones. Preferences are cleared because the chosen level is saved there and
    // would carry over between tests.
    void SetUp() override {
        m_Installed = GetQualitySettingsServices();
        GetQualitySettingsServices() = QualitySettingsServices{};
        // The one service filled in; it changes nothing and counts how often a mode would have
        // been applied.
        GetQualitySettingsServices().setGlobalAnisotropicMode = [](int) { ++s_AnisotropicChanges; };
        s_AnisotropicChanges = 0;
        m_Previous = GetManagerPtrFromContext(kQualitySettingsIndex);
        m_Settings = static_cast<::QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
        m_Settings->Reset();
        SetManagerPtrInContext(kQualitySettingsIndex, m_Settings);
        OrvexEngine::PlayerPrefs::DeleteAll();
    }
    // The earlier manager goes back into the slot before the test's object is destroyed, so the
    // slot never holds a dead pointer.
    void TearDown() override {
        SetManagerPtrInContext(kQualitySettingsIndex, m_Previous);
        Object::DestroySingleObject(m_Settings);
        GetQualitySettingsServices() = m_Installed;
        OrvexEngine::PlayerPrefs::DeleteAll();
    }

    // Static because the counting lambda captures nothing and so cannot reach the fixture object.
    static inline int s_AnisotropicChanges = 0;
    QualitySettingsServices m_Installed;
    Object* m_Previous = nullptr;
    ::QualitySettings* m_Settings = nullptr;
};

TEST_F(ManagedQualitySettingsApi, TheLevelIsClampedAndSavedUnderItsPreferenceKey) {
    struct Case {
        int32_t asked;
        int32_t selected;
    };
    // Six levels make 0 to 5 valid: -3 becomes 0, 99 becomes 5 and 2 stays.
    for (const Case c : {Case{-3, 0}, Case{99, 5}, Case{2, 2}}) {
        QualitySettings::SetQualityLevel(c.asked, false);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.selected) << c.asked;
        // The fallback of -1 is not a level, so a missing preference cannot pass for a saved one.
        // The clamped level is saved, not the number asked for.
        EXPECT_EQ(OrvexEngine::PlayerPrefs::GetInt(Text("OrvexGraphicsQuality"), -1), c.selected) << c.asked;
    }
}

TEST_F(ManagedQualitySettingsApi, TheSameAnisotropicModeAgainAppliesNothing) {
    // Starts from whatever mode is current, so the test does not depend on the default level's
    // settings.
    const OrvexEngine::AnisotropicFiltering current = QualitySettings::get_anisotropicFiltering();
    QualitySettings::set_anisotropicFiltering(current);
    EXPECT_EQ(s_AnisotropicChanges, 0);
    // Picks a mode that is sure to differ from the current one, so the second set is a real change
    // and is counted once.
    const auto other = current == OrvexEngine::AnisotropicFiltering::ForceEnable ? OrvexEngine::AnisotropicFiltering::Disable
                                                                                 : OrvexEngine::AnisotropicFiltering::ForceEnable;
    QualitySettings::set_anisotropicFiltering(other);
    EXPECT_EQ(QualitySettings::get_anisotropicFiltering(), other);
    EXPECT_EQ(s_AnisotropicChanges, 1);
}

TEST(ManagedGizmosApi, EveryCallIsAcceptedAndTheColourReadsWhite) {
    using OrvexEngine::Gizmos;
    using OrvexEngine::Vector3;
    // Red is accepted but not kept: the read gives white in every channel.
    Gizmos::set_color(Color(1.0f, 0.0f, 0.0f, 1.0f));
    const Color color = Gizmos::get_color();
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.g, 1.0f);
    EXPECT_EQ(color.b, 1.0f);
    EXPECT_EQ(color.a, 1.0f);
    // These calls return nothing to compare; the test only requires that they come back without
    // raising.
    Gizmos::DrawRay(Vector3{1, 1, 1}, Vector3{0, 1, 0});
    Gizmos::DrawWireCube(Vector3{0, 0, 0}, Vector3{1, 1, 1});
    Gizmos::DrawIcon(Vector3{0, 0, 0}, Text("icon"));
    Gizmos::set_matrix(OrvexEngine::Matrix4x4::get_identity());
}

}}  // namespace ::ORVEX_FILE_ID
