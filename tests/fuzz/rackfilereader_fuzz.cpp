// Feeds arbitrary bytes to the rack file reader. Besides crashes and hangs it
// looks for bodies that pass the check yet could not be replayed, and for
// racks that do not survive a save and a fresh open.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/availitems.h"
#include "catalogue/producttexts.h"
#include "catalogue/programstate.h"
#include "rackfile/rackfilereader.h"
#include "rackfile/rackfilewriter.h"

namespace {

const AvailItemsTable& catalogue() {
    static const AvailItemsTable table = [] {
        AvailItemsTable filled{};
        fillCatalogue(filled);
        return filled;
    }();
    return table;
}

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void checkReplayable(const RackFileContents& contents) {
    require(contents.count >= 0);
    require(static_cast<std::size_t>(contents.count) <= contents.items.size());
    require(contents.items.size() <= ProgramState{}.ItemList.size());
    for (const PosRec& item : contents.items) {
        require(item.Kind >= 0 && item.Kind < kPaletteKinds);
        require(item.Sub >= 0 && item.Sub < modelCount(catalogue(), item.Kind));
    }
}

// Every item read, not only the counted ones, so the whole list is compared.
ProgramState rackOf(const RackFileContents& contents) {
    ProgramState shared;
    shared.RackType = contents.rackType;
    shared.ItemListCount = static_cast<std::int16_t>(contents.items.size());
    for (std::size_t i = 0; i < contents.items.size(); ++i) {
        shared.ItemList[i] = contents.items[i];
    }
    return shared;
}

void checkRoundTrip(const RackFileContents& contents) {
    const std::string bytes = rackFileBytes(rackOf(contents));
    const RackFileContents reread = readRackFile(bytes, catalogue());
    require(isProductLine(reread) && isCurrentVersion(reread));
    require(reread.bodyValid);
    require(static_cast<std::size_t>(reread.count) == contents.items.size());
    require(reread.rackType == contents.rackType);
    require(reread.items == contents.items);
    require(rackFileBytes(rackOf(reread)) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RackFileContents contents = readRackFile(bytes, catalogue());
    if (contents.headerRead) {
        require(fileVersion(contents).size() ==
                contents.versionMajor.size() + 1 + contents.versionMinor.size());
        require(!isProductLine(contents) ||
                contents.product.size() == std::string_view(ProductTag).size());
    }
    if (contents.bodyValid) {
        require(contents.headerRead);
        checkReplayable(contents);
        checkRoundTrip(contents);
    } else {
        require(contents.count == 0 && contents.rackType == 0 && contents.items.empty());
    }
    return 0;
}
