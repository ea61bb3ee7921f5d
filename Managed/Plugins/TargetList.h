// A list of target records with a text form; every text form of the targeting library is
// joined and wrapped the same way.
#pragma once
#include "Managed/Plugins/Target.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <string>
#include <string_view>
#include <vector>

namespace Plugins::TargetKit {

class TargetList final : public System::List<Target> {
    ORVEX_SCRIPT_CLASS(TargetList);
public:
    static constexpr std::string_view kMissingObjectWord = "(null)";
    // The items joined with the library's separator inside its outer text.
    static std::string Wrapped(const std::vector<std::string>& items);

    void ctor() {}
    // A copy of the other list's records.
    void ctor(const ScriptRef<TargetList>& other) { AddRange(other); }
    ScriptRef<ScriptString> ToString() override;
};

}  // namespace Plugins::TargetKit
