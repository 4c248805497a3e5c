#include "platform/qt/message_box.h"

#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

#include "platform/qt/controls.h"
#include "platform/qt/conversions.h"
#include "platform/qt/toolkit.h"

namespace platform {

qt::MessageBox::MessageBox(const Message& shown, const std::vector<Answer>& offered,
                           Answer preselected)
    : QMessageBox(toolkit().front_window()), message(shown) {
    constexpr Icon icons[] = {NoIcon, Information, Question, Warning, Critical};
    constexpr StandardButton standard_buttons[] = {Ok, Yes, No, Cancel};

    setWindowTitle(message.caption.empty() ? QCoreApplication::applicationName()
                                           : to_qt(message.caption));
    setIcon(icons[static_cast<int>(message.icon)]);
    setTextFormat(Qt::PlainText);
    setText(to_qt(message.text));
    for (const Answer answer : offered) {
        QPushButton* added = addButton(standard_buttons[static_cast<int>(answer)]);
        answers[answer] = added;
        setEscapeButton(added);
        if (answer == preselected) {
            setDefaultButton(added);
        }
    }
    // Qt sizes the box by its text, which can leave too little room for a short text's caption.
    // Its layout is a grid; were it ever not, the box would keep Qt's own width.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addItem(new QSpacerItem(width_for_caption(*this), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

namespace {

Answer run(const Message& message, const std::vector<Answer>& offered, Answer preselected) {
    // On the heap, because it goes with its parent should that be destroyed meanwhile.
    const QPointer box = new qt::MessageBox(message, offered, preselected);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box->exec();
    QGuiApplication::restoreOverrideCursor();

    Answer given = offered.back();
    for (const Answer answer : offered) {
        if (box && box->answers[answer] == box->clickedButton()) {
            given = answer;
        }
    }
    delete box;
    return given;
}

} // namespace

void show_message(const Message& message) {
    run(message, {Answer::ok}, Answer::ok);
}

Answer ask(const Message& question, Choices choices, Answer preselected) {
    std::vector<Answer> offered{Answer::yes, Answer::no};
    if (choices == Choices::yes_no_cancel) {
        offered.push_back(Answer::cancel);
    }
    return run(question, offered, preselected);
}

} // namespace platform
