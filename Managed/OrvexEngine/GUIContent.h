// What a control shows: a text, an image and a tooltip. The shared temporaries let the controls
// that take a plain string or texture allocate nothing per call.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

class Texture;

class GUIContent final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIContent);
public:
    ScriptRef<ScriptString> m_Text;
    ScriptRef<Texture> m_Image;
    ScriptRef<ScriptString> m_Tooltip;

    void ctor();
    void ctor(const ScriptRef<ScriptString>& text);
    void ctor(const ScriptRef<Texture>& image);
    void ctor(const ScriptRef<ScriptString>& text, const ScriptRef<ScriptString>& tooltip);
    void ctor(const ScriptRef<GUIContent>& source);

    ScriptRef<ScriptString> get_text() { return m_Text; }
    void set_text(const ScriptRef<ScriptString>& value) { m_Text = value; }
    ScriptRef<Texture> get_image() { return m_Image; }
    ScriptRef<ScriptString> get_tooltip() { return m_Tooltip; }

    // The one empty content, compared by identity.
    static ScriptRef<GUIContent> get_none();
    static ScriptRef<GUIContent> Temp(const ScriptRef<ScriptString>& text);
    static ScriptRef<GUIContent> Temp(const ScriptRef<Texture>& image);
    // Drops the temporaries' texts and images at the end of a GUI pass.
    static void ReleaseTemps();

private:
    static void EnsureStatics();
    static inline ScriptRef<GUIContent> s_None;
    static inline ScriptRef<GUIContent> s_Text;
    static inline ScriptRef<GUIContent> s_Image;
    static inline ScriptRef<GUIContent> s_TextImage;
};

}  // namespace OrvexEngine
