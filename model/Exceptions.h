#pragma once

#include <stdexcept>
#include <string>

namespace velimora {

// Every error the program reports carries the message the error box shows.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not hold the number a field or file entry asks for.
class ConvertError : public Exception {
public:
    using Exception::Exception;
};

// A floating-point operation with no defined result (division by zero).
class DivisionByZero : public Exception {
public:
    using Exception::Exception;
};

// A platform object that has run out of room (the results page when it is full).
class OutOfResources : public Exception {
public:
    using Exception::Exception;
};

} // namespace velimora
