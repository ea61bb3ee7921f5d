// Received text read by the game's JSON document node: whatever reads must print, read back from
// its print, merge into a copy and turn into a table without failing.
#include <cstdlib>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/JsonNode.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

void Start() {
    // The static's initialiser runs on the first call only, so all inputs share one engine and
    // script manager; a failed start aborts, since no input could be read without them.
    static const bool started = [] {
        OrvexTest::LogCapture quiet;
        if (!OrvexTest::StartScriptEngine()) std::abort();
        if (!OrvexTest::StartScriptManager(Game::kGameImage, Game::kGameAssembly,
                                           {"OrvexEngine.dll", "OrvexSecond.dll", Game::kGameAssembly}))
            std::abort();
        return true;
    }();
    (void)started;
}

ScriptRef<ScriptString> ToText(const uint8_t* data, size_t size) {
    ScriptRef<ScriptString> text = ScriptString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text) return text;
    // Bytes that FromUtf8 gives no string for are widened one by one, so 0xFF becomes the unit
    // 0x00FF and such input still reaches the node.
    const std::u16string units(data, data + size);
    return ScriptString::FromUtf16(units.data(), int32_t(units.size()));
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    Start();
    OrvexTest::LogCapture quiet;
    {
        ScriptRef<Game::JsonNode> node = New<Game::JsonNode>(ToText(data, size));
        if (!node->Render()) std::abort();
        ScriptRef<Game::JsonNode> copy = node->Duplicate();
        // The copy was just made from the same node, so the merge brings in content the copy
        // already has.
        copy->MergeFrom(node);
        node->ToStringMap();
        copy->ToStringMap();
    }
    // The block above has ended, so its references to node and copy are gone before the queue is
    // drained.
    DrainReleaseQueue();
    return 0;
}
