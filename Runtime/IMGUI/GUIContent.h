// The native content of a control: a text, a tooltip and an image. Managed contents are converted
// into one shared record, which each conversion overwrites.
#pragma once
#include <cstdint>
#include <string>

class ScriptObject;

struct GUIContent {
    std::u16string text;
    std::u16string tooltip;
    // The texture's instance ID, 0 for none.
    int32_t image = 0;
};

// Null warns and gives the empty content.
GUIContent& ConvertGUIContent(ScriptObject* managedContent);
GUIContent& GetTempGUIContent();
