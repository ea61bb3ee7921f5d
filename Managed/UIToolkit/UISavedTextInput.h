// A text input whose text lives in the device preferences under its key, so it survives a restart.
#pragma once

#include "Managed/UIToolkit/UITextInput.h"

namespace UIToolkit {

class UISavedTextInput final : public UITextInput {
    ORVEX_SCRIPT_CLASS(UISavedTextInput);
public:
    // Empty: nothing is stored or loaded.
    Str preferenceKey;

    Str get_text() override;
    void set_text(const Str& value) override;

private:
    void ctor() { UITextInput::ctor(); }
    void Start();
    void OnApplicationQuit();
    void SaveText(const Str& value);
};

}  // namespace UIToolkit
