#include "rackfile/fieldreader.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDelimiters = ",\n";
// A CR before the LF belongs to the line end, not to the field.
constexpr std::string_view kTrailingJunk = " \t\r";
// What may follow the last field of a file without being a field itself.
constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";

}  // namespace

std::optional<std::string> FieldReader::next() {
    if (pos_ >= bytes_.size()) {
        return std::nullopt;
    }
    pos_ = std::min(bytes_.find_first_not_of(kBlanks, pos_), bytes_.size());
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        const std::size_t closingQuote = bytes_.find('"', pos_ + 1);
        if (closingQuote == std::string_view::npos) {
            pos_ = bytes_.size();
            return std::nullopt;
        }
        return quotedField(closingQuote);
    }
    return unquotedField();
}

bool FieldReader::atEnd() const {
    return pos_ >= bytes_.size() ||
           bytes_.find_first_not_of(kBlanksAndLineEnds, pos_) == std::string_view::npos;
}

std::string FieldReader::quotedField(std::size_t closingQuote) {
    std::string field(bytes_.substr(pos_ + 1, closingQuote - pos_ - 1));
    // Whatever stands between the closing quote and the delimiter is dropped.
    moveBeyondDelimiter(closingQuote + 1);
    return field;
}

std::string FieldReader::unquotedField() {
    const std::size_t start = pos_;
    const std::size_t end = std::min(bytes_.find_first_of(kDelimiters, start), bytes_.size());
    moveBeyondDelimiter(start);
    const std::string_view field = bytes_.substr(start, end - start);
    const std::size_t last = field.find_last_not_of(kTrailingJunk);
    return std::string(field.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

void FieldReader::moveBeyondDelimiter(std::size_t from) {
    const std::size_t delimiter = bytes_.find_first_of(kDelimiters, from);
    pos_ = delimiter == std::string_view::npos ? bytes_.size() : delimiter + 1;
}
