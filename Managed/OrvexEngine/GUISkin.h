// A bundle of the font, the twenty styles of the built-in controls, any number of custom styles
// and the text-editing settings. Styles are looked up by name through a cache built on demand.
#pragma once
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"

namespace System { template <class K, class V> class Dictionary; }

namespace OrvexEngine {

class Font;
class GUISettings;
class GUIStyle;

class GUISkin final : public ScriptableObject, public System::Collections::IEnumerable {
    ORVEX_SCRIPT_CLASS(GUISkin);
public:
    using StyleRef = ScriptRef<GUIStyle>;
    // Told whenever a skin becomes current.
    class SkinChangedDelegate final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(SkinChangedDelegate);
    };
    class StyleEnumerator;

    ScriptRef<Font> m_Font;
    StyleRef m_box, m_button, m_toggle, m_label, m_textField, m_textArea, m_window;
    StyleRef m_horizontalSlider, m_horizontalSliderThumb, m_verticalSlider, m_verticalSliderThumb;
    StyleRef m_horizontalScrollbar, m_horizontalScrollbarThumb, m_horizontalScrollbarLeftButton, m_horizontalScrollbarRightButton;
    StyleRef m_verticalScrollbar, m_verticalScrollbarThumb, m_verticalScrollbarUpButton, m_verticalScrollbarDownButton;
    StyleRef m_ScrollView;
    ScriptRef<ScriptArrayOf<StyleRef>> m_CustomStyles;
    ScriptRef<GUISettings> m_Settings;
    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, StyleRef>> m_Styles;

    void ctor();
    ScriptRef<Font> get_font() { return m_Font; }
    void set_font(const ScriptRef<Font>& value);
#define ORVEX_SKIN_STYLE(name)                                  \
    StyleRef get_##name() { return m_##name; }                  \
    void set_##name(const StyleRef& value) {                    \
        m_##name = value;                                       \
        RefreshStyles();                                        \
    }
    ORVEX_SKIN_STYLE(box) ORVEX_SKIN_STYLE(button) ORVEX_SKIN_STYLE(toggle) ORVEX_SKIN_STYLE(label)
    ORVEX_SKIN_STYLE(textField) ORVEX_SKIN_STYLE(textArea) ORVEX_SKIN_STYLE(window)
    ORVEX_SKIN_STYLE(horizontalSlider) ORVEX_SKIN_STYLE(horizontalSliderThumb)
    ORVEX_SKIN_STYLE(verticalSlider) ORVEX_SKIN_STYLE(verticalSliderThumb)
    ORVEX_SKIN_STYLE(horizontalScrollbar) ORVEX_SKIN_STYLE(horizontalScrollbarThumb)
    ORVEX_SKIN_STYLE(horizontalScrollbarLeftButton) ORVEX_SKIN_STYLE(horizontalScrollbarRightButton)
    ORVEX_SKIN_STYLE(verticalScrollbar) ORVEX_SKIN_STYLE(verticalScrollbarThumb)
    ORVEX_SKIN_STYLE(verticalScrollbarUpButton) ORVEX_SKIN_STYLE(verticalScrollbarDownButton)
#undef ORVEX_SKIN_STYLE
    StyleRef get_scrollView() { return m_ScrollView; }
    void set_scrollView(const StyleRef& value) {
        m_ScrollView = value;
        RefreshStyles();
    }
    ScriptRef<ScriptArrayOf<StyleRef>> get_customStyles() { return m_CustomStyles; }
    void set_customStyles(const ScriptRef<ScriptArrayOf<StyleRef>>& value);
    ScriptRef<GUISettings> get_settings() { return m_Settings; }

    // Null when no style has the name, or the skin is destroyed.
    StyleRef FindStyle(const ScriptRef<ScriptString>& styleName);
    // Never null: a missing name gives the error style, with a warning.
    StyleRef GetStyle(const ScriptRef<ScriptString>& styleName);
    // The skin native control drawing uses.
    void MakeCurrent();
    // The current skin, set by MakeCurrent.
    static ScriptRef<GUISkin> get_current() { return s_Current; }
    // The styles of the cache, built first if missing.
    ScriptRef<System::Collections::IEnumerator> GetEnumerator() override;

    static inline ScriptRef<SkinChangedDelegate> s_SkinChanged;

private:
    void OnEnable();
    void RefreshStyles();
    void BuildStyleCache();
    static StyleRef ErrorStyle();
    static inline ScriptRef<GUISkin> s_Current;
    static inline StyleRef s_Error;
};

// Walks the styles the cache held when the walk began.
class GUISkin::StyleEnumerator final : public ScriptObject, public System::Collections::IEnumerator {
    ORVEX_SCRIPT_CLASS(StyleEnumerator);
public:
    ScriptRef<ScriptArrayOf<StyleRef>> styles;
    int32_t currentIndex;

    void ctor(const ScriptRef<GUISkin>& skin);
    ScriptRef<ScriptObject> get_Current() override;
    bool MoveNext() override;
    void Reset() override;
};

}  // namespace OrvexEngine
