// The navigation module's start-up: its six classes' callbacks for the class registry, and its
// pair in the runtime's module list.
#pragma once

// Hands the registry the callbacks of NavMeshLayers, NavMesh, NavMeshAgent, NavMeshSettings,
// OffMeshLink and NavMeshObstacle, in that order. Runs once, at static initialisation.
void RegisterNavigationClasses();

// Appends the module's pair (the class registration, a clean-up that does nothing) to the runtime's
// module list, which never runs the first function at start.
void RegisterNavigationModule();
