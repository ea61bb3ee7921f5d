// Checks a reply text of the maker's service for the launch grant and, when it grants, runs the
// game's launch action after a short pause.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Plugins {

class ReplyChecker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReplyChecker);
public:
    static constexpr float kActionDelay = 2.0f;

    Enumerator CheckReplyText(ScriptRef<ScriptString> text);
};

}  // namespace Plugins
