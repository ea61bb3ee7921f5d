// A stand-in's state file damaged before its first read, and the check that the damage was
// reported once and the file kept aside, whatever saves followed.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace OrvexTest {

inline const char kDamagedStateText[] = "garbage\n";

inline bool WriteDamagedStateFile(const std::string& path) {
    return CreateDeviceFolder(DeleteLastPathNameComponent(path)) &&
           WriteBytesToFile(kDamagedStateText, sizeof(kDamagedStateText) - 1, path);
}

inline void ExpectReportedOnceAndKeptAside(const LogCapture& log, const std::string& path) {
    size_t reports = 0;
    for (const LoggedMessage& m : log.Get()) reports += m.message.find("is damaged") != std::string::npos;
    EXPECT_EQ(reports, 1u) << path;
    std::string text;
    EXPECT_TRUE(ReadStringFromFile(text, path + ".damaged")) << path;
    EXPECT_EQ(text, kDamagedStateText) << path;
}

}  // namespace OrvexTest
