// Drawing a texture into a render target through a material: a full-target quad per pass, under
// an orthographic projection over (0..1, 0..1). Image effects and scripts' blits use these.
#pragma once

class Material;
class RenderTexture;
class Texture;
struct Vector2f;

// Through the material of the built-in "Hidden/BlitCopy", every pass, into `destination` (null:
// the back buffer).
void Blit(Texture* source, RenderTexture* destination);
// Pass -1 draws every pass in order; another pass outside the material's is logged and draws
// nothing. With `setTarget` (or an anti-aliased active target) the destination becomes active.
void BlitWithMaterial(Texture* source, RenderTexture* destination, Material& material, int pass, bool setTarget);
// Every pass, one texture coordinate set per offset (in source texels); the destination always
// becomes active.
void BlitMultiTap(Texture* source, RenderTexture* destination, Material& material, int offsetCount, const Vector2f* offsets);
