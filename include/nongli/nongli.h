// nongli: the Chinese lunar calendar (农历) computed from the Sun and the Moon.
//
//   #include <nongli/nongli.h>       link: pkg-config --cflags --libs nongli, or CMake's
//                                    find_package(nongli) and the target nongli::nongli
//
// What it answers, and where:
// - the lunar date of a civil date and back, leap months included:
//     LunarCalendar::DateOf, CivilDateOfLunar (calendar.h), LunarDate (lunar_date.h); a lunar
//     year's months, leap month and new year (lunar_year.h);
// - civil dates, the day count they share with std::chrono, and today (date.h); moments of
//   UTC+8 civil time, one UTC instant each (moment.h);
// - a year's solar terms in date order, 24 in most years, the term of a day and the next or
//   previous term from an instant (solar_terms.h); a year's festivals and terms (festivals.h:
//   EventsOfYear); the solstice year behind the solar-term table (calendar.h);
// - public holidays and make-up workdays (休, 班) of the State Council's notices, and
//   counting workdays (holidays.h);
// - the four pillars, 八字 (pillars.h); lunar anniversaries (anniversary.h); star signs and
//   the sixty-cycle (festivals.h, cycle.h);
// - the almanac: moon phases (a year's, and the next from an instant), 数九, 三伏, 入梅 and
//   出梅, the 72 候 and the traditional days (almanac.h);
// - every name in Simplified and Traditional Chinese and in English (names.h);
// - one error type for all of it (error.h); text checked as UTF-8 (text.h); the version
//   (version.h).
//
// Range: civil dates from -4712-01-01 to 9999-12-31 with historical years (no year 0, -1 is
// 1 BC), in the Julian calendar before 1582-10-15 and the Gregorian from then on.
// Time scale: China's civil time, UTC+8, wherever a time is given; a moment is also its UTC
// instant (moment.h).
// Accuracy: solar terms and new moons from truncated VSOP87D and ELP-2000/82 series with
// delta-T from a cubic table; against the U.S. Naval Observatory's times of 2024-2025 within a
// minute; new years and leap months agree with the official calendar of 1900-2100.
// Thread safety: values and pure functions are safe on any thread; a LunarCalendar may be
// shared between threads (it locks); a Names may be shared once made.
#pragma once

#include "nongli/almanac.h"
#include "nongli/anniversary.h"
#include "nongli/calendar.h"
#include "nongli/cycle.h"
#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/festivals.h"
#include "nongli/holidays.h"
#include "nongli/lunar_date.h"
#include "nongli/lunar_year.h"
#include "nongli/moment.h"
#include "nongli/names.h"
#include "nongli/pillars.h"
#include "nongli/solar_terms.h"
#include "nongli/text.h"
#include "nongli/version.h"
