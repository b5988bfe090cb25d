#pragma once

// Where a spin box draws its arrows, for tests that press them.

#include <QAbstractSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

inline QRect spinArrowRect(const QAbstractSpinBox* spin, bool up) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.frame = spin->hasFrame();
    option.buttonSymbols = spin->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                         up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
}

// The middle of the up or the down arrow, in the spin box's coordinates.
inline QPoint spinArrow(const QAbstractSpinBox* spin, bool up) {
    return spinArrowRect(spin, up).center();
}
