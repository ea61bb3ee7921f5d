// A receiver of wired messages: records each call with the argument it got, and a callback
// target that counts.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace OrvexTest {

class MessageReceiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MessageReceiver);
public:
    static inline std::vector<std::string> calls;
    void Ping();
    void TakeInt(int32_t value);
    void TakeText(const ScriptRef<ScriptString>& value);
    void TakeObject(const ScriptRef<ScriptObject>& value);
};

}  // namespace OrvexTest
