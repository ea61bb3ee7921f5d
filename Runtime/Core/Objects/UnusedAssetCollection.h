// Deletes every loaded object that no live object reaches: a mark-and-sweep whose roots are
// the scene's components, objects with hide flag 4 and the global managers. Level loading
// runs it after a level is replaced.
#pragma once

void UnloadUnusedAssets();
