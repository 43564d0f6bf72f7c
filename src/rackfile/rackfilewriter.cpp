/*
 * Builds a rack file's whole text in memory from the shared program state: a quoted product and
 * version line, then the item count, the rack type and the first ItemListCount entries of ItemList
 * as Kind,Sub pairs, one per line.
 */
#include "rackfile/rackfilewriter.h"

#include "catalogue/producttexts.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string quoted(const std::string& text) { return '"' + text + '"'; }

}  // namespace

std::string rackFileBytes(const ProgramState& shared) {
    // The version is stored in two fields, split at its first point, so a
    // reader can tell "1.2" from "1.02".
    const std::string version = AppVersion;
    const std::size_t point = version.find('.');
    const std::string VersionMajor = version.substr(0, point);
    const std::string VersionMinor = version.substr(point + 1);

    std::string bytes =
        quoted(ProductTag) + ',' + quoted(VersionMajor) + ',' + quoted(VersionMinor) + kLineEnd;
    bytes += std::to_string(shared.ItemListCount) + kLineEnd;
    bytes += std::to_string(shared.RackType) + kLineEnd;
    for (int i = 0; i < shared.ItemListCount; ++i) {
        // at() throws std::out_of_range if ItemListCount exceeds the list's size, so then no bytes
        // are returned at all.
        const PosRec& item = shared.ItemList.at(static_cast<std::size_t>(i));
        bytes += std::to_string(item.Kind) + ',' + std::to_string(item.Sub) + kLineEnd;
    }
    return bytes;
}
