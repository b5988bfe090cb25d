#pragma once

// The options as one line, for messages that compare what a window holds with what was meant.

#include "MixTypes.h"

#include <QString>

namespace velimora::testing {

inline QString describe(const velimora::MixOptions& o) {
    return QString("{save %1, append %2, maxOil %3, maxNitro %4, units %5}")
        .arg(o.saveOnExit)
        .arg(o.append)
        .arg(o.maxOil)
        .arg(o.maxNitro)
        .arg(static_cast<int>(o.units));
}

} // namespace velimora::testing
