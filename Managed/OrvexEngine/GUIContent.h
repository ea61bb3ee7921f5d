// What a control shows: a text, an image and a tooltip. Three shared temporaries serve the control
// overloads that take a plain text or image, so that those allocate nothing per call; the end of
// every GUI pass empties them.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class Texture;

class GUIContent final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIContent);
public:
    ScriptRef<ScriptString> text;
    ScriptRef<Texture> image;
    ScriptRef<ScriptString> tooltip;

    static inline ScriptRef<GUIContent> s_None;
    static inline ScriptRef<GUIContent> s_TextTemp;
    static inline ScriptRef<GUIContent> s_ImageTemp;
    static inline ScriptRef<GUIContent> s_TextImageTemp;

    void ctor();
    // A null text stays null.
    void ctor(const ScriptRef<ScriptString>& text);
    void ctor(const ScriptRef<Texture>& image);
    void ctor(const ScriptRef<ScriptString>& text, const ScriptRef<ScriptString>& tooltip);
    void ctor(const ScriptRef<GUIContent>& source);

    ScriptRef<ScriptString> get_text() { return text; }
    void set_text(const ScriptRef<ScriptString>& value) { text = value; }
    ScriptRef<Texture> get_image() { return image; }
    ScriptRef<ScriptString> get_tooltip() { return tooltip; }
    // 37 times the text's hash, 0 for a null or empty text.
    int32_t get_controlHash();

    // The shared empty content, compared by identity.
    static ScriptRef<GUIContent> get_none();
    static ScriptRef<GUIContent> Temp(const ScriptRef<ScriptString>& text);
    static ScriptRef<GUIContent> Temp(const ScriptRef<Texture>& image);
    static ScriptRef<GUIContent> Temp(const ScriptRef<ScriptString>& text, const ScriptRef<Texture>& image);
    static void ReleaseTemps();
    static ScriptRef<ScriptArrayOf<ScriptRef<GUIContent>>> ArrayFromTexts(const ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>& texts);
    static ScriptRef<ScriptArrayOf<ScriptRef<GUIContent>>> ArrayFromImages(const ScriptRef<ScriptArrayOf<ScriptRef<Texture>>>& images);

private:
    // Made on first use of the class.
    static void InitStatics();
};

}  // namespace OrvexEngine
