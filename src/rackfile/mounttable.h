#pragma once

#include <string>
#include <string_view>
#include <vector>

// The drives a user can pick on Linux, from a mount table in the form of
// /proc/self/mounts: the root first, then every file system mounted from a
// device ("/dev/sda1", "/dev/mapper/home") in the order listed. Kernel and
// memory file systems (proc, sysfs, tmpfs, cgroup...) and network shares are
// no drives. Escaped characters ("\040" for a blank) are decoded, and a mount
// point listed twice is offered once.
std::vector<std::string> driveMountPoints(std::string_view mountTable);
