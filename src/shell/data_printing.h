// File > Print: the failure data as a listing on paper.
#pragma once

#include "printing/print_job.h"
#include "workspace/state.h"
#include "workspace/workspace.h"

namespace shell {

// Prints the working data in the range chosen for the data printer; true when all was printed.
bool print_data_text(const workspace::FailureDataWorkspace& data,
                     const workspace::WorkspaceState& state, const printing::Printers& printers);

// The listing of the observations first .. last, counted from 1, as far as the data reach.
printing::Document data_pages(const workspace::FailureData& data, const std::string& title,
                              int first, int last, const printing::Paper& paper);

} // namespace shell
