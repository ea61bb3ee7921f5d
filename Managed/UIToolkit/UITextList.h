// Turns a label into a scrolling log or chat box: a bounded list of paragraphs, each wrapped with
// the label's font once when added, shown as the window of wrapped lines that fits the list's
// height and scrolled by the wheel while the list is selected.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;
template <class E> class ScriptArrayOf;
namespace System { template <class T> class List; }

namespace UIToolkit {

class UILabel;

class UITextList final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITextList);
public:
    using Str = ScriptRef<ScriptString>;
    // Text: scroll 0 shows the oldest lines; Chat: the newest.
    enum class Style : int32_t { Text = 0, Chat = 1 };
    // One added text and its wrapped lines (UITextListParagraph.h).
    class Paragraph;

    ScriptRef<UILabel> textLabel;
    float maxWidth;
    float maxHeight;
    Style style;
    int32_t maxEntries;
    bool supportScrollWheel;

    void Clear();
    void Add(const Str& text);
    void Add(const Str& text, bool updateVisible);
    void UpdateVisibleText();
    void Awake();
    void OnSelect(bool selected);
    void OnScroll(float val);

private:
    ScriptRef<ScriptArrayOf<char16_t>> mSeparator;
    ScriptRef<System::List<ScriptRef<Paragraph>>> mParagraphs;
    float mScroll;
    bool mSelected;
    int32_t mTotalLines;

    void ctor();
    bool CanShow();
};

}  // namespace UIToolkit
