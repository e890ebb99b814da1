// Every fallible call of the library, fed what it refuses: the error it returns, its code (one
// meaning in every call: InvalidDate for a date that does not exist, before OutOfRange for one
// outside the range the call takes) and a message that names the value given. One row a case:
// a call added to the library gets its rows here.
#include <nongli/almanac.h>
#include <nongli/anniversary.h>
#include <nongli/calendar.h>
#include <nongli/date.h>
#include <nongli/festivals.h>
#include <nongli/holidays.h>
#include <nongli/lunar_year.h>
#include <nongli/moment.h>
#include <nongli/names.h>
#include <nongli/pillars.h>
#include <nongli/solar_terms.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <optional>
#include <string>

namespace nongli {
namespace {

using std::chrono::month;

// The error of a result; none when it holds a value.
template <class T>
std::optional<Error> ErrorOf(const Result<T>& result) {
  // A value means the call accepted what it should refuse. Reducing Result<T> to "error or
  // nothing" drops T, so calls with different value types share one signature and fit in one
  // table. The order matters: error() is read only once the result is known to hold no value.
  if (result) return std::nullopt;
  // The error leaves by value inside the optional, so it outlives the result. The rows need this,
  // since the result they pass is a temporary that is gone once the lambda returns.
  return result.error();
}

// One refusal and what is expected of it. The rows are filled by position, so the order of the
// fields is part of the table's format: Call and Named are both plain strings, and swapping the
// two declarations would still compile while exchanging the label with the expected text.
struct Row {
  // Serves only as a label in failure output. Nothing checks it against the lambda beside it, so
  // the two have to be edited together.
  const char* Call;                              // the call, as the failure names it
  // Holding the call as a function delays it until the test runs. While the table is being
  // initialized no library call is made, so a row that throws or crashes does so inside the test
  // and not before main. The lambdas capture nothing and build their arguments afresh on each run.
  std::function<std::optional<Error>()> Run;     // makes the call
  // Compared for equality, so it also fixes which check comes first when a value breaks two rules.
  // 10000-02-30 both does not exist and lies beyond 9999, and its rows expect InvalidDate; a call
  // that looked at the range first would return OutOfRange and fail.
  ErrorCode Code;
  // A part of the message is enough, as it is searched for and not compared whole. Some rows give
  // the full wording with the range, as "year 10000 lies outside the years -4712 to 9999", others
  // just "year 10000", which leaves the rest of the sentence free to change. It must not be null.
  const char* Named;                             // what the message names: the value given
};

// The one calendar that the rows and the edge checks share. It is handed out as a const reference,
// so a row can call const members only and cannot replace it for the rows after it.
const LunarCalendar& Calendar() {
  // Built on the first call and kept until the program ends. As the rows call this only from
  // within their lambdas, the table does not depend on the order in which global objects are
  // initialized, and the calendar is constructed once, not once a row.
  static const LunarCalendar calendar;
  return calendar;
}

// The instant of a UTC+8 midnight, of any date that exists, in the range or beyond it.
std::chrono::sys_seconds Instant(const CivilDate& date) { return CivilMoment::FromLocal(date, {}).value().Utc(); }

// Works as Calendar() does, for the calls that are members of the holiday calendar and so take no
// LunarCalendar.
const HolidayCalendar& Holidays() {
  // Default-constructed, so the rows see the arrangements it holds with nothing added. The YearOf
  // 1900 row relies on there being none for that year.
  static const HolidayCalendar holidays;
  return holidays;
}

// The errors of a date each call that takes one gives, in the order of the checks: a date that
// does not exist before one outside the range.
const Row Rows[] = {
    // date.h
    {"ToDays 2024-02-30", [] { return ErrorOf(ToDays({2024, 2, 30})); }, ErrorCode::InvalidDate, "2024-02-30 does not exist"},
    {"ToDays year 0", [] { return ErrorOf(ToDays({0, 1, 1})); }, ErrorCode::InvalidDate, "0000-01-01 does not exist"},
    {"ToDays 1582-10-10", [] { return ErrorOf(ToDays({1582, 10, 10})); }, ErrorCode::InvalidDate, "1582-10-10 does not exist"},
    {"ToDays month 13", [] { return ErrorOf(ToDays({2024, 13, 1})); }, ErrorCode::InvalidDate, "2024-13-01 does not exist"},
    {"ToDays 20000-02-30", [] { return ErrorOf(ToDays({20000, 2, 30})); }, ErrorCode::InvalidDate, "20000-02-30 does not exist"},
    {"GregorianOf 2023-02-29", [] { return ErrorOf(GregorianOf({2023, 2, 29})); }, ErrorCode::InvalidDate, "2023-02-29"},

    // calendar.h
    {"DateOf 2024-02-30", [] { return ErrorOf(Calendar().DateOf(CivilDate{2024, 2, 30})); }, ErrorCode::InvalidDate,
     "2024-02-30 does not exist"},
    {"DateOf year 0", [] { return ErrorOf(Calendar().DateOf(CivilDate{0, 1, 1})); }, ErrorCode::InvalidDate, "0000-01-01"},
    {"DateOf 10000-02-30", [] { return ErrorOf(Calendar().DateOf(CivilDate{10000, 2, 30})); }, ErrorCode::InvalidDate,
     "10000-02-30 does not exist"},
    {"DateOf 10000-01-01", [] { return ErrorOf(Calendar().DateOf(CivilDate{10000, 1, 1})); }, ErrorCode::OutOfRange,
     "10000-01-01 lies outside the years -4712 to 9999"},
    {"DateOf -4713-12-31", [] { return ErrorOf(Calendar().DateOf(CivilDate{-4713, 12, 31})); }, ErrorCode::OutOfRange,
     "-4713-12-31"},
    {"DateOf day after 9999", [] { return ErrorOf(Calendar().DateOf(ToDays({10000, 1, 1}).value())); }, ErrorCode::OutOfRange,
     "10000-01-01"},
    {"CivilDateOfLunar month 13", [] { return ErrorOf(CivilDateOfLunar(Calendar(), {2024, 13, false, 1, 29})); },
     ErrorCode::InvalidMonth, "month 13"},
    {"CivilDateOfLunar day 31", [] { return ErrorOf(CivilDateOfLunar(Calendar(), {2024, 1, false, 31, 30})); },
     ErrorCode::InvalidDay, "day 31"},
    {"CivilDateOfLunar year 0", [] { return ErrorOf(CivilDateOfLunar(Calendar(), {0, 1, false, 1, 29})); },
     ErrorCode::InvalidDate, "lunar 0 month 1 day 1"},
    {"CivilDateOfLunar year 10000", [] { return ErrorOf(CivilDateOfLunar(Calendar(), {10000, 1, false, 1, 29})); },
     ErrorCode::OutOfRange, "lunar 10000"},
    {"CivilDateOfLunar no leap month", [] { return ErrorOf(CivilDateOfLunar(Calendar(), {2024, 1, true, 1, 29})); },
     ErrorCode::NoSuchLeapMonth, "leap month 1"},
    {"SolsticeYearOf 10001", [] { return ErrorOf(SolsticeYearOf(Calendar(), 10001)); }, ErrorCode::OutOfRange, "year 10001"},
    {"SolsticeYearOf 0", [] { return ErrorOf(SolsticeYearOf(Calendar(), 0)); }, ErrorCode::InvalidDate, "year 0"},

    // solar_terms.h
    {"SolarTermsOfYear 10000", [] { return ErrorOf(SolarTermsOfYear(Calendar(), 10000)); }, ErrorCode::OutOfRange,
     "year 10000 lies outside the years -4712 to 9999"},
    {"SolarTermsOfYear 0", [] { return ErrorOf(SolarTermsOfYear(Calendar(), 0)); }, ErrorCode::InvalidDate, "year 0"},
    {"SolarTermsOfYear INT32_MIN", [] { return ErrorOf(SolarTermsOfYear(Calendar(), INT32_MIN)); }, ErrorCode::OutOfRange,
     "year -2147483648"},

    // festivals.h
    {"FestivalsOfDay 2024-02-30", [] { return ErrorOf(FestivalsOfDay(Calendar(), {2024, 2, 30})); }, ErrorCode::InvalidDate,
     "2024-02-30 does not exist"},
    {"FestivalsOfDay year 0", [] { return ErrorOf(FestivalsOfDay(Calendar(), {0, 1, 1})); }, ErrorCode::InvalidDate,
     "0000-01-01"},
    {"FestivalsOfDay -0001-01-01", [] { return ErrorOf(FestivalsOfDay(Calendar(), {-1, 1, 1})); }, ErrorCode::OutOfRange,
     "-0001-01-01 lies outside the years 1 to 9999"},
    {"FestivalsOfDay 10000-01-01", [] { return ErrorOf(FestivalsOfDay(Calendar(), {10000, 1, 1})); }, ErrorCode::OutOfRange,
     "10000-01-01"},
    {"EventsOfYear 0", [] { return ErrorOf(EventsOfYear(Calendar(), 0)); }, ErrorCode::InvalidDate, "year 0"},
    {"EventsOfYear -1", [] { return ErrorOf(EventsOfYear(Calendar(), -1)); }, ErrorCode::OutOfRange,
     "year -1 lies outside the years 1 to 9999"},
    {"EventsOfYear 10000", [] { return ErrorOf(EventsOfYear(Calendar(), 10000)); }, ErrorCode::OutOfRange, "year 10000"},
    {"StarSignOf 13/1", [] { return ErrorOf(StarSignOf(month{13} / 1)); }, ErrorCode::InvalidMonth, "month 13"},
    {"StarSignOf 0/1", [] { return ErrorOf(StarSignOf(month{0} / 1)); }, ErrorCode::InvalidMonth, "month 0"},
    {"StarSignOf 2/30", [] { return ErrorOf(StarSignOf(month{2} / 30)); }, ErrorCode::InvalidDate, "day 30 of month 2"},
    {"StarSignOf 2/31", [] { return ErrorOf(StarSignOf(month{2} / 31)); }, ErrorCode::InvalidDate, "day 31 of month 2"},
    {"StarSignOf 4/31", [] { return ErrorOf(StarSignOf(month{4} / 31)); }, ErrorCode::InvalidDate, "day 31 of month 4"},
    {"StarSignOf 1/0", [] { return ErrorOf(StarSignOf(month{1} / 0)); }, ErrorCode::InvalidDate, "day 0 of month 1"},

    // anniversary.h
    {"AnniversaryInYear month 13", [] { return ErrorOf(AnniversaryInYear(Calendar(), 2024, {13, false, 1})); },
     ErrorCode::InvalidMonth, "lunar month 13: months run 1 to 12"},
    {"AnniversaryInYear day 31", [] { return ErrorOf(AnniversaryInYear(Calendar(), 2024, {1, false, 31})); },
     ErrorCode::InvalidDay, "lunar day 31: days run 1 to 30"},
    {"AnniversaryInYear day 0", [] { return ErrorOf(AnniversaryInYear(Calendar(), 2024, {1, true, 0})); },
     ErrorCode::InvalidDay, "lunar day 0"},
    {"AnniversaryInYear year 0", [] { return ErrorOf(AnniversaryInYear(Calendar(), 0, {1, false, 1})); },
     ErrorCode::InvalidDate, "lunar 0"},
    {"AnniversaryInYear year 10000", [] { return ErrorOf(AnniversaryInYear(Calendar(), 10000, {1, false, 1})); },
     ErrorCode::OutOfRange, "lunar 10000"},
    {"NextAnniversaries month 13", [] { return ErrorOf(NextAnniversaries(Calendar(), {13, false, 1}, {2024, 1, 1}, 3)); },
     ErrorCode::InvalidMonth, "lunar month 13"},
    {"NextAnniversaries day 31", [] { return ErrorOf(NextAnniversaries(Calendar(), {1, false, 31}, {2024, 1, 1}, 3)); },
     ErrorCode::InvalidDay, "lunar day 31"},
    {"NextAnniversaries from 2024-02-30", [] { return ErrorOf(NextAnniversaries(Calendar(), {1, false, 1}, {2024, 2, 30}, 3)); },
     ErrorCode::InvalidDate, "2024-02-30 does not exist"},
    {"NextAnniversaries from 10000-01-01", [] { return ErrorOf(NextAnniversaries(Calendar(), {1, false, 1}, {10000, 1, 1}, 3)); },
     ErrorCode::OutOfRange, "10000-01-01"},
    {"NextAnniversaries count -3", [] { return ErrorOf(NextAnniversaries(Calendar(), {1, false, 1}, {2024, 1, 1}, -3)); },
     ErrorCode::OutOfRange, "a count of -3 anniversaries"},
    {"NextAnniversaries count 0", [] { return ErrorOf(NextAnniversaries(Calendar(), {1, false, 1}, {2024, 1, 1}, 0)); },
     ErrorCode::OutOfRange, "a count of 0 anniversaries"},

    // almanac.h
    {"AlmanacOfDay 2024-02-30", [] { return ErrorOf(AlmanacOfDay(Calendar(), {2024, 2, 30})); }, ErrorCode::InvalidDate,
     "2024-02-30 does not exist"},
    {"AlmanacOfDay year 0", [] { return ErrorOf(AlmanacOfDay(Calendar(), {0, 1, 1})); }, ErrorCode::InvalidDate,
     "0000-01-01 does not exist"},
    {"AlmanacOfDay 10000-01-01", [] { return ErrorOf(AlmanacOfDay(Calendar(), {10000, 1, 1})); }, ErrorCode::OutOfRange,
     "10000-01-01 lies outside the years -4712 to 9999"},
    {"MoonPhasesOfYear 0", [] { return ErrorOf(MoonPhasesOfYear(Calendar(), 0)); }, ErrorCode::InvalidDate, "year 0"},
    {"MoonPhasesOfYear 10000", [] { return ErrorOf(MoonPhasesOfYear(Calendar(), 10000)); }, ErrorCode::OutOfRange,
     "year 10000"},
    {"AlmanacOfYear 0", [] { return ErrorOf(AlmanacOfYear(Calendar(), 0)); }, ErrorCode::InvalidDate, "year 0"},
    {"AlmanacOfYear -4713", [] { return ErrorOf(AlmanacOfYear(Calendar(), -4713)); }, ErrorCode::OutOfRange, "year -4713"},
    {"PentadsOfYear 0", [] { return ErrorOf(PentadsOfYear(Calendar(), 0)); }, ErrorCode::InvalidDate, "year 0"},
    {"PentadsOfYear 10000", [] { return ErrorOf(PentadsOfYear(Calendar(), 10000)); }, ErrorCode::OutOfRange, "year 10000"},

    // pillars.h
    {"FourPillars 2024-02-30", [] { return ErrorOf(FourPillars(Calendar(), {2024, 2, 30}, std::nullopt)); },
     ErrorCode::InvalidDate, "2024-02-30 does not exist"},
    {"FourPillars year 0", [] { return ErrorOf(FourPillars(Calendar(), {0, 1, 1}, std::nullopt)); }, ErrorCode::InvalidDate,
     "0000-01-01"},
    {"FourPillars 10000-01-01", [] { return ErrorOf(FourPillars(Calendar(), {10000, 1, 1}, std::nullopt)); },
     ErrorCode::OutOfRange, "10000-01-01"},
    {"FourPillars 24:00", [] { return ErrorOf(FourPillars(Calendar(), {2024, 1, 1}, TimeOfDay{24, 0})); },
     ErrorCode::InvalidTime, "24:0"},
    {"FourPillars 12:60", [] { return ErrorOf(FourPillars(Calendar(), {2024, 1, 1}, TimeOfDay{12, 60})); },
     ErrorCode::InvalidTime, "12:60"},

    // holidays.h
    {"StatusOf 2024-02-30", [] { return ErrorOf(Holidays().StatusOf({2024, 2, 30})); }, ErrorCode::InvalidDate,
     "2024-02-30 does not exist"},
    {"StatusOf year 0", [] { return ErrorOf(Holidays().StatusOf({0, 1, 1})); }, ErrorCode::InvalidDate, "0000-01-01"},
    {"StatusOf 10000-02-30", [] { return ErrorOf(Holidays().StatusOf({10000, 2, 30})); }, ErrorCode::InvalidDate,
     "10000-02-30"},
    {"StatusOf 10000-01-01", [] { return ErrorOf(Holidays().StatusOf({10000, 1, 1})); }, ErrorCode::OutOfRange,
     "10000-01-01"},
    {"CountWorkdays from 2024-02-30", [] { return ErrorOf(Holidays().CountWorkdays({2024, 2, 30}, {2024, 3, 1})); },
     ErrorCode::InvalidDate, "2024-02-30"},
    {"CountWorkdays to 10000-01-01", [] { return ErrorOf(Holidays().CountWorkdays({2024, 1, 1}, {10000, 1, 1})); },
     ErrorCode::OutOfRange, "10000-01-01"},
    {"AddWorkdays from 2024-02-30", [] { return ErrorOf(Holidays().AddWorkdays({2024, 2, 30}, 1)); }, ErrorCode::InvalidDate,
     "2024-02-30"},
    {"AddWorkdays beyond 9999", [] { return ErrorOf(Holidays().AddWorkdays({9999, 12, 31}, 5)); }, ErrorCode::OutOfRange,
     "+5 workdays from 9999-12-31"},
    {"YearOf 1900", [] { return ErrorOf(Holidays().YearOf(1900)); }, ErrorCode::NoArrangement, "1900"},

    // moment.h
    {"FromLocal 2024-02-30", [] { return ErrorOf(CivilMoment::FromLocal({2024, 2, 30}, {})); }, ErrorCode::InvalidDate,
     "2024-02-30 does not exist"},
    {"FromLocal 12:00:60", [] { return ErrorOf(CivilMoment::FromLocal({2024, 1, 1}, {12, 0, 60})); }, ErrorCode::InvalidTime,
     "12:0:60"},

    // solar_terms.h: searches from an instant outside the range, and past its last term
    {"SolarTermOn 2024-02-30", [] { return ErrorOf(SolarTermOn(Calendar(), {2024, 2, 30})); }, ErrorCode::InvalidDate,
     "2024-02-30 does not exist"},
    {"SolarTermOn 10000-01-01", [] { return ErrorOf(SolarTermOn(Calendar(), {10000, 1, 1})); }, ErrorCode::OutOfRange,
     "10000-01-01"},
    {"NextSolarTerm after 9999's last", [] { return ErrorOf(NextSolarTerm(Calendar(), Instant({9999, 12, 20}))); },
     ErrorCode::OutOfRange, "9999-12-20"},
    {"NextSolarTerm from 10000-01-01", [] { return ErrorOf(NextSolarTerm(Calendar(), Instant({10000, 1, 1}))); },
     ErrorCode::OutOfRange, "10000-01-01"},
    {"PreviousSolarTerm before -4712's first", [] { return ErrorOf(PreviousSolarTerm(Calendar(), Instant({-4712, 1, 2}))); },
     ErrorCode::OutOfRange, "-4712-01-02"},

    // almanac.h: the next phase
    {"NextMoonPhase from 10000-01-01", [] { return ErrorOf(NextMoonPhase(Calendar(), Instant({10000, 1, 1}))); },
     ErrorCode::OutOfRange, "10000-01-01"},
    {"NextMoonPhase from -4713-12-31", [] { return ErrorOf(NextMoonPhase(Calendar(), Instant({-4713, 12, 31}))); },
     ErrorCode::OutOfRange, "-4713-12-31"},

    // lunar_year.h
    {"LunarYearOf 0", [] { return ErrorOf(LunarYearOf(Calendar(), 0)); }, ErrorCode::InvalidDate, "lunar year 0"},
    {"LunarYearOf 10000", [] { return ErrorOf(LunarYearOf(Calendar(), 10000)); }, ErrorCode::OutOfRange, "lunar year 10000"},
    {"MonthsOf -4714", [] { return ErrorOf(MonthsOf(Calendar(), -4714)); }, ErrorCode::OutOfRange, "lunar year -4714"},

    // names.h: numbers outside their ranges
    {"Names LunarDay 31", [] { return ErrorOf(Names().LunarDay(31)); }, ErrorCode::InvalidDay, "31"},
    {"Names LunarMonth 13", [] { return ErrorOf(Names().LunarMonth(13, false)); }, ErrorCode::InvalidMonth, "13"},
    {"Names Stem 10", [] { return ErrorOf(Names().Stem(10)); }, ErrorCode::OutOfRange, "10"},
    {"Names Branch -1", [] { return ErrorOf(Names().Branch(-1)); }, ErrorCode::OutOfRange, "-1"},
};

// Runs the table from top to bottom and puts each row through three checks: there is an error, its
// code is the expected one, its message contains the expected text. The label is streamed into
// each check, because the loop would otherwise report the same source position for all rows.
TEST(ApiErrors, EveryRefusalHasItsCodeAndNamesTheValue) {
  for (const Row& row : Rows) {
    // The call is made once and its error kept, so the code and the message checked below come
    // from the same refusal.
    const std::optional<Error> error = row.Run();
    // ASSERT and not EXPECT, since the lines below dereference the optional, which is undefined
    // when it is empty. The price is that it leaves the whole test: after a row that gave a value,
    // the later rows are not run.
    ASSERT_TRUE(error.has_value()) << row.Call << " gave a value";
    // A wrong code does not stop the loop, so one run shows all rows with wrong codes up to the
    // end. The message is printed as well, as it tells which check refused the value.
    EXPECT_EQ(error->Code, row.Code) << row.Call << ": " << error->Message;
    // find returns npos when the text is absent. The match is literal and includes the padding of
    // the dates: year 0 must appear as "0000-01-01", and year -1 as "-0001-01-01".
    EXPECT_NE(error->Message.find(row.Named), std::string::npos) << row.Call << ": " << error->Message;
  }
}

// The same calls just inside their ranges answer, so that a row fails for its own value alone.
TEST(ApiErrors, TheEdgesOfTheRangesAnswer) {
  // A Result converts to true when it holds a value, so these lines check that the call answers
  // and not what it answers. They are EXPECTs, each independent of the others. This one is the
  // leap day of 2024, one day short of the refused 2024-02-30.
  EXPECT_TRUE(ToDays({2024, 2, 29}));
  // The row "DateOf day after 9999" needs this too: it takes the value of this very call to get a
  // day to pass on.
  EXPECT_TRUE(ToDays({10000, 1, 1}));  // a real date beyond the range has its day
  // The last day of the range; the day after it, 10000-01-01, is refused in the table.
  EXPECT_TRUE(Calendar().DateOf(CivilDate{9999, 12, 31}));
  // The first day of the range; the day before it is -4713-12-31, which the table has as
  // OutOfRange.
  EXPECT_TRUE(Calendar().DateOf(CivilDate{-4712, 1, 1}));
  // Festivals begin with year 1, not with -4712 as the calendar does. A date in year -1 exists but
  // is refused as OutOfRange, while year 0 is refused as InvalidDate.
  EXPECT_TRUE(FestivalsOfDay(Calendar(), {1, 1, 1}));
  // A month and day without a year has to allow February 29, as some years have it; 30 is the
  // first day refused. The chrono type does not check itself when built, which is how month 13 or
  // day 0 can reach the call at all.
  EXPECT_TRUE(StarSignOf(month{2} / 29));
  // Day 30 is accepted by its number, not by the length of the month. The twelfth month of lunar
  // 2024 runs from 2024-12-31 to 2025-01-28, 29 days, and the call must still answer for a day 30
  // in it.
  EXPECT_TRUE(AnniversaryInYear(Calendar(), 2024, {12, false, 30}));
  // One is the smallest count accepted; the table has 0 and -3 refused.
  EXPECT_TRUE(NextAnniversaries(Calendar(), {1, false, 1}, {2024, 1, 1}, 1));
  EXPECT_TRUE(AlmanacOfDay(Calendar(), {9999, 12, 31}));
  // The last minute of a day. Hour 24 and minute 60 are refused in the table, so midnight at the
  // end of a day has to be given as 0:00 of the next.
  EXPECT_TRUE(FourPillars(Calendar(), {2024, 1, 1}, TimeOfDay{23, 59}));
  EXPECT_TRUE(Holidays().StatusOf({9999, 12, 31}));
  // Zero workdays need no day beyond the last one, so the range is not left; the table asks for 5
  // from the same date, which is.
  EXPECT_TRUE(Holidays().AddWorkdays({9999, 12, 31}, 0));
  // Together with the refused start at 9999-12-20, this places the last term of the range between
  // the two midnights. Moving either date past that term would turn its expectation round.
  EXPECT_TRUE(NextSolarTerm(Calendar(), Instant({9999, 12, 15})));
  // The mirror case at the early end: the first term of the range lies between -4712-01-02, from
  // where the search back finds nothing, and this date.
  EXPECT_TRUE(PreviousSolarTerm(Calendar(), Instant({-4712, 1, 10})));
  // Phases come about a week apart, so a start on December 1 leaves several before the range ends.
  EXPECT_TRUE(NextMoonPhase(Calendar(), Instant({9999, 12, 1})));
  EXPECT_TRUE(LunarYearOf(Calendar(), 9999));
  // Lunar years reach one further back than civil ones. The first days of civil -4712 come before
  // that year's lunar new year and so belong to lunar -4713; -4714 is the first refused.
  EXPECT_TRUE(LunarYearOf(Calendar(), -4713));
  // A lunar month has at most 30 days, so 30 is the last day with a name and 31 is refused.
  EXPECT_TRUE(Names().LunarDay(30));
}

}  // namespace
}  // namespace nongli
