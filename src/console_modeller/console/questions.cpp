/*
 * Puts questions, checks what is typed against limits, and repeats until an answer will do. The
 * numeric questions all end in `ask_numbers`, which shows the prompt, collects words into an
 * `Answer` and either returns its numbers or shows its objection. Menus are built on the same
 * path, with the list as a second chance. Titles and file names are taken as whole lines and are
 * not checked here.
 */
#include "console_modeller/console/questions.h"

#include "support/numbers.h"
#include "support/text.h"

#include <cmath>

namespace qolmar {
namespace {

bool is_within(double value, const Allowed& allowed) {
    // All four limits must hold together; those left at their defaults are infinite and exclude no
    // finite value.
    return (allowed.or_zero && value == 0) || (value > allowed.above && value >= allowed.at_least &&
                                               value <= allowed.at_most && value < allowed.below);
}

std::string limits_in_words(const Allowed& allowed) {
    const std::pair<const char*, double> limits[] = {{"ABOVE", allowed.above},
                                                     {"AT LEAST", allowed.at_least},
                                                     {"AT MOST", allowed.at_most},
                                                     {"BELOW", allowed.below}};
    std::string words;
    for (const auto& [relation, limit] : limits) {
        // Only limits that were set are named: at least 0 and at most 1 reads "AT LEAST 0 AND AT
        // MOST 1".
        if (std::isfinite(limit)) {
            words += support::format("%s%s %.8G", words.empty() ? "" : " AND ", relation, limit);
        }
    }
    return words;
}

struct Answer {
    std::vector<double> numbers;
    std::string typed;     // for the history file
    std::string objection; // empty while the answer will do
};

void take_word(Answer& answer, std::string_view word, const std::vector<Allowed>& wanted) {
    answer.typed += " " + std::string(word);
    // The first objection stands. Later words on the line are still added to `typed` above, so the
    // history shows the whole line.
    if (!answer.objection.empty()) {
        return;
    }
    // "1,5" or "1 000" must not pass for 1.
    if (answer.numbers.size() == wanted.size()) {
        answer.objection = "TOO MANY VALUES WERE ENTERED";
        return;
    }

    const Allowed& allowed = wanted[answer.numbers.size()];
    const std::optional<double> number = support::parse_real(word);
    // This test comes first, so that a word that is no number at all is also told that a whole
    // number is needed.
    if (allowed.whole && !support::parse_integer(word)) {
        answer.objection = "A WHOLE NUMBER IS NEEDED";
    } else if (!number) {
        answer.objection = "A NUMBER IS NEEDED";
    } else if (!is_within(*number, allowed)) {
        answer.objection = "THE VALUE MUST BE " + limits_in_words(allowed);
    } else {
        answer.numbers.push_back(*number);
    }
}

Answer read_answer(Console& console, const std::vector<Allowed>& wanted) {
    Answer answer;
    // A blank line adds nothing and the next one is read. After an objection no further line is
    // read, even if numbers are still lacking.
    while (answer.objection.empty() && answer.numbers.size() < wanted.size()) {
        const std::string line = read_line(console);
        for (const std::string_view word : support::split_words(line, number_separators)) {
            take_word(answer, word, wanted);
        }
    }
    write_history(console, {answer.typed});
    return answer;
}

} // namespace

std::vector<double> ask_numbers(Console& console, const Records& prompt,
                                const std::vector<Allowed>& allowed) {
    for (;;) {
        show(console, prompt);
        // Each round starts with an empty answer. If two numbers are wanted, "5 X" is refused as a
        // whole, and a following "3 4" gives 3 and 4.
        const Answer answer = read_answer(console, allowed);
        if (answer.objection.empty()) {
            return answer.numbers;
        }
        show(console, {"  **" + answer.objection + "; TRY AGAIN."});
    }
}

double ask_real(Console& console, const Records& prompt, Allowed allowed) {
    return ask_numbers(console, prompt, {allowed}).front();
}

int ask_integer(Console& console, const Records& prompt, Allowed allowed) {
    // Set on the local copy, so the cast below has no fraction to drop, whatever limits the caller
    // gave.
    allowed.whole = true;
    return static_cast<int>(ask_real(console, prompt, allowed));
}

bool ask_yes(Console& console, const Records& prompt) {
    return ask_integer(console, prompt) == 1;
}

std::string ask_title(Console& console, const Records& prompt, std::size_t width) {
    show(console, prompt);
    std::string title = text_field(read_line(console), width);
    write_history(console, {" " + title});
    return title;
}

std::string read_file_name(Console& console) {
    const std::string line = read_line(console);
    // The system would end the name at a NUL and so open another file; no file has the empty name.
    return line.find('\0') == std::string::npos ? std::string(support::trim(line)) : "";
}

int choose(Console& console, const Menu& menu) {
    if (menu.starts_page) {
        write_history(console, {"1"});
    }
    const int option =
        ask_integer(console, {" ", "   ENTER " + menu.subject + ", OR ZERO FOR A LIST."});
    // With four options, 0 and 5 both bring up the list, while 1 to 4 return at once.
    return option >= 1 && option <= menu.options ? option : choose_from_list(console, menu);
}

int choose_from_list(Console& console, const Menu& menu) {
    const std::string& subject = menu.subject_in_list.empty() ? menu.subject : menu.subject_in_list;
    show(console, menu.list);
    return ask_integer(console, {"   ENTER " + subject + "."});
}

} // namespace qolmar
