// A list and a position in it that moves forward one step at a time and stops at the last element.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace Game {

class IndexCursor final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(IndexCursor);
public:
    ScriptRef<System::List<ScriptRef<ScriptObject>>> items;
    int32_t index;

    void ctor();
    void Advance();
};

}  // namespace Game
