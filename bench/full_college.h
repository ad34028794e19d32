// The full college (every table at its limit) loaded once per benchmark program,
// its folder removed as soon as it is read.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "demo/demo.h"
#include "platform/clock.h"
#include "shell/startup.h"

struct LoadedCollege {
    std::unique_ptr<College> college = std::make_unique<College>();
    Session session;
};

inline std::unique_ptr<LoadedCollege> LoadFullCollege() {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("urokoset-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    WriteDemoCollege(dir, DemoOptions{.full = true});
    auto l = std::make_unique<LoadedCollege>();
    RunStartup(*l->college, l->session, dir, FixedClock(DateTime{}));
    std::filesystem::remove_all(dir);
    return l;
}
