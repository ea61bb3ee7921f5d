/*
 * Checks that new script GUIDs and the current culture come from what the engine sets.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Platform/ScriptRuntime/ClassLibrary/CultureInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Runtime/Core/Platform/GUID.h"
#include "Runtime/Mono/MonoDomain.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ManagedRuntimeHost, ScriptGuidsDrawFromTheEnginesGenerator) {
    SetGUIDGenerator([](uint8_t bytes[16]) {
        for (int i = 0; i < 16; ++i) bytes[i] = uint8_t(0xA0 + i);
    });
    const System::Guid guid = System::Guid::NewGuid();
    // Taken out before the check, so a failure cannot leave the test's generator installed.
    SetGUIDGenerator(nullptr);
    // The bytes run from A0 to AF. The first three fields are stored low byte first, so A0 A1 A2
    // A3 prints as a3a2a1a0; the last eight bytes print in order.
    EXPECT_EQ(ToUtf8(guid.ToString()), "a3a2a1a0-a5a4-a7a6-a8a9-aaabacadaeaf");
}

TEST(ManagedRuntimeHost, TheCurrentCultureFollowsTheDeviceLanguage) {
    EXPECT_EQ(ToUtf8(System::Globalization::CultureInfo::get_CurrentCulture()->get_Name()), "en-US");
    SetManagedRuntimeLanguage("fr");
    const auto culture = System::Globalization::CultureInfo::get_CurrentCulture();
    SetManagedRuntimeLanguage("en");
    EXPECT_EQ(ToUtf8(culture->get_Name()), "fr-FR");
    EXPECT_EQ(culture->GetDecimalSeparator(), u',');
}

}}  // namespace ::ORVEX_FILE_ID
