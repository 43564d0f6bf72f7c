/*
 * Writes the header that every report starts with, and the hyphen rules that frame the report
 * bodies, into a PrintLines that the caller goes on filling.
 */
#include "report/reportheader.h"

#include <cstddef>

#include "catalogue/producttexts.h"

void printReportHeader(PrintLines& out, const IdInfoTexts& idinfo, std::string_view title,
                       const LocalDateTime& now, std::int16_t rackSizeU, std::int16_t freeU) {
    for (const std::string& field : idinfo) {
        // Empty ID fields leave no line at all, so with none filled the header starts straight
        // with the blank line before the title.
        if (!field.empty()) {
            out.text(field).endLine();
        }
    }
    out.endLine();
    out.text(title).text(" (").text(AppVersion).text(")").endLine();
    out.text("Date: ").text(dateText(now)).text(", time: ").text(timeText(now));
    out.text(", rack size: ").number(rackSizeU).text(", free U's: ").number(freeU).endLine();
    out.endLine();
}

void printRule(PrintLines& out, int length) {
    out.text(std::string(static_cast<std::size_t>(length), '-')).endLine();
}
