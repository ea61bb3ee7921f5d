// The managed on-screen keyboard: its object keeps the address of the engine's keyboard record.
// There is one platform keyboard: opening another handle shows it again with the new options,
// and every live handle reads that one keyboard.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/KeyboardKind.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard_InternalConstructorHelperArguments.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

class TouchScreenKeyboard final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TouchScreenKeyboard);
public:
    using Str = ScriptRef<ScriptString>;

    void* m_Ptr;

    static ScriptRef<TouchScreenKeyboard> Open(const Str& text, KeyboardKind keyboardType, bool autocorrection, bool multiline,
                                               bool secure, bool alert, const Str& textPlaceholder);
    static ScriptRef<TouchScreenKeyboard> Open(const Str& text, KeyboardKind keyboardType, bool autocorrection, bool multiline,
                                               bool secure);
    static ScriptRef<TouchScreenKeyboard> Open(const Str& text, KeyboardKind keyboardType, bool autocorrection);
    // Shows the keyboard at once.
    void ctor(const Str& text, KeyboardKind keyboardType, bool autocorrection, bool multiline, bool secure, bool alert,
              const Str& textPlaceholder);

    // After a cancel, the text the keyboard was opened with; empty once destroyed.
    Str get_text();
    void set_text(const Str& value);
    // True shows the keyboard again with an empty editor; false hides it.
    void set_active(bool value);
    bool get_done();
    // The engine record goes; the keyboard stays on screen. Harmless when already gone.
    void Destroy();
    void Finalize() override;
};

}  // namespace OrvexEngine
