/*
 * Answers commands from standard input until it ends or the app fails.
 */
#include <iostream>

#include "drive/Driver.hpp"

using namespace vombu;

int main(int argc, char** argv) {
    try {
        const auto settings = platform::readSettings(
            "Vombu Math without a window: one command a line, one line of JSON in answer", argc,
            argv);
        // A number instead of settings is the status to exit with.
        if (const int* status = std::get_if<int>(&settings)) return *status;
        drive::Driver driver(std::get<platform::Settings>(settings));
        for (std::string command; std::getline(std::cin, command);) {
            // endl flushes, so a program that waits for the answer gets it at once, even before a
            // failure ends the run.
            std::cout << driver.answer(command) << std::endl;
            if (driver.failed()) return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vombu-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
