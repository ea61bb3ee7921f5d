// Full collections of managed objects and the runtime's shutdown, as the player calls them.
#pragma once

// Releases every object nothing holds any more, cycles included, and runs their finalizers.
void CollectManagedGarbage();
// Stops the managed runtime: the script domain goes, with the bridge's state.
void ShutdownManagedRuntime();
