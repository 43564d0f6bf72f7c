#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rackfile/mounttable.h"

namespace {

TEST(DriveMountPoints, TheRootAndTheFileSystemsOfDevices) {
    using Drives = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string table;
        Drives drives;
    };
    const std::vector<Case> cases = {
        {"nothing readable still has the root", "", Drives{"/"}},
        {"kernel and memory file systems are no drives",
         "proc /proc proc rw 0 0\n"
         "sysfs /sys sysfs rw 0 0\n"
         "tmpfs /dev/shm tmpfs rw 0 0\n"
         "cgroup /sys/fs/cgroup/cpu cgroup rw 0 0\n"
         "/dev/vda / ext4 rw 0 0\n"
         "/dev/sdb1 /media/usb vfat rw 0 0\n",
         Drives{"/", "/media/usb"}},
        {"a root that is no device is still offered first",
         "overlay / overlay rw 0 0\n/dev/mapper/data /srv/data ext4 rw 0 0\n",
         Drives{"/", "/srv/data"}},
        {"network shares are no drives",
         "server:/export /mnt/share nfs rw 0 0\n//host/share /mnt/smb cifs rw 0 0\n", Drives{"/"}},
        {"escaped blanks and backslashes are decoded",
         "/dev/sdc1 /media/My\\040Disk vfat rw 0 0\n/dev/sdd1 /media/a\\134b ext4 rw 0 0\n",
         Drives{"/", "/media/My Disk", "/media/a\\b"}},
        {"a cut escape is kept as it stands", "/dev/sde1 /media/x\\04 ext4 rw 0 0\n",
         Drives{"/", "/media/x\\04"}},
        {"a mount point listed twice is offered once",
         "/dev/sdb1 /media/usb vfat rw 0 0\n/dev/sdb1 /media/usb vfat rw 0 0\n",
         Drives{"/", "/media/usb"}},
        {"a line without a mount point is skipped", "/dev/sdb1\n/dev/sdc1 /data ext4 rw 0 0",
         Drives{"/", "/data"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(driveMountPoints(c.table), c.drives);
    }
}

}  // namespace
