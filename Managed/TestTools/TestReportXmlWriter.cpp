/*
 * Turns an array of results into one indented XML document. The constructor sets up a writer for
 * the path; WriteReport then sends the header with its totals, one element per result, and closes
 * the writer, so an instance serves for one report. The methods share that writer and its open
 * element, which means their calls must follow the order and nesting of the document. Attribute
 * values and CDATA texts first pass through XmlCharactersOf, because names and logs can hold
 * characters XML forbids.
 */
#include "Managed/TestTools/TestReportXmlWriter.h"

#include <string>
#include <string_view>

#include "Managed/TestTools/ResultTally.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Managed/TestTools/TraceLineFilter.h"
#include "Platform/ScriptRuntime/ClassLibrary/CultureInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/Environment.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/OperatingSystem.h"
#include "Platform/ScriptRuntime/ClassLibrary/Version.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlTextWriter.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using TestTools::ReportState;

constexpr const char* kComment = "This file represents the results of running a test suite";
// The tools' module carries no version of its own.
constexpr const char* kToolsVersion = "0.0.0.0";
// WriteSplitCData looks for this sequence and cuts inside it, since a CDATA section would end
// there.
constexpr std::u16string_view kCDataEnd = u"]]>";

// Indexed by the number of the ReportState, so the order of the names must follow that enum.
const char* const kStateNames[] = {"Inconclusive", "NotRunnable", "Skipped", "Ignored", "Success", "Failure", "Error", "Cancelled"};

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }
// Capitalised as .NET prints a boolean, unlike the lower case of XML Schema.
std::string Bool(bool value) { return value ? "True" : "False"; }

// XML 1.0 admits no other control character, not even as a reference; a name or a log holding one (a
// terminal colour code, say) would leave the report unreadable, so each is written as the replacement character.
bool IsXmlCharacter(char16_t unit) {
    // The test sees single UTF-16 units. Surrogate halves pass, so a character stored as two units
    // is kept.
    return unit == u'\t' || unit == u'\n' || unit == u'\r' || (unit >= 0x20 && unit != 0xFFFE && unit != 0xFFFF);
}

// Replaces unit for unit in a copy, so the length and the positions of the other characters stay
// the same.
std::u16string XmlCharactersOf(std::u16string_view units) {
    std::u16string out(units);
    for (char16_t& unit : out)
        if (!IsXmlCharacter(unit)) unit = u'\uFFFD';
    return out;
}

// A number outside the table is written as digits, so 9 gives "9" instead of reading past the end.
std::string StateName(ReportState state) {
    const int32_t code = int32_t(state);
    return code >= 0 && code < 8 ? kStateNames[code] : std::to_string(code);
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

void TestReportXmlWriter::ctor(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& filePath) {
    // The true asks the encoding for a byte order mark at the start of the file.
    writer = New<System::Xml::XmlTextWriter>(filePath, ScriptRef<ScriptObject>(New<System::Text::UTF8Encoding>(true)));
    reportName = name;
}

// Works only while a start tag is open: after WriteStartElement and before any child element or
// text. The value becomes UTF-16 for the filter and a script string again for the writer.
void TestReportXmlWriter::Attribute(const char* name, const std::string& value) {
    const std::u16string kept = ORVEX_FILE_ID::XmlCharactersOf(UnitsOf(ORVEX_FILE_ID::Text(value)));
    writer->WriteAttributeString(ORVEX_FILE_ID::Text(name), StringFromUnits(kept));
}

void TestReportXmlWriter::WriteReport(const ScriptRef<Results>& results) {
    WriteHeader(results);
    for (int32_t i = 0; i < results->GetLength(); ++i) WriteTestCase(results->Get(i));
    // Ends test-results, which WriteHeader leaves open so that the test cases become its children.
    writer->WriteEndElement();
    writer->WriteEndDocument();
    writer->Flush();
    writer->Close();
}

void TestReportXmlWriter::WriteHeader(const ScriptRef<Results>& results) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<ResultTally> tally = New<ResultTally>();
    // The totals are attributes of the root element and so come before the cases; the results are
    // therefore counted in a pass of their own.
    tally->AddAll(results);
    writer->set_Formatting(System::Xml::Formatting::Indented);
    // Passing false writes standalone="no" into the XML declaration.
    writer->WriteStartDocument(false);
    writer->WriteComment(Text(kComment));
    writer->WriteStartElement(Text("test-results"));
    // The clock is read once, so the date and the time below belong to the same moment even around
    // midnight.
    const System::DateTime now = System::DateTime::get_Now();
    Attribute("name", ToUtf8(reportName));
    // The total is the tally's count of tests run, not the length of the array.
    Attribute("total", std::to_string(tally->runCount));
    Attribute("errors", std::to_string(tally->errorCount));
    Attribute("failures", std::to_string(tally->failureCount));
    Attribute("not-run", std::to_string(tally->get_NotRunTotal()));
    Attribute("inconclusive", std::to_string(tally->inconclusiveCount));
    Attribute("ignored", std::to_string(tally->ignoredCount));
    Attribute("skipped", std::to_string(tally->skippedCount));
    Attribute("invalid", std::to_string(tally->notRunnableCount));
    Attribute("date", now.ToString("yyyy-MM-dd"));
    Attribute("time", now.ToString("HH:mm:ss"));
    // Starting a child closes the root's start tag: an attribute meant for test-results has to be
    // written above this line.
    writer->WriteStartElement(Text("environment"));
    const ScriptRef<System::OperatingSystem> system = System::Environment::get_OSVersion();
    Attribute("nunit-version", kToolsVersion);
    Attribute("clr-version", ToUtf8(System::Environment::get_Version()->ToString()));
    Attribute("os-version", ToUtf8(system->ToString()));
    Attribute("platform", ToUtf8(system->get_Platform()));
    Attribute("cwd", ToUtf8(System::Environment::get_CurrentDirectory()));
    Attribute("machine-name", ToUtf8(System::Environment::get_MachineName()));
    Attribute("user", ToUtf8(System::Environment::get_UserName()));
    Attribute("user-domain", ToUtf8(System::Environment::get_UserDomainName()));
    writer->WriteEndElement();
    writer->WriteStartElement(Text("culture-info"));
    Attribute("current-culture", ToUtf8(System::Globalization::CultureInfo::get_CurrentCulture()->get_Name()));
    Attribute("current-uiculture", ToUtf8(System::Globalization::CultureInfo::get_CurrentUICulture()->get_Name()));
    writer->WriteEndElement();
}

void TestReportXmlWriter::WriteTestCase(const ScriptRef<IReportableResult>& result) {
    using namespace ORVEX_FILE_ID;
    writer->WriteStartElement(Text("test-case"));
    Attribute("name", ToUtf8(result->get_fullTestName()));
    Attribute("executed", Bool(result->get_wasRun()));
    const ReportState state = result->get_reportState();
    Attribute("result", StateName(state));
    // A case that was not run has neither a success nor a time attribute, so a reader must treat
    // both as optional.
    if (result->get_wasRun()) {
        Attribute("success", Bool(result->get_passed()));
        // Seconds with three decimals, so 1.5 is written with two trailing zeros.
        Attribute("time", ToUtf8(System::Double::ToString(result->get_durationSeconds(), Text("0.000"))));
    }
    switch (state) {
    case ReportState::Failure:
    case ReportState::Error:
    // A TestResult that timed out arrives here as Cancelled and is written as a failure, with
    // message and trace.
    case ReportState::Cancelled: WriteFailure(result); break;
    case ReportState::NotRunnable:
    case ReportState::Skipped:
    case ReportState::Ignored: WriteReason(result); break;
    case ReportState::Inconclusive:
    case ReportState::Success:
        // The test is for a missing message, not an empty one: an empty text still produces a
        // reason element.
        if (result->get_message()) WriteReason(result);
        break;
    default: break;
    }
    writer->WriteEndElement();
}

void TestReportXmlWriter::WriteReason(const ScriptRef<IReportableResult>& result) {
    writer->WriteStartElement(ORVEX_FILE_ID::Text("reason"));
    writer->WriteStartElement(ORVEX_FILE_ID::Text("message"));
    // One section cannot hold the section end; it is split as the failure's texts are.
    WriteSplitCData(result->get_message());
    writer->WriteEndElement();
    writer->WriteEndElement();
}

void TestReportXmlWriter::WriteFailure(const ScriptRef<IReportableResult>& result) {
    using namespace ORVEX_FILE_ID;
    writer->WriteStartElement(Text("failure"));
    writer->WriteStartElement(Text("message"));
    WriteSplitCData(result->get_message());
    writer->WriteEndElement();
    writer->WriteStartElement(Text("stack-trace"));
    // The stack-trace element is written even without a trace and then stays empty. The filter
    // sees the whole trace before it is split into sections.
    if (const ScriptRef<ScriptString> trace = result->get_stackTrace()) WriteSplitCData(TraceLineFilter::FilterTrace(trace));
    writer->WriteEndElement();
    writer->WriteEndElement();
}

// Cuts after the two brackets of each section end, so no section holds all three characters.
// "a]]>b" becomes the sections "a]]" and ">b", which a parser joins to the same text again. Empty
// text gives one empty section.
void TestReportXmlWriter::WriteSplitCData(const ScriptRef<ScriptString>& text) {
    const std::u16string kept = ORVEX_FILE_ID::XmlCharactersOf(UnitsOf(text));
    // The view points into kept, which therefore has to stay a named variable for the whole loop.
    const std::u16string_view units = kept;
    for (size_t from = 0;;) {
        const size_t end = units.find(ORVEX_FILE_ID::kCDataEnd, from);
        if (end == std::u16string_view::npos) {
            writer->WriteCData(StringFromUnits(units.substr(from)));
            return;
        }
        writer->WriteCData(StringFromUnits(units.substr(from, end + 2 - from)));
        from = end + 2;
        if (from >= units.size()) return;
    }
}

}  // namespace TestTools

// Scripts can construct the writer and call WriteReport; the methods that write single parts are
// not registered, as they rely on elements opened by their callers.
ORVEX_REGISTER(TestTools::TestReportXmlWriter, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TestReportXmlWriter") {
    c.field(ORVEX_FIELD(Private, writer)).field(ORVEX_FIELD(Private, reportName))
     .ctor(ORVEX_METHOD(Public, ctor), {"name", "filePath"}).method(ORVEX_METHOD(Public, WriteReport), {"results"});
}
