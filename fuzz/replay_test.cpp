// Every input kept under fuzz/ runs through its target as a plain test, with
// the normal compiler and without libFuzzer: the seed corpora (the real
// content and small crafted files) and the regression inputs of every fault
// the fuzzing found. A target that breaks a promise aborts with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace fs = std::filesystem;

namespace {

const fs::path kept = fs::path(QZD_SOURCE_DIR) / "fuzz";

fuzz::target_body find_target(const std::string& name)
{
    std::size_t count = 0;
    const fuzz::target_entry* list = fuzz::registered_targets(count);
    for (std::size_t i = 0; i < count; ++i)
        if (name == list[i].name)
            return list[i].run;
    return nullptr;
}

std::vector<fs::path> inputs_of(const std::string& target)
{
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regress"}) {
        const fs::path dir = kept / kind / target;
        if (!fs::is_directory(dir))
            continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class Replay : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(Replay, EveryKeptInputPasses)
{
    const std::string name = GetParam();
    const fuzz::target_body run = find_target(name);
    ASSERT_NE(run, nullptr) << "no fuzz target named " << name;
    const std::vector<fs::path> files = inputs_of(name);
    ASSERT_FALSE(files.empty()) << "fuzz/corpus/" << name << " holds no seed";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "cannot read " << file;
        const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Through a buffer of exactly the input's size, as libFuzzer hands
        // it over, so that AddressSanitizer sees any read past its end.
        std::vector<std::uint8_t> exact(data.begin(), data.end());
        run(exact.data(), exact.size());
    }
}

// The list of targets is written out so that each gets its own test; the
// test below keeps it in step with the targets that exist.
static const char* const all_targets[] = {
    "datbuild_module", "datbuild_png", "datbuild_readme", "datbuild_rooms", "datbuild_tmx", "datbuild_wav",
    "hiscore",         "map",          "module",          "picture",        "readme",         "sample",
    "sound_cfg",
};

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, ::testing::ValuesIn(all_targets),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(FuzzTargets, EveryTargetIsReplayedAndHasSeeds)
{
    std::size_t count = 0;
    const fuzz::target_entry* list = fuzz::registered_targets(count);
    std::vector<std::string> registered;
    for (std::size_t i = 0; i < count; ++i)
        registered.emplace_back(list[i].name);
    std::sort(registered.begin(), registered.end());
    std::vector<std::string> replayed(std::begin(all_targets), std::end(all_targets));
    std::sort(replayed.begin(), replayed.end());
    EXPECT_EQ(registered, replayed);
    for (const auto& entry : fs::directory_iterator(kept / "corpus"))
        EXPECT_TRUE(find_target(entry.path().filename().string())) << "a corpus without a target: " << entry.path();
}
