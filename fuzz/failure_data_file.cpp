// Feeds the text of a failure-data file to its reader. What is read must be saved as a text that
// reads back as the same data, to the precision of the file's numbers.
#include "workspace/data_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using workspace::FailureCountRecord;
using workspace::FailureData;
using workspace::FailureTimeRecord;

// The file keeps seven significant digits.
bool close(float saved, float read) {
    // Rounding to seven digits moves a number by at most 5e-7 of its size, as near 1.000000, so
    // 1e-6 leaves room for the conversion to float. A zero must come back as exactly zero, and a
    // NaN is close to nothing, not even to itself.
    return std::abs(saved - read) <= 1e-6F * std::abs(read);
}

bool same_record(const FailureTimeRecord& saved, const FailureTimeRecord& read) {
    return saved.number == read.number && close(saved.time, read.time) &&
           saved.severity == read.severity;
}

bool same_record(const FailureCountRecord& saved, const FailureCountRecord& read) {
    // Failures are compared severity by severity; whole-number fields must match exactly, measured
    // ones by close().
    for (std::size_t severity = 0; severity < read.failures.size(); ++severity) {
        if (!close(saved.failures[severity], read.failures[severity])) {
            return false;
        }
    }
    return saved.number == read.number && close(saved.length, read.length) &&
           close(saved.fraction_tested, read.fraction_tested) &&
           saved.last_interval_to_include == read.last_interval_to_include &&
           close(saved.fraction_of_cumulative_failures, read.fraction_of_cumulative_failures);
}

template <typename Record>
bool same_records(const std::vector<Record>& saved, const std::vector<Record>& read) {
    // Checked first, because the loop indexes both vectors by the size of one.
    if (saved.size() != read.size()) {
        return false;
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (!same_record(saved[i], read[i])) {
            return false;
        }
    }
    return true;
}

// Compares both record lists whatever the type, so records that turn up in the list of the other
// type are noticed too.
bool same_data(const FailureData& saved, const FailureData& read) {
    return saved.type == read.type && saved.unit == read.unit &&
           saved.severities == read.severities && same_records(saved.times, read.times) &&
           same_records(saved.counts, read.counts);
}

// The abort is what makes the fuzzer record the input as a failure. The text printed is the saved
// one, not the input.
[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto read = workspace::parse_data_text(text);
    const auto* data = std::get_if<FailureData>(&read);
    // Text that the reader refuses is a normal outcome; the round trip applies to accepted data
    // alone.
    if (data == nullptr) {
        return 0;
    }
    const std::string saved_text = workspace::serialize_data_text(*data);
    const auto saved = workspace::parse_data_text(saved_text);
    const auto* reread = std::get_if<FailureData>(&saved);
    if (reread == nullptr) {
        // fail() does not return, so reread is not null below.
        fail("The saved data cannot be read back", saved_text);
    }
    if (!same_data(*reread, *data)) {
        fail("The saved data read back as others", saved_text);
    }
    return 0;
}
