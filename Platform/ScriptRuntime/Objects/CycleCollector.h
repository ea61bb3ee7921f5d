// The trial-deletion pass that frees garbage cycles of script objects.
#pragma once
#include <cstddef>

// Runs over the young tracked objects, or over all of them; answers how many were freed.
size_t CollectCycles(bool allObjects);
// The end-of-frame safe point: drains the release queue, then runs the young pass once
// `threshold` tracked objects were made since the last pass.
void ScriptSafePoint(size_t threshold = 1000);
