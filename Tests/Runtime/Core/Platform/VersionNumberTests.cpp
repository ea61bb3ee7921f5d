#include "Runtime/Core/Platform/VersionNumber.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace { namespace ORVEX_FILE_ID {

TEST(VersionNumber, PacksDigitsReleaseTypeAndNumber) {
    struct Case {
        const char* text;
        uint32_t number;
    };
    const Case cases[] = {
        {"", 0},
        {"4.5", 0x04508000u},
        {"4.5.5p3", 0x0455A003u},
        {"10.2.1f1", 0x10218001u},
        {"3.5.7d2", 0x03572002u},
        {"3.5.7a12", 0x03574012u},
        {"3.5.7B1", 0x03576001u},
        {"3.5.7r123", 0x03578123u},
        {"3.5.7x4", 0x03570004u},     // any other letter is type 0
        {"19.1", 0x01000000u},         // a second digit 9 is not part of the major
        {"4", 0x04008000u},
        {"4.5f", 0x04508000u},
        {"4.5.1f1234", 0x04518123u},  // at most three digits after the letter
        {"4.", 0x04008000u},          // nothing read past the end
        {"4.5.", 0x04508000u},
    };
    for (const Case& c : cases) EXPECT_EQ(VersionStringToNumber(c.text), c.number) << c.text;
}

TEST(VersionNumber, PackedNumbersOrderVersions) {
    EXPECT_LT(VersionStringToNumber("4.5.5b1"), VersionStringToNumber("4.5.5f1"));
    EXPECT_LT(VersionStringToNumber("4.5.5f1"), VersionStringToNumber("4.5.5p3"));
    EXPECT_LT(VersionStringToNumber("4.5.5p3"), VersionStringToNumber("4.6"));
    EXPECT_LT(VersionStringToNumber("4.6"), VersionStringToNumber("10.0"));
}

}}  // namespace ::ORVEX_FILE_ID
