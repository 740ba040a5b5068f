#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A child process started with posix_spawn: standard output read through a pipe, standard error
// sent to a file, the environment given whole. Used for the launches under /usr/bin/time.
class ChildProcess
{
public:
    struct Options
    {
        std::vector<std::string> arguments;   // arguments[0] is the program's path
        std::vector<std::string> environment; // "NAME=value" entries, the whole environment
        std::string standardErrorFile = "/dev/null";
    };

    ChildProcess() = default;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    // Stops a child that is still running (SIGTERM) and waits for it.
    ~ChildProcess();

    // Starts the child. Returns false and sets `error` when it cannot be started.
    bool start(const Options &options, std::string &error);
    // Reads one line of the child's standard output (without its newline) while the child runs,
    // waiting up to `timeoutMs`. Returns false at the end of the output or on timeout.
    bool readLine(std::string &line, int timeoutMs);
    // Reads the child's standard output up to its end (what readLine has not returned), waits
    // for the child and returns its wait status.
    int finish(std::string &standardOutput);
    // Sends SIGTERM and waits for the child.
    void stop();

    // This process's environment with every NAME in `overrides` ("NAME=value") replaced.
    static std::vector<std::string> environmentWith(const std::vector<std::string> &overrides);

private:
    void closeDescriptors();

    pid_t m_pid = -1;
    int m_outputRead = -1;
    std::string m_unreadOutput; // read from the pipe, not yet returned by readLine
};
