// A chat line: Return selects the text input on its object, and a submitted text goes, without
// its colour codes, into a text list; the Return that submitted does not select it again.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace UIToolkit {

class UITextInput;
class UITextList;

class ChatInputBox final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ChatInputBox);
public:
    ScriptRef<UITextList> textList;
    bool fillWithSampleLines;

private:
    ScriptRef<UITextInput> mInput;
    bool mIgnoreNextEnter;

    void ctor() {}
    void Start();
    void Update();
    void OnSubmit();
};

}  // namespace UIToolkit
