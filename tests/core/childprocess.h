#pragma once

#include <functional>
#include <string>

// Runs `body` in a forked child and gives back what it returned, or why the
// child gave no answer. For checks that need limits or mounts of their own
// (a file size limit, a full file system) without touching the test process.
std::string InChild(const std::function<std::string()>& body);
