/*
 * Builds the tutorial as one object under the wave object, carrying a step list, the level script
 * and two steps. The step list borrows the plain list's spawners, so both lists refer to the same
 * ones, and the level script is given the wave and both lists to work with. The plain list must
 * already hold its spawners when this runs, because they are read once, here.
 */
#include "Tools/DataBuilder/BattleTutorial.h"

#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/MinorWaveList_Steps.h"
#include "Managed/Game/TutorialLevel.h"
#include "Managed/Game/TutorialStep_Hurt.h"
#include "Managed/Game/TutorialStep_Recycle.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/HudWidgets.h"
#include "Tools/DataBuilder/SceneBuild.h"

bool AddBattleTutorial(SceneBuild& scene, const BuildObjectTable& table, GameObject& waveObject, Game::MajorWave_Lists& wave,
                       Game::MinorWaveList& plainList) {
    HudWidgetPrefabs widgets;
    if (!FindHudWidgets(table, widgets) || widgets.tutorialPopup == nullptr) return false;
    GameObject* object = scene.AddGameObject("Tutorial", Vector3f(0, 0, 0), 0, &waveObject);
    // Each script is added only if the one before it was made, so a single test of the last one,
    // clear, covers the object and all four scripts.
    ScriptRef<Game::MinorWaveList_Steps> list = object != nullptr ? scene.AddScript<Game::MinorWaveList_Steps>(*object) : nullptr;
    ScriptRef<Game::TutorialLevel> level = list ? scene.AddScript<Game::TutorialLevel>(*object) : nullptr;
    ScriptRef<Game::TutorialStep_Hurt> shoot = level ? scene.AddScript<Game::TutorialStep_Hurt>(*object) : nullptr;
    ScriptRef<Game::TutorialStep_Recycle> clear = shoot ? scene.AddScript<Game::TutorialStep_Recycle>(*object) : nullptr;
    if (!clear) return false;
    // The plain list's enemies come while the steps run; the last of them gone ends the tutorial.
    list->startSpawners = true;
    list->finishDelay = 0.0f;
    int32_t enemies = 0;
    for (int32_t i = 0; i < plainList.spawners->get_Count(); ++i) {
        list->spawners->Add(plainList.spawners->get_Item(i));
        enemies += plainList.spawners->get_Item(i)->count;
    }
    // The clearing step's goal is the sum of the spawners' counts at build time: spawners of 3 and
    // 4 enemies give a goal of 7. Changing a count afterwards would leave the goal behind.
    clear->goal = enemies;
    list->steps = New<Game::MinorWaveList_Steps::Steps>();
    // The order of this list is the order of the steps: shooting first, then clearing. Both point
    // at the same popup.
    for (const ScriptRef<Game::TutorialStep>& step : {ScriptRef<Game::TutorialStep>(shoot), ScriptRef<Game::TutorialStep>(clear)}) {
        step->target = TransformHandle(*widgets.tutorialPopup);
        list->steps->Add(step);
    }
    level->wave = ScriptRef<Game::MajorWave_Lists>(&wave);
    level->plainList = ScriptRef<Game::MinorWaveList>(&plainList);
    level->tutorialList = list;
    return true;
}
