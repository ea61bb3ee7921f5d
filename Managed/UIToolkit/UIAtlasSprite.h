// One named image of an atlas: where it lies on the sheet, its inner part without borders, and
// the transparent margin around it, as fractions of its outer size.
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace UIToolkit {

class UIAtlasSprite final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UIAtlasSprite);
public:
    // Records with an empty name are skipped by every lookup.
    ScriptRef<ScriptString> name;
    OrvexEngine::Rect outer;
    OrvexEngine::Rect inner;
    // Kept with the record for the authoring tools; nothing here reads it.
    bool rotated;
    float paddingLeft;
    float paddingRight;
    float paddingTop;
    float paddingBottom;

    bool get_hasPadding() const { return paddingLeft != 0.0f || paddingRight != 0.0f || paddingTop != 0.0f || paddingBottom != 0.0f; }

private:
    void ctor();
};

}  // namespace UIToolkit
