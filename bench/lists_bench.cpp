// TStringList against the standard library: LoadFromFile of a file of a
// million lines (about 40 MB, written to a temporary folder when the first
// case needs it and removed at exit) against std::getline into a
// std::vector<std::string>, and the Text getter and setter at three sizes
// beside the same work done on a std::vector, to show that they grow
// linearly (past the processor's caches both grow faster than the line
// count, the reference as much as the list).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "containers/list.h"
#include "containers/string_list.h"
#include "harness.h"

namespace {

constexpr int kLines = 1000000;

// Lines of 30 to 48 bytes, so the file is about 40 MB with its line ends.
std::string LineNumber(int i) {
    std::string line = "line " + std::to_string(i) + " ";
    line.append(static_cast<size_t>(24 + (static_cast<long long>(i) * 7919) % 19), static_cast<char>('a' + i % 26));
    return line;
}

// The big file, one per line end: 0 = CR LF, 1 = LF, 2 = a lone CR.
class BigFile {
  public:
    static const std::string& Path(int lineEnd) {
        static BigFile files;
        return files.paths_[lineEnd];
    }

  private:
    BigFile() {
        std::error_code error;
        folder_ = std::filesystem::temp_directory_path(error) / "orvalis-lists-bench";
        std::filesystem::create_directories(folder_, error);
        const char* ends[3] = {"\r\n", "\n", "\r"};
        const char* names[3] = {"crlf.txt", "lf.txt", "cr.txt"};
        for (int e = 0; e < 3; ++e) {
            paths_[e] = (folder_ / names[e]).string();
            std::FILE* file = std::fopen(paths_[e].c_str(), "wb");
            if (!file) continue;
            for (int i = 0; i < kLines; ++i) {
                std::string line = LineNumber(i) + ends[e];
                std::fwrite(line.data(), 1, line.size(), file);
            }
            std::fclose(file);
        }
    }
    ~BigFile() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    std::filesystem::path folder_;
    std::string paths_[3];
};

int64_t FileBytes(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

void LoadFromFile(benchmark::State& state) {
    const std::string& path = BigFile::Path(static_cast<int>(state.range(0)));
    int count = 0;
    for ([[maybe_unused]] auto _ : state) {
        orvalis::TStringList list;
        list.LoadFromFile(path);
        count = list.GetCount();
        benchmark::DoNotOptimize(list.Strings);
    }
    if (count != kLines) state.SkipWithError("the file did not load");
    state.SetBytesProcessed(FileBytes(path) * state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(count) * state.iterations());
}
BENCHMARK(LoadFromFile)->Arg(0)->Arg(1)->Arg(2);

// The reference: the same file through std::getline into a vector.
void GetlineIntoVector(benchmark::State& state) {
    const std::string& path = BigFile::Path(static_cast<int>(state.range(0)));
    size_t count = 0;
    for ([[maybe_unused]] auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        count = lines.size();
        benchmark::DoNotOptimize(lines.data());
    }
    if (count != static_cast<size_t>(kLines)) state.SkipWithError("the file did not load");
    state.SetBytesProcessed(FileBytes(path) * state.iterations());
}
BENCHMARK(GetlineIntoVector)->Arg(0)->Arg(1);

void Fill(orvalis::TStringList& list, int lines) {
    for (int i = 0; i < lines; ++i) list.Add(LineNumber(i));
}

void SaveToFile(benchmark::State& state) {
    orvalis::TStringList list;
    Fill(list, kLines);
    std::string path = BigFile::Path(0) + ".saved";
    for ([[maybe_unused]] auto _ : state) list.SaveToFile(path);
    state.SetBytesProcessed(FileBytes(path) * state.iterations());
    std::remove(path.c_str());
}
BENCHMARK(SaveToFile);

void Add(benchmark::State& state) {
    int lines = static_cast<int>(state.range(0));
    std::string line = LineNumber(1);
    for ([[maybe_unused]] auto _ : state) {
        orvalis::TStringList list;
        for (int i = 0; i < lines; ++i) list.Add(line);
        benchmark::DoNotOptimize(list.Strings);
    }
    state.SetItemsProcessed(static_cast<int64_t>(lines) * state.iterations());
}
BENCHMARK(Add)->Arg(100000)->Arg(1000000);

// IndexOf of the last line (/0) and of a line the list does not hold (/1)
// among 1 000 000: a whole search either way.
void IndexOf(benchmark::State& state) {
    static orvalis::TStringList* list = [] {
        auto* made = new orvalis::TStringList;
        Fill(*made, kLines);
        return made;
    }();
    std::string wanted = state.range(0) == 0 ? LineNumber(kLines - 1) : LineNumber(kLines);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(list->IndexOf(wanted));
    if ((list->IndexOf(wanted) >= 0) != (state.range(0) == 0)) state.SkipWithError("IndexOf answered wrongly");
    state.SetItemsProcessed(static_cast<int64_t>(kLines) * state.iterations());
}
BENCHMARK(IndexOf)->Arg(0)->Arg(1);

void PointerListAdd(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    static int value;
    for ([[maybe_unused]] auto _ : state) {
        orvalis::TList list;
        for (int i = 0; i < count; ++i) list.Add(&value);
        benchmark::DoNotOptimize(list.Items);
    }
    state.SetItemsProcessed(static_cast<int64_t>(count) * state.iterations());
}
BENCHMARK(PointerListAdd)->Arg(100000)->Arg(1000000);

void TextGet(benchmark::State& state) {
    orvalis::TStringList list;
    Fill(list, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(list.GetText().size());
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(TextGet)->Arg(10000)->Arg(100000)->Arg(1000000);

// The reference for the getter: the same lines in a std::vector joined
// into one std::string, which is kept, and a copy of it returned.
void JoinVector(benchmark::State& state) {
    std::vector<std::string> lines;
    for (int i = 0; i < state.range(0); ++i) lines.push_back(LineNumber(i));
    std::string kept;
    for ([[maybe_unused]] auto _ : state) {
        size_t length = 0;
        for (const auto& line : lines) length += line.size() + 1;
        kept.clear();
        kept.reserve(length);
        for (const auto& line : lines) {
            kept += line;
            kept += '\n';
        }
        std::string copy = kept;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(JoinVector)->Arg(10000)->Arg(100000)->Arg(1000000);

void TextSet(benchmark::State& state) {
    orvalis::TStringList source;
    Fill(source, static_cast<int>(state.range(0)));
    std::string text = source.GetText();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        orvalis::TStringList* list = new orvalis::TStringList;
        state.ResumeTiming();
        list->SetText(text);
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(TextSet)->Arg(10000)->Arg(100000)->Arg(1000000);

// The reference for the setter: a copy of the text kept, and its lines
// pushed into a std::vector.
void SplitIntoVector(benchmark::State& state) {
    orvalis::TStringList source;
    Fill(source, static_cast<int>(state.range(0)));
    std::string text = source.GetText();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        auto* lines = new std::vector<std::string>;
        state.ResumeTiming();
        std::string kept = text;
        size_t start = 0;
        for (size_t end; (end = kept.find('\n', start)) != std::string::npos; start = end + 1)
            lines->emplace_back(kept, start, end - start);
        lines->emplace_back(kept, start, std::string::npos);
        benchmark::DoNotOptimize(lines->data());
        state.PauseTiming();
        delete lines;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(SplitIntoVector)->Arg(10000)->Arg(100000)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
