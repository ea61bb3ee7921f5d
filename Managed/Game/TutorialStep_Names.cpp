/*
 * Completes the step once enough different entry names were reported by the menu screens. Listen
 * subscribes and unsubscribes both handlers as a pair, from OnBegin and OnStop. Reported names
 * pass through seenNames, which decides whether they count, while names of recycled enemies are
 * only collected.
 */
#include "Managed/Game/TutorialStep_Names.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/MenuScreen.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void TutorialStep_Names::ctor() {
    TutorialStep::ctor();
    seenNames = New<NameList>();
    recycledNames = New<NameList>();
    // With the default goal the first new name completes the step.
    goal = 1;
}

void TutorialStep_Names::Init() { textKey = Name<Names::kTutorialNamesKey>(); }

void TutorialStep_Names::Begin() {
    // The counters are set before the base Begin, so whatever it starts already finds the new
    // run's values.
    count = 0;
    shownCount = 0;
    shownGoal = goal;
    TutorialStep::Begin();
}

void TutorialStep_Names::OnBegin() { Listen(true); }
void TutorialStep_Names::OnStop() { Listen(false); }
void TutorialStep_Names::RefreshNames() {}

void TutorialStep_Names::Listen(bool on) {
    const ScriptRef<TutorialStep_Names> self(this);
    auto entry = BindDelegate<System::Action<Str>>(self, "OnEntryReported");
    auto recycled = BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnRecycled");
    if (on) {
        MenuScreen::add_EntryReported(entry);
        EnemyBehavior::add_Recycled(recycled);
    } else {
        MenuScreen::remove_EntryReported(entry);
        EnemyBehavior::remove_Recycled(recycled);
    }
}

void TutorialStep_Names::OnEntryReported(const Str& name) {
    // A name counts once: with a goal of 2, the reports A, A, B bring the count to 1, 1, 2 and the
    // step completes at B.
    if (!seenNames->Contains(name)) {
        ++count;
        LogLine("TutorialStep_Names: new entry " + ToUtf8(name));
        seenNames->Add(name);
    }
    // Tested for a repeated name as well, so a goal lowered while the step runs is met at the next
    // report.
    if (count >= goal) Complete();
}

// Unlike seenNames, this list keeps duplicates: two enemies of one name leave two entries.
void TutorialStep_Names::OnRecycled(const ScriptRef<EnemyBehavior>& enemy) { recycledNames->Add(enemy->get_name()); }

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Names, Game::kGameImage, "", "TutorialStep_Names") {
    c.field(ORVEX_FIELD(Public, seenNames)).field(ORVEX_FIELD(Public, recycledNames)).field(ORVEX_FIELD(Public, goal))
     .field(ORVEX_FIELD(Public, count)).field(ORVEX_FIELD(Public, shownCount)).field(ORVEX_FIELD(Public, shownGoal))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin)).method(ORVEX_METHOD(Public, Begin))
     .method(ORVEX_METHOD(Public, Init)).method(ORVEX_METHOD(Public, RefreshNames))
     .method(ORVEX_METHOD(Public, OnEntryReported), {"name"}).method(ORVEX_METHOD(Public, OnRecycled), {"enemy"});
}
