// Test fixture: writes of more than a few bytes fail in this process, as on a full disk, also
// for root (a file size limit, with its signal ignored so that the write reports EFBIG).
#pragma once
#include <signal.h>
#include <sys/resource.h>

class FailingWrites {
public:
    explicit FailingWrites(rlim_t bytes = 8) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FailingWrites() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    rlimit old_{};
    sighandler_t previous_ = SIG_DFL;
};
