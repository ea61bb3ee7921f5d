// A hint that the head-up display shows in its pop-up: three texts, an icon's sprite name and two
// numbers. Its provider decides what they mean; the game's hint source hands them out.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

class ScriptString;

namespace Game {

class HintRecord final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HintRecord);
public:
    ScriptRef<ScriptString> heading;
    ScriptRef<ScriptString> body;
    ScriptRef<ScriptString> footer;
    ScriptRef<ScriptString> iconSprite;
    int32_t numberA;
    int32_t numberB;
};

}  // namespace Game
