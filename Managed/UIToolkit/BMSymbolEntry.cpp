/*
 * Looks up a symbol's sprite in an atlas and turns it into the pixel measurements and texture area
 * that the getters return. Validate does the work once and sets mIsValid; later calls skip
 * straight to the result. The metrics are meaningful after Validate has returned true, and
 * MarkAsDirty makes the next call measure again.
 */
#include "Managed/UIToolkit/BMSymbolEntry.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Rect;

int32_t BMSymbolEntry::get_length() {
    // Zero doubles as "not measured yet", which is why MarkAsDirty resets the length to 0.
    if (mLength == 0) mLength = sequence ? sequence->GetLength() : 0;
    return mLength;
}

bool BMSymbolEntry::Validate(const ScriptRef<UIAtlas>& atlas) {
    if (!Object::op_Implicit(atlas)) return false;
    // A valid entry is not compared with the atlas passed in, so a change of atlas or sprite name
    // needs MarkAsDirty first.
    if (!mIsValid) {
        if (System::String::IsNullOrEmpty(spriteName)) return false;
        mSprite = atlas->GetSprite(spriteName);
        if (mSprite) {
            ScriptRef<OrvexEngine::Texture> texture = atlas->get_texture();
            if (!Object::op_Implicit(texture)) {
                // Dropping the sprite makes the result false; mIsValid stays unset, so the next
                // call tries again.
                mSprite = nullptr;
            } else {
                Rect outer = mSprite->outer;
                mUV = outer;
                const int32_t texWidth = texture->get_width();
                const int32_t texHeight = texture->get_height();
                // Either branch leaves mUV in texture coordinates and outer in pixels, whichever
                // unit the atlas stores.
                if (atlas->get_coordinateMode() == UIAtlas::CoordinateMode::Pixels)
                    mUV = UIMath::ToTextureRect(mUV, texWidth, texHeight);
                else
                    outer = UIMath::ToPixelRect(outer, texWidth, texHeight, true);
                const float left = mSprite->paddingLeft;
                const float right = mSprite->paddingRight;
                // Padding is a fraction of the sprite's size: a left padding of 0.25 on a 20 pixel
                // wide sprite gives an offset of 5.
                mOffsetX = Mathf::RoundToInt(left * outer.width);
                mOffsetY = Mathf::RoundToInt(mSprite->paddingTop * outer.width);
                mWidth = Mathf::RoundToInt(outer.width);
                mHeight = Mathf::RoundToInt(outer.height);
                // The advance covers the sprite and both side paddings: width 20 with paddings
                // 0.25 and 0.5 gives 35.
                mAdvance = Mathf::RoundToInt(outer.width + (right + left) * outer.width);
                mIsValid = true;
            }
        }
    }
    return static_cast<bool>(mSprite);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::BMSymbolEntry, UIToolkit::kUIToolkitImage, "", "BMSymbolEntry") {
    // mSprite and mIsValid both stay out of serialization, so a loaded entry does not count as
    // valid without its sprite.
    c.attributes(kTypePublic | kTypeSerializable)
     .field(ORVEX_FIELD(Public, sequence)).field(ORVEX_FIELD(Public, spriteName))
     .nonSerialized(ORVEX_FIELD(Private, mSprite)).nonSerialized(ORVEX_FIELD(Private, mIsValid))
     .nonSerialized(ORVEX_FIELD(Private, mLength))
     .field(ORVEX_FIELD(Private, mOffsetX)).field(ORVEX_FIELD(Private, mOffsetY)).field(ORVEX_FIELD(Private, mWidth))
     .field(ORVEX_FIELD(Private, mHeight)).field(ORVEX_FIELD(Private, mAdvance)).field(ORVEX_FIELD(Private, mUV));
}
