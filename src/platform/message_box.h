// Message boxes. They are modal and appear over the dialog or window in use.
#pragma once

#include <string>

namespace platform {

enum class MessageIcon { none, information, question, warning, error };

struct Message {
    std::string text;
    std::string caption = {}; // empty: the application's name
    MessageIcon icon = MessageIcon::warning;
    bool operator==(const Message&) const = default;
};

enum class Answer { ok, yes, no, cancel };
enum class Choices { yes_no, yes_no_cancel };

void show_message(const Message& message);

// Enter gives the preselected answer; Esc and the close box give Cancel, or No where there is none.
Answer ask(const Message& question, Choices choices, Answer preselected = Answer::yes);

} // namespace platform
