#pragma once

#include <QString>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace velimora::testing {

// Raw bytes of a file on disk, without any newline or encoding conversion.
inline std::string fileBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const QString& path, std::string_view bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace velimora::testing
