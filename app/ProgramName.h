#pragma once

#include <array>
#include <string>

// The command line that the application object gets: the program's name alone. The program takes
// no arguments, and Qt's own options must do nothing either (-reverse would mirror the windows,
// -stylesheet FILE would read a file, -style would change every control's look).
class ProgramName
{
public:
    // `argv0` is the program's argv[0]; it may be null (an empty command line), and then a fixed
    // name stands in. The object must outlive the application object built from it.
    explicit ProgramName(const char *argv0);
    ProgramName(const ProgramName &) = delete;
    ProgramName &operator=(const ProgramName &) = delete;

    // For QApplication(argc, argv): one argument, the name; argv()[1] is null.
    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

private:
    std::string m_name;
    int m_argc = 1;
    std::array<char *, 2> m_argv{};
};
