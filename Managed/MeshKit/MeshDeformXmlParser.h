// A minimal markup reader for the kit's importers: start, end and self-closing tags with
// double-quoted attributes become a tree of element nodes. Text between tags, entities and
// malformed input are not reported: parsing stops where a closing character is missing.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace MeshKit {

class MeshDeformXmlNode;

class MeshDeformXmlParser final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformXmlParser);
public:
    // Deeper documents are refused (an empty root and an error in the log), which bounds the
    // importers' walks.
    static constexpr int32_t kMaxDepth = 256;

    static ScriptRef<MeshDeformXmlNode> Parse(const ScriptRef<ScriptString>& text);
    // A tag's text without its angle brackets and trailing '/'.
    static ScriptRef<MeshDeformXmlNode> ParseTag(const ScriptRef<ScriptString>& tag);
    static ScriptRef<MeshDeformXmlNode> ParseAttributes(const ScriptRef<ScriptString>& text, const ScriptRef<MeshDeformXmlNode>& node);
};

}  // namespace MeshKit
