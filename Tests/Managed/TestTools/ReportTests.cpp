/*
 * Checks the XML test report by its written bytes, and beside it the tally of outcomes, the trace
 * line filter and the state of a new result. The report cases build result records, put them in a
 * script array, let the writer save them and search the text read back from disk. They match
 * fragments instead of the whole document, so values that change between runs, such as the date,
 * stay out of the comparison. Reports that are read back share one path in the script data folder,
 * so each is read before the next is written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Managed/TestTools/ResultTally.h"
#include "Managed/TestTools/TestReportXmlWriter.h"
#include "Managed/TestTools/TestResult.h"
#include "Managed/TestTools/TraceLineFilter.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestTools;
using Outcome = TestResult::Outcome;
using Results = TestReportXmlWriter::Results;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// The record belongs to no game object. A null message leaves the field as the constructor set it,
// which is a different case from passing an empty text.
ScriptRef<TestResult> Result(const char* name, Outcome outcome, const char* message = nullptr, double duration = 0.0) {
    ScriptRef<TestResult> result = New<TestResult>(ScriptRef<OrvexEngine::GameObject>());
    result->testName = Text(name);
    result->outcome = outcome;
    if (message != nullptr) result->message = Text(message);
    result->durationSeconds = duration;
    return result;
}

ScriptRef<Results> AsResults(std::initializer_list<ScriptRef<TestResult>> results) {
    ScriptRef<Results> array = Results::Create(int32_t(results.size()));
    int32_t i = 0;
    for (const auto& result : results) array->Set(i++, result);
    return array;
}

// Reads in binary so that line ends and the byte order mark arrive as written. If the file cannot
// be opened the result is an empty string, and the searches for expected text then fail.
std::string WriteAndRead(const ScriptRef<Results>& results) {
    const std::string path = OrvexTest::ScriptDataFolder() + "/Report.xml";
    New<TestReportXmlWriter>(Text("Scene"), Text(path))->WriteReport(results);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(TestReport, NoResultsGiveZeroCountersAndOnlyTheEnvironmentAndCulture) {
    const std::string xml = WriteAndRead(Results::Create(0));
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix: the UTF-8 byte order mark, then the declaration.
    EXPECT_EQ(xml.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>", 0), 0u) << xml;
    EXPECT_NE(xml.find("<test-results name=\"Scene\" total=\"0\" errors=\"0\" failures=\"0\" not-run=\"0\" inconclusive=\"0\" "
                       "ignored=\"0\" skipped=\"0\" invalid=\"0\" date=\""),
              std::string::npos) << xml;
    EXPECT_EQ(Count(xml, "<environment nunit-version="), 1u);
    EXPECT_EQ(Count(xml, "<culture-info current-culture="), 1u);
    EXPECT_EQ(Count(xml, "<test-case"), 0u);
}

TEST(TestReport, CasesCarryTheirStateTimeAndReasonOrFailure) {
    const std::string xml = WriteAndRead(AsResults({
        Result("Pending", Outcome::Pending, ""),
        Result("Quiet", Outcome::Passed, nullptr, 0.5),
        Result("Chatty", Outcome::Passed, "all went well", 1.23456),
        Result("Late", Outcome::TimedOut, "too slow", 5.0166),
    }));
    // The report's total counts the tests that ran: four results less the pending one give 3. The
    // timed-out test counts as an error, not as a failure.
    EXPECT_NE(xml.find("total=\"3\" errors=\"1\" failures=\"0\" not-run=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<test-case name=\"Pending\" executed=\"False\" result=\"Skipped\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<test-case name=\"Quiet\" executed=\"True\" result=\"Success\" success=\"True\" time=\"0.500\" />"),
              std::string::npos) << xml;
    // Times are rounded to three decimals, 1.23456 to 1.235. The tag stays open here because a
    // message follows, while Quiet, which has none, closes itself.
    EXPECT_NE(xml.find("time=\"1.235\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<![CDATA[all went well]]>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<test-case name=\"Late\" executed=\"True\" result=\"Cancelled\" success=\"False\" time=\"5.017\">"),
              std::string::npos) << xml;
    EXPECT_EQ(Count(xml, "<failure>"), 1u);
    // Pending and Chatty carry the two reasons; Late has a failure element instead.
    EXPECT_EQ(Count(xml, "<reason>"), 2u);
}

TEST(TestReport, AFailureMessageHoldingTheSectionEndIsSplitAcrossTwoSections) {
    const std::string xml = WriteAndRead(AsResults({Result("Broken", Outcome::Failed, "before]]>after")}));
    // A CDATA section ends at the first "]]>", so the writer cuts inside that mark: "]]" closes
    // the first section's text and ">" opens the second's. A parser that joins both gets
    // "before]]>after" back.
    EXPECT_NE(xml.find("<![CDATA[before]]]]><![CDATA[>after]]>"), std::string::npos) << xml;
}

TEST(TestReport, TheTallyCountsByReportState) {
    ScriptRef<ResultTally> tally = New<ResultTally>();
    tally->AddAll(AsResults({Result("A", Outcome::Passed, nullptr, 2.0), Result("B", Outcome::ThrewException),
                             Result("C", Outcome::TimedOut), Result("D", Outcome::Skipped), Result("E", Outcome::Failed)}));
    EXPECT_EQ(ToUtf8(tally->firstName), "A");
    EXPECT_EQ(tally->firstDuration, 2.0);
    EXPECT_EQ(tally->totalCount, 5);
    // A, B, C and E ran; D was skipped and is counted as ignored and not run.
    EXPECT_EQ(tally->runCount, 4);
    // B threw and C timed out, and both count as errors, which leaves E as the one failure.
    EXPECT_EQ(tally->errorCount, 2);
    EXPECT_EQ(tally->failureCount, 1);
    EXPECT_EQ(tally->ignoredCount, 1);
    EXPECT_EQ(tally->get_NotRunTotal(), 1);
}

TEST(TestReport, TraceFilterDropsToolFramesUnlessTheyOpenTheLineAndTrimsTheRest) {
    // The input mixes all three line ends: CR LF, LF and a lone CR. The result uses LF, ends its
    // last line too, and gains no empty line from the CR LF pair.
    const ScriptRef<ScriptString> filtered = TraceLineFilter::FilterTrace(
        Text("  Game.Turret.Fire ()\r\nat OrvexTest.TestSignals.Pass ()\nOrvexTest.TestSignals kept\r  Game.Turret.Aim ()  "));
    EXPECT_EQ(ToUtf8(filtered), "Game.Turret.Fire ()\nOrvexTest.TestSignals kept\nGame.Turret.Aim ()\n");
    EXPECT_FALSE(TraceLineFilter::FilterTrace(nullptr));
}

TEST(TestReport, ANewResultWasNotRunAndIsReportedSkipped) {
    ScriptRef<TestResult> result = New<TestResult>(ScriptRef<OrvexEngine::GameObject>());
    EXPECT_FALSE(result->get_wasRun());
    EXPECT_FALSE(result->get_passed());
    EXPECT_EQ(result->get_reportState(), ReportState::Skipped);
    EXPECT_FALSE(ToUtf8(result->get_id()).empty());
    result->Reset();
    EXPECT_EQ(ToUtf8(result->message), "");
    EXPECT_EQ(ToUtf8(result->stackTrace), "");
}

// The file system's errors end the report with an error to its caller, and nothing is written.
TEST(TestReport, AReportWhoseFolderIsMissingRaisesToItsCaller) {
    const std::string path = OrvexTest::ScriptDataFolder() + "/NoSuchFolder/Report.xml";
    const std::string raised = OrvexTest::RaisedExceptionName([&] {
        New<TestReportXmlWriter>(Text("Scene"), Text(path))->WriteReport(AsResults({Result("Quiet", Outcome::Passed)}));
    });
    EXPECT_EQ(raised, "DirectoryNotFoundException");
    // Opening the path for reading confirms that no file was left behind.
    EXPECT_FALSE(std::ifstream(path).good());
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// Names and messages are the tests' own texts: what XML reserves in them is escaped or kept in a section.
TEST(TestReport, NamesHoldingReservedCharactersAreEscaped) {
    ScriptRef<TestResult> odd = Result("a<b>&\"c'", Outcome::Skipped);
    const std::string xml = WriteAndRead(AsResults({odd, Result("x]]>y<z", Outcome::Failed, "m<&>")}));
    EXPECT_EQ(xml.find("a<b>"), std::string::npos) << xml;
    // The apostrophe stays as it is, since the attribute is enclosed in double quotes.
    EXPECT_NE(xml.find("name=\"a&lt;b&gt;&amp;&quot;c'\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<![CDATA[m<&>]]>"), std::string::npos) << xml;
}

// A section or an attribute may hold any character XML admits, and no other: a log's control codes would make the file unreadable.
TEST(TestReport, ControlCharactersInNamesMessagesAndTracesAreReplacedSoTheReportStaysReadable) {
    ScriptRef<TestResult> failed = Result("Colo\x1Bured", Outcome::Failed, "\x1B[31mred\x1B[0m\x01\x7F");
    // The NUL is added as a single character because a string literal converted to std::string
    // would end at it.
    failed->stackTrace = Text(std::string("Game.Turret\x0B\x0C") + '\0' + ".Fire ()");
    const std::string xml = WriteAndRead(AsResults({failed, Result("Told", Outcome::Passed, "tab\tlf\ncr\r\xEF\xBF\xBF")}));
    // The bytes are read as unsigned, otherwise those of multi-byte UTF-8 characters could compare
    // as negative and fail the check.
    for (const unsigned char c : xml) EXPECT_TRUE(c >= 0x20 || c == '\t' || c == '\n' || c == '\r') << int(c);
    // EF BF BD is U+FFFD, the replacement character. 0x7F passes unchanged because XML 1.0 admits
    // it.
    EXPECT_NE(xml.find("<![CDATA[\xEF\xBF\xBD[31mred\xEF\xBF\xBD[0m\xEF\xBF\xBD\x7F]]>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<![CDATA[Game.Turret\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.Fire ()"), std::string::npos) << xml;
    // Tab, LF and CR are admitted and kept; the noncharacter U+FFFF is not, and is replaced.
    EXPECT_NE(xml.find("<![CDATA[tab\tlf\ncr\r\xEF\xBF\xBD]]>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("name=\"Colo\xEF\xBF\xBDured\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("&#x"), std::string::npos) << xml;
}

}}  // namespace ::ORVEX_FILE_ID
