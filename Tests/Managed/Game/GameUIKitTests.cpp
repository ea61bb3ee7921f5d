// The interface kit as the data builder makes it, drawn under a UI root and camera: a sliced panel
// frame keeps its border's colour around its fill, a label draws the title font's glyphs from the
// same sheet, a clip's events call their methods at their times, and one prefab is found under
// every layout folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/ScreenPrefabFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace OrvexTest {

// Records the clip events that reach it.
class UIKitEventListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIKitEventListener);
public:
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }
    void Opened() { Heard().push_back("Opened"); }
    void Closed() { Heard().push_back("Closed"); }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::UIKitEventListener, UIToolkit::kUIToolkitImage, "", "UIKitEventListener") {
    c.method(ORVEX_METHOD(Public, Opened)).method(ORVEX_METHOD(Public, Closed));
}

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexTest::UIKitEventListener;
using Pixel = std::array<int, 4>;

bool Near(const Pixel& pixel, const ColorRGBA32& c) { return OrvexTest::PixelNear(pixel, c.r, c.g, c.b, c.a); }

constexpr int kPrefabPathID = kScreenContentPathID;

class GameUIKitTest : public OrvexTest::ScreenPrefabFixture {
protected:
    void SetUp() override {
        ScreenPrefabFixture::SetUp();
        UIKitEventListener::Heard().clear();
        scene.emplace(*m_Built, build->table, build->scripts, 0, LevelSharedAssetsFileName(0), kPrefabPathID);
        ui.emplace(*scene, *m_Built, build->table, build->kit, kPrefabPathID + kScreenGroupClipOffset);
    }
    void TearDown() override {
        UIKitEventListener::Heard().clear();
        ScreenPrefabFixture::TearDown();
    }
    const GameUISprite& Look(const char* name) {
        const GameUISprite* sprite = FindGameUISprite(name);
        EXPECT_NE(sprite, nullptr) << name;
        return *sprite;
    }

    // The prefabs' scene and the kit's widgets in it.
    std::optional<SceneBuild> scene;
    std::optional<UIPrefabBuild> ui;
};

TEST_F(GameUIKitTest, APanelFrameIsSlicedAroundItsFillAndALabelDrawsTheTitleFontsGlyphsBesideIt) {
    GameObject* root = ui->Root("Panel", Names::kHudLayer);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(ui->Panel(*root));
    // The frame spans x -70..10 and y -32..32; the letter stands at x 45.
    ASSERT_TRUE(ui->Sprite(*root, "Frame", Names::kSpritePanelFrame, Vector2f(-30, 0), Vector2f(80, 64), 0));
    ASSERT_TRUE(ui->Label(*root, "Letter", "I", Vector2f(45, 0), float(kGameUITitlePixels), 1, true));
    ASSERT_TRUE(ui->Finish());
    ASSERT_TRUE(scene->Finish());

    Show(*root);
    Draw(160, 96);
    const GameUISprite& frame = Look(Names::kSpritePanelFrame);
    const ColorRGBA32 border = GameUIFrameBorder(frame.color);
    // The border keeps its pixels at both ends however far the frame is stretched.
    for (const float x : {-70.0f + 2, 10.0f - 2}) EXPECT_TRUE(Near(Probe(x, 0), border)) << x;
    EXPECT_TRUE(Near(Probe(-30, 32 - 2), border));
    for (const float x : {-70.0f + frame.border + 2, -30.0f, 10.0f - frame.border - 2}) EXPECT_TRUE(Near(Probe(x, 0), frame.color)) << x;
    EXPECT_TRUE(Near(Probe(-30, 0), frame.color));
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(-75, 0), 0, 0, 0, 255));   // the clear colour beside it
    // The letter's stem is white glyph texels; beside it the clear colour shows.
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(45, 0), 255, 255, 255, 255));
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(45 + 10, 0), 0, 0, 0, 255));
}

TEST_F(GameUIKitTest, AClipsEventsCallTheirMethodsOnTheAnimatedObjectAtTheirTimes) {
    GameObject* root = ui->Root("Toast", Names::kHudLayer);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(scene->AddScript<UIKitEventListener>(*root));
    AnimationClip* clip = ui->Clip({{"show", 1, {}, {}}, 0.5f, {{0.1f, "Opened"}, {0.4f, "Closed"}}});
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(ui->Animate(*root, {clip}, true));
    ASSERT_TRUE(ui->Finish());
    ASSERT_TRUE(scene->Finish());

    ScriptRef<OrvexEngine::GameObject> shown = Show(*root);
    ::Animation& played = *ScriptingObjectToObject<::Animation>(shown->GetComponent<OrvexEngine::Animation>().Get());
    ASSERT_TRUE(played.Play("show", kPlayModeSameLayer));
    const double start = GetTimeManager().GetCurTime();
    const struct { float after; std::vector<std::string> heard; } steps[] = {
        {0.0f, {}}, {0.05f, {}}, {0.15f, {"Opened"}}, {0.35f, {"Opened"}}, {0.45f, {"Opened", "Closed"}}};
    for (const auto& step : steps) {
        played.UpdateAnimation(start + step.after);
        EXPECT_EQ(UIKitEventListener::Heard(), step.heard) << step.after;
    }
}

TEST_F(GameUIKitTest, AClipEventOrAMessageToAMethodNoBehaviourOfItsObjectHasFailsTheBuildNamingIt) {
    GameObject* root = ui->Root("Toast", Names::kHudLayer);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(scene->AddScript<UIKitEventListener>(*root));
    AnimationClip* clip = ui->Clip({{"show", 1, {}, {}}, 0.5f, {{0.1f, "Opend"}}});
    ASSERT_TRUE(clip != nullptr && ui->Animate(*root, {clip}, false));
    ASSERT_NE(ui->Button(*root, "Quit", "Quit", Vector2f(0, 0), Vector2f(80, 30), root, "Closed", 0), nullptr);
    ASSERT_NE(ui->Button(*root, "Retry", "Retry", Vector2f(0, 40), Vector2f(80, 30), root, "Retried", 0), nullptr);
    OrvexTest::LogCapture log;
    EXPECT_FALSE(ui->Finish());
    std::string logged;
    for (const auto& message : log.Get()) logged += message.message + "\n";
    EXPECT_NE(logged.find("'Opend'"), std::string::npos) << logged;
    EXPECT_NE(logged.find("'Retried'"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("'Closed'"), std::string::npos) << logged;
}

TEST_F(GameUIKitTest, ALayoutPrefabIsFoundUnderEveryLayoutFolder) {
    GameObject* root = ui->Root("Banner", Names::kHudLayer, false);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(AddLayoutResource(build->table, "Banner", *root));
    for (const char* suffix : {Names::kLayoutDefault, Names::kLayout16x9, Names::kLayoutWide1024x600, Names::kLayout5x3,
                               Names::kLayout16x10, Names::kLayout4x3})
        EXPECT_EQ(build->Resource(std::string(suffix) + Names::kLayoutPathSeparator + "Banner"), root) << suffix;
    EXPECT_EQ(build->Resource("Banner"), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
