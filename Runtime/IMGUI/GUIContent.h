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
