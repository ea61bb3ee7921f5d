// The builtin game skin: its background textures (one solid colour each inside a darker frame)
// and the look of its twenty styles, written to the builtin resources as the skin behaviour
// "GameSkin/GameSkin.guiskin" with its script "GUISkin".
#pragma once
#include <functional>
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/ColorRGBA32.h"

class BuildObjectTable;
class BuildObjects;
class Font;
class Texture2D;
struct GUIStyle;
namespace OrvexEngine { class GUIStyle; }

// The skin's built-in style slots, in their order.
constexpr int kGameSkinStyleCount = 20;
constexpr int kGameSkinBoxSlot = 0;
constexpr int kGameSkinButtonSlot = 1;
constexpr int kGameSkinToggleSlot = 2;
constexpr int kGameSkinLabelSlot = 3;

// The inside colour of a skin texture ("GameSkin/button.png"); its one-texel frame is darker.
ColorRGBA32 GameSkinFillColor(const std::string& textureName);
// Makes the texture 16 x 16 RGBA32 with the skin texture's pixels.
void FillGameSkinTexture(const std::string& textureName, Texture2D& texture);
// The style of a slot, its backgrounds found by texture name and its text in the font.
void MakeGameSkinStyle(int slot, GUIStyle& style, const std::function<Texture2D*(const char*)>& texture, Font* font);
// A new script style with the look of a slot; without a font its text takes the skin's.
ScriptRef<OrvexEngine::GUIStyle> NewGameSkinStyle(int slot, const std::function<Texture2D*(const char*)>& texture, Font* font);

// The textures, the skin script and the skin behaviour in the builtin resources.
bool AddGameSkin(BuildObjects& objects, BuildObjectTable& table, const std::string& resources, Font& font);
