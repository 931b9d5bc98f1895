// The simulator's date integers, which name interface versions: a module
// reports the date of the interface it was built against through
// GetModuleVersion, which the SDK library (host_module_sdk) gives it.
#pragma once

#include "HostExport.h"

namespace host_version_detail {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool SameMonth(const char* text, const char* month) {
    return text[0] == month[0] && text[1] == month[1] && text[2] == month[2];
}

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace host_version_detail

/// The date integer of a date text in the form the compiler's __DATE__ has,
/// "Mmm dd yyyy" with an English month abbreviation and the day padded with
/// a blank below 10 ("Apr  5 2006"; "Apr 5 2006" is taken too):
/// (year - 2000) * 10000 + month * 100 + day, so that "Apr 25 2006" is 60425.
/// 0 for null, any other form, a day the month does not have, or a year
/// outside 2000..2099.
constexpr int HostDateNumber(const char* text) {
    namespace d = host_version_detail;
    if (text == nullptr) {
        return 0;
    }
    const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 3; ++i) {
        if (text[i] == '\0') {
            return 0;
        }
    }
    int month = 0;
    for (int m = 0; m < 12; ++m) {
        if (d::SameMonth(text, months[m])) {
            month = m + 1;
        }
    }
    if (month == 0 || text[3] != ' ') {
        return 0;
    }
    const char* p = text + 4;
    if (*p == ' ') {
        ++p;
    }
    int day = 0;
    int dayDigits = 0;
    while (d::IsDigit(*p) && dayDigits < 2) {
        day = day * 10 + (*p - '0');
        ++dayDigits;
        ++p;
    }
    if (dayDigits == 0 || *p != ' ') {
        return 0;
    }
    ++p;
    int year = 0;
    for (int i = 0; i < 4; ++i) {
        if (!d::IsDigit(p[i])) {
            return 0;
        }
        year = year * 10 + (p[i] - '0');
    }
    if (p[4] != '\0' || year < 2000 || year > 2099) {
        return 0;
    }
    const int monthDays[12] = {31, d::IsLeapYear(year) ? 29 : 28, 31, 30, 31, 30,
                               31, 31, 30, 31, 30, 31};
    if (day < 1 || day > monthDays[month - 1]) {
        return 0;
    }
    return (year - 2000) * 10000 + month * 100 + day;
}

/// The date of the simulator interface that host/ declares.
constexpr const char* kHostSdkDate = "Apr 25 2006";
/// Its date integer, what GetModuleVersion returns.
constexpr int kHostSdkDateNumber = HostDateNumber(kHostSdkDate);
static_assert(kHostSdkDateNumber == 60425, "SDK date integer");

/// The module entry point the simulator asks for the interface version a
/// module was built against. Defined once, by host_module_sdk, which every
/// module links; a module does not define it itself.
MODULE_EXPORT int GetModuleVersion();
