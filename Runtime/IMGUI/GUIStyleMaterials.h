// Style drawing is clipped in the shader: the GUI clip texture is sampled through a matrix that
// maps the visible rectangle onto its inner texels. Textures draw through the clip material,
// glyphs through the text material.
#pragma once

class Material;
struct Rectf;

// The engine's clip material, carrying the clip texture itself (the shader's property default
// would hide the global one); null while the builtin resources lack its shader.
Material* GetStyleClipMaterial();
// Of the builtin "Internal-GUITextureClipText.shader".
Material* GetGUITextMaterial();
// Drawing through the clip materials is invisible outside the rectangle.
void SetClipTextureRect(const Rectf& rect);
