// Reads arbitrary bytes into the text mesh or the line renderer of a game object with the binary
// read transfer, finishes loading as the loader does, lays the text out with a static and a
// dynamic font or builds the line's strip, and frees everything. The first byte picks the
// component.
#include <cstdlib>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Text/LineRenderer.h"
#include "Runtime/Text/TextFormatter.h"
#include "Runtime/Text/TextMesh.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Fuzz/TextFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

void LayOut(TextMesh& text) {
    static Font* const fixed = OrvexFuzz::MakeStaticFont();
    // The font the bytes name is no font here.
    text.SetFont(fixed);
    text.ApplyToMesh();
    Font* dynamic = OrvexFuzz::MakeFontOver(OrvexFuzz::SmallTrueTypeFont(), 12);
    dynamic->FinishLoad(kAwakeFromCode);
    text.SetFont(dynamic);
    text.ApplyToMesh();
    FlushTextMeshGenerators();
    OrvexFuzz::DestroyFont(dynamic);
}

void BuildStrips(LineRenderer& line) {
    line.UpdateTransformInfo();
    Matrix4x4f view;
    view.SetIdentity();
    std::vector<TextVertex> strip(2 * line.GetPositions().size());
    line.BuildStrip(view, strip.data());
    line.SetVertexCount(int(line.GetPositions().size() / 2));
    line.UpdateTransformInfo();
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const int classID = (data[0] & 1) == 0 ? kClassTextMesh : kClassLineRenderer;
    GameObject* gameObject = CreateGameObject("Fuzz", "Transform", nullptr);
    auto* component = static_cast<Component*>(AddComponent(*gameObject, classID, nullptr, nullptr));
    if (component == nullptr) std::abort();
    OrvexFuzz::ReadComponentOn(*component, *gameObject, data, size);
    if (classID == kClassTextMesh) LayOut(*static_cast<TextMesh*>(component));
    else BuildStrips(*static_cast<LineRenderer*>(component));
    DestroyObjectHighLevel(gameObject, true);
    return 0;
}
