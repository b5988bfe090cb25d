#pragma once

// Print jobs for CUPS queues, sent through the CUPS API: unlike Qt's own CUPS engine, it tells
// when the print system does not take a job, and why. Built only where CUPS is available.

class QPrinter;
class QString;

namespace velimora {

// Sends the PDF file to the printer's queue as one job, named after the printer's document name
// and carrying what was chosen for the printer in the print dialog: copies, collation, paper,
// orientation, duplex and the job and printer options of its "Properties". Returns the job's id.
// Throws PrinterError with the print system's reason when it does not take the job.
int submitCupsJob(const QPrinter& printer, const QString& pdfFile);

} // namespace velimora
