// The bridge side of coroutines: starting them from enumerators or by method name, stopping
// them, their managed handles (members of MonoBehaviour), and the managed calls of a step that
// the core's scheduler makes through ICoroutineScripting.
#pragma once

// Installs the step's managed calls (the MonoBehaviour class's initialisation).
void InstallMonoBehaviourCoroutineScripting();
