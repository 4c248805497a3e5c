/*
 * Starts the program, opens the main window and runs the message loop; running out of memory on
 * the way shows a message and gives a failing exit status.
 */
#include "platform/application.h"
#include "platform/help.h"
#include "platform/locations.h"
#include "resources/main_window.h"
#include "shell/main_window.h"
#include "support/files.h"

#include <cstdlib>
#include <new>

int main() {
    support::report_failed_writes();
    // Stands outside the try block, so it is still alive when the handler below shows its message.
    const platform::Application desktop("TRELK");
    try {
        shell::Application app(platform::configuration_directory());
        shell::open_main_window(app);
        platform::run_message_loop();
        platform::close_help();
    } catch (const std::bad_alloc&) {
        platform::show_message(resources::no_memory_to_start);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
