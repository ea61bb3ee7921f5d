/*
 * Turns markup text into a tree of nodes in one forward pass. Parse goes from tag to tag, ParseTag
 * splits off the name, and ParseAttributes adds the quoted values to the same node. The open
 * element is the only position kept in the tree: a start tag moves it down, an end tag moves it up
 * through parent. Text between tags is skipped, and an unfinished tag ends the reading with the
 * tree built so far.
 */
#include "Managed/MeshKit/MeshDeformXmlParser.h"

#include "Managed/MeshKit/MeshDeformXmlAttribute.h"
#include "Managed/MeshKit/MeshDeformXmlNode.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

using Units = std::u16string_view;
constexpr size_t npos = Units::npos;

// Line breaks are dropped, so attributes written on indented lines still read.
std::u16string WithoutLineBreaks(Units text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text)
        if (c != u'\r' && c != u'\n') out.push_back(c);
    return out;
}

ScriptRef<MeshKit::MeshDeformXmlNode> NewNode() { return New<MeshKit::MeshDeformXmlNode>(); }

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using ORVEX_FILE_ID::npos;
using ORVEX_FILE_ID::Units;

ScriptRef<MeshDeformXmlNode> MeshDeformXmlParser::Parse(const ScriptRef<ScriptString>& text) {
    ScriptRef<MeshDeformXmlNode> root = ORVEX_FILE_ID::NewNode();
    ScriptRef<MeshDeformXmlNode> current = root;
    int32_t depth = 0;
    const std::u16string units = ORVEX_FILE_ID::WithoutLineBreaks(UnitsOf(text));
    // The views all and tag point into units, which therefore has to outlive the loop.
    const Units all(units);
    size_t search = 0;
    for (;;) {
        const size_t open = all.find(u'<', search);
        if (open == npos) break;
        const size_t close = all.find(u'>', open + 1);
        if (close == npos) break;
        search = close;
        Units tag = all.substr(open + 1, close - open - 1);
        if (tag.empty()) continue;
        if (tag.front() == u'/') {
            // An end tag closes whatever is open; a surplus one is ignored.
            if (current.Get() != root.Get()) {
                current = current->parent;
                --depth;
            }
            continue;
        }
        // A self-closing element is added as a child but never opened, so neither current nor
        // depth changes. The slash goes first, or it would end up in the tag name.
        const bool selfClosing = tag.back() == u'/';
        if (selfClosing) tag.remove_suffix(1);
        ScriptRef<MeshDeformXmlNode> node = ParseTag(StringFromUnits(tag));
        node->parent = current;
        current->children->Add(node);
        if (selfClosing) continue;
        // Counts open elements only, so siblings in any number do not add to it.
        if (++depth > kMaxDepth) {
            OrvexEngine::Debug::LogError(ScriptString::FromUtf8("MeshDeformXmlParser: the document nests elements deeper than " +
                                                                std::to_string(kMaxDepth) + " levels and is not read"));
            // Too deep a document gives a fresh empty root, not the part already read.
            return ORVEX_FILE_ID::NewNode();
        }
        current = node;
    }
    return root;
}

ScriptRef<MeshDeformXmlNode> MeshDeformXmlParser::ParseTag(const ScriptRef<ScriptString>& tag) {
    ScriptRef<MeshDeformXmlNode> node = ORVEX_FILE_ID::NewNode();
    const Units units = UnitsOf(tag);
    const size_t space = units.find(u' ');
    if (space == npos) {
        node->tagName = StringFromUnits(units);
        return node;
    }
    node->tagName = StringFromUnits(units.substr(0, space));
    // The rest keeps its leading space, because ParseAttributes finds where a name starts by
    // searching back for one.
    return ParseAttributes(StringFromUnits(units.substr(space)), node);
}

ScriptRef<MeshDeformXmlNode> MeshDeformXmlParser::ParseAttributes(const ScriptRef<ScriptString>& text,
                                                                  const ScriptRef<MeshDeformXmlNode>& node) {
    const Units units = UnitsOf(text);
    size_t search = 0;
    for (;;) {
        const size_t equals = units.find(u"=\"", search);
        if (equals == npos) break;
        // In ' id="7"' the equals sign is at 3 and the space before it at 0, which leaves id as
        // the name and 7 as the value.
        const size_t space = units.rfind(u' ', equals);
        if (space == npos) break;
        const size_t closing = units.find(u'"', equals + 2);
        if (closing == npos) break;
        ScriptRef<MeshDeformXmlAttribute> attribute = New<MeshDeformXmlAttribute>();
        attribute->name = StringFromUnits(units.substr(space + 1, equals - space - 1));
        attribute->value = StringFromUnits(units.substr(equals + 2, closing - equals - 2));
        node->attributes->Add(attribute);
        // Resuming at the closing quote keeps a value that ends in an equals sign from being read
        // as another attribute.
        search = closing;
    }
    return node;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformXmlParser, MeshKit::kMeshKitImage, "", "MeshDeformXmlParser") {
    c.method(ORVEX_STATIC_METHOD(Public, Parse), {"text"}).method(ORVEX_STATIC_METHOD(Public, ParseTag), {"tag"})
     .method(ORVEX_STATIC_METHOD(Public, ParseAttributes), {"text", "node"});
}
