// The cached layout of a styled content's text inside a rectangle.
#pragma once
#include "Runtime/Core/Math/ColorRGBA32.h"

class Font;
class TextMeshGenerator;
struct GUIContent;
struct Rectf;

// Null with word wrap for an image-only content, or without a font.
TextMeshGenerator* GetStyleTextLayout(const Rectf& rect, const GUIContent& content, Font* font, int anchor, bool wordWrap,
                                      bool richText, ColorRGBA32 color, int fontSize, int fontStyle, int imagePosition);
