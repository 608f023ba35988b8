// Damaged versions of the example inputs: truncated, with bytes changed,
// with counts made huge or negative, and without whole sections. Every one
// must end with status 0 or an input error when read, and whole runs must
// satisfy the run judge (an answer, or a named error); the sanitizer build
// checks that no table is overrun.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/environment.h"
#include "base/input_file.h"
#include "engine/run_driver.h"
#include "input/readers.h"
#include "input/record_reader.h"
#include "model/run.h"
#include "support/run_judge.h"
#include "support/temp_dir.h"

namespace drovi {
namespace {

int readStatus(const std::string& bytes) {
    static const FixedEnvironment env("/tmp", LocalTime{});
    Run run(env);
    run.report.open("/dev/null");
    run.log.open("/dev/null");
    run.input.assign(bytes);
    ReadInput(run);
    return run.status.value();
}

std::vector<std::string> exampleFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(DROVI_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".inp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        files.push_back(s.str());
    }
    return files;
}

bool orderly(int status) { return status == 0 || (status >= 100 && status <= 199); }

// Files of the older formats ("DROVIP5" and untagged) have no headings and
// no END line.
bool olderFormat(const std::string& file) { return file.rfind("DROVIP6", 0) != 0; }

std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream in(file);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(CorruptedInput, ExamplesReadCleanly) {
    const auto files = exampleFiles();
    ASSERT_GE(files.size(), 5u);
    int older = 0;
    for (const auto& f : files) {
        EXPECT_EQ(readStatus(f), 0) << f.substr(0, 200);
        older += olderFormat(f);
    }
    EXPECT_GE(older, 2);  // the older formats are seeded too
}

TEST(CorruptedInput, TruncatedAnywhere) {
    for (const auto& f : exampleFiles()) {
        for (std::size_t cut = 0; cut < f.size(); cut += 7) {
            const int status = readStatus(f.substr(0, cut));
            ASSERT_TRUE(orderly(status)) << "cut at " << cut << " gave " << status;
            // Without its END line a current file cannot be complete (a file
            // of an older format cut inside the digits of its last value
            // may be).
            if (cut + 4 < f.size() && !olderFormat(f)) {
                EXPECT_NE(status, 0) << "cut at " << cut;
            }
        }
    }
}

TEST(CorruptedInput, BytesChanged) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (const auto& f : exampleFiles()) {
        for (int trial = 0; trial < 2000; ++trial) {
            std::string damaged = f;
            const int flips = 1 + static_cast<int>(next() % 4);
            for (int k = 0; k < flips; ++k) damaged[next() % damaged.size()] = static_cast<char>(next() & 0xFF);
            const int status = readStatus(damaged);
            ASSERT_TRUE(orderly(status)) << "trial " << trial << " gave " << status;
        }
    }
}

TEST(CorruptedInput, HugeAndNegativeCounts) {
    for (const auto& f : exampleFiles()) {
        std::vector<std::string> lines;
        std::istringstream in(f);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int value = 0;
            if (!ParseInteger(TrimRight(lines[i]), value)) continue;
            for (const char* replacement : {"999999999", "2147483647", "-7", "0", "301", "101"}) {
                std::string damaged;
                for (std::size_t j = 0; j < lines.size(); ++j) damaged += (j == i ? replacement : lines[j]) + "\n";
                const int status = readStatus(damaged);
                ASSERT_TRUE(orderly(status)) << "line " << i + 1 << " = " << replacement << " gave " << status;
            }
        }
    }
}

// The older formats hold most counts inside records of several values:
// every whole number of every record becomes huge, negative or zero.
TEST(CorruptedInput, HugeAndNegativeValuesInOlderRecords) {
    int changed = 0;
    for (const auto& f : exampleFiles()) {
        if (!olderFormat(f)) continue;
        const auto lines = linesOf(f);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::istringstream tokens(lines[i]);
            std::vector<std::string> words;
            for (std::string w; tokens >> w;) words.push_back(w);
            for (std::size_t t = 0; t < words.size(); ++t) {
                int value = 0;
                if (!ParseInteger(words[t], value)) continue;
                for (const char* replacement : {"999999999", "-7", "0", "81", "301"}) {
                    std::string damaged;
                    for (std::size_t j = 0; j < lines.size(); ++j) {
                        std::string line = lines[j];
                        if (j == i) {
                            line.clear();
                            for (std::size_t u = 0; u < words.size(); ++u)
                                line += (u ? " " : "") + (u == t ? std::string(replacement) : words[u]);
                        }
                        damaged += line + "\n";
                    }
                    const int status = readStatus(damaged);
                    ASSERT_TRUE(orderly(status))
                        << "line " << i + 1 << " value " << t + 1 << " = " << replacement << " gave " << status;
                    ++changed;
                }
            }
        }
    }
    EXPECT_GT(changed, 100);
}

// A whole run of one input in a scratch folder, judged.
class WholeRun {
public:
    WholeRun() { dir_.write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\nuser\ncompany\n"); }
    int run(const std::string& input) {
        dir_.write("pile.inp", input);
        status_ = RunAnalysis(env_);
        return status_;
    }
    std::string verdict() const {
        return testing::JudgeRun(status_, dir_.read("pile.out"), dir_.read("pile.plt"), dir_.read("pile.msg"));
    }

private:
    testing::TempDir dir_;
    const FixedEnvironment env_{dir_.path().string(), LocalTime{}};
    int status_ = 0;
};

// The same damage through whole runs: whatever reads without an input error
// goes on into the analysis, which must end in order too.
TEST(CorruptedInput, WholeRunsEndInOrder) {
    WholeRun run;
    std::uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int analysed = 0;
    for (const auto& f : exampleFiles()) {
        for (int trial = 0; trial < 150; ++trial) {
            std::string damaged = f;
            damaged[next() % damaged.size()] = static_cast<char>('0' + next() % 10);  // digits keep it readable
            const int status = run.run(damaged);
            ASSERT_EQ(run.verdict(), "") << "trial " << trial << " gave " << status;
            if (status <= 0) ++analysed;
        }
    }
    EXPECT_GT(analysed, 0);
}

// Inputs without one whole section (a heading and its data), or with only
// the tag and END: each names what is missing, or runs to an answer.
TEST(CorruptedInput, WholeSectionsRemoved) {
    WholeRun run;
    int removed = 0;
    for (const auto& f : exampleFiles()) {
        std::vector<std::string> lines;
        std::istringstream in(f);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // Headings are the lines in capitals after the tag (the data lines
        // of the examples hold numbers or mixed case).
        std::vector<std::size_t> headings;
        for (std::size_t i = 1; i < lines.size(); ++i)
            if (!lines[i].empty() && lines[i].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ -") == std::string::npos)
                headings.push_back(i);
        for (std::size_t h = 0; h + 1 < headings.size(); ++h) {
            std::string damaged;
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (i < headings[h] || i >= headings[h + 1]) damaged += lines[i] + "\n";
            const int status = run.run(damaged);
            EXPECT_EQ(run.verdict(), "") << "without " << lines[headings[h]] << ": " << status;
            const std::string& heading = lines[headings[h]];
            // A run of the sections' capacities alone needs no soil.
            const bool capacitiesOnly = f.find("ComputeEIOnly YES") != std::string::npos;
            const bool needed = heading == "OPTIONS" || heading == "SECTIONS" ||
                                (heading == "SOIL LAYERS" && !capacitiesOnly) || heading == "LOADING";
            if (needed) {
                EXPECT_GT(status, 0) << "without " << heading;
            }
            ++removed;
        }
    }
    EXPECT_GE(removed, 12);
    EXPECT_EQ(run.run("DROVIP6\nEND\n"), 117);  // no pile-property points
    EXPECT_EQ(run.verdict(), "");
}

// The older formats have no sections: any one record removed shifts every
// record after it, and the run must still end in order.
TEST(CorruptedInput, OlderRecordsRemoved) {
    WholeRun run;
    int removed = 0;
    for (const auto& f : exampleFiles()) {
        if (!olderFormat(f)) continue;
        const auto lines = linesOf(f);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string damaged;
            for (std::size_t j = 0; j < lines.size(); ++j)
                if (j != i) damaged += lines[j] + "\n";
            const int status = run.run(damaged);
            EXPECT_EQ(run.verdict(), "") << "without line " << i + 1 << ": " << status;
            ++removed;
        }
    }
    EXPECT_GE(removed, 40);
}

}  // namespace
}  // namespace drovi
