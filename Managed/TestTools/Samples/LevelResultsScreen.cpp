/*
 * Shows a level summary driven by two fade values. Start takes the statistics once, waits, and
 * then raises the overlay's alpha and the panel's alpha one after the other; OnGUI only draws what
 * those fields hold. A click on the restart button starts RestartRoutine, which hides the button
 * and then hands over to PauseMenu.
 */
#include "Managed/TestTools/Samples/LevelResultsScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/EventType.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/TestTools/Samples/BlackTexture.h"
#include "Managed/TestTools/Samples/LevelStats.h"
#include "Managed/TestTools/Samples/PauseMenu.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUIAutoLayout;

constexpr float kPanelWidth = 200.0f;
constexpr float kPanelHeight = 241.0f;
constexpr float kPanelTopSpace = 26.0f;
constexpr float kRowGap = 10.0f;
// The overlay stops at half opacity, so the level stays visible behind the panel.
constexpr float kBackgroundLimit = 0.5f;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// The clamp lands exactly on the limit, which is what ends the fade loops: 0.49 plus a 0.02 step
// with a limit of 0.5 gives 0.5, not 0.51. A speed of zero would never get there.
float Raised(float alpha, float speed, float limit) { return std::clamp(alpha + OrvexEngine::Time::get_deltaTime() * speed, 0.0f, limit); }

// Minutes are not carried into hours: 125 seconds give "2:05" and 3725 give "62:05".
std::string TimeText(int32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%d:%02d", int(seconds / 60), int(seconds % 60));
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools::Samples {

using OrvexEngine::GUIAutoLayout;

void LevelResultsScreen::ctor() {
    startDelay = 3.0f;
    fadeSpeed = 1.0f;
}

void LevelResultsScreen::ComputeScore() {
    elapsedSeconds = ScriptFloatToInt32(LevelStats::GetElapsedTime());
    layerTotal = LevelStats::GetCountedLayerTotal();
    countA = LevelStats::GetCountForName(ScriptString::FromUtf8(kNameA));
    countB = LevelStats::GetCountForName(ScriptString::FromUtf8(kNameB));
    // Two object names share one row and one score weight.
    countC = LevelStats::GetCountForName(ScriptString::FromUtf8(kNameC)) + LevelStats::GetCountForName(ScriptString::FromUtf8(kNameD));
    // 3 of A, 10 of B and 1 of C make 300 + 500 + 500 = 1300.
    score = ScriptFloatToInt32(float(countA) * 100.0f + float(countB) * 50.0f + float(countC) * 500.0f);
    // The test keeps a level with no counted objects from dividing by zero; its score stays
    // undivided. With 4 of them, 1300 is divided by 400 and gives 3 as an integer.
    if (layerTotal != 0) score = ScriptDivide(score, layerTotal * 100);
}

Enumerator LevelResultsScreen::Start() {
    using namespace ORVEX_FILE_ID;
    // Runs before the first yield, so anything recorded during the delay or the fades is not in
    // the summary.
    ComputeScore();
    fadeTexture = MakeBlackTexture();
    auto wait = New<OrvexEngine::WaitForSeconds>(startDelay);
    co_yield wait;
    // The panel's fade starts only when this one is done. At the default speed of 1 the overlay
    // takes about half a second and the panel about one more, after the 3 second delay.
    do {
        backgroundAlpha = Raised(backgroundAlpha, fadeSpeed, kBackgroundLimit);
        co_yield nullptr;
    } while (backgroundAlpha < kBackgroundLimit);
    do {
        panelAlpha = Raised(panelAlpha, fadeSpeed, 1.0f);
        co_yield nullptr;
    } while (panelAlpha < 1.0f);
    // The cursor is shown and freed only once the panel is fully opaque.
    OrvexEngine::Screen::set_showCursor(true);
    OrvexEngine::Screen::set_lockCursor(false);
}

void LevelResultsScreen::ResultRow(const ScriptRef<ScriptString>& label, const ScriptRef<ScriptString>& value) {
    GUIAutoLayout::BeginHorizontal(nullptr);
    GUIAutoLayout::Label(label, nullptr);
    // The space takes up the spare width, pushing the label to the left edge and the value to the
    // right.
    GUIAutoLayout::FlexibleSpace();
    GUIAutoLayout::Label(value, nullptr);
    GUIAutoLayout::EndHorizontal();
}

void LevelResultsScreen::OnGUI() {
    using namespace ORVEX_FILE_ID;
    // The GUI colour is shared state, so it is saved here and put back at the end.
    const OrvexEngine::Color kept = OrvexEngine::GUI::get_color();
    const float width = float(OrvexEngine::Screen::get_width()), height = float(OrvexEngine::Screen::get_height());
    if (OrvexEngine::Event::get_current()->get_type() == int32_t(OrvexEngine::EventType::Repaint)) {
        OrvexEngine::GUI::set_color(OrvexEngine::Color(kept.r, kept.g, kept.b, backgroundAlpha));
        OrvexEngine::GUI::DrawTexture(OrvexEngine::Rect(0, 0, width, height), fadeTexture);
    }
    // Stays set for the rest of the method, so the rows and the button fade in together with the
    // panel.
    OrvexEngine::GUI::set_color(OrvexEngine::Color(kept.r, kept.g, kept.b, panelAlpha));
    // Centred: a 1024 x 768 screen puts the corner at 412, 263.5.
    const OrvexEngine::Rect panel((width - kPanelWidth) * 0.5f, (height - kPanelHeight) * 0.5f, kPanelWidth, kPanelHeight);
    OrvexEngine::GUI::DrawTexture(panel, panelTexture);
    // The title is optional and is drawn at its texture's own size from the panel's top left
    // corner.
    if (titleTexture)
        OrvexEngine::GUI::DrawTexture(OrvexEngine::Rect(panel.x, panel.y, float(titleTexture->get_width()), float(titleTexture->get_height())),
                                      titleTexture);
    GUIAutoLayout::BeginArea(panel);
    GUIAutoLayout::Space(kPanelTopSpace);
    ResultRow(Text("Crystals"), Text(std::to_string(countA)));
    ResultRow(Text("Coins"), Text(std::to_string(countB)));
    ResultRow(Text("Treasures"), Text(std::to_string(countC)));
    GUIAutoLayout::Space(kRowGap);
    ResultRow(Text("Enemies"), Text(std::to_string(layerTotal)));
    ResultRow(Text("Time"), Text(TimeText(elapsedSeconds)));
    GUIAutoLayout::Space(kRowGap);
    ResultRow(Text("Score"), Text(std::to_string(score)));
    GUIAutoLayout::FlexibleSpace();
    // An empty row stands in for the button during a restart, so it can't be clicked again.
    if (restarting) {
        GUIAutoLayout::BeginHorizontal(nullptr);
        GUIAutoLayout::FlexibleSpace();
        GUIAutoLayout::EndHorizontal();
    } else if (PauseMenu::ImageButton(restartButtonTexture)) {
        // Started by name, so the text must follow any renaming of the method.
        StartCoroutine("RestartRoutine"_s);
    }
    GUIAutoLayout::FlexibleSpace();
    GUIAutoLayout::EndArea();
    OrvexEngine::GUI::set_color(kept);
}

Enumerator LevelResultsScreen::RestartRoutine() {
    // The flag changes after this yield, so the click's own GUI pass ends with the layout it began
    // with.
    co_yield nullptr;
    restarting = true;
    // Gives the screen a turn without the button before the level is loaded.
    co_yield nullptr;
    PauseMenu::RestartGame();
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::LevelResultsScreen, TestTools::kTestToolsImage, "", "LevelResultsScreen") {
    c.field(ORVEX_FIELD(Public, panelTexture)).field(ORVEX_FIELD(Public, titleTexture)).field(ORVEX_FIELD(Public, restartButtonTexture))
     .field(ORVEX_FIELD(Private, fadeTexture)).field(ORVEX_FIELD(Public, startDelay)).field(ORVEX_FIELD(Public, fadeSpeed))
     .field(ORVEX_FIELD(Private, backgroundAlpha)).field(ORVEX_FIELD(Private, panelAlpha)).field(ORVEX_FIELD(Private, elapsedSeconds))
     .field(ORVEX_FIELD(Private, layerTotal)).field(ORVEX_FIELD(Private, countA)).field(ORVEX_FIELD(Private, countB))
     .field(ORVEX_FIELD(Private, countC)).field(ORVEX_FIELD(Private, score)).field(ORVEX_FIELD(Private, restarting))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnGUI))
     .method(ORVEX_METHOD(Public, ComputeScore)).method(ORVEX_METHOD(Public, RestartRoutine))
     .method(ORVEX_STATIC_METHOD(Public, ResultRow), {"label", "value"});
}
