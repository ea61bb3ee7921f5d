// Logs a nested structure of hash tables and array lists (the shape of a parsed JSON document)
// as one plain text block.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace System { class ArrayList; class Hashtable; }
namespace System::Text { class StringBuilder; }

namespace Plugins {

class CollectionLogPrinter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CollectionLogPrinter);
public:
    // A list's elements must be tables: another element raises InvalidCastException.
    static void Print(const ScriptRef<ScriptObject>& value);

private:
    static void AppendTable(const ScriptRef<System::Text::StringBuilder>& text, const ScriptRef<System::Hashtable>& table);
    // Elements that are neither tables nor lists are skipped.
    static void AppendList(const ScriptRef<System::Text::StringBuilder>& text, const ScriptRef<System::ArrayList>& list);
};

}  // namespace Plugins
