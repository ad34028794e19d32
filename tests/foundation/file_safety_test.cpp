// What a write keeps of the file it replaces, what is refused, and several files
// written as one change.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "base/file_error.h"
#include "base/files.h"
#include "base/text_writer.h"
#include "common/fixtures.h"

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::string ErrorOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

TEST(FileWrites, KeepWhatTheReplacedFileWas) {
    TempFolder dir;
    // Its permission bits stay.
    const std::string own = dir / "own.zan";
    WriteLines(own, {"старое"});
    ::chmod(own.c_str(), 0640);
    TextWriter().Line("новое").Save(own);
    EXPECT_EQ(ModeOf(own), 0640u);
    EXPECT_EQ(ReadLines(own), std::vector<std::string>{"новое"});

    // A file without write permission is refused, even where the folder allows replacing it.
    const std::string locked = dir / "locked.zan";
    WriteLines(locked, {"старое"});
    ::chmod(locked.c_str(), 0444);
    EXPECT_EQ(ErrorOf([&] { TextWriter().Line("новое").Save(locked); }), "File access denied");
    EXPECT_EQ(ReadLines(locked), std::vector<std::string>{"старое"});

    // A symbolic link is written through to its target and stays a link.
    const std::string target = dir / "target.ras", link = dir / "link.ras";
    WriteLines(target, {"старое"});
    ASSERT_EQ(::symlink("target.ras", link.c_str()), 0);
    TextWriter().Line("новое").Save(link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadLines(target), std::vector<std::string>{"новое"});

    EXPECT_TRUE(TemporariesIn(dir.path()).empty());
}

TEST(FileWrites, ErrorsSayWhatHappened) {
    TempFolder dir;
    const std::string path = dir / "a.set";
    WriteLines(path, {"старое"});
    // Failures injected where the disk or the system would give them; the old file stays.
    const std::pair<int, const char*> cases[] = {
        {EACCES, "File access denied"}, {EROFS, "File access denied"}, {ENOSPC, "Disk full"},
        {ENOENT, "File not found"},     {EIO, "I/O error 5 (Input/output error)"},
    };
    for (const auto& [err, message] : cases) {
        WriteFaults faults([err = err](const std::string&) { return err; });
        EXPECT_EQ(ErrorOf([&] { TextWriter().Line("новое").Save(path); }), message);
    }
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"старое"});
    // A name longer than the system allows, for real: the number and its explanation.
    EXPECT_EQ(ErrorOf([&] { TextWriter().Line("x").Save(dir / std::string(300, 'x')); }),
              "I/O error 36 (File name too long)");
}

TEST(FileReads, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    TempFolder dir;
    const std::string pipe = dir / "p.zan", folder = dir / "d.vyp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& path : {pipe, folder}) {
        std::string bytes;
        try {
            ReadFileIfPresent(path, bytes);
            ADD_FAILURE() << path;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("Не обычный файл"), std::string::npos);
            EXPECT_EQ(e.path(), path);
        }
        EXPECT_THROW(OpenOrCreate(path, [] { return TextWriter(); }), FileError);
        // Nor is it replaced by a write.
        EXPECT_NE(ErrorOf([&] { TextWriter().Line("x").Save(path); }), "");
        EXPECT_FALSE(FileExists(path));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(FileBatch, WritesAllOrNone) {
    TempFolder dir;
    const std::string ras = dir / "101.ras", zan = dir / "Иванов.zan";
    WriteLines(ras, {"старое"});
    WriteLines(zan, {"старое"});
    auto change = [&] {
        FileBatch batch;
        TextWriter().Line("новое").Save(ras);
        TextWriter().Line("новое").Save(zan);
        batch.Commit();
    };
    {
        // The second write fails: the first file is not replaced either.
        WriteFaults faults([&](const std::string& path) { return path == zan ? ENOSPC : 0; });
        EXPECT_EQ(ErrorOf(change), "Disk full");
    }
    EXPECT_EQ(ReadLines(ras), std::vector<std::string>{"старое"});
    EXPECT_EQ(ReadLines(zan), std::vector<std::string>{"старое"});
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());

    // Until the commit nothing is replaced; a batch inside it joins it.
    {
        FileBatch batch;
        TextWriter().Line("новое").Save(ras);
        {
            FileBatch inner;
            TextWriter().Line("1").Save(zan);
            TextWriter().Line("2").Save(zan);  // written twice: the later text wins
            inner.Commit();
        }
        EXPECT_EQ(ReadLines(ras), std::vector<std::string>{"старое"});
        EXPECT_EQ(ReadLines(zan), std::vector<std::string>{"старое"});
        batch.Commit();
    }
    EXPECT_EQ(ReadLines(ras), std::vector<std::string>{"новое"});
    EXPECT_EQ(ReadLines(zan), std::vector<std::string>{"2"});
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());

    // A batch left without its commit (an error went past) changes nothing.
    EXPECT_THROW(
        {
            FileBatch batch;
            TextWriter().Line("третье").Save(ras);
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_EQ(ReadLines(ras), std::vector<std::string>{"новое"});
    EXPECT_TRUE(TemporariesIn(dir.path()).empty());
}

TEST(FileWrites, LeftoverTemporariesAreRemovedAndNothingElse) {
    TempFolder dir;
    const std::string running = std::to_string(::getppid());  // a process that runs
    const std::vector<std::string> leftovers = {"101.ras.~99999999", "Иванов.zan.~4194303"};
    const std::vector<std::string> kept = {"101.ras", "101.ras.~", "x.~12a", ".~123", "notes.~" + running, "a.~1x2"};
    for (const std::string& name : leftovers) WriteLines(dir / name, {"x"});
    for (const std::string& name : kept) WriteLines(dir / name, {"x"});
    ::mkdir((dir / "d.~77777777").c_str(), 0755);  // a folder is never removed
    EXPECT_EQ(RemoveLeftoverTemporaries(dir.path() + "/"), 2);
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(FileExists(dir / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "d.~77777777"));
}

}  // namespace
