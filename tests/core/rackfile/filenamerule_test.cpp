#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rackfile/filenamerule.h"

namespace {

TEST(ValidFileName, OneToEightLettersOrDigitsAPointAndThree) {
    struct Case {
        const char* name;
        std::string namePart;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"shortest", "a.b12", true},
        {"longest, upper case", "RACK0001.SKW", true},
        {"proposed extension", "rack.skw", true},
        {"any extension", "12345678.txt", true},
        {"no point", "rack", false},
        {"two-letter extension", "rack.sk", false},
        {"four-letter extension", "rack.skwx", false},
        {"nine before the point", "abcdefghi.skw", false},
        {"ten before the point", "myrackfile.skw", false},
        {"nothing before the point", ".skw", false},
        {"a blank", "my rack.skw", false},
        {"second point", "rack.skw.bak", false},
        {"backslash is no separator here", "sub\\rack.skw", false},
        {"underscore", "my_rack.skw", false},
        {"wildcard", "*.skw", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": \"" + c.namePart + '"');
        EXPECT_EQ(ValidFileName(c.namePart), c.valid);
    }
}

TEST(PathBox, NameAndDirectoryAreTheLastComponentAndWhatPrecedesIt) {
    struct Case {
        const char* name;
        std::string pathBoxText;
        std::string directory;
        std::string namePart;
    };
    const std::vector<Case> cases = {
        {"file in a directory", "/home/ann/racks/rack1.skw", "/home/ann/racks", "rack1.skw"},
        {"file in the root", "/untitled.skw", "/", "untitled.skw"},
        {"another directory than the list's", "/tmp/RACK1.SKW", "/tmp", "RACK1.SKW"},
        {"name with a backslash", "/home/ann/sub\\rack.skw", "/home/ann", "sub\\rack.skw"},
        {"directory only", "/home/ann/", "/home/ann", ""},
        {"bare name", "rack.skw", ".", "rack.skw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": \"" + c.pathBoxText + '"');
        EXPECT_EQ(directoryPartOf(c.pathBoxText), c.directory);
        EXPECT_EQ(namePartOf(c.pathBoxText), c.namePart);
    }
}

TEST(PathBox, JoinPutsOneSeparatorBetween) {
    struct Case {
        const char* name;
        std::string dir;
        std::string joined;
    };
    const std::vector<Case> cases = {
        {"root", "/", "/untitled.skw"},
        {"directory", "/home/ann", "/home/ann/untitled.skw"},
        {"directory with a trailing separator", "/home/ann/", "/home/ann/untitled.skw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string joined = joinPath(c.dir, "untitled.skw");
        EXPECT_EQ(joined, c.joined);
        EXPECT_EQ(namePartOf(joined), "untitled.skw");
    }
}

}  // namespace
