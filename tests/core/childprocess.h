#pragma once

#include <functional>
#include <string>

// Runs `body` in a forked child and gives back what it returned, or why the
// child gave no answer. For checks that need limits or mounts of their own
// (a file size limit, a full file system) without touching the test process.
std::string InChild(const std::function<std::string()>& body);

// In a child: gives it a tmpfs of its own at `path` (mount options as for
// mount -o). False where it may not mount, not even in a user namespace.
bool MountPrivateTmpfs(const char* path, const char* options);

// In a child: makes that tmpfs read-only, even for root.
bool MakeReadOnly(const char* path);
