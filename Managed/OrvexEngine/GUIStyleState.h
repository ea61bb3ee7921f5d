// The managed handle of one interaction state of a style: its background and text colour. A state
// taken from a style points into that style's record and keeps the style; a stand-alone one owns
// its record.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class GUIStyle;

class GUIStyleState final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIStyleState);
public:
    void* m_Ptr;
    ScriptRef<GUIStyle> m_SourceStyle;

    void ctor();
    void ctor(const ScriptRef<GUIStyle>& sourceStyle, void* source);
    void Finalize() override;
    void set_textColor(Color value);
};

}  // namespace OrvexEngine
