// The display's progress widgets: the counter row's pip, the wave bar's marker and the objective
// toast, each with the clips its behaviour plays.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class GameObject;
class UIPrefabBuild;
namespace Game { class UI_Gameplay_ObjectiveToast; }

// The prefabs' roots, on the display's layer; null, logged, when one cannot be made.
GameObject* AddCounterPipPrefab(UIPrefabBuild& build, const char* name);
GameObject* AddWaveMarkerPrefab(UIPrefabBuild& build, const char* name);
// The toast on `object`: its notice hidden until the toast clip brings it in, which calls the
// toast at its end and, back at its start, for the next notice. Null, logged, when it cannot be made.
ScriptRef<Game::UI_Gameplay_ObjectiveToast> AddObjectiveToast(UIPrefabBuild& build, GameObject& object);
