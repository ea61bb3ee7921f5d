// The not-enough-currency notice in its least form: the missing amount is written to the log.
// The screens' issue shows it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace Game {

class CurrencyNotice final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CurrencyNotice);
public:
    static void Show(int32_t missing);
};

}  // namespace Game
