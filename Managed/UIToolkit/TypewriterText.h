// Reveals the text of the label on its object a character at a time, pausing four times as long
// after the end of a sentence or a line, and removes itself once all of it shows.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class UILabel;

class TypewriterText final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TypewriterText);
public:
    int32_t charsPerSecond;

private:
    ScriptRef<UILabel> mLabel;
    ScriptRef<ScriptString> mText;
    int32_t mOffset;
    float mNextChar;

    void ctor() { charsPerSecond = 40; }
    void Update();
};

}  // namespace UIToolkit
