/*
 * Tests the search for fonts in the device's system folder: which files are listed, which family
 * and style each face is filed under, and when the system font table answers in place of the file.
 * The fixture points the device at an empty temporary folder, each test writes its files there,
 * and the first look-up then builds the map from them. The map and the table are shared by the
 * whole process, so both are emptied again after each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/Text/OSFontSearch.h"
#include "Tests/Runtime/Text/TextTestWorld.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Points the device at a folder of the test's own for one test.
class OSFontSearchTest : public testing::Test {
protected:
    void SetUp() override {
        StartTextWorld();
        // A map left from an earlier test would still answer with that test's paths.
        FreeOSFontMap();
        SetDeviceSystemFontsFolder(m_Folder.Path());
    }
    void TearDown() override {
        // Records left here would describe files of the same name in later tests and hide their
        // contents.
        GetSystemFontTable().clear();
        SetDeviceSystemFontsFolder(TestFontsFolder());
        FreeOSFontMap();
    }
    TemporaryFolder m_Folder;
};

TEST_F(OSFontSearchTest, FontFilesAreListedByExtensionInByteOrder) {
    for (const char* name : {"b.otf", "a.TTF", "c.txt", ".hidden.ttf", "d.ttf~", "e.Dfont", "f.ttc", "g.tmp"})
        WriteFile(m_Folder.Join(name), {});
    std::vector<std::string> paths;
    // The files are empty, so the listing goes by name alone. Case is ignored in the extension but
    // counts in the order, and hidden files and backups stay out.
    ListOSFontFiles(paths);
    EXPECT_EQ(paths, (std::vector<std::string>{m_Folder.Join("a.TTF"), m_Folder.Join("b.otf"), m_Folder.Join("e.Dfont"),
                                               m_Folder.Join("f.ttc")}));
}

TEST_F(OSFontSearchTest, TheMapHoldsEveryScalableFaceOnce) {
    WriteFile(m_Folder.Join("DejaVuSans.ttf"), ReadDejaVuFace("DejaVuSans"));
    WriteFile(m_Folder.Join("Sans-Copy.ttf"), ReadDejaVuFace("DejaVuSans"));
    WriteFile(m_Folder.Join("DejaVuSerif-Bold.ttf"), ReadDejaVuFace("DejaVuSerif-Bold"));
    // Four bytes that are no font: the scan has to pass over them and keep the other files.
    WriteFile(m_Folder.Join("broken.ttf"), {1, 2, 3, 4});
    const OSFontLocation* sans = FindOSFont("DejaVu Sans", 0);
    ASSERT_NE(sans, nullptr);
    // Both files say "Book": the first one found stays.
    EXPECT_EQ(sans->path, m_Folder.Join("DejaVuSans.ttf"));
    EXPECT_EQ(sans->faceIndex, 0);
    ASSERT_NE(FindOSFont("DejaVu Serif", 1), nullptr);
    // Just the bold face was written, and a missing style is not replaced by another one of the
    // family.
    EXPECT_EQ(FindOSFont("DejaVu Serif", 0), nullptr);
    EXPECT_EQ(FindOSFont("Nothing", 0), nullptr);
}

TEST_F(OSFontSearchTest, FilesTheTableDescribesAreNeverOpened) {
    FillSystemFontTableFromList(GetSystemFontTable(), kSystemFontList80);
    // Empty files: only the table can describe them.
    WriteFile(m_Folder.Join("Kailasa.ttf"), {});
    WriteFile(m_Folder.Join("_H_Helvetica.ttc"), {});
    // Kailasa's "Bold" face has no bold flag; its later "Regular" face takes style 0.
    const OSFontLocation* kailasa = FindOSFont("Kailasa", 0);
    ASSERT_NE(kailasa, nullptr);
    EXPECT_EQ(kailasa->faceIndex, 1);
    // Helvetica's "Regular" face 0 stays over the later "Light" face of style 0.
    EXPECT_EQ(FindOSFont("Helvetica", 0)->faceIndex, 0);
    EXPECT_EQ(FindOSFont("Helvetica", 3)->faceIndex, 3);
    // A second family from the same collection file, so one path can serve several family names.
    EXPECT_EQ(FindOSFont(".Helvetica Light", 2)->faceIndex, 7);
    std::string family, style;
    int styleFlags = 0, faceFlags = 0, faceCount = 0;
    // Faces 0 and 1 exist. Asking for face 2 fails, yet the count is still reported, which lets a
    // caller learn where to stop.
    EXPECT_FALSE(GetFontFileFaceInfo(m_Folder.Join("Kailasa.ttf"), 2, family, style, styleFlags, faceFlags, faceCount));
    EXPECT_EQ(faceCount, 2);
}

TEST(DefaultFallbackFontsTest, EndWithTheFaceThisDeviceHas) {
    StartTextWorld();
    const std::vector<std::string>& names = GetDefaultFallbackFontNames();
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "Arial");
    EXPECT_EQ(names[10], "LastResort");
    EXPECT_EQ(names.back(), "DejaVu Sans");
}

}}  // namespace ::ORVEX_FILE_ID
