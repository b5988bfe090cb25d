#pragma once

// Print jobs for CUPS queues, sent through the CUPS API: unlike Qt's own CUPS engine, it tells
// when the print system does not take a job, and why. Built only where CUPS is available.
//
// Two things here are not public API, and are pinned by tests/platform/PrintingTest.cpp:
// - What Qt's print dialog chose for a CUPS queue beyond QPrinter's own settings (the job options,
//   pages per sheet, the queue's options from "Properties") Qt keeps as name/value pairs in its
//   print engine, under a key it does not publish (PPK_CupsOptions, 0xfe00, in Qt's qcups_p.h),
//   and QPrinter has no call that returns them. Read from there (the same key in Qt 6.4 and 6.8);
//   with the PDF queue, the test fails on any Qt where the options an accepted dialog collected
//   are no longer found under it, or no longer reach the job.
// - libcups is opened on the first print, through its own header's types, rather than linked:
//   linked, it and the 19 libraries it needs would load at every start (3.4 MiB and 14 % more CPU
//   in the start-up benchmark, docs/performance.md), for a command most runs never use. Qt's own
//   CUPS support, which a print needs anyway, has loaded it by then.

#include <QPrintEngine>

class QPrinter;
class QString;

namespace velimora {

// Where Qt's CUPS print engine keeps the options its print dialog collects, as a QStringList of
// name, value, name, value...
inline constexpr auto kQtCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Sends the PDF file to the printer's queue as one job, named after the printer's document name
// and carrying what was chosen for the printer in the print dialog: copies, collation, paper,
// orientation, duplex and the job and printer options of its "Properties". Returns the job's id.
// Throws PrinterError with the print system's reason when it does not take the job.
int submitCupsJob(const QPrinter& printer, const QString& pdfFile);

} // namespace velimora
