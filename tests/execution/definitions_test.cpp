/*
 * Checks how model definitions are read from a profile, validated, saved and removed. The fixture
 * writes a small profile into a scratch directory and loads its tables. Tests then change the
 * tables and the file together, or rewrite the file by hand, and load it again to compare. The two
 * must agree after a successful change and after a failed one. Combinations are made in memory by
 * mix, and as file text by section.
 */
#include "execution/definition_checks.h"
#include "execution/definition_file.h"
#include "harness/full_disk.h"
#include "harness/scratch_directory.h"
#include "support/files.h"

#include <gmock/gmock.h>

namespace execution {
namespace {

using enum DefinitionProblem;
using platform::ProfileEntry;
using testing::ElementsAre;
using testing::IsEmpty;

// The second digit of a code is 1 for a model of failure counts and 0 for one of times between
// failures. The numbers after the code are the column flags.
const std::string atomic_models = "[models]\n"
                                  "Geometric=000,1,1,1,1,1,1,1,1,1\n"
                                  "Musa Basic=000,1,1,0,1\n"
                                  "Schneidewind=010\n"
                                  "Yamada S-Shaped=010\n";

// Valid as it stands with the default components: equal weights, and a data type that suits both.
// Tests spoil one thing at a time.
ModelDefinition mix(const std::string& name,
                    const std::vector<std::string>& components = {"Geometric", "Musa Basic"}) {
    return {.name = name,
            .kind = ModelKind::static_weights,
            .data_type = workspace::DataType::times_between_failures,
            .components = components,
            .weights = std::vector(components.size(), 1)};
}

// The count is written as given, not taken from the two components, so that a test can make them
// disagree. The same holds for the number of weights.
std::string section(const std::string& name, const std::string& second_component,
                    const std::string& weights = "1,3", int count = 2) {
    return "[" + name + "]\nModelcount=" + std::to_string(count) +
           "\nWindowType=None\nWindowSize=0\nGeometric=000\n" + second_component +
           "=000\nWeights=" + weights + "\n";
}

class DefinitionFile : public testing::Test {
protected:
    // The order of the members matters: the profile is written into the directory, and the tables
    // are loaded from the profile.
    harness::ScratchDirectory directory;
    platform::Profile profile{directory.path / "TRELK.INI", atomic_models};
    ModelTables tables = load_model_tables(profile).tables;
};

TEST_F(DefinitionFile, ReadsTheColumnFlags) {
    // Musa Basic, the second key, lists only 1,1,0,1; the flags that the file does not give are
    // read as 0.
    EXPECT_THAT(tables.definitions[1].column_flags, ElementsAre(1, 1, 0, 1, 0, 0, 0, 0, 0));
    // The profile has four keys, so the next number is 5.
    EXPECT_EQ(default_combination_name(profile, ModelKind::result_based), "RLC_5");
}

TEST_F(DefinitionFile, WritesWhatItReadsBack) {
    const ModelDefinition ranked{.name = "Ranked",
                                 .kind = ModelKind::result_based,
                                 .data_type = workspace::DataType::failure_counts,
                                 .components = {"Yamada S-Shaped", "Schneidewind"},
                                 .weights = {5, 0},
                                 .window_type = WindowType::fixed,
                                 .window_size = 12};
    // In the end First uses a combination that follows it in the file.
    for (const ModelDefinition& combination :
         {mix("First"), ranked, mix("Last"), mix("First", {"Last", "Geometric"})}) {
        // Checked against the tables as they are after the saves before it: the last First is
        // valid only because Last has been stored by then. The save functions return an error, so
        // false means success.
        ASSERT_EQ(check_combination(tables, combination), none);
        ASSERT_FALSE(save_combination(tables, profile, combination));
    }
    // 2 for a result-based combination, then 1 for failure counts.
    EXPECT_EQ(profile.value("models", "Ranked"), "211");
    EXPECT_EQ(profile.entries("Ranked"), (std::vector<ProfileEntry>{{"Modelcount", "2"},
                                                                    {"WindowType", "Fixed"},
                                                                    {"WindowSize", "12"},
                                                                    {"Yamada S-Shaped", "010"},
                                                                    {"Schneidewind", "010"},
                                                                    {"Weights", "5,0"}}));
    // Compares the order as well as the contents, so saving First a second time must leave it in
    // the same place in the file and in the tables.
    EXPECT_EQ(load_model_tables(profile).tables.definitions, tables.definitions);

    ASSERT_FALSE(remove_combination(tables, profile, "Ranked"));
    EXPECT_THAT(profile.entries("Ranked"), IsEmpty());
    // No other combination uses Ranked, so removing it must not cause anything else to be left
    // out.
    EXPECT_THAT(load_model_tables(profile).left_out, IsEmpty());
    EXPECT_EQ(load_model_tables(profile).tables.definitions, tables.definitions);
}

TEST_F(DefinitionFile, AFailedWriteChangesNothing) {
    ASSERT_FALSE(save_combination(tables, profile, mix("Kept")));
    const Definitions before = tables.definitions;
    {
        // The disk is full only within this block, so the comparisons after it read the file under
        // normal conditions.
        const harness::FullDisk full(10);
        EXPECT_TRUE(save_combination(tables, profile, mix("New")));
        EXPECT_TRUE(remove_combination(tables, profile, "Kept"));
    }
    // Both the failed save and the failed removal have to leave the tables as they were, or they
    // would disagree with the file.
    EXPECT_EQ(tables.definitions, before);
    EXPECT_EQ(load_model_tables(profile).tables.definitions, before);
}

TEST_F(DefinitionFile, LeavesOutWhatCannotRun) {
    // Only Good can run. Code has the same section as Good, so its code alone rules it out, and
    // Empty has no section. Hen and Egg use each other, and OnEgg falls with Egg. Mixed joins two
    // data types, Count claims three components, Short has one weight for two, Words has a weight
    // that is no number, and Window ranks by result without a window.
    ASSERT_FALSE(support::replace_file(
        profile.path(),
        atomic_models + "Unknown=000\nMusa-Okumoto=010\nGood=101\nCode=401\nEmpty=101\nHen=101\n" +
            "Egg=101\nOnEgg=101\nMixed=101\nCount=101\nShort=101\nWords=101\nWindow=201\n" +
            section("Good", "Musa Basic") + section("Code", "Musa Basic") + section("Hen", "Egg") +
            section("Egg", "Hen") + section("OnEgg", "Egg") + section("Mixed", "Schneidewind") +
            section("Count", "Musa Basic", "1,3", 3) + section("Short", "Musa Basic", "1") +
            section("Words", "Musa Basic", "5,x") + section("Window", "Musa Basic")));
    EXPECT_THAT(load_model_tables(profile).left_out,
                ElementsAre("Unknown", "Musa-Okumoto", "Code", "Empty", "Hen", "Egg", "OnEgg",
                            "Mixed", "Count", "Short", "Words", "Window"));
    // Numbered after every key of the file, so that it is not the name of one left out.
    EXPECT_EQ(default_combination_name(profile, ModelKind::static_weights), "SLC_18");
}

TEST_F(DefinitionFile, LeavesOutWhatIsBeyondTheLimit) {
    std::string keys = atomic_models;
    std::string sections;
    // 47 combinations after the 4 atomic models make 51 keys, one beyond the limit of 50, and the
    // last in the file is the one left out.
    for (int number = 5; number <= 51; ++number) {
        keys += std::to_string(number) + "=101\n";
        sections += section(std::to_string(number), "Musa Basic");
    }
    ASSERT_FALSE(support::replace_file(profile.path(), keys + sections));
    const LoadedModels loaded = load_model_tables(profile);
    EXPECT_THAT(loaded.left_out, ElementsAre("51"));
    EXPECT_TRUE(is_definition_file_full(profile));

    // A key that is left out counts all the same.
    ASSERT_FALSE(profile.write({{"models", "50"}, {"models", "51"}, {"models", "Unknown", "000"}}));
    EXPECT_EQ(load_model_tables(profile).tables.definitions.size(), 49U);
    EXPECT_TRUE(is_definition_file_full(profile));
    ASSERT_FALSE(profile.write({{"models", "Unknown"}}));
    EXPECT_FALSE(is_definition_file_full(profile));
}

TEST_F(DefinitionFile, RefusesNamesAndCombinationsThatWouldDoHarm) {
    // Outer uses Inner, so that a change to Inner can close a circle or upset Outer's data type.
    // Running is put on the run list by selecting it.
    tables.definitions.insert(tables.definitions.end(),
                              {mix("Inner"), mix("Outer", {"Inner", "Geometric"}), mix("Running")});
    select_model(tables, "Running");
    ModelDefinition weightless = mix("New");
    weightless.weights = {0, 0};
    ModelDefinition windowless = mix("New");
    windowless.kind = ModelKind::evaluation_based;
    windowless.window_size = 1;
    // Consistent in itself, but Outer mixes Inner with Geometric, which is for times between
    // failures. The check therefore has to look at the combinations that use the changed one.
    ModelDefinition retyped = mix("Inner", {"Schneidewind", "Yamada S-Shaped"});
    retyped.data_type = workspace::DataType::failure_counts;

    // The first name has 20 characters but 26 bytes in UTF-8, so the limit counts characters; the
    // next has 21. The reserved names are refused in any case of letters, as they would clash with
    // the [models] section or the Weights key.
    const std::pair<ModelDefinition, DefinitionProblem> cases[] = {
        {mix("Größe größer größten"), none},
        {mix("Twenty-one characters"), name_not_storable},
        {mix("a,b"), name_not_storable},
        {mix("a\"b"), name_not_storable},
        {mix("a=b"), name_not_storable},
        {mix("a]"), name_not_storable},
        {mix("MODELS"), name_reserved},
        {mix("weights"), name_reserved},
        {mix("inner"), name_differs_in_case},
        {mix("Musa-Okumoto"), name_of_atomic_model},
        {mix("Running"), name_on_run_list},
        {mix(""), no_name},
        {mix("New", {"Geometric"}), too_few_components},
        {mix("Inner", {"Inner", "Geometric"}), name_among_components},
        {mix("Inner", {"Outer", "Geometric"}), circular_reference},
        {weightless, no_weight},
        {windowless, window_too_small},
        {retyped, mixed_data_types},
    };
    for (const auto& [combination, problem] : cases) {
        EXPECT_EQ(check_combination(tables, combination), problem) << combination.name;
    }
}

} // namespace
} // namespace execution
