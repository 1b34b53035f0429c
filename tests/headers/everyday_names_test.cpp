// The everyday functions by their generic names from C (everyday_names.c).
#include "winapi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/headers/everyday_names.h"

namespace {

TEST(CEverydayNames, FunctionsByTheirGenericNames) {
    std::string path =
        (std::filesystem::temp_directory_path() / ("orvx-everyday-" + std::to_string(GetCurrentProcessId()) + ".txt"))
            .string();
    EXPECT_EQ(CheckEverydayNames(path.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
