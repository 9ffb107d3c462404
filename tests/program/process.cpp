/*
 * Starts a program as a child process, collects its output in files and polls for its end.
 * `HasEnded` is the one place that asks for the exit status and stores it. `Signal` and `ExitCode`
 * both go through it, and the destructor uses both.
 */
#include "program/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <thread>

namespace marlowfen {

bool Eventually(const std::function<bool()>& condition) {
    constexpr std::chrono::milliseconds kPause{20};
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(kPause);
    }
    return true;
}

// `_streams` is declared before `_id`, so its folder exists before the fork and both processes
// know its path.
Process::Process(Command command) : _id(fork()) {
    if (_id < 0) throw std::system_error(errno, std::generic_category(), command[0]);
    if (_id > 0) return;

    // This setting survives `execvp`, so the program gets a SIGTERM should the test die first.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(creat((_streams / "output").c_str(), S_IRWXU), STDOUT_FILENO);
    dup2(creat((_streams / "errors").c_str(), S_IRWXU), STDERR_FILENO);
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words[0], words.data());
    std::perror(words[0]);
    // `_exit` runs no destructors, so the child does not tidy up what belongs to the test.
    _exit(EXIT_FAILURE);
}

// Politely first, so that a display server takes its socket away.
Process::~Process() {
    Signal(SIGTERM);
    // Holds for exit code 0 too, as it asks whether there is a code at all. The wait for one lasts
    // up to about `kPatience`.
    if (ExitCode()) return;
    Signal(SIGKILL);
    ExitCode();
}

std::chrono::duration<double> Process::BusyTime() const {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(_id, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the process is gone");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

void Process::Signal(int signal) {
    // Once the child is reaped its id may belong to another process, so it must not be signalled.
    if (!HasEnded()) kill(_id, signal);
}

bool Process::HasEnded() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        // A child killed by SIGTERM, number 15, gives 143.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return _exitCode.has_value();
}

std::optional<int> Process::ExitCode() {
    Eventually([this] { return HasEnded(); });
    return _exitCode;
}

}  // namespace marlowfen
