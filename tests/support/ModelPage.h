#pragma once

// The model's lines as a window's results page shows them, for the window suites' comparisons.

#include "ModelReports.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace velimora::testing {

// A line feed inside a line breaks it there, as on the page.
inline QStringList modelPage(const std::vector<ReportLine>& lines) {
    QStringList texts;
    for (const std::string& text : textsOf(lines))
        texts << QString::fromStdString(text).split('\n');
    return texts;
}

} // namespace velimora::testing
