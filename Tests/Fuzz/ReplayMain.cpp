// Runs a fuzz entry over every file of its checked-in corpus, so the normal build tests it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace { namespace ORVEX_FILE_ID {

int RunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) { std::fprintf(stderr, "cannot read %s\n", path.c_str()); return 1; }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file still comes as a valid pointer, as the fuzzing engine gives it: entries hand
    // their input to memcmp and memcpy, which take no null pointer even for no bytes.
    static const uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
    return 0;
}

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    using namespace ORVEX_FILE_ID;
    int inputs = 0;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) { failures += RunFile(file); ++inputs; }
        } else {
            failures += RunFile(arg);
            ++inputs;
        }
    }
    if (inputs == 0) { std::fprintf(stderr, "no corpus inputs\n"); return 1; }
    std::printf("replayed %d inputs\n", inputs);
    return failures == 0 ? 0 : 1;
}
