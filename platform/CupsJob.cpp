#include "CupsJob.h"

#include "PrinterError.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <cups/cups.h>
#include <dlfcn.h>

#include <string>

namespace velimora {

namespace {

// libcups is opened on the first print, not linked (CupsJob.h says why), as the library whose
// header this is built against: its functions keep the header's types.
static_assert(CUPS_VERSION_MAJOR == 2, "the header is not libcups.so.2's: name its library here");
constexpr const char* kCupsLibrary = "libcups.so.2";

struct CupsApi {
    decltype(&::cupsAddOption) addOption;
    decltype(&::cupsFreeOptions) freeOptions;
    decltype(&::cupsPrintFile2) printFile2;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::ippErrorString) errorString;
    decltype(&::cupsServer) server;
    decltype(&::ippPort) port;
    decltype(&::cupsEncryption) encryption;
    decltype(&::httpConnect2) connect2;
    decltype(&::httpClose) close;
};

// The library's functions, or a PrinterError saying why they cannot be had.
const CupsApi& cups() {
    static const CupsApi api = [] {
        void* library = dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            throw PrinterError(std::string("Printing failed: the print system's library could "
                                           "not be loaded: ") +
                               dlerror());
        auto symbol = [library](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function)
                throw PrinterError(std::string("Printing failed: the print system's library has "
                                               "no ") +
                                   name);
        };
        CupsApi loaded{};
        symbol(loaded.addOption, "cupsAddOption");
        symbol(loaded.freeOptions, "cupsFreeOptions");
        symbol(loaded.printFile2, "cupsPrintFile2");
        symbol(loaded.lastError, "cupsLastError");
        symbol(loaded.lastErrorString, "cupsLastErrorString");
        symbol(loaded.errorString, "ippErrorString");
        symbol(loaded.server, "cupsServer");
        symbol(loaded.port, "ippPort");
        symbol(loaded.encryption, "cupsEncryption");
        symbol(loaded.connect2, "httpConnect2");
        symbol(loaded.close, "httpClose");
        return loaded;
    }();
    return api;
}

class JobOptions {
public:
    JobOptions() = default;
    ~JobOptions() { cups().freeOptions(m_count, m_options); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    // A later value for the same name replaces the earlier one.
    void add(const QByteArray& name, const QByteArray& value) {
        m_count = cups().addOption(name.constData(), value.constData(), m_count, &m_options);
    }
    int count() const { return m_count; }
    cups_option_t* list() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

// The same options Qt's CUPS engine sends for a job, so a print looks as it would through Qt.
void addDialogChoices(const QPrinter& printer, JobOptions& options) {
    const QPageLayout layout = printer.pageLayout();
    options.add("media", layout.pageSize().key().toLocal8Bit());

    const int copies = printer.copyCount();
    if (copies > 1) {
        options.add("copies", QByteArray::number(copies));
        if (printer.collateCopies())
            options.add("Collate", "True");
    }

    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        options.add("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.add("sides", "two-sided-short-edge");
        break;
    }
    if (landscape)
        options.add("landscape", "");

    const QStringList pairs = printer.printEngine()->property(kQtCupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        options.add(pairs[i].toLocal8Bit(), pairs[i + 1].toLocal8Bit());
}

QString lastCupsError() {
    const char* reason = cups().lastErrorString();
    if (reason && *reason)
        return QString::fromLocal8Bit(reason);
    return QString::fromLocal8Bit(cups().errorString(cups().lastError()));
}

// CUPS gives only a system error when its scheduler is down; that alone would say nothing useful.
bool schedulerReachable() {
    http_t* http = cups().connect2(cups().server(), cups().port(), nullptr, AF_UNSPEC,
                                   cups().encryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    cups().close(http);
    return true;
}

} // namespace

int submitCupsJob(const QPrinter& printer, const QString& pdfFile) {
    // A printer instance ("queue/instance") only names saved settings; jobs go to the queue.
    const QString queue = printer.printerName().section('/', 0, 0);
    if (queue.isEmpty())
        throw PrinterError("Printing failed: no printer was chosen");

    cups(); // the library first: without it nothing below can work
    JobOptions options;
    addDialogChoices(printer, options);
    const int job = cups().printFile2(
        CUPS_HTTP_DEFAULT, queue.toLocal8Bit().constData(), pdfFile.toLocal8Bit().constData(),
        printer.docName().toLocal8Bit().constData(), options.count(), options.list());
    if (job == 0) {
        QString reason = lastCupsError();
        if (!schedulerReachable())
            reason = QString("the print system cannot be reached (%1)").arg(reason);
        throw PrinterError(
            QString("Printing on \"%1\" failed: %2").arg(queue, reason).toStdString());
    }
    return job;
}

} // namespace velimora
