// The kit's shape description read into a shape: an import either succeeds or reports its error
// and answers 0, never fails otherwise.
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformShapeXmlImporter.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Fuzz/MeshKitFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MeshKitFuzz::Start();
    OrvexTest::LogCapture quiet;
    {
        const ScriptRef<MeshKit::MeshDeformShape> shape = New<MeshKit::MeshDeformShape>();
        const ScriptRef<MeshKit::MeshDeformShapeXmlImporter> importer = New<MeshKit::MeshDeformShapeXmlImporter>();
        importer->Import(MeshKitFuzz::ToText(data, size), shape, 1, false, 0);
        importer->Import(MeshKitFuzz::ToText(data, size), shape, 0.5f, true, shape->splines->get_Count());
    }
    // As at the end of a frame, the cycle pass run every time: a markup tree holds cycles, and what
    // an input made is gone before the next, so the fuzzer's leak check has nothing to scan for.
    ScriptSafePoint(0);
    return 0;
}
