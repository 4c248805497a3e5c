// The widget behind show_message and ask.
#pragma once

#include <QMessageBox>
#include <map>
#include <vector>

#include "platform/message_box.h"

namespace platform::qt {

class MessageBox : public QMessageBox {
public:
    // The last of the answers is the one that Esc gives.
    MessageBox(const Message& shown, const std::vector<Answer>& offered, Answer preselected);

    const Message message;
    std::map<Answer, QAbstractButton*> answers;
};

} // namespace platform::qt
