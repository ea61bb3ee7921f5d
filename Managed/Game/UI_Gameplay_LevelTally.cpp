/*
 * Fills a won level's value lines in turn, merges the result with the planet's stored best and
 * plays the earned stars. Prepare has to come first: it keeps the result in record, settles the
 * best score and stars against the preferences and reports a new best. Show then clears the panel
 * and starts RunTally, which plays the lines and at its end starts RunStars. SetUpLine and
 * LineDone work on the shared currentLine, so it must be set before either is called. Without a
 * current planet the lines still fill, but the preferences are left alone.
 */
#include "Managed/Game/UI_Gameplay_LevelTally.h"

#include <string>

#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameUtils.h"
#include "Managed/Game/LeaderboardReporter.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/Game/UI_Gameplay_CountUpLabel.h"
#include "Managed/Game/UI_Gameplay_RatingStar.h"
#include "Managed/Game/UI_Gameplay_StepSlot.h"
#include "Managed/Game/UI_Gameplay_TallyLabel.h"
#include "Managed/Game/UI_Gameplay_ValueLabel.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// A size of 2 is one character and the terminating zero. StoreBest writes the whole string between
// score and stars while ParseBest splits at its first character, so a longer separator would be
// written but not read back.
static_assert(sizeof(Game::Names::kBestValueSeparator) == 2, "the best's separator is one character");

// Line 3 counts the lives in three pips.
constexpr uint32_t kLivesPips = 3;
constexpr float kStarInterval = 1.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// The stars list is not created here, which is why RunStars checks it for null; the lists made
// here are used without a check.
void UI_Gameplay_LevelTally::ctor() {
    stepSlots = New<System::List<ScriptRef<UI_Gameplay_StepSlot>>>();
    extraObjects = New<Components>();
    lines = New<System::List<ScriptRef<UI_Gameplay_ValueLabel>>>();
    specialStarObjects = New<Objects>();
}

// A missing planet, or one without an id, counts as an ordinary one, so RunStars still plays its
// stars.
bool UI_Gameplay_LevelTally::IsSpecialPlanet() {
    const ScriptRef<PlanetDataVO> planet = PlanetTable::get_CurrentPlanet();
    return planet && planet->id && System::String::Contains(planet->id, Name<Names::kSpecialPlanetMarker>());
}

UI_Gameplay_LevelTally::Str UI_Gameplay_LevelTally::BestKey() {
    // The prefix is static: the first call makes it and later calls share it.
    if (!bestKeyPrefix) bestKeyPrefix = Name<Names::kSavedLevelScorePrefix>();
    const ScriptRef<PlanetDataVO> planet = PlanetTable::get_CurrentPlanet();
    if (!planet) return nullptr;
    // The level manager sums the bests under the same key.
    return System::String::Concat(bestKeyPrefix, LevelManager::MakeKey(planet->sectorId, planet->id));
}

bool UI_Gameplay_LevelTally::ParseBest(const Str& text, int32_t& score, int32_t& starCount) {
    const ScriptRef<System::StringArray> parts =
        System::String::Split(text, {static_cast<char16_t>(Names::kBestValueSeparator[0])});
    // Both numbers go into locals first, because ReadStoredBest passes the best fields straight in
    // and a half-read text must not change them. "1200,3" gives 1200 and 3; "1200" has a single
    // part and is refused.
    int32_t parsedScore = 0;
    int32_t parsedStars = 0;
    if (parts->GetLength() != 2 || !System::Int32::TryParse(parts->Get(0), parsedScore) ||
        !System::Int32::TryParse(parts->Get(1), parsedStars))
        return false;
    score = parsedScore;
    // Stars outside those a level earns are refused, or a stored 99 would be stored again as the best.
    if (parsedStars < 0 || parsedStars > Names::kMostStarsPerLevel) {
        LogWarningLine("Level tally: the stored stars " + std::to_string(parsedStars) + " are not a level's; 0 are used");
        parsedStars = 0;
    }
    starCount = parsedStars;
    return true;
}

// Runs twice for a line: Prepare sets up all lines, and RunTally sets each one up again just
// before it plays.
void UI_Gameplay_LevelTally::SetUpLine(int32_t index) {
    const bool special = IsSpecialPlanet();
    // Either cast gives null when the line is of another kind. Such a line keeps its old value,
    // but its reward is still set below.
    const ScriptRef<UI_Gameplay_CountUpLabel> countUp = as_cast<UI_Gameplay_CountUpLabel>(currentLine);
    const ScriptRef<UI_Gameplay_TallyLabel> tallyLine = as_cast<UI_Gameplay_TallyLabel>(currentLine);
    switch (index) {
        case 0: currentLine->SetText(GameUtils::FormatMinutesSeconds(record->WaveTime1), false); break;
        case 1: currentLine->SetText(GameUtils::FormatMinutesSeconds(record->WaveTime2 + 1.0f), false); break;
        case 2:
            if (countUp) countUp->SetFloat(record->TimeMargin, !special && record->OverTime);
            break;
        case 3:
            if (tallyLine)
                tallyLine->SetupTally(static_cast<uint32_t>(record->LivesLeft), ORVEX_FILE_ID::kLivesPips,
                                      static_cast<uint32_t>(record->PointsPerLife), static_cast<uint32_t>(record->LifePoints),
                                      !special && record->AllLivesLeft);
            break;
        case 4:
            if (tallyLine)
                tallyLine->SetupTally(static_cast<uint32_t>(record->BlocksStanding), static_cast<uint32_t>(record->BlocksTotal),
                                      static_cast<uint32_t>(record->PointsPerBlock), static_cast<uint32_t>(record->BlockPoints),
                                      !special && record->AllBlocksStanding);
            break;
        default: break;
    }
    const int32_t rewardIndex = index > 1 ? index - 1 : 0;
    const ScriptRef<System::List<int32_t>> totals = record->RunningTotals;
    currentLine->reward = totals && rewardIndex < totals->get_Count() ? static_cast<uint32_t>(totals->get_Item(rewardIndex)) : 0u;
}

void UI_Gameplay_LevelTally::Prepare(const ScriptRef<LevelResult>& result) {
    LogLine("Level tally: preparing the lines");
    record = result;
    for (int32_t i = 0; i < lines->get_Count(); ++i) {
        currentLine = lines->get_Item(i);
        SetUpLine(i);
    }
    const Str key = BestKey();
    if (!key) {
        LogWarningLine("Level tally: no current planet, its best is neither read nor stored");
        return;
    }
    ReadStoredBest(key);
    // Both sides are widened to 64 bits, so the comparison does not depend on their signedness.
    // The total must be strictly higher: equalling the best is not a new best.
    if (static_cast<int64_t>(bestScore) < static_cast<int64_t>(record->Total)) {
        newBest = true;
        bestScore = static_cast<int32_t>(record->Total);
    }
    // Stars are raised apart from the score. A stored 5000 with 1 star and a result of 4000 with 3
    // stars become 5000 with 3 stars, which is stored but does not set newBest.
    const int32_t earned = record->CountStars();
    if (bestStars < earned) bestStars = earned;
    // Stored before the sum is taken, since SumSavedScores adds up the stored bests and would
    // otherwise miss this one.
    StoreBest(key);
    if (!newBest) return;
    const int32_t sum = LevelManager::SumSavedScores();
    LeaderboardReporter::Instance()->ReportScore(sum);
    LogLine("Level tally: a new best, the best scores sum to " + std::to_string(sum));
}

// When nothing is stored, or the text does not parse, bestScore and bestStars stay as they were,
// and Prepare compares the result with those values.
void UI_Gameplay_LevelTally::ReadStoredBest(const Str& key) {
    const Str stored = PrefsStore::GetString(key);
    if (System::String::IsNullOrEmpty(stored)) return;
    if (!ParseBest(stored, bestScore, bestStars))
        LogWarningLine("Level tally: the stored best under " + ToUtf8(key) + " does not read as score and stars: \"" +
                       ToUtf8(stored) + "\"; it counts as absent");
}

// A special planet's score is stored with a suffix in place of the stars. Storing it also hides
// the special star objects, so this method changes the display as well as the preferences.
void UI_Gameplay_LevelTally::StoreBest(const Str& key) {
    std::string text = ToUtf8(System::Int32::ToString(bestScore));
    if (IsSpecialPlanet()) {
        text += Names::kBestScoreSuffix;
        for (const ScriptRef<OrvexEngine::GameObject>& object : *specialStarObjects)
            if (object) object->SetActive(false);
    } else {
        text += std::string(Names::kBestValueSeparator) + ToUtf8(System::Int32::ToString(bestStars));
    }
    const Str value = ScriptString::FromUtf8(text);
    // The preference is written only when its text differs, so a replay without any improvement
    // causes no write.
    if (ToUtf8(PrefsStore::GetString(key)) != text) PrefsStore::SetString(key, value);
}

void UI_Gameplay_LevelTally::ResetTally() {
    rewardLabel->set_text(ScriptString::FromUtf8(""));
    if (newBestBadge) newBestBadge->SetActive(false);
    for (const ScriptRef<UI_Gameplay_StepSlot>& slot : *stepSlots)
        if (slot) slot->get_gameObject()->SetActive(false);
    for (const ScriptRef<OrvexEngine::Component>& extra : *extraObjects)
        if (extra) extra->get_gameObject()->SetActive(false);
}

// Needs an earlier Prepare: the running tally reads record again for each line, and the best shown
// here is the one Prepare settled. The reset comes before the activation, so the badge of an
// earlier tally is not seen again.
void UI_Gameplay_LevelTally::Show() {
    ResetTally();
    get_gameObject()->SetActive(true);
    bestLabel->set_text(System::Int32::ToString(bestScore));
    StartCoroutine(Name<Names::kTallyCoroutine>());
}

// The reward is a running total, so the label's number is replaced here and nothing is added up.
void UI_Gameplay_LevelTally::LineDone() {
    if (currentLine->highlight) currentLine->ShowHighlight();
    rewardLabel->set_text(System::UInt32::ToString(currentLine->reward));
    if (rewardPop) AnimationHelper::PlayDefaultOnRealTime(rewardPop->get_animation());
}

Enumerator UI_Gameplay_LevelTally::RunTally() {
    // Without lines the coroutine ends here, and neither the badge nor the stars follow.
    if (lines->get_Count() == 0) co_return;
    for (lineIndex = 0; lineIndex < lines->get_Count(); ++lineIndex) {
        currentLine = lines->get_Item(lineIndex);
        SetUpLine(lineIndex);
        currentLine->PlayIntro();
        // Each empty yield waits for one frame, so the next line starts only after this one is
        // marked finished.
        while (!currentLine->finished) {
            ScriptRef<ScriptObject> nextFrame;
            co_yield nextFrame;
        }
        LineDone();
    }
    if (newBest && newBestBadge) newBestBadge->SetActive(true);
    StartCoroutine(Name<Names::kStarsCoroutine>());
}

Enumerator UI_Gameplay_LevelTally::RunStars() {
    if (!IsSpecialPlanet()) {
        // A star without an entry in the list still takes its interval, so three earned stars last
        // about three seconds however many entries there are. A special planet skips the loop
        // altogether.
        for (int32_t i = 0; i < record->CountStars(); ++i) {
            if (stars && i < stars->get_Count()) stars->get_Item(i)->Play();
            const float played = RealTimeWait::Now();
            while (!RealTimeWait::Passed(played, ORVEX_FILE_ID::kStarInterval)) {
                ScriptRef<ScriptObject> nextFrame;
                co_yield nextFrame;
            }
        }
    }
    if (newBest && newBestBadge) newBestBadge->SetActive(true);
}

}  // namespace Game

// RunTally and RunStars are private but registered, because their coroutines are started by name.
ORVEX_REGISTER(Game::UI_Gameplay_LevelTally, Game::kGameImage, "", "UI_Gameplay_LevelTally") {
    c.field(ORVEX_FIELD(Public, stepSlots)).field(ORVEX_FIELD(Public, rewardLabel)).field(ORVEX_FIELD(Public, bestLabel))
     .field(ORVEX_FIELD(Public, extraObjects)).field(ORVEX_FIELD(Public, newBestBadge)).field(ORVEX_FIELD(Public, stars))
     .field(ORVEX_FIELD(Public, lines)).field(ORVEX_FIELD(Public, record)).field(ORVEX_FIELD(Public, currentLine))
     .field(ORVEX_FIELD(Public, rewardPop)).field(ORVEX_FIELD(Public, specialStarObjects)).field(ORVEX_FIELD(Public, lineIndex))
     .field(ORVEX_FIELD(Public, bestScore)).field(ORVEX_FIELD(Public, bestStars)).field(ORVEX_FIELD(Public, newBest))
     .field(ORVEX_FIELD(Public, bestKeyPrefix)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Prepare), {"result"}).method(ORVEX_METHOD(Public, Show))
     .method(ORVEX_STATIC_METHOD(Public, IsSpecialPlanet)).method(ORVEX_STATIC_METHOD(Public, BestKey))
     .method(ORVEX_METHOD(Private, RunTally)).method(ORVEX_METHOD(Private, RunStars));
}
