// A text or binary asset from the build.
#pragma once
#include "Managed/OrvexEngine/Object.h"

class ScriptString;
template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class TextAsset final : public Object {
    ORVEX_SCRIPT_CLASS(TextAsset);
public:
    // Up to the first zero byte.
    ScriptRef<ScriptString> get_text();
    // Every byte, zero bytes included.
    ScriptRef<ScriptArrayOf<uint8_t>> get_bytes();
};

}  // namespace OrvexEngine
