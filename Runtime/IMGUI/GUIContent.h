// The native content of a control: a text, a tooltip and an image. Managed contents are converted
// into one shared record, which each conversion overwrites.
#pragma once
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Text/UTF16String.h"

class ScriptObject;
class Texture;

struct GUIContent {
    UTF16String m_Text;
    UTF16String m_Tooltip;
    // None when 0.
    PPtr<Texture> m_Image;
};

// The managed content's text, tooltip and image in the shared record, valid until the next
// conversion; a null content warns and converts as empty.
const GUIContent& ConvertGUIContent(ScriptObject* managedContent);
