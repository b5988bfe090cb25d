#pragma once

#include "Exceptions.h"

namespace velimora {

// No printer to print on, or a print job that could not start or that the print system refused.
class PrinterError : public Exception {
public:
    using Exception::Exception;
};

} // namespace velimora
