#pragma once

// What the program writes with every option at its default, saving on, in a window of 853 × 640
// at 10,10: the bytes a new option at its default must leave exactly as they are.

#include <string>

namespace velimora::testing {

inline const std::string kDefaultFile =
    "[Form]\r\nTop=10\r\nLeft=10\r\nHeight=640\r\nWidth=853\r\nMaximized=0\r\n[Opitons]\r\n"
    "Loaded=1\r\n[Options]\r\nAggiungi=0\r\nMaxOlio=20\r\nMaxNitro=10\r\n[Components]\r\n"
    "Qta=0\r\nOlio=0\r\nRicino=0\r\nSintetico=0\r\nNitrometano=0\r\n";

} // namespace velimora::testing
