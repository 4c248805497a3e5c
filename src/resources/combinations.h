// The dialogs that define, change and remove combinations of models.
#pragma once

#include "resources/model_selection.h"

namespace resources {

// Beside the controls of `model_lists`. Each dialog has those that its kind of combination needs.
namespace definition {
// These ids share a dialog with those of `model_lists`, so the two sets must not collide. They may
// repeat ids of edit_definitions, which serves another dialog: 115 is `relative` here and
// `combinations` there.
inline constexpr int weight = 106;
inline constexpr int relative = 115;
inline constexpr int normalized = 116;
inline constexpr int name = 118;
inline constexpr int ranks = 121;
inline constexpr int set_weight = 123;
inline constexpr int interfailure_times = 124;
inline constexpr int failure_counts = 125;
inline constexpr int sliding = 136;
inline constexpr int fixed = 137;
inline constexpr int window_size = 138;
} // namespace definition

namespace edit_definitions {
inline constexpr int restore = 112;
inline constexpr int combinations = 115;
inline constexpr int modify = 116;
inline constexpr int remove = 117;
} // namespace edit_definitions

extern const DialogResource ELCSPEC;  // static weights
extern const DialogResource RSLTSPEC; // result-based weights
extern const DialogResource EVALSPEC; // evaluation-based weights
extern const DialogResource DELMODEL;

// Gives the messages built with it one title and leaves the icon at Message's default. Those that
// need another title or icon are written out in full.
inline Message definition_error(std::string text) {
    return {std::move(text), "Combination definition error"};
}

// Arises while A is being defined and B is added, when B already has A among its components,
// directly or further down.
inline const Message component_refers_back = definition_error(
    "Unable to add selected combination to list of components for this model.   One of its "
    "components refers to this combination.");
// Zero is a valid weight for one component. Weights of 0 and 5 are acceptable, while 0 and 0 pass
// this range and fall under all_weights_zero.
inline const Message bad_component_weight =
    definition_error("Component models weights must be integers between and including 0 and 99.");
inline const Message name_of_atomic_model = definition_error(
    "The current name for this definition is the same as the name of an atomic model. Pick a new "
    "name for this definition.");
inline const Message name_on_run_list = definition_error(
    "This definition's name is the same as that of an entry in the list of models to execute. "
    "Select a new name.");
// Here the new name closes the circle, not an added component: a combination that contains B
// cannot be named A if B uses A.
inline const Message name_is_circular = definition_error(
    "The current name for this definition will result in a circular reference.  Pick a new name "
    "for this definition.");
// The smallest window is therefore 2.
inline const Message bad_window_size =
    definition_error("The evaluation window size must be an integer greater than 1.");
inline const Message all_weights_zero = definition_error(
    "At least one component of a combination model must have weight greater than zero.");
inline const Message too_few_components =
    definition_error("Two or more models must be specified to form a combination.");
inline const Message name_missing = definition_error("Specify a name for the combination.");
// The direct form of a circular reference, where the combination would list itself as a component.
inline const Message name_among_components = definition_error(
    "The name selected for the combination cannot appear in the list of models in the "
    "combination.");
// This is a question, not a refusal, so the caller has to act on the answer before replacing the
// definition.
inline const Message overwrite_definition{"Model definition already exists.  Overwrite definition?",
                                          "Combination definition error", MessageIcon::question};
inline const Message too_many_definitions{
    "No more user defined combinations can be added.  An existing combination must be deleted "
    "before adding another.",
    "Model definition error", MessageIcon::error};

inline const Message no_combination_selected{
    "To remove a user defined combination, select one from the list box.", "Model deletion error"};
// Takes the name of the combination that uses the selected one, not the selected one's own name.
// The line breaks are part of the text.
inline const Message combination_in_use{
    "Selected combination is a component of %s,\nwhich must be deleted prior to removing\nthe "
    "selected combination.",
    "Model deletion error"};

inline const Message name_not_storable =
    definition_error("This name holds characters that cannot be saved.  Pick a name of letters, "
                     "digits, blanks, hyphens and underscores.");
inline const Message name_reserved = definition_error(
    "TRELK.INI uses this name for its own purposes.  Pick a new name for this definition.");
// For example, "musa basic" would clash with the model "Musa Basic".
inline const Message name_differs_in_case =
    definition_error("Another model has the same name but for upper and lower case.  Pick a new "
                     "name for this definition.");
// The rule works in both directions, so changing the data type of a combination can break those
// built on it as well as its own component list.
inline const Message mixed_data_types =
    definition_error("A combination must have the data type of its components, and of the "
                     "combinations that use it.");
// One text covers three causes, so it does not tell the user which of them was found.
inline const Message malformed_definition =
    definition_error("A component of this combination is no longer defined, or a weight or the "
                     "window size is out of range.");
// Takes the file, then the reason.
inline const Message definitions_not_written =
    definition_error("Cannot write \"%s\":  %s.  The definitions are unchanged.");

} // namespace resources
