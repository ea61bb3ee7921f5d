/*
 * Gives a new sprite record a placeholder name and two unit rectangles, and describes its fields
 * to the script runtime.
 */
#include "Managed/UIToolkit/UIAtlasSprite.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIAtlasSprite::ctor() {
    name = "NewSprite"_s;
    outer = OrvexEngine::Rect(0, 0, 1, 1);
    inner = OrvexEngine::Rect(0, 0, 1, 1);
}

}  // namespace UIToolkit

// The constructor is registered as private although the class is public; the fields, paddings
// included, are registered as public.
ORVEX_REGISTER(UIToolkit::UIAtlasSprite, UIToolkit::kUIToolkitImage, "", "UIAtlasSprite") {
    c.attributes(kTypePublic | kTypeSerializable)
     .field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, outer)).field(ORVEX_FIELD(Public, inner))
     .field(ORVEX_FIELD(Public, rotated)).field(ORVEX_FIELD(Public, paddingLeft)).field(ORVEX_FIELD(Public, paddingRight))
     .field(ORVEX_FIELD(Public, paddingTop)).field(ORVEX_FIELD(Public, paddingBottom))
     .ctor(ORVEX_METHOD(Private, ctor));
}
