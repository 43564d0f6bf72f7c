#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reads the fields of a rack file in order, the way a sequential-file input
// statement does: a comma or a line end (LF or CR LF) ends a field, leading
// blanks are skipped, a quoted field runs to its closing quote (line ends
// included) and loses its quotes, an unquoted field loses its trailing blanks.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    // The next field; nothing when the data has ended or its quote never closes.
    std::optional<std::string> next();

    // Only blanks and line ends are left, so a trailing blank line is no field.
    bool atEnd() const;

private:
    std::string quotedField(std::size_t closingQuote);
    std::string unquotedField();
    // Moves past the comma or line end at or after `from`, or to the end of the data.
    void moveBeyondDelimiter(std::size_t from);

    std::string_view bytes_;
    std::size_t pos_ = 0;
};
