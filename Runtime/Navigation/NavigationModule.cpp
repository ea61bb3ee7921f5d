/*
 * Hands the navigation classes' callbacks to the class registry and adds the module to the
 * runtime's list. The first happens during static initialisation, through the initialiser of a
 * file-level constant; the second happens when RegisterNavigationModule is called, and at most
 * once.
 */
#include "Runtime/Navigation/NavigationModule.h"

#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"

namespace { namespace ORVEX_FILE_ID {

// Fills the second place of the module's pair; the manager's clean-up hangs on NavMeshSettings.
void NoCleanup() {}

// The engine's class list: every class of the module, handed over before start-up.
const int s_NavigationClasses = (RegisterNavigationClasses(), 0);

}}  // namespace ::ORVEX_FILE_ID

void RegisterNavigationClasses() {
    RegisterClassCallbacks(kClassNavMeshLayers, &NavMeshLayers::RegisterClass, nullptr, nullptr, nullptr);
    RegisterClassCallbacks(kClassNavMesh, &NavMesh::RegisterClass, nullptr, nullptr, nullptr);
    RegisterClassCallbacks(kClassNavMeshAgent, &NavMeshAgent::RegisterClass, &NavMeshAgent::InitializeClass, nullptr, nullptr);
    // The navigation manager is no registered class of its own, so its creation and clean-up
    // travel with this one.
    RegisterClassCallbacks(kClassNavMeshSettings, &NavMeshSettings::RegisterClass, &InitializeNavMeshManager, nullptr, &CleanupNavMeshManager);
    RegisterClassCallbacks(kClassOffMeshLink, &OffMeshLink::RegisterClass, nullptr, nullptr, nullptr);
    RegisterClassCallbacks(kClassNavMeshObstacle, &NavMeshObstacle::RegisterClass, &NavMeshObstacle::InitializeClass, nullptr, nullptr);
}

void RegisterNavigationModule() {
    static bool registered = false;
    // A second call would otherwise append the same pair to the module list again.
    if (registered) return;
    registered = true;
    RegisterRuntimeInitializeCallback({&RegisterNavigationClasses, &ORVEX_FILE_ID::NoCleanup});
}
