// The global quality level: detection by device generation, the effects and depth texture each
// level switches on, the fallback culling, the shaders' LOD and the gated objects.
#include <gtest/gtest.h>

#include <string>

#include "Classes/DeviceIdentity.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/SecondaryScripts/BloomFlareEffect.h"
#include "Managed/SecondaryScripts/CurveColorEffect.h"
#include "Managed/SecondaryScripts/FrustumFogQuad.h"
#include "Managed/SecondaryScripts/QualityGatedObject.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Managed/SecondaryScripts/QualityShaderList.h"
#include "Managed/SecondaryScripts/ScreenEffectBase.h"
#include "Managed/SecondaryScripts/SimpleDepthOfField.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::QualityLevel;
using SecondaryGame::QualityLevelManager;
using SecondaryGame::ScreenEffectBase;

// Layer index, used as a bit in the culling masks: 1u << 9 is 0x200, and its complement 0xFFFFFDFF
// is each layer but this one.
constexpr int kFallbackLayer = 9;

// Runs the manager against a camera and five separate effects. The current level, the layers, the
// device and the shaders' maximum LOD are global, so a value set in one test can reach the next
// unless it is set again.
class QualityLevels : public testing::Test {
protected:
    // The layer is registered after the reset, which would otherwise clear it again. The current
    // level is static and outlives a manager, so each test begins from Full.
    void SetUp() override {
        ResetTagsAndLayers();
        RegisterLayer(kFallbackLayer, "Fallback");
        QualityLevelManager::currentLevel = QualityLevel::Full;
    }
    void TearDown() override {
        ResetTagsAndLayers();
        // Tests that never started a device have none to stop. The generation test stops its own
        // and clears the flag, so Stop isn't called a second time here.
        if (!m_Started) return;
        GetDevice().Stop();
        ResetDeviceIdentity(std::string());
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    void StartDevice(int generation) {
        ::DeviceProfile profile;
        profile.generation = generation;
        // The refresh count is noted before Start and the clock is then advanced until it is at
        // least as high again, so code that remembered an earlier count doesn't see time run
        // backwards. If Start leaves the count alone, the loop does nothing.
        const int64_t refreshes = GetDeviceClock().Refreshes();
        GetDevice().Start(profile, true, 0, 1);
        while (GetDeviceClock().Refreshes() < refreshes) GetDeviceClock().AdvanceRefresh();
        // Done after Start, so that an identity read from an earlier device isn't kept for the new
        // one; the generation test starts several in a row.
        ResetDeviceIdentity(std::string());
        m_Started = true;
    }
    // A camera with every effect slot filled, its manager not yet awake.
    ScriptRef<QualityLevelManager> MakeRig(bool autoDetect, QualityLevel level) {
        // Created inactive so that the fields below are in place before the manager wakes. Tests
        // then either activate the object or call a single method on the sleeping manager.
        GameObject& object = scene.Make("Main Camera", false);
        std::string error;
        // Overwritten by each call: the member refers to the camera of the latest rig, even when a
        // test still holds an older manager.
        camera = static_cast<Camera*>(AddComponent(object, kClassCamera, nullptr, &error));
        ScriptRef<QualityLevelManager> manager = Add<QualityLevelManager>(object);
        manager->autoDetect = autoDetect;
        manager->level = level;
        // Each effect sits on an object of its own, so a lookup on the camera's object finds none
        // of them once a slot is cleared.
        manager->basicEffect = Add<SecondaryGame::CurveColorEffect>(scene.Make("basic"));
        manager->detailEffect = Add<SecondaryGame::BloomFlareEffect>(scene.Make("detail"));
        manager->depthEffect = Add<SecondaryGame::SimpleDepthOfField>(scene.Make("depth"));
        manager->fogQuad = Add<SecondaryGame::FrustumFogQuad>(scene.Make("fog", false));
        manager->renderTextureEffect = Add<ScreenEffectBase>(scene.Make("rt"));
        manager->shaderList = Add<SecondaryGame::QualityShaderList>(scene.Make("shaders"));
        // An empty array, not null: the list is present but has no shaders to go through.
        manager->shaderList->shaders = ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>::Create(0);
        return manager;
    }
    struct Switches { bool depth, fog, basic, detail, renderTexture; };
    static Switches Read(const ScriptRef<QualityLevelManager>& m) {
        // Filled by position, so the order must match the fields of Switches. All are bool, and a
        // swapped pair would still compile. The enabled flags are read, not the objects' activity,
        // which is why the fog quad can sit on an inactive object.
        return {m->depthEffect->get_enabled(), m->fogQuad->get_enabled(), m->basicEffect->get_enabled(),
                m->detailEffect->get_enabled(), m->renderTextureEffect->get_enabled()};
    }
    OrvexTest::BehaviourScene scene;
    Camera* camera = nullptr;
    bool m_Started = false;
};

TEST_F(QualityLevels, GenerationCodesPickTheirLevels) {
    // The mapping doesn't rise with the number: 10 gives Detail, yet 12 gives Basic. No row
    // expects Full, the level the rig starts with, so each row proves that detectLevel wrote a new
    // one.
    const struct { int generation; QualityLevel level; } cases[] = {
        {7, QualityLevel::RenderTextures}, {10, QualityLevel::Detail}, {3, QualityLevel::RenderTextures},
        {6, QualityLevel::RenderTextures}, {8, QualityLevel::Basic}, {12, QualityLevel::Basic}};
    for (const auto& c : cases) {
        StartDevice(c.generation);
        ScriptRef<QualityLevelManager> manager = MakeRig(false, QualityLevel::Full);
        manager->detectLevel();
        EXPECT_EQ(manager->level, c.level) << c.generation;
        GetDevice().Stop();
        m_Started = false;
    }
}

TEST_F(QualityLevels, AnIPhoneFourGetsTheBasicEffectAndNoDepthTexture) {
    StartDevice(8);
    ScriptRef<QualityLevelManager> manager = MakeRig(true, QualityLevel::Full);
    // Waking runs the detection, because autoDetect is set, and the Full given to the rig is
    // replaced by Basic both in the manager and in the static level.
    manager->get_gameObject()->SetActive(true);
    EXPECT_EQ(manager->level, QualityLevel::Basic);
    EXPECT_EQ(QualityLevelManager::currentLevel, QualityLevel::Basic);
    const Switches on = Read(manager);
    EXPECT_FALSE(on.depth || on.fog || on.detail);
    EXPECT_TRUE(on.basic);
    EXPECT_EQ(on.renderTexture, OrvexEngine::SystemInfo::get_supportsRenderTextures());
    EXPECT_EQ(camera->GetDepthTextureMode(), 0u);
    EXPECT_EQ(camera->GetCullingMask(), ~(1u << kFallbackLayer));
    EXPECT_EQ(Shader::GetGlobalMaximumLOD(), 210);
}

TEST_F(QualityLevels, TheTopLevelTurnsEverythingOnAndAddsTheDepthFlag) {
    // A bare 250 must act like the top level, and the maximum LOD must take the number itself and
    // not that of a named level.
    for (const QualityLevel level : {QualityLevel::Full, static_cast<QualityLevel>(250)}) {
        ScriptRef<QualityLevelManager> manager = MakeRig(false, level);
        // Set before waking so that there is a flag to keep: 2 | 1 gives 3, while a plain
        // assignment would give 1.
        camera->SetDepthTextureMode(2);
        manager->get_gameObject()->SetActive(true);
        const Switches on = Read(manager);
        EXPECT_TRUE(on.depth && on.fog && on.basic && on.detail) << static_cast<int>(level);
        EXPECT_EQ(on.renderTexture, OrvexEngine::SystemInfo::get_supportsRenderTextures());
        EXPECT_EQ(camera->GetDepthTextureMode(), 3u) << "the depth flag joins the flags already set";
        EXPECT_EQ(Shader::GetGlobalMaximumLOD(), static_cast<int>(level));
    }
}

TEST_F(QualityLevels, WithoutDepthConsumersTheTopLevelLeavesTheDepthModeAlone) {
    ScriptRef<QualityLevelManager> manager = MakeRig(false, QualityLevel::Full);
    // With both depth consumers gone, reaching the top level isn't enough to add the depth flag.
    manager->depthEffect = nullptr;
    manager->fogQuad = nullptr;
    manager->setUp();   // looked up again: nothing on the camera's own object
    EXPECT_EQ(camera->GetDepthTextureMode(), 0u);
}

TEST_F(QualityLevels, TheLowestLevelWithoutAFallbackObjectTurnsEverythingOff) {
    ScriptRef<QualityLevelManager> manager = MakeRig(false, QualityLevel::Full);
    manager->get_gameObject()->SetActive(true);
    // Applied after waking at Full, so the switches and the depth mode have to be taken back and
    // not merely left off.
    manager->applyLevel(QualityLevel::Fallback);
    const Switches on = Read(manager);
    EXPECT_FALSE(on.depth || on.fog || on.basic || on.detail || on.renderTexture);
    EXPECT_EQ(camera->GetDepthTextureMode(), 0u);
    // The mask is turned round at this level: the camera draws the fallback layer alone, where the
    // other levels draw all the rest.
    EXPECT_EQ(camera->GetCullingMask(), 1u << kFallbackLayer);
    EXPECT_EQ(Shader::GetGlobalMaximumLOD(), 100);
}

TEST_F(QualityLevels, LevelsBelowTheTopSwitchTheirShareOfEffects) {
    // The levels build on each other: RenderTextures switches on one effect, Basic adds a second,
    // Detail a third. Depth and fog stay off in all four rows.
    const struct { QualityLevel level; bool basic, detail, renderTexture; } cases[] = {
        {QualityLevel::NoEffects, false, false, false}, {QualityLevel::RenderTextures, false, false, true},
        {QualityLevel::Basic, true, false, true}, {QualityLevel::Detail, true, true, true}};
    const bool rt = OrvexEngine::SystemInfo::get_supportsRenderTextures();
    for (const auto& c : cases) {
        ScriptRef<QualityLevelManager> manager = MakeRig(false, c.level);
        manager->get_gameObject()->SetActive(true);
        const Switches on = Read(manager);
        EXPECT_FALSE(on.depth || on.fog) << static_cast<int>(c.level);
        EXPECT_EQ(on.basic, c.basic) << static_cast<int>(c.level);
        EXPECT_EQ(on.detail, c.detail) << static_cast<int>(c.level);
        // The level's wish is combined with the device's support, so the test also holds where
        // render textures are missing.
        EXPECT_EQ(on.renderTexture, c.renderTexture && rt) << static_cast<int>(c.level);
        EXPECT_EQ(camera->GetCullingMask(), ~(1u << kFallbackLayer));
    }
}

// A level below the top renders no depth texture: switched down from the top level, whose depth
// consumers had it added, or over a camera the scene set to one, the mode becomes none.
TEST_F(QualityLevels, ALevelBelowTheTopTurnsTheDepthTextureOff) {
    for (const QualityLevel level : {QualityLevel::NoEffects, QualityLevel::RenderTextures, QualityLevel::Basic, QualityLevel::Detail}) {
        ScriptRef<QualityLevelManager> manager = MakeRig(false, QualityLevel::Full);
        manager->get_gameObject()->SetActive(true);
        // Makes sure the flag is there first; otherwise the zero below would prove nothing.
        ASSERT_NE(camera->GetDepthTextureMode() & 1u, 0u);
        manager->applyLevel(level);
        EXPECT_EQ(camera->GetDepthTextureMode(), 0u) << "switched down to " << static_cast<int>(level);
        EXPECT_FALSE(manager->depthEffect->get_enabled() || manager->fogQuad->get_enabled());

        ScriptRef<QualityLevelManager> fresh = MakeRig(false, level);
        // The camera is now the fresh rig's. The top level would keep this 2 and make it 3,
        // whereas a lower level clears the whole mode, flags set by the scene included.
        camera->SetDepthTextureMode(2);
        fresh->get_gameObject()->SetActive(true);
        EXPECT_EQ(camera->GetDepthTextureMode(), 0u) << "started at " << static_cast<int>(level);
    }
}

TEST_F(QualityLevels, AGatedObjectStaysFromItsThresholdUp) {
    const struct { QualityLevel level; bool kept; } cases[] = {
        {QualityLevel::Fallback, false}, {QualityLevel::NoEffects, false}, {QualityLevel::RenderTextures, false},
        {QualityLevel::Basic, false}, {QualityLevel::Detail, true}, {QualityLevel::Full, true}};
    for (const auto& c : cases) {
        QualityLevelManager::currentLevel = c.level;
        // Inactive until the static level is set and the gate attached, so the gate can't decide
        // on an older level.
        GameObject& object = scene.Make("gated", false);
        ScriptRef<SecondaryGame::QualityGatedObject> gate = Add<SecondaryGame::QualityGatedObject>(object);
        EXPECT_EQ(gate->minimumLevel, QualityLevel::Detail);
        object.Activate();
        scene.RunFrame();
        EXPECT_EQ(object.IsActive(), c.kept) << static_cast<int>(c.level);
        // The gate switches itself off whether or not the object stays, so its decision is made
        // once. A rejected object is deactivated and not destroyed, which is why it can still be
        // read here.
        EXPECT_FALSE(gate->get_enabled());
    }
}

}}  // namespace ::ORVEX_FILE_ID
