// Writes every hostile image file of tests/support/hostile_images.h into
// the folder named on the command line, one file per sample, so the fuzz
// targets start from the same bad inputs the tests load.
#include <cstdio>
#include <string>

#include "support/hostile_images.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_hostile_seeds <folder>\n");
        return 2;
    }
    int written = 0;
    for (const hostile::Sample& sample : hostile::Samples()) {
        std::string path = std::string(argv[1]) + "/" + sample.name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            std::perror(path.c_str());
            return 1;
        }
        bool ok =
            sample.bytes.empty() || std::fwrite(sample.bytes.data(), 1, sample.bytes.size(), f) == sample.bytes.size();
        if (std::fclose(f) != 0 || !ok) {
            std::perror(path.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("write_hostile_seeds: %d files in %s\n", written, argv[1]);
    return 0;
}
