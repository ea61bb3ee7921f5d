// The auxiliary engine objects the terrain makes for itself (textures, materials, meshes): how
// they are created, found and destroyed, and the shader fallback every terrain part shares.
#pragma once
#include <string>

#include "Runtime/Core/Objects/PPtr.h"

class Material;
class Object;
class Shader;
class Texture2D;

// Hidden and never saved.
constexpr int kTerrainHideFlags = 13;

// The texture a reference names, only when it is a 2-D texture; `threadSafe` for the loading thread.
Texture2D* ResolveTerrainTexture(const PPtr<Texture2D>& texture, bool threadSafe = false);
// A texture without an instance ID, as the loading thread makes them; it gets one when registered.
Texture2D* NewTerrainTexture();
// A texture made by code on the main thread: registered, reset and finished.
Texture2D* CreateTerrainTexture();
// Destroys an object the terrain made, registered or not; null is ignored.
void DestroyTerrainObject(Object* object);
// A material of `shader` (hidden flags), or null without a shader.
Material* CreateTerrainMaterial(Shader* shader);

// The shader of that name through the script mapper, or null.
Shader* FindTerrainShader(const std::string& name);
// "Diffuse", with the terrain engine's one error about missing shaders.
Shader* FallBackToDiffuseShader();
