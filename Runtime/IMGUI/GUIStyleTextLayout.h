// The cached text layout of a styled content, which style drawing and measuring share.
#pragma once
#include <optional>

#include "Runtime/Core/Math/ColorRGBA32.h"

class Font;
class TextMeshGenerator;
struct GUIContent;
struct Rectf;

// The width the text wraps at: 0 without word wrap; the rect's width less the image's displayed
// width when the image sits left of the text (image position 0); none when only the image shows
// (image position 2).
std::optional<float> GetStyleWrapWidth(const Rectf& rect, const GUIContent& content, bool wordWrap, int imagePosition);
// Null when only the image shows or there is no font.
TextMeshGenerator* GetStyleTextLayout(const Rectf& rect, const GUIContent& content, Font* font, int anchor, bool wordWrap,
                                      bool richText, ColorRGBA32 color, int fontSize, int fontStyle, int imagePosition);
