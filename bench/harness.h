// A small self-contained timing harness for the benchmarks in this folder.
//
// Debian ships Google Benchmark for the host only, and our benchmarks must
// build from one source for Linux and for MinGW (run under Wine). This header
// offers the part of Google Benchmark's interface our benchmarks use, with
// the same meaning, so a benchmark reads as any Google Benchmark would:
//
//   static void SendRaw(benchmark::State& state) {
//       ...set-up...
//       for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(SendMessageA(w, m, 0, 0));
//       ...tear-down...
//   }
//   BENCHMARK(SendRaw);
//   BENCHMARK(Blit)->Arg(16)->Arg(256);     // state.range(0)
//   BENCHMARK_MAIN();
//
// State: range(i), iterations(), PauseTiming()/ResumeTiming(),
// SetBytesProcessed(), SetItemsProcessed(), SetLabel(), SkipWithError(),
// counters["name"] = value. Registration: Arg, Args, Range, RangeMultiplier,
// DenseRange, Iterations, MinTime, Repetitions, Unit (accepted; times are
// always printed in ns per iteration), Name.
//
// Each benchmark first grows its iteration count until one run lasts the
// minimum time (0.2 s unless --min-time=<s> or MinTime says otherwise), then
// runs that many iterations Repetitions times (3 by default) and reports the
// median. Options:
//   --filter=<f>       only benchmarks whose name matches f (also accepted as
//                      --benchmark_filter=): alternatives split by '|', each
//                      a substring, anchored by a leading '^' or a trailing
//                      '$'; a leading '-' keeps the names that do not match.
//                      (A subset of regular expressions: <regex> would make
//                      every benchmark take seconds longer to compile.)
//   --min-time=<s>     minimum time of a measured run (--benchmark_min_time=)
//   --repetitions=<n>  measured runs per benchmark
//   --csv              one line per benchmark: name,ns_per_op,bytes_per_s,
//                      items_per_s,label (scripts/bench uses this)
//   --list             print the names and exit
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

// Keeps the compiler from discarding a value or the computation behind it.
template <class T>
inline void DoNotOptimize(T const& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}
template <class T>
inline void DoNotOptimize(T& value) {
#if defined(__clang__)
    asm volatile("" : "+r,m"(value) : : "memory");
#else
    asm volatile("" : "+m,r"(value) : : "memory");
#endif
}
// Makes every pending memory write observable at this point.
inline void ClobberMemory() { asm volatile("" : : : "memory"); }

class State {
    using Clock = std::chrono::steady_clock;

  public:
    State(std::vector<int64_t> args, int64_t iterations) : args_(std::move(args)), maxIterations_(iterations) {}

    // The range-for protocol: `for ([[maybe_unused]] auto _ : state)` runs the body
    // max_iterations_ times, with the clock running from the first test of
    // the loop to the last.
    struct Value {};
    class Iterator {
      public:
        Iterator(State* state, int64_t left) : state_(state), left_(left) {}
        Value operator*() const { return {}; }
        Iterator& operator++() {
            --left_;
            return *this;
        }
        bool operator!=(Iterator const&) {
            if (left_ > 0) return true;
            state_->Finish();
            return false;
        }

      private:
        State* state_;
        int64_t left_;
    };
    // NOLINTBEGIN(readability-identifier-naming): the names of Google Benchmark
    Iterator begin() {
        started_ = true;
        ResumeTiming();
        return Iterator(this, error_ ? 0 : maxIterations_);
    }
    Iterator end() { return Iterator(this, 0); }

    int64_t range(std::size_t index = 0) const { return index < args_.size() ? args_[index] : 0; }
    int64_t iterations() const { return maxIterations_; }
    // NOLINTEND(readability-identifier-naming)

    void PauseTiming() {
        if (running_) {
            elapsed_ += Clock::now() - start_;
            running_ = false;
        }
    }
    void ResumeTiming() {
        if (!running_) {
            running_ = true;
            start_ = Clock::now();
        }
    }

    void SetBytesProcessed(int64_t bytes) { bytes_ = bytes; }
    void SetItemsProcessed(int64_t items) { items_ = items; }
    void SetLabel(std::string const& label) { label_ = label; }
    void SkipWithError(char const* message) {
        error_ = true;
        errorMessage_ = message ? message : "error";
    }

    std::map<std::string, double> counters;

    // Read by the runner.
    double Seconds() const { return std::chrono::duration<double>(elapsed_).count(); }
    bool Started() const { return started_; }
    bool Failed() const { return error_; }
    std::string const& ErrorMessage() const { return errorMessage_; }
    int64_t Bytes() const { return bytes_; }
    int64_t Items() const { return items_; }
    std::string const& Label() const { return label_; }

  private:
    void Finish() { PauseTiming(); }

    std::vector<int64_t> args_;
    int64_t maxIterations_;
    Clock::time_point start_{};
    Clock::duration elapsed_{};
    bool running_ = false;
    bool started_ = false;
    bool error_ = false;
    std::string errorMessage_;
    int64_t bytes_ = 0;
    int64_t items_ = 0;
    std::string label_;
};

using Function = void (*)(State&);

// One registered benchmark with its argument sets.
class Benchmark {
  public:
    Benchmark(char const* name, Function fn) : name_(name), fn_(fn) {}

    Benchmark* Arg(int64_t x) {
        argSets_.push_back({x});
        return this;
    }
    Benchmark* Args(std::initializer_list<int64_t> xs) {
        argSets_.push_back(xs);
        return this;
    }
    Benchmark* RangeMultiplier(int multiplier) {
        multiplier_ = multiplier > 1 ? multiplier : 2;
        return this;
    }
    // lo, then every power of the multiplier strictly between, then hi.
    Benchmark* Range(int64_t lo, int64_t hi) {
        argSets_.push_back({lo});
        int64_t power = 1;
        while (power <= lo) power *= multiplier_;
        for (; power < hi; power *= multiplier_) argSets_.push_back({power});
        if (hi != lo) argSets_.push_back({hi});
        return this;
    }
    Benchmark* DenseRange(int64_t lo, int64_t hi, int64_t step = 1) {
        for (int64_t x = lo; x <= hi; x += (step > 0 ? step : 1)) argSets_.push_back({x});
        return this;
    }
    Benchmark* Iterations(int64_t n) {
        fixedIterations_ = n;
        return this;
    }
    Benchmark* MinTime(double seconds) {
        minTime_ = seconds;
        return this;
    }
    Benchmark* Repetitions(int n) {
        repetitions_ = n;
        return this;
    }
    Benchmark* Unit(TimeUnit) { return this; }
    Benchmark* Name(std::string const& name) {
        name_ = name;
        return this;
    }

    std::string const& BaseName() const { return name_; }
    Function Fn() const { return fn_; }
    std::vector<std::vector<int64_t>> const& ArgSets() const { return argSets_; }
    int64_t FixedIterations() const { return fixedIterations_; }
    double MinTimeOr(double fallback) const { return minTime_ > 0 ? minTime_ : fallback; }
    int RepetitionsOr(int fallback) const { return repetitions_ > 0 ? repetitions_ : fallback; }

  private:
    std::string name_;
    Function fn_;
    std::vector<std::vector<int64_t>> argSets_;
    int multiplier_ = 8;
    int64_t fixedIterations_ = 0;
    double minTime_ = 0;
    int repetitions_ = 0;
};

namespace internal {

inline std::vector<Benchmark*>& Registry() {
    static std::vector<Benchmark*> registry;
    return registry;
}

inline Benchmark* Register(char const* name, Function fn) {
    // Registered benchmarks live until the process ends, as in Google Benchmark.
    Benchmark* b = new Benchmark(name, fn);
    Registry().push_back(b);
    return b;
}

struct Result {
    double nsPerOp = 0;
    double bytesPerSecond = 0;
    double itemsPerSecond = 0;
    int64_t iterations = 0;
    std::string label;
    std::map<std::string, double> counters;
    std::string error;
};

struct Options {
    std::string filter;
    double minTime = 0.2;
    int repetitions = 3;
    bool csv = false;
    bool list = false;
};

inline bool TakeValue(char const* arg, char const* name, char const** value) {
    std::size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    *value = arg + n + 1;
    return true;
}

inline bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        char const* a = argv[i];
        char const* v = nullptr;
        if (TakeValue(a, "--filter", &v) || TakeValue(a, "--benchmark_filter", &v)) {
            options->filter = v;
        } else if (TakeValue(a, "--min-time", &v) || TakeValue(a, "--benchmark_min_time", &v)) {
            options->minTime = std::atof(v);  // a trailing "s" is ignored by atof
        } else if (TakeValue(a, "--repetitions", &v) || TakeValue(a, "--benchmark_repetitions", &v)) {
            options->repetitions = std::max(1, std::atoi(v));
        } else if (std::strcmp(a, "--csv") == 0) {
            options->csv = true;
        } else if (std::strcmp(a, "--list") == 0 || std::strcmp(a, "--benchmark_list_tests") == 0) {
            options->list = true;
        } else {
            std::fprintf(stderr, "unknown option %s\n", a);
            return false;
        }
    }
    return true;
}

// One alternative of a filter: a substring, or anchored with ^ and $.
inline bool MatchesPattern(std::string const& name, std::string pattern) {
    bool atStart = !pattern.empty() && pattern.front() == '^';
    if (atStart) pattern.erase(0, 1);
    bool atEnd = !pattern.empty() && pattern.back() == '$';
    if (atEnd) pattern.pop_back();
    if (pattern.size() > name.size()) return false;
    if (atStart && atEnd) return name == pattern;
    if (atStart) return name.compare(0, pattern.size(), pattern) == 0;
    if (atEnd) return name.compare(name.size() - pattern.size(), pattern.size(), pattern) == 0;
    return name.find(pattern) != std::string::npos;
}

inline bool MatchesFilter(std::string const& name, std::string filter) {
    if (filter.empty()) return true;
    bool negate = filter.front() == '-';
    if (negate) filter.erase(0, 1);
    bool match = false;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = filter.find('|', start);
        if (MatchesPattern(name, filter.substr(start, bar - start))) {
            match = true;
            break;
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return match != negate;
}

inline std::string InstanceName(Benchmark const& b, std::vector<int64_t> const& args) {
    std::string name = b.BaseName();
    for (int64_t x : args) name += "/" + std::to_string(x);
    return name;
}

// Runs one benchmark instance: calibrates the iteration count, then takes
// the median of the measured runs.
inline Result RunInstance(Benchmark const& b, std::vector<int64_t> const& args, Options const& options) {
    Result result;
    double minTime = b.MinTimeOr(options.minTime);
    int64_t iterations = b.FixedIterations();
    if (iterations <= 0) {
        iterations = 1;
        for (;;) {
            State state(args, iterations);
            b.Fn()(state);
            if (state.Failed()) {
                result.error = state.ErrorMessage();
                return result;
            }
            if (!state.Started()) {
                result.error = "the benchmark ran no timing loop";
                return result;
            }
            double seconds = state.Seconds();
            if (seconds >= minTime || iterations >= (int64_t(1) << 40)) break;
            // Aim 40 % past the minimum from the rate seen so far, growing
            // at most tenfold per step while runs are too short to trust.
            double factor = seconds > 0 ? minTime * 1.4 / seconds : 10.0;
            if (seconds < minTime / 100) factor = std::min(factor, 10.0);
            factor = std::clamp(factor, 1.5, 100.0);
            iterations = static_cast<int64_t>(static_cast<double>(iterations) * factor) + 1;
        }
    }
    std::vector<std::pair<double, int>> perOp;  // (ns per op, run index)
    std::vector<State> runs;
    int repetitions = b.RepetitionsOr(options.repetitions);
    for (int r = 0; r < repetitions; ++r) {
        runs.emplace_back(args, iterations);
        b.Fn()(runs.back());
        if (runs.back().Failed()) {
            result.error = runs.back().ErrorMessage();
            return result;
        }
        perOp.emplace_back(runs.back().Seconds() * 1e9 / static_cast<double>(iterations), r);
    }
    std::sort(perOp.begin(), perOp.end());
    State const& median = runs[perOp[perOp.size() / 2].second];
    double seconds = median.Seconds();
    result.nsPerOp = perOp[perOp.size() / 2].first;
    result.iterations = iterations;
    if (seconds > 0) {
        result.bytesPerSecond = static_cast<double>(median.Bytes()) / seconds;
        result.itemsPerSecond = static_cast<double>(median.Items()) / seconds;
    }
    result.label = median.Label();
    result.counters = median.counters;
    return result;
}

inline void PrintRate(double perSecond, char const* unit) {
    char const* prefixes[] = {"", "k", "M", "G", "T"};
    int p = 0;
    while (perSecond >= 1000 && p < 4) {
        perSecond /= 1000;
        ++p;
    }
    std::printf("  %.3g %s%s/s", perSecond, prefixes[p], unit);
}

inline int RunAll(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) return 2;

    if (!options.csv && !options.list) {
        std::printf("%-48s %14s %14s\n", "benchmark", "ns/op", "iterations");
    }
    int failures = 0;
    for (Benchmark* b : Registry()) {
        std::vector<std::vector<int64_t>> argSets = b->ArgSets();
        if (argSets.empty()) argSets.push_back({});
        for (auto const& args : argSets) {
            std::string name = InstanceName(*b, args);
            if (!MatchesFilter(name, options.filter)) continue;
            if (options.list) {
                std::printf("%s\n", name.c_str());
                continue;
            }
            Result r = RunInstance(*b, args, options);
            if (!r.error.empty()) {
                ++failures;
                if (options.csv) std::printf("%s,,,,error: %s\n", name.c_str(), r.error.c_str());
                else std::printf("%-48s ERROR: %s\n", name.c_str(), r.error.c_str());
                std::fflush(stdout);
                continue;
            }
            if (options.csv) {
                std::printf("%s,%.2f,%.0f,%.0f,%s\n", name.c_str(), r.nsPerOp, r.bytesPerSecond, r.itemsPerSecond,
                            r.label.c_str());
            } else {
                std::printf("%-48s %14.1f %14lld", name.c_str(), r.nsPerOp, static_cast<long long>(r.iterations));
                if (r.bytesPerSecond > 0) PrintRate(r.bytesPerSecond, "B");
                if (r.itemsPerSecond > 0) PrintRate(r.itemsPerSecond, "items");
                for (auto const& [key, value] : r.counters) std::printf("  %s=%g", key.c_str(), value);
                if (!r.label.empty()) std::printf("  %s", r.label.c_str());
                std::printf("\n");
            }
            std::fflush(stdout);
        }
    }
    return failures ? 1 : 0;
}

}  // namespace internal
}  // namespace benchmark

#define ORVALIS_BENCH_CONCAT2(a, b) a##b
#define ORVALIS_BENCH_CONCAT(a, b) ORVALIS_BENCH_CONCAT2(a, b)
#define BENCHMARK(fn)                                                                            \
    static ::benchmark::Benchmark* ORVALIS_BENCH_CONCAT(bench_reg_, __LINE__) [[maybe_unused]] = \
        ::benchmark::internal::Register(#fn, fn)
#define BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return ::benchmark::internal::RunAll(argc, argv); }
