// The head-up display's pause panel drawn: a backing sprite of the builder's test atlas and a title
// label of a bitmap font under a UI root, drawn by an orthographic UI camera into a target. A click
// on the pause button opens the panel, and its pixels show the backing and the title's glyphs.
#include <gtest/gtest.h>

#include <array>

#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelSettings.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Tests/Managed/UIToolkit/UIDrawnTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tools/DataBuilder/UITestAtlas.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::GameObject;
using OrvexEngine::Vector3;
using Pixel = std::array<int, 4>;

bool IsBlack(const Pixel& pixel) { return OrvexTest::PixelNear(pixel, 0, 0, 0, 255); }
bool IsBacking(const Pixel& pixel) {
    return OrvexTest::PixelNear(pixel, kUITestAtlasRed.r, kUITestAtlasRed.g, kUITestAtlasRed.b, kUITestAtlasRed.a);
}
bool IsGlyph(const Pixel& pixel) { return OrvexTest::PixelNear(pixel, 0, 255, 0, 255); }

// The screen is 128 by 64; the backing spans x -48..48 and y -28..-4; the title's top left corner
// is at (-56, 24), and each glyph of the font is a box 8 wide and 12 high, 10 apart.
constexpr int kWidth = 128;
constexpr int kHeight = 64;
constexpr float kTitleLeft = -56;
constexpr float kTitleTop = 24;
constexpr float kGlyphMiddleY = kTitleTop - 6;
float GlyphMiddleX(int index) { return kTitleLeft + 10.0f * index + 4; }

class PausePanelDrawnTest : public UIToolkitTests::UIDrawnTest {
protected:
    void SetUp() override {
        UIDrawnTest::SetUp();
        {
            OrvexTest::LogCapture quiet;   // no panel prefabs here: each is logged and left out
            hud = MakeObject("HUD")->AddComponent<HUDController>();
        }
        pausePanel = MakePausePanel();
        hud->pausePanel = pausePanel;
        pausePanel->hud = hud;
        level = MakeObject("Level")->AddComponent<LevelSettings>();

        ScriptRef<GameObject> button = MakeObject("Pause button", rootObject);
        press = button->AddComponent<UIToolkit::UIButtonMessage>();
        press->minInterval = 0.0f;   // every click of the test counts
        button->AddComponent<VYRN_Gameplay_UIRequest>()->context = HUDController::MenuContext::Paused;
    }
    void TearDown() override {
        HUDController::Instance = nullptr;
        LevelSettings::current = nullptr;
        if (sheet) OrvexEngine::Object::DestroyImmediate(sheet);
        UIDrawnTest::TearDown();
    }

    // The panel of the display's pause menu, hidden as the display starts it: a red backing and a
    // green title of box glyphs beside it, so neither covers the other.
    ScriptRef<UI_Gameplay_PauseMenu> MakePausePanel() {
        ScriptRef<GameObject> panelObject = MakeObject("Pause panel", rootObject);
        panelObject->AddComponent<UIToolkit::UIPanel>();
        ScriptRef<UI_Gameplay_PauseMenu> menu = panelObject->AddComponent<UI_Gameplay_PauseMenu>();

        ScriptRef<GameObject> backing = MakeObject("Red", panelObject);
        backing->get_transform()->set_localPosition(Vector3(0, -16, 0));
        backing->get_transform()->set_localScale(Vector3(96, 24, 1));
        ScriptRef<UIToolkit::UISprite> sprite = backing->AddComponent<UIToolkit::UISprite>();
        sprite->set_atlas(MakeTestAtlas());
        sprite->set_spriteName("Red"_s);

        ScriptRef<UIToolkit::UIFont> font = MakeBitmapFont();
        sheet = New<OrvexEngine::Texture2D>(4, 4);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x) sheet->SetPixel(x, y, OrvexEngine::Color(1, 1, 1, 1));
        sheet->Apply();
        font->get_material()->set_mainTexture(sheet);
        ScriptRef<UIToolkit::UILabel> title = MakeObject("Title", panelObject)->AddComponent<UIToolkit::UILabel>();
        title->set_pivot(UIToolkit::UIWidget::Pivot::TopLeft);
        title->set_font(font);
        title->set_color(OrvexEngine::Color(0, 1, 0, 1));
        title->get_cachedTransform()->set_localPosition(Vector3(kTitleLeft, kTitleTop, 0));
        title->get_cachedTransform()->set_localScale(Vector3(float(font->get_size()), float(font->get_size()), 1));
        menu->titleLabel = title;

        panelObject->SetActive(false);
        return menu;
    }

    ScriptRef<HUDController> hud;
    ScriptRef<UI_Gameplay_PauseMenu> pausePanel;
    ScriptRef<LevelSettings> level;
    ScriptRef<UIToolkit::UIButtonMessage> press;
    ScriptRef<OrvexEngine::Texture2D> sheet;
};

TEST_F(PausePanelDrawnTest, AClickOnThePauseButtonDrawsThePanelsBackingAndItsTitleFromTheLevelCode) {
    // The title is the prefix "Planet " and the code past its first three characters.
    const struct { const char* code; int lastGlyph; int firstFree; } cases[] = {{"L07Io", 8, 9}, {"L0", 5, 7}};
    for (const auto& c : cases) {
        level->levelCode = ScriptString::FromUtf8(c.code);
        Draw(kWidth, kHeight);
        EXPECT_TRUE(IsBlack(Probe(0, -16))) << c.code;
        EXPECT_TRUE(IsBlack(Probe(GlyphMiddleX(0), kGlyphMiddleY))) << c.code;

        press->get_gameObject()->SendMessage("OnClick"_s);   // the toolkit's click on the button
        ASSERT_EQ(hud->menuContext, HUDController::MenuContext::Paused) << c.code;
        Draw(kWidth, kHeight);
        for (const float x : {-46.0f, 0.0f, 46.0f}) EXPECT_TRUE(IsBacking(Probe(x, -16))) << c.code << " " << x;
        EXPECT_TRUE(IsBlack(Probe(0, 0))) << c.code;   // between the title and the backing
        EXPECT_TRUE(IsGlyph(Probe(GlyphMiddleX(0), kGlyphMiddleY))) << c.code;
        EXPECT_TRUE(IsGlyph(Probe(GlyphMiddleX(c.lastGlyph), kGlyphMiddleY))) << c.code;
        EXPECT_TRUE(IsBlack(Probe(GlyphMiddleX(0) + 5, kGlyphMiddleY))) << c.code;   // the gap after the first glyph
        EXPECT_TRUE(IsBlack(Probe(GlyphMiddleX(c.firstFree), kGlyphMiddleY))) << c.code;

        pausePanel->OnResumePressed();
        EXPECT_EQ(hud->menuContext, HUDController::MenuContext::Playing) << c.code;
    }
}

}}  // namespace ::ORVEX_FILE_ID
