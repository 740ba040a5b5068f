/*
 * Runs one child per object with posix_spawn: start() sends the child's standard output into a
 * pipe the parent reads and its standard error into a truncated file, readLine() hands out
 * buffered lines, and finish() drains the rest and reaps the child, while stop() and the
 * destructor terminate one still running. m_unreadOutput carries bytes read past a line from one
 * call to the next, and m_pid is -1 whenever there is no child to wait for.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

extern char **environ;

namespace {

// The returned pointers point into `strings`, which must outlive them unchanged; the trailing null
// ends the argv or envp array.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string &text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void closeIfOpen(int &descriptor)
{
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
}

} // namespace

ChildProcess::~ChildProcess()
{
    stop();
    closeDescriptors();
}

std::vector<std::string> ChildProcess::environmentWith(const std::vector<std::string> &overrides)
{
    std::vector<std::string> environment;
    // An entry with no '=' compares as a whole name; overrides go after the kept entries, in their
    // given order.
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        bool overridden = false;
        for (const std::string &override : overrides)
            overridden = overridden || override.substr(0, override.find('=')) == name;
        if (!overridden)
            environment.push_back(text);
    }
    environment.insert(environment.end(), overrides.begin(), overrides.end());
    return environment;
}

bool ChildProcess::start(const Options &options, std::string &error)
{
    int outputPipe[2] = {-1, -1};
    // Both ends are close-on-exec; the dup2 onto descriptor 1 gives the child a copy without that
    // flag, so the child keeps only its standard output.
    if (pipe2(outputPipe, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, options.standardErrorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // Copies, because pointersTo needs writable char pointers, which the const options cannot
    // lend.
    std::vector<std::string> arguments = options.arguments;
    std::vector<std::string> environment = options.environment;
    const std::vector<char *> argumentPointers = pointersTo(arguments);
    const std::vector<char *> environmentPointers = pointersTo(environment);
    const int status = posix_spawn(&m_pid, argumentPointers[0], &actions, nullptr,
                                   argumentPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end so that reading sees end of file once every process holding
    // the child's standard output has closed it.
    closeIfOpen(outputPipe[1]);
    m_outputRead = outputPipe[0];
    if (status != 0) {
        m_pid = -1;
        closeDescriptors();
        error = "cannot start " + arguments[0] + ": " + std::strerror(status);
        return false;
    }
    return true;
}

bool ChildProcess::readLine(std::string &line, int timeoutMs)
{
    char buffer[4096];
    // Loops until a newline is buffered; each poll waits up to timeoutMs afresh, and an end of
    // output with only a partial line buffered returns false, leaving that text for finish().
    for (std::size_t end = m_unreadOutput.find('\n'); end == std::string::npos;
         end = m_unreadOutput.find('\n')) {
        if (m_outputRead < 0)
            return false;
        pollfd readable{m_outputRead, POLLIN, 0};
        const int ready = poll(&readable, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t count = read(m_outputRead, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        m_unreadOutput.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t end = m_unreadOutput.find('\n');
    line = m_unreadOutput.substr(0, end);
    m_unreadOutput.erase(0, end + 1);
    return true;
}

int ChildProcess::finish(std::string &standardOutput)
{
    // clear() makes the moved-from buffer certainly empty.
    standardOutput = std::move(m_unreadOutput);
    m_unreadOutput.clear();
    char buffer[4096];
    while (m_outputRead >= 0) {
        const ssize_t count = read(m_outputRead, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        standardOutput.append(buffer, static_cast<std::size_t>(count));
    }
    closeDescriptors();
    int status = 0;
    // A child never started, or already reaped, gives status 0.
    if (m_pid > 0) {
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    m_pid = -1;
    return status;
}

void ChildProcess::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

void ChildProcess::closeDescriptors()
{
    closeIfOpen(m_outputRead);
}
