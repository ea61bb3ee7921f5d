// A character sequence that a font prints as a sprite of its atlas (an emoticon, say). The
// measurements come from the sprite and stay cached until the font marks its symbols dirty.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace UIToolkit {

class UIAtlas;
class UIAtlasSprite;

class BMSymbolEntry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BMSymbolEntry);
public:
    ScriptRef<ScriptString> sequence;
    ScriptRef<ScriptString> spriteName;

    // Cached on first use; an empty sequence reports 0 every time.
    int32_t get_length();
    int32_t get_offsetX() const { return mOffsetX; }
    int32_t get_offsetY() const { return mOffsetY; }
    int32_t get_width() const { return mWidth; }
    int32_t get_height() const { return mHeight; }
    int32_t get_advance() const { return mAdvance; }
    // The sprite's area in texture coordinates, y upward.
    OrvexEngine::Rect get_uvRect() const { return mUV; }

    // The cached length goes too: a renamed sequence is measured again.
    void MarkAsDirty() {
        mIsValid = false;
        mLength = 0;
    }
    // Resolves the sprite in the atlas and measures it; false without an atlas, a name, the
    // sprite or the atlas's texture.
    bool Validate(const ScriptRef<UIAtlas>& atlas);

private:
    ScriptRef<UIAtlasSprite> mSprite;
    bool mIsValid;
    int32_t mLength;
    int32_t mOffsetX;
    int32_t mOffsetY;
    int32_t mWidth;
    int32_t mHeight;
    int32_t mAdvance;
    OrvexEngine::Rect mUV;
};

}  // namespace UIToolkit
