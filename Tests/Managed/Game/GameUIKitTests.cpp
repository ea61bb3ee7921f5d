// The interface kit as the data builder makes it, drawn under a UI root and camera: a sliced panel
// frame keeps its border's colour around its fill, a label draws the title font's glyphs from the
// same sheet, a button touched through the UI camera calls its target's method, a clip's events
// call their methods at their times, and one prefab is found under every layout folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIDrawCall.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/ScreenPrefabFixture.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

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
        ASSERT_TRUE(build->AddKit());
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

TEST_F(GameUIKitTest, APanelFrameIsSlicedAroundItsFillAndALabelDrawsTheTitleFontsGlyphsBesideItInOneDrawCall) {
    GameObject* root = ui->Root("Panel", Names::kHudLayer);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(ui->Panel(*root));
    // The frame spans x -70..10 and y -32..32; the letter stands at x 45.
    ASSERT_TRUE(ui->Sprite(*root, "Frame", Names::kSpritePanelFrame, Vector2f(-30, 0), Vector2f(80, 64), 0));
    ASSERT_TRUE(ui->Label(*root, "Letter", "I", Vector2f(45, 0), ui->LineHeight(true), 1, true));
    ASSERT_TRUE(ui->Finish());
    ASSERT_TRUE(scene->Finish());

    ScriptRef<OrvexEngine::GameObject> shown = Show(*root);
    Draw(160, 96);
    // The frame and the glyphs come from one sheet: the panel draws them in one call.
    EXPECT_EQ(shown->GetComponent<UIToolkit::UIPanel>()->get_drawCalls()->size, 1);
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
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.5f);   // past its last event: a clip without keys lasts its length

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

TEST_F(GameUIKitTest, ASpriteTheAtlasLacksFailsTheBuildNamingIt) {
    GameObject* root = ui->Root("Badge", Names::kHudLayer);
    ASSERT_NE(root, nullptr);
    OrvexTest::LogCapture log;
    EXPECT_FALSE(ui->Sprite(*root, "Icon", "noSuchIcon", Vector2f(0, 0), Vector2f(16, 16), 0));
    EXPECT_FALSE(ui->Finish());
    ASSERT_FALSE(log.Get().empty());
    EXPECT_NE(log.Get().front().message.find("'noSuchIcon'"), std::string::npos) << log.Get().front().message;
}

// A sprite's or a label's size is its object's scale: a widget hung below one would be drawn that
// many times larger, so the build fails naming both.
TEST_F(GameUIKitTest, AWidgetBelowASpriteOrALabelFailsTheBuildNamingBoth) {
    GameObject* root = ui->Root("Arrow", Names::kHudLayer);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(ui->SpriteOn(*root, Names::kSpriteButton, Vector2f(56, 120), 0));
    ASSERT_TRUE(ui->Label(*root, "Caption", "<", Vector2f(0, 0), 32, 1, true));
    OrvexTest::LogCapture log;
    EXPECT_FALSE(ui->Finish());
    ASSERT_FALSE(log.Get().empty());
    const std::string& logged = log.Get().front().message;
    EXPECT_NE(logged.find("'Arrow'"), std::string::npos) << logged;
    EXPECT_NE(logged.find("'Caption'"), std::string::npos) << logged;
}

// Each screen layout files its own prefab, and every layout folder the device profile can choose
// is filed by exactly one layout: the 4:3 folder by the tablets', the others by the flow's.
TEST_F(GameUIKitTest, EveryLayoutFolderFindsThePrefabOfExactlyOneScreenLayout) {
    std::vector<GameObject*> roots;
    for (const ScreenLayout* layout : ScreenLayouts()) {
        roots.push_back(ui->Root("Banner", Names::kHudLayer, false));
        ASSERT_NE(roots.back(), nullptr);
        ASSERT_TRUE(AddLayoutResource(build->table, *layout, "Banner", *roots.back()));
    }
    for (const char* suffix : {Names::kLayoutDefault, Names::kLayout16x9, Names::kLayoutWide1024x600, Names::kLayout5x3,
                               Names::kLayout16x10, Names::kLayout4x3}) {
        GameObject* filer = nullptr;
        int filers = 0;
        for (size_t i = 0; i < ScreenLayouts().size(); ++i)
            for (const char* folder : ScreenLayouts()[i]->folders)
                if (std::string(folder) == suffix) {
                    filer = roots[i];
                    ++filers;
                }
        EXPECT_EQ(filers, 1) << suffix;
        EXPECT_EQ(build->Resource(std::string(suffix) + Names::kLayoutPathSeparator + "Banner"), filer) << suffix;
    }
    EXPECT_EQ(build->Resource("Banner"), nullptr);
}

// A touch through the event camera of the toolkit's event tests: one unit of the world is one
// pixel of the 128-pixel screen.
class GameUIKitTouchTest : public UIToolkitTests::UIEventTest {
protected:
    void SetUp() override {
        UIEventTest::SetUp();
        MakeEventCamera();
        built.emplace();
        content.emplace(*built);
        ASSERT_TRUE(content->AddKit());
        scene.emplace(*built, content->table, content->scripts, 0, LevelSharedAssetsFileName(0), kPrefabPathID);
        ui.emplace(*scene, *built, content->table, content->kit, kPrefabPathID + kScreenGroupClipOffset);
    }
    void TearDown() override {
        UIEventTest::TearDown();
        ui.reset();
        scene.reset();
        content.reset();
        built.reset();
    }
    static std::string Touch(const char* phase, int x, int y) {
        return "0 touch " + std::string(phase) + " 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }

    std::optional<BuildObjects> built;
    std::optional<OrvexTest::ScreenContentBuild> content;
    std::optional<SceneBuild> scene;
    std::optional<UIPrefabBuild> ui;
};

TEST_F(GameUIKitTouchTest, ATouchOnAButtonThroughTheUICameraCallsItsTargetsMethodAndATouchBesideItDoesNot) {
    GameObject* root = ui->Root("Menu", Names::kHudLayer);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(scene->AddScript<UIToolkitTests::UITestListener>(*root));
    // The button spans x 34..94 and y 49..79 once the menu stands at the screen's centre.
    ASSERT_NE(ui->Button(*root, "Play", "Play", Vector2f(0, 0), Vector2f(60, 30), root, "Heard", 0), nullptr);
    ASSERT_TRUE(ui->Finish());
    ASSERT_TRUE(scene->Finish());
    auto prefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(root));
    ScriptRef<OrvexEngine::GameObject> menu = script_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(prefab));
    menu->get_transform()->set_position(OrvexEngine::Vector3(64, 64, 0));
    menu->SetActive(true);
    // Past the button's least interval between messages.
    Run("", 40);

    Run(Touch("began", 30, 64), 2);
    Run(Touch("ended", 30, 64), 2);
    EXPECT_TRUE(UIToolkitTests::UITestListener::Log().empty());
    Run(Touch("began", 90, 75), 2);
    Run(Touch("ended", 90, 75), 2);
    EXPECT_EQ(UIToolkitTests::UITestListener::Log(), std::vector<std::string>{"Heard:Play"});
}

}}  // namespace ::ORVEX_FILE_ID
