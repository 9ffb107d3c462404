#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace marlowfen {

/// How long anything may take on a machine that is busy with other work.
inline constexpr std::chrono::seconds kPatience{180};

/// Tries `condition` again and again. Returns false if it has not come to hold within `kPatience`.
bool Eventually(const std::function<bool()>& condition);

using Command = std::vector<std::string>;

/// A program running beside the test. It outlives neither this object nor the test's process.
class Process {
public:
    explicit Process(Command command);
    ~Process();

    /// What it has written so far.
    std::string Output() const { return _streams.Read("output"); }
    std::string Errors() const { return _streams.Read("errors"); }
    /// The processor time that it has used so far, in all its threads.
    std::chrono::duration<double> BusyTime() const;

    void Signal(int signal);
    bool HasEnded();
    /// Waits for the end. As in a shell, a signal's number is added to 128. Nothing if it runs on.
    std::optional<int> ExitCode();

private:
    TempFolder _streams;
    pid_t _id;
    std::optional<int> _exitCode;
};

}  // namespace marlowfen
