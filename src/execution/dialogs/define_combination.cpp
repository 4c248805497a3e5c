/*
 * Runs the dialogs in which a combination is defined or modified, and saves the result. An Editor
 * carries a draft through the dialog; the handlers for clicks change the draft and then fill the
 * lists from it again, while the name and the window are read from their controls on acceptance.
 * After opening, clicks and selections, the controls are enabled to suit the new state. Accepting
 * goes through check_and_save, which alone passes the draft on to the tables and the file, and the
 * dialog stays open if that fails.
 */
#include "execution/dialogs/definition_dialogs.h"

#include "execution/definition_checks.h"
#include "execution/definition_file.h"
#include "execution/dialogs/model_lists.h"
#include "resources/combinations.h"
#include "ui/messages.h"

#include <algorithm>
#include <numeric>

namespace execution {
namespace {

using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
using workspace::DataType;
namespace field = resources::definition;
namespace lists = resources::model_lists;

// The dialog shows `draft`, and every edit goes there first.
struct Editor {
    // The tables and the profile belong to the caller, but the draft is a copy, so a cancelled
    // dialog leaves the stored definition as it was.
    ModelTables& tables;
    platform::Profile& profile;
    ModelDefinition draft;
    std::size_t loaded_ranks = 0; // rank rows read from the definition, which are spaced wider

    bool has_weights() const { return draft.kind != ModelKind::evaluation_based; }
    bool has_window() const { return draft.kind != ModelKind::static_weights; }
    // Weights of a result-based combination belong to ranks and have a list of their own. Static
    // weights share the list of chosen models. Callers test has_weights first, as the answer means
    // nothing for an evaluation-based combination.
    int weight_list() const { return has_window() ? field::ranks : lists::chosen; }
};

const platform::Message& message_for(DefinitionProblem problem) {
    using enum DefinitionProblem;
    switch (problem) {
    case name_of_atomic_model:
        return resources::name_of_atomic_model;
    case name_on_run_list:
        return resources::name_on_run_list;
    case circular_reference:
        return resources::name_is_circular;
    case name_not_storable:
        return resources::name_not_storable;
    case name_reserved:
        return resources::name_reserved;
    case name_differs_in_case:
        return resources::name_differs_in_case;
    case no_weight:
        return resources::all_weights_zero;
    case too_few_components:
        return resources::too_few_components;
    case no_name:
        return resources::name_missing;
    case window_too_small:
        return resources::bad_window_size;
    case name_among_components:
        return resources::name_among_components;
    case mixed_data_types:
        return resources::mixed_data_types;
    // Stands for `malformed`. Callers do not come here with `none`.
    default:
        return resources::malformed_definition;
    }
}

std::vector<std::string> available_components(const Editor& editor) {
    std::vector<std::string> names;
    for (const ModelDefinition& model : editor.tables.definitions) {
        // Leaving out other data types and models already chosen keeps the draft free of mixed
        // types and repeated components.
        if (model.data_type == editor.draft.data_type &&
            std::ranges::count(editor.draft.components, model.name) == 0) {
            names.push_back(model.name);
        }
    }
    return names;
}

std::vector<std::string> weight_rows(const Editor& editor, bool normalized) {
    const std::vector<int>& weights = editor.draft.weights;
    // Held as a double so that the division below is not one of integers.
    const double sum = std::accumulate(weights.begin(), weights.end(), 0);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Weights are not negative, so a sum below 1 means that all are 0 and there is nothing to
        // divide by. Weights of 1 and 3 are shown as shares of 0.25 and 0.75.
        const std::string weight = !normalized ? std::to_string(weights[i])
                                   : sum < 1   ? "NA"
                                               : support::fixed(weights[i] / sum, 3);
        const char* const rank = i < editor.loaded_ranks ? "%zu      " : "%zu     ";
        // Row i stands for weight i in both layouts, and for static weights also for component i,
        // so the two vectors must have the same length.
        rows.push_back(editor.has_window()
                           ? support::format(rank, i + 1) + weight
                           : support::format("%-25s", editor.draft.components[i].c_str()) + weight);
    }
    return rows;
}

void enable_controls(Dialog& dialog, const Editor& editor) {
    const bool started = !editor.draft.components.empty();
    // Weights and components can be changed only while the relative weights are shown. Without
    // weights there is no such view to wait for.
    const bool editable = !editor.has_weights() || dialog.checked(field::relative);
    for (const int control : {field::interfailure_times, field::failure_counts}) {
        // The data type is fixed once there is a component, since another type would not fit the
        // models already chosen.
        dialog.enable(control, !started);
    }
    for (const int control : {field::name, platform::ok_id}) {
        dialog.enable(control, started);
    }
    dialog.enable(lists::add, editable && dialog.selection(lists::available));
    dialog.enable(lists::remove, editable && dialog.selection(lists::chosen));
    if (editor.has_window()) {
        for (const int control : {field::sliding, field::fixed, field::window_size}) {
            dialog.enable(control, started);
        }
    }
    if (!editor.has_weights()) {
        return;
    }
    for (const int control : {field::relative, field::normalized}) {
        // In the normalized view these stay enabled even without components, or there would be no
        // way back to the view that allows changes.
        dialog.enable(control, started || !editable);
    }
    for (const int control : {field::weight, field::set_weight}) {
        dialog.enable(control, editable && dialog.selection(editor.weight_list()));
    }
}

// Keeps the selected row.
void show_weights(Dialog& dialog, const Editor& editor) {
    const std::optional<int> row = dialog.selection(editor.weight_list());
    dialog.set_items(editor.weight_list(), weight_rows(editor, dialog.checked(field::normalized)));
    // After a removal the remembered row may be past the end: with two weights left, row 2 no
    // longer exists and nothing is selected.
    if (row && *row < std::ssize(editor.draft.weights)) {
        dialog.select(editor.weight_list(), row);
    }
}

void show_lists(Dialog& dialog, const Editor& editor) {
    dialog.set_items(lists::available, available_components(editor));
    dialog.set_items(lists::chosen, editor.draft.components);
    // For static weights this replaces the bare names just put into the chosen list by rows of
    // name and weight.
    if (editor.has_weights()) {
        show_weights(dialog, editor);
    }
}

void show_draft(Dialog& dialog, const Editor& editor) {
    const ModelDefinition& draft = editor.draft;
    dialog.set_text(field::name, draft.name);
    dialog.set_checked(draft.data_type == DataType::failure_counts ? field::failure_counts
                                                                   : field::interfailure_times);
    if (editor.has_weights()) {
        // Must come before the lists are filled, because the view that is checked decides how the
        // weights are written.
        dialog.set_checked(field::relative);
    }
    if (editor.has_window()) {
        // A new combination still has no window type here and is shown as sliding.
        dialog.set_checked(draft.window_type == WindowType::fixed ? field::fixed : field::sliding);
        dialog.set_text(field::window_size, std::to_string(draft.window_size));
    }
    show_lists(dialog, editor);
}

void add_component(Dialog& dialog, Editor& editor) {
    const std::string model = dialog.text(lists::available);
    const Definitions& definitions = editor.tables.definitions;
    // The name is taken from its field, as the draft gets it only on acceptance. The test refuses
    // a combination that contains one of this name, and also the one of this name itself. An
    // atomic model has no components and needs no test.
    if (find_definition(definitions, model)->is_combination() &&
        combination_refers_to(definitions, dialog.text(field::name), model)) {
        return ui::refuse(dialog, resources::component_refers_back);
    }
    editor.draft.components.push_back(model);
    if (editor.has_weights()) {
        // Every new component brings a weight, at the end like the component itself, so that both
        // vectors stay equally long. For ranks it is the weight of a new last rank.
        editor.draft.weights.push_back(1);
    }
    show_lists(dialog, editor);
}

// A static weight goes with its model; of the ranks, the last one goes.
void remove_component(Dialog& dialog, Editor& editor, int row) {
    std::vector<int>& weights = editor.draft.weights;
    editor.draft.components.erase(editor.draft.components.begin() + row);
    if (editor.has_weights()) {
        weights.erase(editor.has_window() ? weights.end() - 1 : weights.begin() + row);
    }
    // Rows added later are not spaced like loaded ones. With three loaded ranks, a removal lowers
    // this to 2, and a rank added after that gets the narrower spacing.
    editor.loaded_ranks = std::min(editor.loaded_ranks, weights.size());
    show_lists(dialog, editor);
}

void set_weight(Dialog& dialog, Editor& editor) {
    // Text that is no number becomes -1 and fails the same range test.
    const int weight = ui::integer_field(dialog, field::weight).value_or(-1);
    if (weight < 0 || weight > largest_weight) {
        return ui::refuse_field(dialog, field::weight, resources::bad_component_weight);
    }
    // Relies on a selected row: enable_controls leaves the button off without one.
    editor.draft.weights[*dialog.selection(editor.weight_list())] = weight;
    show_weights(dialog, editor);
}

void on_click(Dialog& dialog, const DialogEvent& event, Editor& editor) {
    if (const std::optional<Move> move = requested_move(dialog, event)) {
        return move->adds ? add_component(dialog, editor)
                          : remove_component(dialog, editor, move->row);
    }
    switch (event.control) {
    case field::interfailure_times:
    case field::failure_counts:
        // Needs no change to the components, as these buttons are enabled only while there are
        // none.
        editor.draft.data_type = event.control == field::failure_counts
                                     ? DataType::failure_counts
                                     : DataType::times_between_failures;
        return show_lists(dialog, editor);
    case field::relative:
    case field::normalized:
        // The draft holds the relative weights in either view, so switching only writes the rows
        // anew.
        return show_weights(dialog, editor);
    case field::set_weight:
        return set_weight(dialog, editor);
    default:
        return;
    }
}

void on_selection(Dialog& dialog, int list, const Editor& editor) {
    follow_selection(dialog, list);
    if (editor.has_weights() && list == editor.weight_list()) {
        if (const std::optional<int> row = dialog.selection(list)) {
            // Shows the relative weight even when the list shows normalized ones.
            dialog.set_text(field::weight, std::to_string(editor.draft.weights[*row]));
        }
    }
}

void check_field(Dialog& dialog, int id, const Editor& editor) {
    // An unreadable number counts as 0, which passes for a weight, where set_weight has the
    // stricter test, but is refused for a window size.
    const int number = ui::integer_field(dialog, id).value_or(0);
    if (id == field::weight && number > largest_weight) {
        ui::refuse_field(dialog, id, resources::bad_component_weight);
    }
    if (id == field::window_size && number <= 1) {
        ui::refuse_field(dialog, id, resources::bad_window_size);
    }
    if (id != field::name) {
        return;
    }
    // The combination that is being modified stands among the available models itself.
    std::vector<std::string> others = available_components(editor);
    std::erase(others, dialog.text(id));
    // The models not yet chosen count as well: if one of them contains this name, choosing it
    // later would close a circle. Those already chosen are tested when the draft is accepted.
    const DefinitionProblem problem =
        check_combination_name(editor.tables, dialog.text(id), others);
    if (problem != DefinitionProblem::none) {
        ui::refuse_field(dialog, id, message_for(problem));
    }
}

void accept_draft(Dialog& dialog, Editor& editor) {
    ModelDefinition& draft = editor.draft;
    draft.name = dialog.text(field::name);
    if (editor.has_window()) {
        draft.window_type = dialog.checked(field::fixed) ? WindowType::fixed : WindowType::sliding;
        // An unreadable size becomes 0, which check_combination refuses as too small.
        draft.window_size = ui::integer_field(dialog, field::window_size).value_or(0);
    }
    if (check_and_save(editor.tables, editor.profile, draft)) {
        return;
    }
    // Reached after a failed check, a refusal to overwrite and a failed write alike. The draft is
    // kept, so the user can correct it and try again.
    dialog.keep_open();
    if (draft.name.empty()) {
        dialog.focus(field::name);
    }
}

// Serves ELCSPEC, RSLTSPEC and EVALSPEC.
void DEFINITIONMSGPROC(Dialog& dialog, const DialogEvent& event, Editor& editor) {
    switch (event.kind) {
    case Event::opened:
        show_draft(dialog, editor);
        break;
    case Event::clicked:
    case Event::double_clicked:
        on_click(dialog, event, editor);
        break;
    case Event::changed:
        on_selection(dialog, event.control, editor);
        break;
    case Event::check:
        return check_field(dialog, event.control, editor);
    case Event::accept:
        return accept_draft(dialog, editor);
    default:
        return;
    }
    // Checking a field and accepting the draft return before this and leave the controls as they
    // are.
    enable_controls(dialog, editor);
}

void run_editor(Editor editor) {
    // Two questions tell the three kinds apart: only static weights have no window, and of the
    // others only the result-based kind has weights.
    ui::run_dialog(!editor.has_window()   ? resources::ELCSPEC
                   : editor.has_weights() ? resources::RSLTSPEC
                                          : resources::EVALSPEC,
                   DEFINITIONMSGPROC, editor);
}

} // namespace

bool check_and_save(ModelTables& tables, platform::Profile& profile,
                    const ModelDefinition& combination) {
    using platform::Answer;
    if (const DefinitionProblem problem = check_combination(tables, combination);
        problem != DefinitionProblem::none) {
        platform::show_message(message_for(problem));
        return false;
    }
    // A definition that was left out at start-up is the user's work too, and has its key.
    const bool has_key = is_in_definition_file(profile, combination.name);
    // Replacing a key does not add one, so with all 50 in use an existing combination can still be
    // saved under its name.
    if (!has_key && is_definition_file_full(profile)) {
        platform::show_message(resources::too_many_definitions);
        return false;
    }
    // Either place is enough to ask, and No is the preset answer. A combination modified under its
    // own name leads to the question too.
    if ((has_key || find_definition(tables.definitions, combination.name)) &&
        platform::ask(resources::overwrite_definition, platform::Choices::yes_no, Answer::no) !=
            Answer::yes) {
        return false;
    }
    const std::error_code error = save_combination(tables, profile, combination);
    if (error) {
        platform::show_message(ui::filled(resources::definitions_not_written,
                                          profile.path().c_str(), error.message().c_str()));
    }
    return !error;
}

void define_combination(ModelTables& tables, platform::Profile& profile, ModelKind kind) {
    // Asked before the dialog opens, so that nobody builds a combination for which there is no
    // room. check_and_save asks again, once the final name is known.
    if (is_definition_file_full(profile)) {
        return platform::show_message(resources::too_many_definitions);
    }
    // Starts without components or weights. The window type is left at none until the draft is
    // accepted, when the checked button supplies it.
    run_editor({tables,
                profile,
                {.name = default_combination_name(profile, kind),
                 .kind = kind,
                 .data_type = DataType::times_between_failures,
                 .window_size = kind == ModelKind::static_weights ? 0 : default_window_size}});
}

void modify_combination(ModelTables& tables, platform::Profile& profile, const std::string& name) {
    // The name must be that of a definition in the tables, as the result is dereferenced untested.
    const ModelDefinition& definition = *find_definition(tables.definitions, name);
    // The definition is copied into the draft, and all of its weights count as loaded ranks. For
    // an evaluation-based combination that number is 0.
    run_editor({tables, profile, definition, definition.weights.size()});
}

} // namespace execution
