#include "Classes/SystemLanguage.h"

namespace { namespace ORVEX_FILE_ID {

struct LanguageRow {
    char code[3];
    int32_t number;
};

constexpr LanguageRow kLanguages[] = {
    {"af", 0}, {"ar", 1}, {"eu", 2}, {"be", 3}, {"bg", 4}, {"ca", 5}, {"zh", 6}, {"cs", 7},
    {"da", 8}, {"nl", 9}, {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
    {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
    {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"pl", 27}, {"pt", 28},
    {"ro", 29}, {"ru", 30}, {"hr", 31}, {"sr", 31}, {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35},
    {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
};

}}  // namespace ::ORVEX_FILE_ID

int32_t SystemLanguageFromCode(const std::string& code) {
    using namespace ORVEX_FILE_ID;
    if (code.size() < 2) return kSystemLanguageUnknown;
    for (const LanguageRow& row : kLanguages)
        if (code[0] == row.code[0] && code[1] == row.code[1]) return row.number;
    return kSystemLanguageUnknown;
}
