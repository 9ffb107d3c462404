/*
 * Puts the save store through killed writes, unreadable files, blocked names and a file size
 * limit, then checks what the folder holds and what the next start loads. KillAfter cuts an action
 * short in a child process, while FullDisk makes writes fail inside the test's own process. The
 * folder outlives each store, so a second Open sees just what reached the disk. Reports are
 * counted as lines on stderr, because a lasting problem should be told once and not at each call.
 */
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "core/save_fixture.h"

namespace marlowfen {
namespace {

using SaveRecovery = SaveFixture;

/// Runs `action` in a child process, and kills that once it has entered or left a system call `steps` times. False if
/// the action finished first.
bool KillAfter(int steps, const std::function<void()>& action) {
    // The child works on a copy of memory, so whatever the action does to the caller's objects is
    // lost and its effects on the file system alone remain.
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(EXIT_FAILURE);
        // This stop hands control to the parent before the action begins. It uses up step 0, so
        // KillAfter(0, ...) kills a child that has done nothing yet.
        raise(SIGSTOP);
        action();
        // Leaves without running the exit handlers or flushing the buffers that were copied from
        // the test process.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        // With steps at 2, the first two stops count down to 0 and the third kills the child,
        // leaving -1. The loop then waits once more and collects the death by signal.
        if (steps-- == 0) {
            kill(child, SIGKILL);
        } else {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        }
    }
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS) << "the child failed or cannot be traced";
    // A child that finishes first leaves steps at zero or above.
    return WIFSIGNALED(status) && steps < 0;
}

/// While this lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which would end the process. Once that is ignored, the
    // write fails with an error instead.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again.
        const rlimit tight{.rlim_cur = 10, .rlim_max = _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST_F(SaveRecovery, AWriteKilledAtAnyStepLeavesTheOldProgressOrTheNew) {
    for (const Names& start :
         {Names{"Marlowfen"}, Names{"Marlowfen.tmp.bak"}, Names{"Marlowfen", "Marlowfen.tmp", "Marlowfen.tmp.bak"}}) {
        std::set<float> outcomes;
        bool killed = true;
        // The number of system calls need not be known: the loop ends at the first step that the
        // write outruns.
        for (int step = 0; killed; ++step) {
            SCOPED_TRACE(testing::PrintToString(start) + " at step " + std::to_string(step));
            std::filesystem::remove_all(folder.Path());
            for (const std::string& name : start) folder.Write(name, kSampleSave);
            // Opened in the parent, so that the counted steps belong to the write and not to
            // loading.
            Save save = Open();
            killed = KillAfter(step, [&] { save.SaveValueAndSync("currentCash", 99.0f); });

            Save next = Open();
            ASSERT_EQ(next.LoadValue<int>("currentHeatLevel"), 3);
            // Counts killed runs alone, so the final check proves that kills fell both before and
            // after the new progress took effect.
            if (killed) outcomes.insert(next.LoadValue<float>("currentCash"));
            if (start.contains("Marlowfen")) {
                ASSERT_TRUE(Files().contains("Marlowfen"));
            }
            next.SyncMemoryFile();
            ASSERT_EQ(Files(), Names{"Marlowfen"});
        }
        EXPECT_EQ(outcomes, (std::set{12.5f, 99.0f}));
    }
}

TEST_F(SaveRecovery, UnreadableFilesAreMovedAsideEachUnderItsOwnName) {
    const std::vector<std::string> spoilt{
        "",
        "[]",
        kSampleSave.substr(0, 70),
        kSampleSave + "}",
        R"({"currentHeatLevel":3})",
        R"({"currentHeatLevel":{"__type":"int"}})",
        R"({"a":{"__type":"int","value":)" + std::string(500'000, '['),
        kSampleSave + std::string(2'000'000, ' '),
    };
    // Each round starts from the default 0, saves 1 and reads that back from disk. The second Open
    // must add no report.
    for (const std::string& text : spoilt) {
        folder.Write("Marlowfen", text);
        const auto play = [&] {
            Save save = Open();
            save.SaveValueAndSync("currentHeatLevel", save.LoadValue<int>("currentHeatLevel") + 1);
            EXPECT_EQ(Open().LoadValue<int>("currentHeatLevel"), 1);
        };
        EXPECT_EQ(ReportsDuring(play), 1);
    }
    EXPECT_EQ(Files().size(), spoilt.size() + 1);
    for (std::size_t i = 0; i < spoilt.size(); ++i) {
        // The first text has no number in its name and the second ends in ".2". Comparing inside
        // EXPECT_TRUE keeps megabytes of text out of a failure message.
        EXPECT_TRUE(folder.Read("Marlowfen.unreadable" + (i == 0 ? "" : "." + std::to_string(i + 1))) == spoilt[i])
            << i;
    }
}

TEST_F(SaveRecovery, AFileThatCannotBeOpenedIsMovedAsideWithTheSystemsReason) {
    // Permissions would not stop root.
    std::filesystem::create_directory(folder / "Marlowfen");
    testing::internal::CaptureStderr();
    Open();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("(Is a directory); moved aside"));
}

TEST_F(SaveRecovery, TheBackupServesOnlyWhenTheFileDoesNot) {
    folder.Write("Marlowfen.tmp.bak", kSampleSave);
    folder.Write("Marlowfen", R"({"currentCash":{"__type":"float","value":40}})");
    EXPECT_EQ(Open().LoadValue<float>("currentCash"), 40);

    folder.Write("Marlowfen", "{");
    EXPECT_EQ(ReportsDuring([&] { EXPECT_EQ(Open().LoadValue<float>("currentCash"), 12.5f); }), 1);
}

TEST_F(SaveRecovery, AnUnreadableFileThatCannotBeMovedIsNotOverwritten) {
    // So long that ".tmp.bak" still fits in a file name, and ".unreadable" does not.
    const std::string name = std::string("Marlowfen").append(pathconf(folder.Path().c_str(), _PC_NAME_MAX) - 18, 'x');
    folder.Write(name, "precious");
    const auto play = [&] {
        Save save(folder / name);
        save.DeleteSaveFile();
        save.SaveValueAndSync("currentCash", 1.0f);
    };
    EXPECT_EQ(ReportsDuring(play), 1);
    EXPECT_EQ(folder.Read(name), "precious");
}

TEST_F(SaveRecovery, ABadValueReadsAsItsDefaultAndSpoilsNothingElse) {
    std::string text = kSampleSave;
    text.replace(text.find("12.5"), 4, "NaN");
    folder.Write("Marlowfen", text);
    Save save = Open();
    const auto readTwice = [&] {
        EXPECT_EQ(save.LoadValue("currentCash", 2.0f), 2);
        // The first answer is cached, so the 2 returns without its default being given again, and
        // without a second report.
        EXPECT_EQ(save.LoadValue<float>("currentCash"), 2);
    };
    EXPECT_EQ(ReportsDuring(readTwice), 1);
    EXPECT_EQ(save.LoadValue<float>("currentHeatLevel"), 3) << "the type tag is not consulted";
    save.SyncMemoryFile();
    // The bad text is written back unchanged, because reading a value does not replace its entry.
    EXPECT_EQ(folder.Read("Marlowfen"), text);
}

TEST_F(SaveRecovery, FailedWritesAreReportedOnceAndMadeUpForLater) {
    Save save = Open();
    const auto failTwice = [&] {
        // A directory with something in it can neither be opened for writing nor removed by a
        // plain remove.
        std::filesystem::create_directories(folder / "Marlowfen.tmp/in the way");
        save.SaveValueAndSync("currentHeatLevel", 2);
        save.SaveValueAndSync("currentHeatLevel", 3);
        std::filesystem::remove_all(folder / "Marlowfen.tmp");
    };
    EXPECT_EQ(ReportsDuring(failTwice), 1);
    EXPECT_EQ(save.LoadValue<int>("currentHeatLevel"), 3);
    // This write succeeds and carries the heat level 3 that failed earlier. It also ends the
    // silence, so the next failures earn a new report.
    save.SaveValueAndSync("currentCash", 12.5f);
    EXPECT_EQ(folder.Read("Marlowfen"), kSampleSave);
    EXPECT_EQ(ReportsDuring(failTwice), 1);
}

TEST_F(SaveRecovery, AFullDiskLeavesTheOnlyCopyAsItWas) {
    for (const std::string name : {"Marlowfen", "Marlowfen.tmp.bak"}) {
        std::filesystem::remove_all(folder.Path());
        folder.Write(name, kSampleSave);
        {
            // The inner braces lift the limit before the next round writes its sample.
            const FullDisk full;
            Open().SaveValueAndSync("currentCash", 99.0f);
        }
        EXPECT_EQ(Files(), Names{name});
        EXPECT_EQ(folder.Read(name), kSampleSave);
    }
}

}  // namespace
}  // namespace marlowfen
