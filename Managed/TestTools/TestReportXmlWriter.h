// Writes a run's results as an XML document in the layout of the NUnit 2.5 result file, with the
// test cases directly under the root element. The file is written whole when the report ends, so
// a crash while writing leaves an earlier report as it was.
#pragma once
#include "Managed/TestTools/IReportableResult.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System::Xml { class XmlTextWriter; }

namespace TestTools {

class TestReportXmlWriter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TestReportXmlWriter);
public:
    using Results = ScriptArrayOf<ScriptRef<IReportableResult>>;

    ScriptRef<System::Xml::XmlTextWriter> writer;
    ScriptRef<ScriptString> reportName;

    void ctor(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& filePath);
    void WriteReport(const ScriptRef<Results>& results);

private:
    void WriteHeader(const ScriptRef<Results>& results);
    void WriteTestCase(const ScriptRef<IReportableResult>& result);
    void WriteReason(const ScriptRef<IReportableResult>& result);
    void WriteFailure(const ScriptRef<IReportableResult>& result);
    void WriteSplitCData(const ScriptRef<ScriptString>& text);
    void Attribute(const char* name, const std::string& value);
};

}  // namespace TestTools
