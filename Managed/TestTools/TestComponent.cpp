/*
 * Answers two questions about one test from its settings: whether the current platform rules it
 * out, and whether a logged exception is one it expects. The platform answer goes from the
 * engine's platform code to its name, from there to the flag of the same name, and then to the
 * mask. The exception answer compares names as text first and turns them into classes only where
 * the text differs. Neither question changes the component, so both can be asked repeatedly while
 * a test runs.
 */
#include "Managed/TestTools/TestComponent.h"

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/Assembly.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kShortestTimeLimit = 0.01f;

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Narrows a half-open range from both ends; text made of white space alone ends with begin equal
// to end and gives an empty string.
std::string TrimText(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsTrimmed(text[begin])) ++begin;
    while (end > begin && IsTrimmed(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Every piece between commas, trimmed; empty pieces stay.
std::vector<std::string> SplitNames(const std::string& list) {
    std::vector<std::string> pieces;
    size_t from = 0;
    // The loop stops at the last comma, so the piece after it is added separately below. "A, B"
    // gives "A" and then "B"; an empty list still gives one empty piece.
    for (size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
        pieces.push_back(TrimText(list.substr(from, comma - from)));
    pieces.push_back(TrimText(list.substr(from)));
    return pieces;
}

// The search by short name walks the loaded types, so it runs only when the direct lookup finds
// nothing. The result is null when both fail.
ScriptClass* ResolveType(const std::string& name) {
    ScriptRef<System::Type> type = System::Type::GetType(ScriptString::FromUtf8(name));
    if (!type) type = TestTools::TestComponent::FindTypeByShortName(ScriptString::FromUtf8(name));
    return type ? type->GetTypeClass() : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

void TestComponent::ctor() {
    expectedExceptionNames = ScriptString::FromUtf8("");
    timeLimitSeconds = 5.0f;
    // -1 has every bit set, so a new component accepts each platform that has a flag.
    platformMask = -1;
}

bool TestComponent::IsExcludedOnCurrentPlatform() {
    const std::string name = EnumValueText(Orvex::Script::ClassOfType<OrvexEngine::PlatformCode>(), int64_t(OrvexEngine::Application::get_platform()));
    try {
        const int64_t bit = System::Enum::ToInt64(System::Enum::Parse(System::Type::Of(Orvex::Script::ClassOfType<PlatformFlags>()), ScriptString::FromUtf8(name)));
        // For WindowsPlayer the bit is 4: a mask of 4 keeps the test, while a mask of 3 shares no
        // bit with it and excludes the test.
        return (bit & int64_t(platformMask)) == 0;
    } catch (const ScriptException&) {
        OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8("The platform " + name + " has no test platform flag; the test is skipped"));
        return true;
    }
}

bool TestComponent::IsExpectedException(const ScriptRef<ScriptString>& exceptionName) {
    using namespace ORVEX_FILE_ID;
    if (!exceptionExpected) return false;
    const std::string name = TrimText(ToUtf8(exceptionName));
    ScriptClass* nameClass = nullptr;
    // Kept apart from nameClass because null is also a valid lookup result; without it a name that
    // resolves to nothing would be searched for again at each piece.
    bool nameResolved = false;
    for (const std::string& piece : SplitNames(ToUtf8(expectedExceptionNames))) {
        // Equal text is enough, so a listed name can match even when no class can be found for it.
        if (piece == name) return true;
        if (!nameResolved) {
            nameClass = ResolveType(name);
            nameResolved = true;
        }
        ScriptClass* pieceClass = ResolveType(piece);
        // The listed class goes first and the logged one second; the order matters, and a name
        // without a class matches nothing here.
        if (nameClass != nullptr && pieceClass != nullptr && IsClassAssignable(pieceClass, nameClass)) return true;
    }
    return false;
}

// Returns the first exact match, case included, in the order the assemblies and their types are
// listed; types that share a name are not told apart.
ScriptRef<System::Type> TestComponent::FindTypeByShortName(const ScriptRef<ScriptString>& name) {
    const std::string wanted = ToUtf8(name);
    const auto assemblies = System::Reflection::Assembly::GetLoadedAssemblies();
    for (int32_t a = 0; a < assemblies->GetLength(); ++a) {
        const auto types = assemblies->Get(a)->GetTypes();
        for (int32_t t = 0; t < types->GetLength(); ++t) {
            ScriptRef<System::Type> type = types->Get(t);
            if (type->GetTypeClass()->name == wanted) return type;
        }
    }
    return nullptr;
}

void TestComponent::ClampTimeLimit() {
    // Zero or -3 becomes 0.01. A limit that is not a number compares false and stays, which the
    // runner's time check allows for.
    if (timeLimitSeconds < ORVEX_FILE_ID::kShortestTimeLimit) timeLimitSeconds = ORVEX_FILE_ID::kShortestTimeLimit;
}

}  // namespace TestTools

// IsExcludedOnCurrentPlatform parses platform names against these constants, so their spelling and
// values must stay in step with the enum.
ORVEX_REGISTER(TestTools::TestComponent::PlatformFlags, TestTools::kTestToolsImage, "", "PlatformFlags") {
    c.nestedIn<TestTools::TestComponent>().attribute<System::FlagsAttribute>()
     .constant("OSXEditor", 1 << 0).constant("OSXPlayer", 1 << 1).constant("WindowsPlayer", 1 << 2)
     .constant("OSXWebPlayer", 1 << 3).constant("OSXDashboardPlayer", 1 << 4).constant("WindowsWebPlayer", 1 << 5)
     .constant("WindowsEditor", 1 << 7).constant("IPhonePlayer", 1 << 8);
}

// Scripts know ClampTimeLimit under the name OnValidate only.
ORVEX_REGISTER(TestTools::TestComponent, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TestComponent") {
    c.field(ORVEX_FIELD(Public, expectedExceptionNames)).field(ORVEX_FIELD(Public, timeLimitSeconds))
     .field(ORVEX_FIELD(Public, skipTest)).field(ORVEX_FIELD(Public, passWhenAssertionsComplete))
     .field(ORVEX_FIELD(Public, exceptionExpected)).field(ORVEX_FIELD(Public, passOnExpectedException))
     .field(ORVEX_FIELD(Public, platformMask))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, IsExcludedOnCurrentPlatform))
     .method(ORVEX_METHOD(Public, IsExpectedException), {"exceptionName"})
     .method(ORVEX_STATIC_METHOD(Public, FindTypeByShortName), {"name"})
     .method(ORVEX_METHOD(Private, ClampTimeLimit).named("OnValidate"));
}
