// Materials whose cached property state went stale this frame; the player loop drops their
// caches once per frame.
#pragma once

void QueueInvalidatedMaterial(int materialInstanceID);
void FlushInvalidatedMaterials();
int GetInvalidatedMaterialCount();
