// Compares two texts three-way under a text-comparison kind, optionally in lower case first.
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

namespace TestTools {

class TextProbe final : public TypedComparisonProbe<ScriptRef<ScriptString>, ScriptRef<ScriptString>> {
    ORVEX_SCRIPT_CLASS(TextProbe);
public:
    enum class Mode : int32_t { Eq = 0, Ne = 1, Before = 2, After = 3 };
    Mode mode;
    System::StringComparison comparisonKind;
    bool lowerCaseFirst;

    void ctor();
    int32_t GetSearchDepth() override { return 2; }
    bool CompareTyped(ScriptRef<ScriptString> first, ScriptRef<ScriptString> second) override;
};

}  // namespace TestTools
