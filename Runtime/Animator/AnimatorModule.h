// The animator module's start, registered by the player beside the other modules: it installs the
// skinning bridge in the engine's animation slot and the animators' passes in the player loop.
#pragma once

void RegisterAnimatorModule();
// What the registered start runs; callable again (it installs once).
void InitializeAnimatorModule();
