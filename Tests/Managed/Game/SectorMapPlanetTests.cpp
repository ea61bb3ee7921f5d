// The sector map's planets and their widgets: stored scores read back, the reveal played once, path
// bars that fill over time and announce the planet they lead to, and the labels and pips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/SectorMap_PlanetLabel.h"
#include "Managed/Game/SectorMap_PlanetPip.h"
#include "Managed/Game/UIManager.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/SectorMapScene.h"
#include "Tests/Managed/Game/SectorMapEventRecorder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using Calls = std::vector<std::string>;
using SectorMapTest = OrvexTest::SectorMapTest;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Adds one for each message that contains the part, however often it occurs inside that message.
int CountLogged(const OrvexTest::LogCapture& log, const std::string& part) {
    int count = 0;
    for (const OrvexTest::LoggedMessage& message : log.Get()) count += message.message.find(part) != std::string::npos;
    return count;
}

TEST(SectorMapPlanetScore, TheStoredScoreReadsAsScoreThenStarsAndAnythingElseAsZero) {
    // The two numbers are read separately: "x,2" loses its score but keeps 2 stars, "5" keeps its
    // score without stars, and a third part is ignored. Stars over the limit drop to 0 instead of
    // being clamped, so "7,3" keeps 3 while "7,4" gives 0.
    struct Case { const char* text; int32_t score; int32_t stars; };
    // Stars above the most a level earns come from an edited save: counted, the map showed 99 of 6.
    const Case cases[] = {{"7,2", 7, 2}, {"-4,-1", 0, 0}, {"5", 5, 0}, {"x,2", 0, 2}, {"3,y", 3, 0}, {"", 0, 0}, {"1,2,3", 1, 2},
                          {"7,3", 7, 3}, {"7,4", 7, 0}, {"7,2147483647", 7, 0}};
    for (const Case& c : cases) {
        // No case expects -9, so an output the parser leaves unwritten fails the comparison
        // instead of passing as zero.
        int32_t score = -9;
        int32_t stars = -9;
        SectorMap_Planet::ParseStoredScore(Text(c.text), score, stars);
        EXPECT_EQ(score, c.score) << c.text;
        EXPECT_EQ(stars, c.stars) << c.text;
    }
}

TEST_F(SectorMapTest, APlanetRestoresItsStoredResultAndPlaysItsRevealOnce) {
    BuildScene();
    // The key joins the prefix with the sector and planet key. The score is written before
    // ReportLoaded because the planets read their stored results during the set-up that the report
    // starts.
    PrefsStore::SetString(System::String::Concat(Text(Names::kSavedLevelScorePrefix), LevelManager::MakeKey(Text("inner"), Text("alpha"))),
                          Text("7,2"));
    alphaPlanet->markerWidget = Label("marker");
    // Capture has to begin before the report, or the reveal played during set-up would go
    // uncounted.
    OrvexTest::LogCapture log;
    ReportLoaded();
    EXPECT_EQ(alphaPlanet->bestScore, 7);
    EXPECT_EQ(alphaPlanet->starsEarned, 2);
    EXPECT_EQ(betaPlanet->bestScore, 0);
    // Open planets reveal at set-up; alpha has no open objective, so its marker is the done colour.
    EXPECT_EQ(CountLogged(log, "Planet alpha revealed"), 1);
    EXPECT_TRUE(OrvexTest::SameColor(alphaPlanet->markerWidget->get_color(), OrvexEngine::Color(0.98f, 0.91f, 0.0f, 1.0f)));
    EXPECT_EQ(CountLogged(log, "Planet specialgamma revealed"), 0);
    EXPECT_TRUE(betaPlanet->record->seen);
    // Neither a direct call nor an arriving path bar may replay a reveal that has run, so the
    // count stays at 1 until ResetReveal allows a second.
    alphaPlanet->PlayReveal();
    RaiseEvent(SectorMap_PathBar::PlanetReached, alphaPlanet);
    EXPECT_EQ(CountLogged(log, "Planet alpha revealed"), 1);
    alphaPlanet->ResetReveal();
    alphaPlanet->PlayReveal();
    EXPECT_EQ(CountLogged(log, "Planet alpha revealed"), 2);
}

TEST_F(SectorMapTest, AReachedPlanetIsShownAndRevealedOnlyWhenItsRevealWasNotShown) {
    BuildScene();
    ReportLoaded();
    ASSERT_FALSE(Handle(*special)->get_activeSelf());
    OrvexTest::LogCapture log;
    // Reaching the planet activates its object whatever the record says, while the reveal depends
    // on the record's seen flag, which does not ask for one here.
    RaiseEvent(SectorMap_PathBar::PlanetReached, specialPlanet);
    EXPECT_TRUE(Handle(*special)->get_activeSelf());
    EXPECT_EQ(CountLogged(log, "Planet specialgamma revealed"), 0);
    // Clearing the flag makes the reveal due. The first of the two events plays it and sets the
    // flag again, so the second adds nothing and the count ends at 1.
    specialPlanet->record->seen = false;
    RaiseEvent(SectorMap_PathBar::PlanetReached, specialPlanet);
    RaiseEvent(SectorMap_PathBar::PlanetReached, specialPlanet);
    EXPECT_EQ(CountLogged(log, "Planet specialgamma revealed"), 1);
    EXPECT_TRUE(specialPlanet->record->seen);
}

TEST_F(SectorMapTest, APathBarTowardAPlanetWhoseRevealWasShownFillsAtOnce) {
    BuildScene();
    barToBeta->slider = Script<UIToolkit::UISlider>(scene.Add(scene.MakeChild("slider", *alpha), UIToolkit::UISlider::StaticClass()));
    const ScriptRef<OrvexTest::MapEventRecorder> recorder = New<OrvexTest::MapEventRecorder>();
    recorder->Listen(true);
    ReportLoaded();
    // Read straight after the report with no frame run in between, so a bar that filled over time
    // would still be short of 1.
    EXPECT_EQ(barToBeta->slider->get_sliderValue(), 1.0f);
    RunSeconds(3.0f);
    recorder->Listen(false);
    // The recorder also logs star totals, so the list need not be empty; what must be missing is a
    // "reached" entry, even after three seconds.
    for (const std::string& call : TakeCalls()) EXPECT_EQ(call.find("reached"), std::string::npos) << call;
}

TEST_F(SectorMapTest, APathBarFillsOverItsSecondsAndAnnouncesItsPlanetOnce) {
    BuildScene();
    const ScriptRef<OrvexTest::MapEventRecorder> recorder = New<OrvexTest::MapEventRecorder>();
    recorder->Listen(true);
    // A fill of zero seconds must not announce its planet, neither in the call nor on the next
    // frame.
    barToBeta->Fill(0.0f);
    scene.RunFrame(2);
    EXPECT_TRUE(TakeCalls().empty());

    // At 30 frames a second: a step at the call and one a frame, the announcement on the frame after
    // the sixtieth step.
    RunSeconds(0.1f);
    barToBeta->Fill(2.0f);
    // Two seconds at 30 frames make 60 steps. The first runs inside Fill, so the sixtieth falls on
    // frame 59 and the announcement on frame 60. A bar that never announces leaves the loop at 100
    // frames and fails the check instead of hanging. MapCalls is read without emptying it, which
    // keeps the entry for the comparison at the end.
    int frames = 0;
    while (OrvexTest::MapCalls().empty() && frames < 100) {
        scene.RunFrame(2);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    // Another second of frames gives a repeated announcement time to appear as a second entry.
    RunSeconds(1.0f);
    recorder->Listen(false);
    EXPECT_EQ(TakeCalls(), (Calls{"reached beta"}));
}

TEST_F(SectorMapTest, ADisabledPathBarStopsFilling) {
    BuildScene();
    const ScriptRef<OrvexTest::MapEventRecorder> recorder = New<OrvexTest::MapEventRecorder>();
    recorder->Listen(true);
    barToBeta->Fill(1.0f);
    // This runs 15 of the 30 frames the fill needs. The full second after disabling would be
    // enough to finish it, so an empty log shows that it stopped.
    RunSeconds(0.5f);
    barToBeta->set_enabled(false);
    RunSeconds(1.0f);
    recorder->Listen(false);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SectorMapTest, APlanetLabelIsLowerCaseAndScaledByItsLength) {
    BuildScene();
    GameObject& tag = scene.MakeChild("tag", *alpha);
    const ScriptRef<SectorMap_PlanetLabel> label = Script<SectorMap_PlanetLabel>(scene.Add(tag, SectorMap_PlanetLabel::StaticClass()));
    label->label = Label("text");
    label->scaledObject = Handle(tag);
    label->singleCharScale = Vector3(1, 1, 1);
    label->multiCharScale = Vector3(0.6f, 0.6f, 1);
    // Empty text is expected at the multi-character scale, so the single scale belongs to a length
    // of exactly one and not to anything shorter than two.
    struct Case { const char* text; const char* shown; Vector3 scale; };
    for (const Case& c : {Case{"7", "7", Vector3(1, 1, 1)}, Case{"AB", "ab", Vector3(0.6f, 0.6f, 1)}, Case{"", "", Vector3(0.6f, 0.6f, 1)}}) {
        label->SetText(Text(c.text));
        EXPECT_EQ(ToUtf8(label->label->get_text()), c.shown) << c.text;
        EXPECT_EQ(Handle(tag)->get_transform()->get_localScale(), c.scale) << c.text;
    }
    // Set up, the planet writes its short key on its label.
    ReportLoaded();
    // The test never assigns nameTag: set-up has to find the label on alpha's child object by
    // itself.
    EXPECT_EQ(alphaPlanet->nameTag, label);
    EXPECT_EQ(ToUtf8(label->label->get_text()), "alp");
}

TEST_F(SectorMapTest, PipsLightUpToTheEarnedStarsOneByOne) {
    BuildScene();
    PrefsStore::SetString(System::String::Concat(Text(Names::kSavedLevelScorePrefix), LevelManager::MakeKey(Text("inner"), Text("alpha"))),
                          Text("10,2"));
    std::vector<ScriptRef<SectorMap_PlanetPip>> pips;
    const OrvexEngine::Color unlit(0.2f, 0.2f, 0.2f, 1.0f);
    const OrvexEngine::Color lit(1.0f, 0.8f, 0.0f, 1.0f);
    for (const char* name : {"pip0", "pip1", "pip2"}) {
        GameObject& object = scene.MakeChild(name, *alpha);
        pips.push_back(Script<SectorMap_PlanetPip>(scene.Add(object, SectorMap_PlanetPip::StaticClass())));
        pips.back()->widget = Label(name);
        pips.back()->unlitColor = unlit;
        pips.back()->litColor = lit;
        // Blue is neither the lit nor the unlit colour, so a pip still blue is one whose turn has
        // not come.
        pips.back()->widget->set_color(OrvexEngine::Color(0, 0, 1, 1));
    }
    ReportLoaded();
    // The waits add up to 27, 33 and 51 frames, or 0.9, 1.1 and 1.7 seconds. The first pip changes
    // between the first two marks and the second between the last two. With 2 stars stored, the
    // third pip has turned to its unlit colour by the last mark.
    RunSeconds(0.9f);
    EXPECT_TRUE(OrvexTest::SameColor(pips[0]->widget->get_color(), OrvexEngine::Color(0, 0, 1, 1)));
    RunSeconds(0.2f);
    EXPECT_TRUE(OrvexTest::SameColor(pips[0]->widget->get_color(), lit));
    EXPECT_TRUE(OrvexTest::SameColor(pips[1]->widget->get_color(), OrvexEngine::Color(0, 0, 1, 1)));
    RunSeconds(0.6f);
    EXPECT_TRUE(OrvexTest::SameColor(pips[1]->widget->get_color(), lit));
    EXPECT_TRUE(OrvexTest::SameColor(pips[2]->widget->get_color(), unlit));
}

}}  // namespace ::ORVEX_FILE_ID
