/*
 * Rebuilds a stack trace without the lines that mention certain frames. FilterTrace cuts the text
 * at its line breaks, asks IsFilteredLine about each line, and joins the kept ones, trimmed, with
 * a newline after each.
 */
#include "Managed/TestTools/TraceLineFilter.h"

#include <string_view>

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Frames of the tools, of the engine's log and of the runtime's invocation.
constexpr std::u16string_view kFilteredTexts[] = {
    u"OrvexTest.AssertionChecks", u"OrvexTest.AssertionComponent", u"OrvexTest.TestSceneRunner", u"OrvexTest.TestSignals",
    u"OrvexEngine.Debug:", u"OrvexEngine.Debug.", u"System.Reflection.", u"Managed/TestTools/",
};

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

bool TraceLineFilter::IsFilteredLine(const ScriptRef<ScriptString>& line) {
    const std::u16string_view units = UnitsOf(line);
    for (std::u16string_view text : ORVEX_FILE_ID::kFilteredTexts) {
        const size_t at = units.find(text);
        // A match counts only from the second character on: "at OrvexEngine.Debug.Log" matches at
        // 3 and is dropped, while a line that begins with the listed text is not dropped for it.
        if (at != std::u16string_view::npos && at >= 1) return true;
    }
    return false;
}

ScriptRef<ScriptString> TraceLineFilter::FilterTrace(const ScriptRef<ScriptString>& trace) {
    if (!trace) return nullptr;
    try {
        const std::u16string_view units = UnitsOf(trace);
        std::u16string filtered;
        for (size_t at = 0; at < units.size();) {
            size_t end = at;
            while (end < units.size() && !ORVEX_FILE_ID::IsLineBreak(units[end])) ++end;
            const ScriptRef<ScriptString> line = StringFromUnits(units.substr(at, end - at));
            // The test sees the line before trimming, so its indentation counts towards the match
            // position. Blank lines are kept as empty ones.
            if (!IsFilteredLine(line)) filtered += std::u16string(UnitsOf(System::String::Trim(line))) + u"\n";
            // Steps over CR LF as one break, so it adds no empty line: "a\r\nb" goes from 0 to 3
            // and yields "a\nb\n". At the end of the text this moves past the size and ends the
            // loop.
            at = end < units.size() && units[end] == u'\r' && end + 1 < units.size() && units[end + 1] == u'\n' ? end + 2 : end + 1;
        }
        return StringFromUnits(filtered);
    } catch (const ScriptException&) {
        // A script exception while filtering gives back the whole trace unfiltered, so no partial
        // result is returned.
        return trace;
    }
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::TraceLineFilter, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TraceLineFilter") {
    c.method(ORVEX_STATIC_METHOD(Public, FilterTrace), {"trace"}).method(ORVEX_STATIC_METHOD(Public, IsFilteredLine), {"line"});
}
