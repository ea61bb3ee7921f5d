/*
 * Lays out JSON text in one pass over its characters. Format feeds each character with its
 * predecessor to a Formatter, which appends to `out` and keeps a stack of open brackets. The stack
 * depth sets the indentation, and its top decides how a comma is laid out. An unmatched close or
 * comma sets `broken`, which ends the run with null.
 */
#include "Managed/Plugins/JsonPrettyPrinter.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Environment.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

constexpr char16_t kIndentation = u'\t';
constexpr char16_t kSeparator = u' ';

enum class Context { Array, Object };

// One run's state; `broken` stands for the error a pop or a look at an empty stack raises.
struct Formatter {
    std::u16string out;
    std::u16string newLine;
    std::vector<Context> stack;
    bool inDoubleQuotes = false;
    bool inSingleQuotes = false;
    // Set by a colon and cleared by a comma directly inside an object.
    bool afterColon = false;
    bool broken = false;

    void Indent() { out.append(stack.size(), kIndentation); }
    void Break() { out += newLine; }
    bool TopIs(Context context) {
        if (stack.empty()) { broken = true; return false; }
        return stack.back() == context;
    }
    // Does not compare the kind of bracket being closed, only that one is open.
    void Pop() {
        if (stack.empty()) broken = true;
        else stack.pop_back();
    }

    void Take(char16_t c, char16_t previous) {
        const bool inString = inDoubleQuotes || inSingleQuotes;
        if (c == u'"') {
            out += c;
            // A quote of one kind inside the other is plain text: in "it's" the apostrophe opens
            // nothing.
            if (!inSingleQuotes && previous != u'\\') inDoubleQuotes = !inDoubleQuotes;
            return;
        }
        if (c == u'\'') {
            out += c;
            if (!inDoubleQuotes && previous != u'\\') inSingleQuotes = !inSingleQuotes;
            return;
        }
        if (inString) { out += c; return; }
        switch (c) {
            // Only the space character is dropped; tabs and line breaks in the input reach the
            // default case and are kept.
            case u' ': return;
            case u'{':
                // An object that is a member's value starts on its own line, while the outermost
                // one stays where it is. In `{"a":{"b":1}}` the inner brace lands on a new line
                // after one tab, and "b" on the next after two.
                if (afterColon || (!stack.empty() && stack.back() == Context::Object)) { Break(); Indent(); }
                out += c;
                stack.push_back(Context::Object);
                Break();
                Indent();
                return;
            // Pops before indenting, so the brace lines up with the level outside the object it
            // closes.
            case u'}': Break(); Pop(); Indent(); out += c; return;
            case u'[': out += c; stack.push_back(Context::Array); return;
            case u']': out += c; Pop(); return;
            case u':': afterColon = true; out += c; out += kSeparator; return;
            case u',':
                out += c;
                out += kSeparator;
                // TopIs also returns false on an empty stack, so `broken` must be tested after it
                // to tell that case from an object. Array items stay on one line.
                if (!TopIs(Context::Array) && !broken) {
                    Indent();
                    Break();
                    Indent();
                    afterColon = false;
                }
                return;
            default: out += c; return;
        }
    }
};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

ScriptRef<ScriptString> JsonPrettyPrinter::Format(const ScriptRef<ScriptString>& json) {
    if (!json) return nullptr;
    ORVEX_FILE_ID::Formatter formatter;
    formatter.newLine.assign(System::Environment::get_NewLine()->GetChars(), size_t(System::Environment::get_NewLine()->GetLength()));
    formatter.out.reserve(size_t(json->GetLength()) * 2);
    char16_t previous = 0;
    for (int32_t i = 0; i < json->GetLength() && !formatter.broken; ++i) {
        const char16_t c = json->GetChars()[i];
        formatter.Take(c, previous);
        previous = c;
    }
    // Brackets still open at the end are not an error: `[1` comes back as `[1`.
    if (formatter.broken) return nullptr;
    return ScriptString::FromUtf16(formatter.out.data(), int32_t(formatter.out.size()));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::JsonPrettyPrinter, Plugins::kPluginsImage, "", "JsonPrettyPrinter") {
    c.method(ORVEX_STATIC_METHOD(Public, Format), {"json"});
}
