#pragma once

#include "engine/core/Log.h"

#include <sys/resource.h>

#include <csignal>

/// No file can grow while this lives. The console is kept quiet, since it may be a file too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit nothing{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
        engine::log::SetConsoleLevel(engine::log::Level(int(engine::log::Level::Error) + 1));
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
        engine::log::SetConsoleLevel(engine::log::Level::Warning);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_;
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
