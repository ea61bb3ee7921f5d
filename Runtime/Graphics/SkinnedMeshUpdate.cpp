#include "Runtime/Graphics/SkinnedMeshUpdate.h"

void UpdateAllSkinnedMeshes() {}
