// Replays fuzz inputs without libFuzzer: each argument is a file or a folder of files.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Defined by the fuzz target linked in with this main, so each replay program runs exactly one
// target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

static int g_replayed = 0;

static void replay(const std::filesystem::path& p) {
    ++g_replayed;
    // Binary mode keeps every byte as stored. A path that cannot be opened leaves the string
    // empty, and the target still runs, on zero bytes.
    std::ifstream in(p, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            // Entries go straight to replay, without descending into subfolders.
            for (const auto& e : std::filesystem::directory_iterator(p)) replay(e.path());
        } else {
            replay(p);
        }
    }
    std::printf("replayed %d inputs\n", g_replayed);
    return 0;
}
