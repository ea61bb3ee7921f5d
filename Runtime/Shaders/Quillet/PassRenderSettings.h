// Render-pipeline settings that every pass reads when it is applied: whether passes set their
// stencil state (the light pre-pass clears this while it uses the stencil itself) and the fog
// mode of the scene, which passes with fog mode -1 follow.
#pragma once

namespace Quillet {

bool IsPassStencilEnabled();  // initially true
void SetPassStencilEnabled(bool enabled);
// The render settings' fog mode when fog is on, 0 when it is off; initially 0.
int GetSceneFogMode();
void SetSceneFogMode(int mode);

}  // namespace Quillet
