// Reads arbitrary bytes into a screen text or a screen texture of a game object with the binary
// read transfer, finishes loading as the loader does, measures its screen rectangle (a text laid
// out with a static font, as the font the bytes name is none here) and frees everything. The
// first byte picks the element.
#include <cstdlib>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Fuzz/TextFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    static Font* const font = OrvexFuzz::MakeStaticFont();
    OrvexTest::LogCapture log;
    GetRenderManager().SetWindowRect(Rectf(0, 0, 320, 480));
    const bool text = (data[0] & 1) == 0;
    GameObject* gameObject = CreateGameObject("Fuzz", "Transform", text ? "GUIText" : "GUITexture", nullptr);
    auto* element = static_cast<GUIElement*>(gameObject->QueryComponentExactClassID(text ? kClassGUIText : kClassGUITexture));
    if (element == nullptr) std::abort();
    OrvexFuzz::ReadComponentOn(*element, *gameObject, data, size);
    if (text) static_cast<GUIText*>(element)->SetFont(font);
    for (int i = 0; i < 2; ++i) element->GetScreenRect(Rectf(0, 0, 320, 480));
    FlushTextMeshGenerators();
    DestroyObjectHighLevel(gameObject, true);
    return 0;
}
