// The text widget: keeps the raw text and its layout settings, turns them into a processed text
// (masking, wrapping, a line limit, shrinking to fit) only when something changed, and prints it
// with the font, optionally with a shadow or an outline of offset copies.
#pragma once
#include <cstdint>

#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UIWidget.h"

class ScriptString;

namespace UIToolkit {

class UILabel final : public UIWidget {
    ORVEX_SCRIPT_CLASS(UILabel);
public:
    enum class Effect : int32_t { None = 0, Shadow = 1, Outline = 2 };
    // Shown once per masked character.
    static constexpr char16_t kMaskChar = u'*';

    ScriptRef<UIFont> get_font() { return font; }
    void set_font(const ScriptRef<UIFont>& value);
    ScriptRef<ScriptString> get_text() { return text; }
    void set_text(const ScriptRef<ScriptString>& value);
    bool get_supportEncoding() const { return supportEncoding; }
    void set_supportEncoding(bool value);
    UIFont::SymbolStyle get_symbolStyle() const { return symbolStyle; }
    void set_symbolStyle(UIFont::SymbolStyle value);
    int32_t get_lineWidth() const { return lineWidth; }
    void set_lineWidth(int32_t value);
    bool get_multiLine() const { return maxLineCount != 1; }
    void set_multiLine(bool value);
    int32_t get_maxLineCount() const { return maxLineCount; }
    void set_maxLineCount(int32_t value);
    bool get_password() const { return password; }
    void set_password(bool value);
    bool get_showLastPasswordChar() const { return showLastPasswordChar; }
    void set_showLastPasswordChar(bool value);
    Effect get_effectStyle() const { return effectStyle; }
    void set_effectStyle(Effect value);
    Color get_effectColor() const { return effectColor; }
    void set_effectColor(Color value);
    Vector2 get_effectDistance() const { return effectDistance; }
    void set_effectDistance(Vector2 value);
    bool get_shrinkToFit() const { return shrinkToFit; }
    void set_shrinkToFit(bool value);
    ScriptRef<ScriptString> get_processedText();
    // Sets the font to none and back, so the label takes what the font or its atlas now holds.
    void RefreshFont();
    bool get_hasChanged();
    void set_hasChanged(bool value);

    void OnFill(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                const ScriptRef<UIList<Color32>>& cols) override;
    void OnStart() override;
    Vector2 get_relativeSize() override;
    void MakePixelPerfect() override;
    void MarkAsChanged() override;
    ScriptRef<OrvexEngine::Material> get_material() override;

private:
    ScriptRef<UIFont> font;
    ScriptRef<ScriptString> text;
    ScriptRef<ScriptString> processedText;
    ScriptRef<ScriptString> lastText;
    int32_t lineWidth;
    bool supportEncoding;
    int32_t maxLineCount;
    bool password;
    bool showLastPasswordChar;
    Effect effectStyle;
    Color effectColor;
    UIFont::SymbolStyle symbolStyle;
    Vector2 effectDistance;
    bool shrinkToFit;
    float pendingLineWidth;
    bool pendingMultiline;
    bool shouldBeProcessed;
    Vector3 lastScale;
    int32_t lastLineWidth;
    bool lastEncoding;
    int32_t lastMaxLineCount;
    bool lastPassword;
    bool lastShowLastChar;
    Effect lastEffect;
    Vector2 size;
    bool premultiply;

    void ctor();
    void ProcessText();
    ScriptRef<ScriptString> MaskedText();
    void ApplyShadow(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                     const ScriptRef<UIList<Color32>>& cols, int32_t start, int32_t end, float x, float y);
};

}  // namespace UIToolkit
