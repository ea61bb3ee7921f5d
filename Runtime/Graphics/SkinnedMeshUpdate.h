// The per-frame skinning of every visible skinned mesh. Skinned mesh renderers join the list
// that this walks when they exist; until then a frame has nothing to skin.
#pragma once

void UpdateAllSkinnedMeshes();
