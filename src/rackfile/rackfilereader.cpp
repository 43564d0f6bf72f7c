#include "rackfile/rackfilereader.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <tuple>

#include "catalogue/producttexts.h"
#include "catalogue/programstate.h"
#include "rackfile/fieldreader.h"

namespace {

// Every item line must fit the item list, even those beyond the count.
constexpr std::size_t kMaxItemLines = std::tuple_size_v<decltype(ProgramState::ItemList)>;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// A whole number of 16 bits in plain digits, a minus allowed; "24.5", "x",
// "" and 70000 are not, and nothing is wrapped or rounded into range.
std::optional<std::int16_t> wholeNumber(const std::optional<std::string>& field) {
    if (!field || field->empty()) {
        return std::nullopt;
    }
    std::int16_t value = 0;
    const char* first = field->data();
    const char* last = first + field->size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

bool inCatalogue(const PosRec& item, const AvailItemsTable& catalogue) {
    return item.Kind >= 0 && item.Kind < kPaletteKinds && item.Sub >= 0 &&
           item.Sub < modelCount(catalogue, item.Kind);
}

// Fills the body of `contents` only when the whole body passes.
void readBody(FieldReader& fields, const AvailItemsTable& catalogue, RackFileContents& contents) {
    const std::optional<std::int16_t> count = wholeNumber(fields.next());
    const std::optional<std::int16_t> rackType = wholeNumber(fields.next());
    if (!count || !rackType || *count < 0) {
        return;
    }
    std::vector<PosRec> items;
    while (!fields.atEnd()) {
        if (items.size() == kMaxItemLines) {
            return;
        }
        const std::optional<std::int16_t> kind = wholeNumber(fields.next());
        const std::optional<std::int16_t> sub = wholeNumber(fields.next());
        if (!kind || !sub || !inCatalogue(PosRec{*kind, *sub}, catalogue)) {
            return;
        }
        items.push_back(PosRec{*kind, *sub});
    }
    if (static_cast<std::size_t>(*count) > items.size()) {
        return;
    }
    contents.bodyValid = true;
    contents.count = *count;
    contents.rackType = *rackType;
    contents.items = std::move(items);
}

}  // namespace

RackFileContents readRackFile(std::string_view bytes, const AvailItemsTable& catalogue) {
    RackFileContents contents;
    // An oversized file still shows its product and version line, so the
    // user meets the checks in their usual order before it is refused.
    FieldReader fields(bytes.substr(0, kMaxRackFileBytes));
    std::optional<std::string> product = fields.next();
    std::optional<std::string> versionMajor = fields.next();
    std::optional<std::string> versionMinor = fields.next();
    if (!product || !versionMajor || !versionMinor) {
        return contents;
    }
    contents.headerRead = true;
    contents.product = std::move(*product);
    contents.versionMajor = std::move(*versionMajor);
    contents.versionMinor = std::move(*versionMinor);
    if (bytes.size() <= kMaxRackFileBytes) {
        readBody(fields, catalogue, contents);
    }
    return contents;
}

bool isProductLine(const RackFileContents& contents) {
    return contents.headerRead && equalsIgnoringCase(contents.product, ProductTag);
}

std::string fileVersion(const RackFileContents& contents) {
    return contents.versionMajor + '.' + contents.versionMinor;
}

bool isCurrentVersion(const RackFileContents& contents) {
    return contents.headerRead && equalsIgnoringCase(fileVersion(contents), AppVersion);
}
