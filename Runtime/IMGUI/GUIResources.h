// What GUI drawing takes from the engine: the 16 x 16 clip texture that masks everything outside
// the visible rectangle, the blit and clip materials, and the built-in game skin. Each is made
// once, on first use, and kept for the process.
#pragma once

class Material;
class MonoBehaviour;
class Texture2D;

Texture2D* GetGUIClipTexture();
Material* GetGUIBlitMaterial();
Material* GetGUIClipMaterial();
// Slot 0 is the game skin; slots 1 and 2 stay empty here. Null outside 0-2 or when missing.
MonoBehaviour* GetBuiltinSkin(int index);
inline MonoBehaviour* GetDefaultSkin() { return GetBuiltinSkin(0); }
