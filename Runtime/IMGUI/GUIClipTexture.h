// GUI drawing is clipped in the shader: a 16 x 16 alpha texture, opaque inside a transparent
// one-texel border, is sampled through a matrix that maps the visible rectangle onto its inner
// texels. The clip material draws textures through it, the text material the glyphs.
#pragma once

class Material;
class Texture2D;
struct Rectf;

// Made once and bound as the global "_GUIClipTexture"; null without a device.
Texture2D* GetGUIClipTexture();
// Of the builtin "Internal-GUITextureClip.shader"; null while the builtin resources lack it.
Material* GetGUIClipMaterial();
// Of the builtin "Internal-GUITextureClipText.shader".
Material* GetGUITextMaterial();
// GUI drawing through the clip materials is invisible outside the rectangle.
void SetClipTextureRect(const Rectf& rect);
