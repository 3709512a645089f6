/*
 * Runs a function in a forked process and brings its text back through a pipe, and gives a process
 * a mount namespace with a tmpfs of its own.
 */
#include "childprocess.h"

#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool Put(const char* path, const std::string& text)
{
    std::ofstream file(path);
    return bool(file << text);
}

} // namespace

bool MountPrivateTmpfs(const char* path, const char* options)
{
    if (unshare(CLONE_NEWNS) != 0) {
        // Both ids are read before the user namespace is entered: inside it, until the maps are
        // written, they would read as the overflow id.
        const std::string uid = std::to_string(getuid());
        const std::string gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The kernel refuses an unprivileged gid_map until setgroups is denied.
        Put("/proc/self/setgroups", "deny");
        Put("/proc/self/uid_map", "0 " + uid + " 1");
        Put("/proc/self/gid_map", "0 " + gid + " 1");
    }
    // Private propagation comes first, or the tmpfs could spread to the parent namespace.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && mount("tmpfs", path, "tmpfs", 0, options) == 0;
}

bool MakeReadOnly(const char* path)
{
    return mount(nullptr, path, nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::string InChild(const std::function<std::string()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        close(channel[0]);
        const std::string answer = body();
        const ssize_t written = write(channel[1], answer.data(), answer.size());
        // _exit skips the exit handlers and unflushed stdio buffers copied from the parent.
        _exit(written == ssize_t(answer.size()) ? 0 : 1);
    }
    // While the parent holds a write end, read never sees the end of the pipe.
    close(channel[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "child killed by signal " + std::to_string(WTERMSIG(status));
    return answer;
}
