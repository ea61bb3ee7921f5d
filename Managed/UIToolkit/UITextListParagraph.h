// One paragraph of a text list: the text as added and its wrapped lines (none until wrapped).
// Managed name "UITextList/Paragraph".
#pragma once
#include "Managed/UIToolkit/UITextList.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace UIToolkit {

class UITextList::Paragraph final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Paragraph);
public:
    ScriptRef<ScriptString> text;
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> lines;

    void ctor() {}
};

}  // namespace UIToolkit
