// The native content of a control: its text, its tooltip and its image (none when 0).
#pragma once
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Text/UTF16String.h"

class Texture;

struct GUIContent {
    UTF16String m_Text;
    UTF16String m_Tooltip;
    PPtr<Texture> m_Image;
};

class ScriptObject;

// The managed content's text, tooltip and image in the one shared record, valid until the next
// conversion; a null content logs a warning and converts as empty.
const GUIContent& ConvertGUIContent(ScriptObject* content);
