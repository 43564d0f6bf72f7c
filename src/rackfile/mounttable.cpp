/*
 * Reads the mount table line by line and keeps the mount point of each line whose source starts
 * with "/dev/". Escaped characters in the path are decoded, and each mount point is kept once. The
 * root is placed first before any line is read.
 */
#include "rackfile/mounttable.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* kRoot = "/";

// The table writes a blank, tab, newline or backslash in a path as a
// backslash and three octal digits.
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

std::string decoded(const std::string& field) {
    std::string text;
    std::size_t i = 0;
    while (i < field.size()) {
        // An escape needs a backslash and three octal digits within the field; otherwise the
        // backslash is kept as it stands.
        const bool escaped = field[i] == '\\' && i + 3 < field.size() &&
                             isOctalDigit(field[i + 1]) && isOctalDigit(field[i + 2]) &&
                             isOctalDigit(field[i + 3]);
        if (escaped) {
            // The three digits give the byte in base 8: "\040" is 0*64 + 4*8 + 0 = 32, a blank.
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 4;
        } else {
            text += field[i];
            ++i;
        }
    }
    return text;
}

}  // namespace

std::vector<std::string> driveMountPoints(std::string_view mountTable) {
    // With the root already listed, a device mounted on "/" is not added a second time.
    std::vector<std::string> drives{kRoot};
    std::istringstream lines{std::string(mountTable)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string source;
        std::string mountPoint;
        // rfind with position 0 is a prefix test. Lines with fewer than two fields are skipped
        // too.
        if (!(fields >> source >> mountPoint) || source.rfind("/dev/", 0) != 0) continue;
        const std::string path = decoded(mountPoint);
        // The search keeps the first place a mount point appears and drops later repeats.
        if (std::find(drives.begin(), drives.end(), path) == drives.end()) drives.push_back(path);
    }
    return drives;
}
