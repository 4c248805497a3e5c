// The help viewer. A help file is a folder of Markdown topics: "index.md", one for each keyword
// ("keys.md"), and topics whose names begin with the context numbers that they answer
// ("1100-10000-open.md"), or ranges of them ("2..65-2151-applications.md").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A context without a topic shows the index.
void show_help_context(const std::string& help_file, int context);
void show_help_keyword(const std::string& help_file, const std::string& keyword);
void show_help_index(const std::string& help_file);
void close_help();

// A directory to search for help files before the one that ships with the program.
void set_help_directory(const std::filesystem::path& directory);

// The topic of a context among those in a help file's folder.
std::optional<std::filesystem::path> find_help_topic(const std::filesystem::path& folder,
                                                     int context);

// Every topic that answers the context. More than one is a fault of the help, since the viewer
// would show either.
std::vector<std::filesystem::path> find_help_topics(const std::filesystem::path& folder,
                                                    int context);

} // namespace platform
