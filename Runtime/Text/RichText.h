// The rich-text markup: tags b, i, color, size, material and quad, parsed into records in text
// order, and the format stack that tagged runs of text are laid out with.
#pragma once
#include <cstdint>
#include <vector>

// One entry of the format stack; the top describes the current run of text.
struct TextFormat {
    int32_t style = 0;            // FontStyle bits
    uint32_t color = 0xFFFFFFFFu;  // r, g, b, a bytes, red lowest
    int32_t size = 0;             // 0 is the font's own size
    int32_t material = 0;         // 0 to 7
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;  // texture rectangle of an image quad
};

enum RichTextTagFlags : uint32_t {
    kTagBold = 1u << 0,
    kTagItalic = 1u << 1,
    kTagColor = 1u << 2,
    kTagSize = 1u << 3,
    kTagMaterial = 1u << 4,
    kTagQuad = 1u << 5,
    kTagClosing = 1u << 15,
};

struct RichTextTag {
    int32_t start = 0;   // index of the tag's "<"
    int32_t length = 0;  // characters from "<" to ">"; 0 for the closing record of a quad
    TextFormat format;   // the tag's values; style stays 0
    uint32_t flags = 0;
};

// Fills `tags` with the markup of the text; broken or unbalanced markup leaves it empty so that
// the text is laid out as it stands. Sizes of "size" tags are scaled.
void ParseRichTextTags(const uint16_t* text, int length, std::vector<RichTextTag>& tags, float scale);
// A closing record pops the top (never the last entry); any other pushes a changed copy.
void ApplyRichTextTag(std::vector<TextFormat>& stack, const RichTextTag& tag);
