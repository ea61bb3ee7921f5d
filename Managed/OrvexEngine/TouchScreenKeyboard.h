// The managed on-screen keyboard: its object keeps the address of the engine's keyboard record.
// Its members come with the keyboard API; scripts reach the engine through its internal calls.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

// What the constructor hands the engine, by reference; the four flags are true when non-zero.
struct TouchScreenKeyboard_InternalConstructorHelperArguments {
    int32_t keyboardType, autocorrection, multiline, secure, alert;
};

class TouchScreenKeyboard final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TouchScreenKeyboard);
public:
    void* m_Ptr;
    // The engine record goes with the object; the keyboard stays on screen.
    void Finalize();
};

}  // namespace OrvexEngine
