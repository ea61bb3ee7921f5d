#include "Classes/DeviceGeneration.h"

#include <cstdlib>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

struct ModelRow {
    const char* text;
    bool prefix;       // begins with the text, else equals it
    int32_t code;      // the code, or the code below `split`
    int32_t split;     // 0: no split; else the number after the comma decides
    int32_t codeFrom;  // the code at or above `split`
};

// Tested in order: the families' catch-alls come last.
constexpr ModelRow kRows[] = {
    {"iPhone2,1", false, 3, 0, 0},
    {"iPhone3,", true, 8, 0, 0},
    {"iPhone4,", true, 11, 0, 0},
    {"iPhone6,", true, 18, 0, 0},
    {"iPod1,1", false, 4, 0, 0},
    {"iPod2,1", false, 5, 0, 0},
    {"iPod3,1", false, 6, 0, 0},
    {"iPod4,1", false, 9, 0, 0},
    {"iPod5,", true, 14, 0, 0},
    {"iPad1,1", false, 7, 0, 0},
    {"iPhone5,", true, 13, 3, 17},
    {"iPad2,", true, 10, 5, 15},
    {"iPad3,", true, 12, 4, 16},
    {"iPhone", true, 10001, 0, 0},
    {"iPad", true, 10002, 0, 0},
    {"iPod", true, 10003, 0, 0},
};

bool Matches(const ModelRow& row, const std::string& model) {
    return row.prefix ? model.compare(0, std::strlen(row.text), row.text) == 0 : model == row.text;
}

}}  // namespace ::ORVEX_FILE_ID

int32_t DeviceGenerationFromModel(const std::string& model) {
    using namespace ORVEX_FILE_ID;
    for (const ModelRow& row : kRows) {
        if (!Matches(row, model)) continue;
        if (row.split == 0) return row.code;
        const int number = std::atoi(model.c_str() + std::strlen(row.text));
        return number < row.split ? row.code : row.codeFrom;
    }
    return 0;
}
