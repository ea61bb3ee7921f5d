// A JSON value that is also a container: a forgiving reader that splits a container's text at its
// top-level commas and re-reads each piece, a pretty printer, building and merging.
#pragma once
#include "Managed/Game/JsonKind.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class JsonNode final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JsonNode);
public:
    using Str = ScriptRef<ScriptString>;
    using Items = System::List<ScriptRef<JsonNode>>;
    using Names = System::List<Str>;
    using StringMap = System::Dictionary<Str, Str>;

    // Reading and printing both stop this deep.
    static constexpr int32_t kMaxDepth = 1000;
    // Reading scans each token once for every level it lies in: one read scans at most this many
    // units, and what lies beyond reads as null.
    static constexpr size_t kMaxReadUnits = size_t(1) << 22;

    ScriptRef<Items> items;
    ScriptRef<Names> memberNames;
    Str text;
    JsonKind kind;
    double number;
    bool booleanValue;

    void ctor();
    void ctor(JsonKind nodeKind);
    void ctor(bool value);
    void ctor(float value);
    void ctor(const ScriptRef<StringMap>& table);
    void ctor(const Str& json);

    static ScriptRef<JsonNode> CreateNull();
    static ScriptRef<JsonNode> CreateObject();
    static ScriptRef<JsonNode> CreateArray();

    bool get_IsComposite();
    int32_t get_ItemCount();
    bool ContainsMember(const Str& name);
    ScriptRef<JsonNode> FindMember(const Str& name);
    ScriptRef<JsonNode> get_Item(int32_t index);
    void set_Item(int32_t index, const ScriptRef<JsonNode>& node);
    ScriptRef<JsonNode> get_Item(const Str& name);
    void set_Item(const Str& name, const ScriptRef<JsonNode>& node);
    static bool op_Implicit(const ScriptRef<JsonNode>& node);

    void AppendItem(bool value);
    void AppendItem(float value);
    void AppendItem(int32_t value);
    void AppendItem(const ScriptRef<JsonNode>& node);
    void AppendMember(const Str& name, bool value);
    void AppendMember(const Str& name, float value);
    void AppendMember(const Str& name, int32_t value);
    void AppendMember(const Str& name, const Str& value);
    void AppendMember(const Str& name, const ScriptRef<JsonNode>& node);
    void ReplaceMember(const Str& name, const ScriptRef<JsonNode>& node);
    void TakeOver(const ScriptRef<JsonNode>& other);
    void Reset();
    ScriptRef<JsonNode> Duplicate();
    void MergeFrom(const ScriptRef<JsonNode>& other);

    Str Render();
    Str Render(int32_t depth);
    Str ToString() override;
    ScriptRef<StringMap> ToStringMap();

private:
    void MakeLists();
    struct Reading;
    void Parse(size_t first, size_t last, int32_t depth, Reading& reading);
    void ScanContainer(size_t first, size_t last, int32_t depth, Reading& reading);
    void RenderInto(std::u16string& out, int32_t depth);
    static void Merge(JsonNode* left, JsonNode* right, int32_t depth);
};

}  // namespace Game
