// Deletes every loaded object that no live object reaches: a mark-and-sweep whose roots are
// the scene's components, objects with hide flag 4, the global managers and whatever script
// objects reach from static fields, from script components and from C++ holds. Level loading
// runs it after a level is replaced.
#pragma once

void UnloadUnusedAssets();
