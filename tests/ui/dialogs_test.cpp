/*
 * Exercises the dialogs through one sample that has fields, buttons, radio buttons and a sorted
 * list. The fixture's run() queues a step that plays the user and then opens the dialog, whose
 * events go to procedure(). That function fills the controls, refuses a count above 9 and records
 * clicks, selections and the accepted count, which the tests compare afterwards. Other tests cover
 * the placing of dialogs, the width of message boxes and a dialog that does not block.
 */
#include "ui/dialogs.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "platform/application.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using ui::Event;

enum { count = 101, length, apply, fixed, sliding, other, names };

// The tests lean on these details: the count is required and takes digits alone, the lone radio
// button stands outside the group, and the list sorts its items.
const DialogResource sample{
    .caption = "Sample",
    .help_file = "PLOT",
    .help_context = 31000,
    .body = column({form({{"&Count", edit(count, {.keys = Keys::digits, .required = true})},
                          {"&Length", edit(length, {.keys = Keys::real})}}),
                    button(apply, "&Apply"),
                    group("Window", {radio(fixed, "Fixed"), radio(sliding, "Sliding")}),
                    radio(other, "Other"), list_box(names, {.sorted = true}), ok_cancel_help()})};

struct Dialogs : testing::Test {
    // The count must be at most 9.
    void procedure(ui::Dialog& dialog, const DialogEvent& event) {
        if (event.kind == Event::opened) {
            dialog.set_items(names, {"b", "C", "A"});
            dialog.select(names, 0);
            ui::set_radio_group(dialog, {fixed, sliding, 0}, sliding);
        } else if (event.kind == Event::check && event.control == count) {
            // A field without an integer counts as 10 and is refused like any number above 9.
            if (ui::integer_field(dialog, count).value_or(10) > 9) {
                ui::refuse_field(dialog, count, {"Too many"});
            }
        } else if (event.kind == Event::clicked) {
            clicked.push_back(event.control);
        } else if (event.kind == Event::changed && event.control == names) {
            selected.push_back(dialog.text(names));
        } else if (event.kind == Event::accept) {
            // The count is stored only on acceptance, so an empty value shows that the dialog
            // never got that far.
            stored = ui::integer_field(dialog, count);
        }
    }

    bool run(const driver::DialogStep& step, const DialogResource& resource = sample) {
        // The step has to be queued first, because run_dialog() returns only after the dialog has
        // closed.
        desktop.expect_dialog("Sample", step);
        return ui::run_dialog(resource, std::bind_front(&Dialogs::procedure, this));
    }

    driver::Desktop desktop;
    std::vector<int> clicked;
    std::vector<std::string> selected;
    std::optional<int> stored;
};

// A name of a file may hold bytes that are not UTF-8: they come back as they went, and so does
// every character.
TEST_F(Dialogs, TextsComeBackFromTheControlsAsTheyWent) {
    // The last text is split into two literals because b is a hexadecimal digit: written in one
    // piece, it would be read as part of the escape before it.
    const std::vector<std::string> texts{"plain",
                                         "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                                         "caf\xe9",
                                         "\xc3",
                                         "\xc0\xaf",
                                         "\xed\xb2\x80",
                                         "\xf4\x90\x80\x80",
                                         "\xff\xfe",
                                         "a\xe2\x82"
                                         "b"};
    std::vector<std::string> fields;
    std::vector<std::string> rows;
    desktop.expect_dialog("Sample", [](driver::Dialog& dialog) { dialog.cancel(); });
    ui::run_dialog(sample, [&](ui::Dialog& dialog, const DialogEvent& event) {
        // The texts go in and out once, while the dialog opens; the queued step then merely
        // cancels it.
        if (event.kind != Event::opened) {
            return;
        }
        for (const std::string& text : texts) {
            dialog.set_text(length, text);
            fields.push_back(dialog.text(length));
            dialog.set_items(names, {text});
            rows.push_back(dialog.items(names).at(0));
        }
    });
    EXPECT_EQ(fields, texts);
    EXPECT_EQ(rows, texts);
}

TEST_F(Dialogs, EnterMakesEveryCheckBeforeAccepting) {
    EXPECT_TRUE(run([&](driver::Dialog& dialog) {
        // The count is still empty here, so the rule for required fields answers before the limit
        // of 9 is tried.
        desktop.expect_message("A required field has not been completed");
        dialog.press("Return");
        EXPECT_EQ(desktop.beeps(), 1);

        dialog.type(count, "12");
        desktop.expect_message("Too many");
        dialog.press("Return");
        // The refusal has kept the dialog from reaching its accept event.
        EXPECT_EQ(stored, std::nullopt);

        dialog.type(count, "7");
        dialog.press("Return");
    }));
    EXPECT_EQ(stored, 7);
}

TEST_F(Dialogs, LeavingABadFieldIsRefusedOnceAndDropsTheClick) {
    run([&](driver::Dialog& dialog) {
        dialog.type(count, "12");
        desktop.expect_message("Too many");
        dialog.press("Tab");
        EXPECT_EQ(dialog.focused(), count);
        // A refusal empties the field and puts the focus back on it.
        EXPECT_EQ(dialog->text(count), "");

        // The field is empty now, and leaving it is refused with the same message, since
        // procedure() takes an empty count for 10. The click on the button and its shortcut are
        // both lost.
        desktop.expect_message("Too many");
        dialog.click(apply);
        desktop.expect_message("Too many");
        dialog.press("Alt+A");
        EXPECT_THAT(clicked, ElementsAre());

        dialog.type(count, "3");
        dialog.press("Alt+A");
        EXPECT_THAT(clicked, ElementsAre(apply));
        dialog.cancel();
    });
}

TEST_F(Dialogs, ABadFieldBlocksNeitherHelpNorAnyWayToCancel) {
    const std::vector<driver::DialogStep> ways{&driver::Dialog::cancel, &driver::Dialog::close,
                                               [](driver::Dialog& dialog) { dialog.press("Esc"); }};
    for (const driver::DialogStep& leave : ways) {
        EXPECT_FALSE(run([&](driver::Dialog& dialog) {
            // No message is queued in this test: with 12 in the field, neither help nor leaving by
            // cancel, close or Esc may bring up the refusal.
            dialog.type(count, "12");
            dialog.help();
            EXPECT_EQ(desktop.help_shown(), "PLOT/31000");
            dialog.type(count, "13");
            leave(dialog);
        }));
    }
}

TEST_F(Dialogs, OneThatIsNotClosableEndsOnlyByOk) {
    DialogResource insistent = sample;
    insistent.closable = false;
    const auto step = [&](driver::Dialog& dialog) {
        // Neither Esc nor closing has an effect here, so the dialog is still there for F1 and for
        // the OK that ends it.
        dialog.press("Esc");
        dialog.close();
        dialog.press("F1");
        EXPECT_EQ(desktop.help_shown(), "PLOT/31000");
        dialog.type(count, "1");
        dialog.ok();
    };
    EXPECT_TRUE(run(step, insistent));
}

TEST_F(Dialogs, FieldsDropOtherKeysWithABeep) {
    run([&](driver::Dialog& dialog) {
        dialog.type(count, "-4.x");
        EXPECT_EQ(dialog->text(count), "4");
        dialog.type(length, "1.5e-3.-E,");
        EXPECT_EQ(dialog->text(length), "1.5e-3E");
        // The count drops the minus, the point and the x. The length drops the second point, the
        // second minus and the comma, but takes a second E. That makes 3 + 3 = 6 beeps.
        EXPECT_EQ(desktop.beeps(), 6);

        // The typed text replaces the old one, so the point in 1.5e-3E does not bar the new one.
        dialog.type(length, ".5"); // over a text that has a point
        EXPECT_EQ(dialog->text(length), ".5");
        dialog.cancel();
    });
    EXPECT_TRUE(ui::ALPHAEDITPROC('q', ""));
    EXPECT_FALSE(ui::ALPHAEDITPROC('_', ""));
}

TEST_F(Dialogs, TheKeyboardReachesEveryControlAndOnlyTheUserCausesEvents) {
    run([&](driver::Dialog& dialog) {
        EXPECT_THAT(dialog->items(names), ElementsAre("A", "b", "C"));
        // The count needs a valid value first, or the first Tab would be refused and the focus
        // would stay there.
        dialog.type(count, "1");
        std::vector<int> visited;
        for (int tabs = 0; tabs < 8; ++tabs) {
            dialog.press("Tab");
            visited.push_back(dialog.focused());
        }
        // Tab stops at a group once, at the button that is checked, so fixed is not visited.
        EXPECT_THAT(visited,
                    ElementsAre(length, apply, sliding, other, names, ok_id, cancel_id, help_id));

        dialog.click(other);
        dialog.click(sliding);
        // The arrow moves within the group, from sliding to fixed, and counts as a click. The lone
        // button keeps its check, as it is no part of the group.
        dialog.press("Up");
        EXPECT_TRUE(dialog->checked(fixed) && dialog->checked(other));
        EXPECT_FALSE(dialog->checked(sliding));
        dialog.select(names, "b");
        dialog.press("Down");
        dialog.cancel();
    });
    // The selection and the checked button that procedure() sets on opening are absent from both
    // lists, while the moves made with the arrow keys are there.
    EXPECT_THAT(clicked, ElementsAre(other, sliding, fixed));
    EXPECT_THAT(selected, ElementsAre("b", "C"));
}

TEST_F(Dialogs, CentreOverTheMainWindowButStayOnTheScreen) {
    const auto place_over = [&](const Rect& main_frame) {
        // The main window lives only as long as this call, so the next place is measured against a
        // new one.
        const Window main({.name = "TRELK", .is_main = true}, main_frame, [](auto&, auto&) {}, {});
        Rect place;
        run([&](driver::Dialog& dialog) {
            place = dialog.frame();
            dialog.cancel();
        });
        return place;
    };
    const Rect centred = place_over({200, 100, 1000, 900});
    // The main frame runs from 200 to 1000 across and from 100 to 900 down, so its centre is at
    // 600, 500.
    EXPECT_NEAR(centred.left + centred.width() / 2, 600, 1);
    EXPECT_NEAR(centred.top + centred.height() / 2, 500, 15); // the menu bar is not client area

    const Rect cornered = place_over({5, 5, 105, 105});
    // The centre of this small frame is at 55, 55. A dialog centred there would begin left of and
    // above the screen, so it is moved to 0, 0.
    EXPECT_EQ(cornered.left, 0);
    EXPECT_EQ(cornered.top, 0);

    const Rect screen = platform::desktop_area();
    const Rect far_corner =
        place_over({screen.right - 100, screen.bottom - 100, screen.right, screen.bottom});
    EXPECT_LE(far_corner.right, screen.right);
    EXPECT_LE(far_corner.bottom, screen.bottom);
    EXPECT_GT(far_corner.left, screen.right / 2); // moved back, not recentred
}

// However short its text, a message box leaves its caption as much room as a dialog does, but for
// the pixel or two by which their margins differ.
TEST_F(Dialogs, AMessageBoxIsAsWideAsItsCaptionNeeds) {
    constexpr int margins_differ_by = 4;
    for (const char* caption : {"Print plot error", "Printer configuration error"}) {
        int dialog_width = 0;
        desktop.expect_dialog(caption, [&](driver::Dialog& dialog) {
            dialog_width = dialog.frame().width();
            dialog.close();
        });
        // A dialog with nothing but a caption gives the width that the caption needs, which the
        // message box below must match.
        ui::run_dialog({.caption = caption}, [](auto&, auto&) {});
        desktop.expect_message("General Error.");
        show_message({.text = "General Error.", .caption = caption});
        EXPECT_NEAR(desktop.message_frames().back().width(), dialog_width, margins_differ_by)
            << caption;
    }
}

TEST_F(Dialogs, AModelessOneIsStoppedFromThePump) {
    const auto progress = ui::open_dialog(sample, Modality::modeless);
    pump_messages();
    EXPECT_TRUE(progress->is_open());

    // A modeless dialog does not hold up the caller, so the cancel is posted and takes effect when
    // the messages are next pumped.
    post([&] { desktop.dialog("Sample")->cancel(); });
    pump_messages();
    EXPECT_FALSE(progress->is_open());
}

} // namespace
