#pragma once

#include <QMetaType>

// The orders of the folder listing. The numbers are fixed: the settings store keeps them under
// "sortingMode" and menus and signals pass them as plain numbers.
enum class SortingMode : int {
    NameAscending = 0,
    NameDescending = 1,
    SizeAscending = 2,
    SizeDescending = 3,
    TimeAscending = 4,
    TimeDescending = 5,
};

Q_DECLARE_METATYPE(SortingMode)
