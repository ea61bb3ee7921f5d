// The kit's fuzz entries: the script engine with the game's image (which holds the kit), started
// once, and input bytes as text (UTF-8, else each byte one unit).
#pragma once
#include <cstdlib>
#include <string>

#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace MeshKitFuzz {

inline void Start() {
    static const bool started = [] {
        OrvexTest::LogCapture quiet;
        if (!OrvexTest::StartScriptEngine()) std::abort();
        if (!OrvexTest::StartScriptManager(MeshKit::kMeshKitImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}))
            std::abort();
        return true;
    }();
    (void)started;
}

inline ScriptRef<ScriptString> ToText(const uint8_t* data, size_t size) {
    ScriptRef<ScriptString> text = ScriptString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text) return text;
    const std::u16string units(data, data + size);
    return ScriptString::FromUtf16(units.data(), int32_t(units.size()));
}

}  // namespace MeshKitFuzz
