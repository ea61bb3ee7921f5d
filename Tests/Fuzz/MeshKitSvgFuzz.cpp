// SVG documents and bare path data read into a shape: an import either succeeds or reports its
// error and answers 0, never fails otherwise.
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSvgImporter.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Fuzz/MeshKitFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MeshKitFuzz::Start();
    OrvexTest::LogCapture quiet;
    {
        const ScriptRef<ScriptString> text = MeshKitFuzz::ToText(data, size);
        const ScriptRef<MeshKit::MeshDeformShape> shape = New<MeshKit::MeshDeformShape>();
        const ScriptRef<MeshKit::MeshDeformSvgImporter> importer = New<MeshKit::MeshDeformSvgImporter>();
        // The input as a document, then as the data of one path (quotes cut it short, as in a file).
        for (int32_t axis = 0; axis < 3; ++axis) {
            shape->axis = axis;
            importer->Import(text, shape, 1, false, 0);
        }
        importer->Import(System::String::Concat("<svg><path d=\""_s, text, "\"/></svg>"_s), shape, 2, true, shape->splines->get_Count());
    }
    // As at the end of a frame, the cycle pass run every time: a markup tree holds cycles, and what
    // an input made is gone before the next, so the fuzzer's leak check has nothing to scan for.
    ScriptSafePoint(0);
    return 0;
}
