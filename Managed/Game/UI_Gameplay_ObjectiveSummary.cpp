/*
 * Gathers three assigned rows into one list and, on every Fill, matches that list by index to the
 * manager's level objectives. Start and Fill both go through CollectRows, so either may run first.
 * The rows are reused between fills, and only their objective and active state change.
 */
#include "Managed/Game/UI_Gameplay_ObjectiveSummary.h"

#include <algorithm>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void UI_Gameplay_ObjectiveSummary::ctor() { rows = New<System::List<Row>>(); }

void UI_Gameplay_ObjectiveSummary::Start() { CollectRows(); }

// The menu is first filled as it is shown, before the engine starts its components: the rows are
// collected by whichever comes first, once.
void UI_Gameplay_ObjectiveSummary::CollectRows() {
    if (rows->get_Count() > 0) return;
    LogLine("Objective summary: collecting its rows");
    // It is all or nothing: with one row unset the list stays empty, Fill's loop has nothing to
    // visit, and the next call tries again.
    if (!rowA || !rowB || !rowC) {
        LogErrorLine("Objective summary: a row is missing, the summary stays empty");
        return;
    }
    // The order of adding decides which objective a row gets: rowA takes index 0, rowC index 2.
    rows->Add(rowA);
    rows->Add(rowB);
    rows->Add(rowC);
}

void UI_Gameplay_ObjectiveSummary::Fill() {
    CollectRows();
    ObjectiveManager::InitializeClass();
    const ScriptRef<ObjectiveManager::Objectives> active = ObjectiveManager::LevelObjectives;
    LogLine("Objective summary: " + std::to_string(std::min(active->get_Count(), 3)) + " objectives");
    for (int32_t i = 0; i < rows->get_Count(); ++i) {
        const Row row = rows->get_Item(i);
        // With two objectives, rows 0 and 1 are filled and row 2 is hidden; with five, the last
        // two have no row. A row hidden by an earlier fill is switched on again below.
        if (i >= active->get_Count()) {
            row->get_gameObject()->SetActive(false);
            continue;
        }
        row->SetObjective(active->get_Item(i));
        row->get_gameObject()->SetActive(true);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_ObjectiveSummary, Game::kGameImage, "", "UI_Gameplay_ObjectiveSummary") {
    c.field(ORVEX_FIELD(Public, rowA)).field(ORVEX_FIELD(Public, rowB)).field(ORVEX_FIELD(Public, rowC))
     .field(ORVEX_FIELD(Public, rows)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Fill)).method(ORVEX_METHOD(Private, CollectRows));
}
