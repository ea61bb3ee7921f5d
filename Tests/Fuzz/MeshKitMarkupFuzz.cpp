// Markup text read by the kit's parser: any input gives a tree whose every node is linked to its
// parent, never deeper than the parser allows.
#include <cstdlib>

#include "Managed/MeshKit/MeshDeformXmlNode.h"
#include "Managed/MeshKit/MeshDeformXmlParser.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Tests/Fuzz/MeshKitFuzzSupport.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformXmlNode;

void Check(const ScriptRef<MeshDeformXmlNode>& node, int32_t depth) {
    if (depth > MeshKit::MeshDeformXmlParser::kMaxDepth + 1 || !node->tagName || !node->children || !node->attributes) std::abort();
    for (int32_t i = 0; i < node->children->get_Count(); ++i) {
        const ScriptRef<MeshDeformXmlNode> child = node->children->get_Item(i);
        if (child->parent.Get() != node.Get()) std::abort();
        Check(child, depth + 1);
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MeshKitFuzz::Start();
    OrvexTest::LogCapture quiet;
    ORVEX_FILE_ID::Check(MeshKit::MeshDeformXmlParser::Parse(MeshKitFuzz::ToText(data, size)), 0);
    // As at the end of a frame, the cycle pass run every time: a markup tree holds cycles, and what
    // an input made is gone before the next, so the fuzzer's leak check has nothing to scan for.
    ScriptSafePoint(0);
    return 0;
}
