// Three fixed objective rows that mirror the objective manager's objectives of the level, for
// the pause menu.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class UI_Gameplay_ObjectiveElement;

class UI_Gameplay_ObjectiveSummary final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ObjectiveSummary);
public:
    using Row = ScriptRef<UI_Gameplay_ObjectiveElement>;

    Row rowA;
    Row rowB;
    Row rowC;
    ScriptRef<System::List<Row>> rows;

    void ctor();
    void Start();
    // Each row shows the objective of its index, or is hidden past the last one.
    void Fill();

private:
    void CollectRows();
};

}  // namespace Game
