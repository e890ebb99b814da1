"""The Chinese lunar calendar of nongli (libnongli) for Python, a date or a whole column at once.

Days are numpy's ``datetime64[D]``: a count of days since 1970-01-01 on the proleptic Gregorian
calendar, which is the library's own day count (``std::chrono::sys_days``). A day before
1582-10-15 is therefore the same day whatever its Julian label: ``numpy.datetime64('1000-01-01')``
and ``datetime.date(1000, 1, 1)`` are proleptic Gregorian dates, while a text ``'1000-01-01'``
given to the scalar functions is read as the library reads a civil date (historical years, no
year 0, Julian before 1582-10-15, Gregorian from then on). The calendar answers for the days
-4712-01-01 .. 9999-12-31.

Scalars (errors raise :class:`Error`)::

    nongli.lunar('2026-02-17')           # LunarDate(year=2026, month=1, leap=False, day=1, ...)
    nongli.civil(2026, 1, 1)             # CivilDate(year=2026, month=2, day=17)
    nongli.solar_term('2026-02-04')      # SolarTermDay(id='startOfSpring', ...)
    nongli.holiday_status('2026-02-17', region='cn')

Columns (a NaT or a day out of range gives the sentinel each function names, never an error)::

    nongli.lunar_dates(days)             # records year, month, leap, day, month_days
    nongli.is_workday(days, region='cn')
    nongli.solar_term_on(days)           # term identifiers, '' where none
    nongli.days_to_spring_festival(days)

Every column function releases the GIL and takes ``threads=N`` to share a large column among N
threads. The calendar is computed once per process and kept; :class:`Calendar` pickles, so that
Dask workers rebuild their own (nongli.dask).
"""
import datetime as _datetime
import re as _re
from collections import namedtuple as _namedtuple

import numpy as _np

from . import _nongli

Error = _nongli.Error
Error.__doc__ = ("What the library reports (ValueError): .code names the C++ ErrorCode, "
                 "'InvalidDate', 'OutOfRange', 'InvalidMonth', 'InvalidDay', 'NoSuchLeapMonth', "
                 "'DayBeyondMonth', ...")
Error.code = ""

#: The identifiers of the solar terms by their value 0..23 (春分 = 0), of the kinds of day
#: (0 ordinary, 1 dayOff, 2 makeUpWorkday, 3 statutory) and of the holidays.
TERM_IDS = tuple(_nongli.TERM_IDS)
KIND_IDS = tuple(_nongli.KIND_IDS)
HOLIDAY_IDS = tuple(_nongli.HOLIDAY_IDS)
REGIONS = ("cn", "tw", "hk", "mo")
SCRIPTS = ("zh-Hans", "zh-Hant", "en")

#: The records of lunar_dates: year 0 (no lunar year is 0) marks a NaT or a day out of range,
#: whose other fields are 0 and False.
LUNAR_DTYPE = _np.dtype({"names": ["year", "month", "leap", "day", "month_days"],
                         "formats": [_np.int32, _np.int8, _np.bool_, _np.int8, _np.int8],
                         "offsets": [0, 4, 5, 6, 7], "itemsize": 8})
#: The records of holiday_status: kind -1 marks a NaT or a day out of range (workday False);
#: holiday and holiday2 are indexes of HOLIDAY_IDS, -1 for none.
STATUS_DTYPE = _np.dtype({"names": ["workday", "kind", "holiday", "holiday2", "known"],
                          "formats": [_np.bool_, _np.int8, _np.int8, _np.int8, _np.bool_],
                          "offsets": [0, 1, 2, 3, 4], "itemsize": 5})

_NAT = _np.iinfo(_np.int64).min


# ---------------------------------------------------------------------------------------------
# Days

def _day_of(date):
    """The day count of one date: a text YYYY-MM-DD (the library's civil date), a datetime.date
    or a numpy.datetime64 (proleptic Gregorian)."""
    if isinstance(date, str):
        match = _re.fullmatch(r"\s*(-?\d{1,9})-(\d{1,2})-(\d{1,2})\s*", date)
        if not match:
            raise Error_("InvalidDate", f"no date YYYY-MM-DD: {date!r}")
        return _nongli.days_of_civil(*(int(g) for g in match.groups()))
    if isinstance(date, _datetime.datetime):
        date = date.date()
    if isinstance(date, _datetime.date):
        return date.toordinal() - _datetime.date(1970, 1, 1).toordinal()
    if isinstance(date, _np.datetime64):
        if _np.isnat(date):
            raise Error_("InvalidDate", "NaT is no date")
        return int(date.astype("datetime64[D]").astype(_np.int64))
    if hasattr(date, "to_datetime64"):  # pandas.Timestamp
        return _day_of(date.to_datetime64())
    raise TypeError(f"a date is a text YYYY-MM-DD, datetime.date or numpy.datetime64, not {type(date).__name__}")


def Error_(code, message):
    error = Error(message)
    error.code = code
    return error


def days(dates):
    """The day counts since 1970-01-01 (int64, NaT as the smallest int64) of a column: a numpy
    array of datetime64 of any unit (converted to days, rounding down), a pandas Series or
    DatetimeIndex of datetimes, or a list of datetime64/datetime.date. Strings, objects and
    numbers raise TypeError: a column of days says it is one by its dtype."""
    array = getattr(dates, "values", dates)  # pandas Series / Index
    if hasattr(array, "tz_localize") or str(getattr(array, "dtype", "")).startswith("datetime64[ns,"):
        array = _np.asarray(getattr(dates, "dt", dates).tz_localize(None))
    if not isinstance(array, _np.ndarray):
        if isinstance(array, (list, tuple)) and all(isinstance(d, (_datetime.date, _np.datetime64)) for d in array):
            array = _np.array(array, dtype="datetime64[D]")
        else:
            array = _np.asarray(array)
    if array.dtype.kind != "M":
        raise TypeError(f"a column of dates is datetime64, not {array.dtype}")
    counts = array.astype("datetime64[D]", copy=False).view(_np.int64)  # no copy of a column of days
    return _np.ascontiguousarray(counts.reshape(-1))


def _shape_of(dates):
    array = getattr(dates, "values", dates)
    return _np.shape(array)


def _threads(threads):
    if threads is None or threads == 0:
        import os
        return os.cpu_count() or 1
    if threads < 0:
        raise ValueError("threads is 1 or more (0 or None: one per CPU)")
    return int(threads)


def _index_of(dates):
    import sys
    pandas = sys.modules.get("pandas")
    if pandas is not None and isinstance(dates, pandas.Series):
        return dates.index
    return None


# ---------------------------------------------------------------------------------------------
# Scalars

_LunarDate = _namedtuple("LunarDate", "year month leap day month_days cyclic_year names")
LunarNames = _namedtuple("LunarNames", "month day cyclic_year zodiac_year text")


class LunarDate(_LunarDate):
    """A lunar date: year (the civil year of its 正月初一, never 0), month 1..12, leap, day 1..30,
    month_days 29 or 30, cyclic_year 0 (甲子) .. 59, and names: a dict by script (zh-Hans,
    zh-Hant, en) of LunarNames(month, day, cyclic_year, zodiac_year, text)."""
    __slots__ = ()

    def __str__(self):
        return self.names["zh-Hans"].text

    def __repr__(self):
        return (f"LunarDate(year={self.year}, month={self.month}, leap={self.leap}, day={self.day}, "
                f"month_days={self.month_days}, cyclic_year={self.cyclic_year}, text={str(self)!r})")


CivilDate = _namedtuple("CivilDate", "year month day")
CivilDate.__doc__ = "A civil date as the library writes it: historical year, Julian before 1582-10-15."
CivilDate.days = property(lambda self: _nongli.days_of_civil(*self), doc="its day count since 1970-01-01")
CivilDate.datetime64 = property(lambda self: _np.datetime64(self.days, "D"), doc="the same day as numpy's")
CivilDate.__str__ = lambda self: (f"{self.year:05d}" if self.year < 0 else f"{self.year:04d}") + \
    f"-{self.month:02d}-{self.day:02d}"

SolarTermDay = _namedtuple("SolarTermDay", "id term names time")
SolarTermDay.__doc__ = ("The solar term on a day: its identifier, its value 0..23 (春分 = 0), its "
                        "names by script and its moment in China's civil time (UTC+8), as text.")
HolidayStatus = _namedtuple("HolidayStatus", "workday kind holiday known")
HolidayStatus.__doc__ = ("A day's holiday status in a region: workday, the kind's identifier "
                         "(ordinary, dayOff, makeUpWorkday, statutory), the holiday's identifier "
                         "('' for none; two joined by '+'), and whether its year's arrangement is "
                         "published.")


def lunar(date):
    """The lunar date of a day (text YYYY-MM-DD, datetime.date or numpy.datetime64; see the
    module's docstring for the calendars). Error InvalidDate or OutOfRange."""
    year, month, leap, day, month_days, cycle = _nongli.lunar_of_days(_day_of(date))
    names = {script: LunarNames(*_nongli.lunar_names(year, month, leap, day, month_days, script))
             for script in SCRIPTS}
    return LunarDate(year, month, leap, day, month_days, cycle, names)


def civil(year, month, day, leap=False):
    """The civil date of a lunar date, as CivilDate (its .datetime64 is numpy's day). Errors
    InvalidMonth, InvalidDay, InvalidDate (year 0), NoSuchLeapMonth, DayBeyondMonth, OutOfRange."""
    return CivilDate(*_nongli.civil_of_days(_nongli.days_of_lunar(year, month, day, bool(leap))))


def solar_term(date):
    """The solar term on a day as SolarTermDay, or None."""
    found = _nongli.solar_term_of_days(_day_of(date))
    if found is None:
        return None
    term, time = found
    return SolarTermDay(TERM_IDS[term], term, {s: _nongli.term_name(term, s) for s in SCRIPTS}, time)


def holiday_status(date, region="cn"):
    """The holiday status of a day in a region (cn, tw, hk, mo) as HolidayStatus."""
    return _status_of(_status_column(_np.array([_day_of(date)], dtype=_np.int64), region, 1)[0])


def _status_of(record):
    if record["kind"] < 0:
        raise Error_("OutOfRange", "the day is outside -4712-01-01..9999-12-31")
    holiday = "+".join(HOLIDAY_IDS[h] for h in (record["holiday"], record["holiday2"]) if h >= 0)
    return HolidayStatus(bool(record["workday"]), KIND_IDS[record["kind"]], holiday, bool(record["known"]))


# ---------------------------------------------------------------------------------------------
# Columns

def _lunar_column(counts, threads):
    out = _np.empty(counts.shape[0], dtype=LUNAR_DTYPE)
    _nongli.fill_lunar(counts, out, _threads(threads))
    return out


def _status_column(counts, region, threads):
    if region not in REGIONS:
        raise ValueError(f"no region {region!r}: cn, tw, hk or mo")
    out = _np.empty(counts.shape[0], dtype=STATUS_DTYPE)
    _nongli.fill_status(counts, region, out, _threads(threads))
    return out


def _shaped(values, dates, name=None):
    """Values of a column in the shape of the dates, or a Series on their index."""
    index = _index_of(dates)
    if index is not None:
        import pandas
        if values.dtype.names:
            return pandas.DataFrame({f: values[f] for f in values.dtype.names}, index=index)
        return pandas.Series(values, index=index, name=name)
    return values.reshape(_shape_of(dates))


def lunar_dates(dates, threads=1):
    """The lunar dates of a column of days (datetime64 of any unit, pandas Series or
    DatetimeIndex; the days are numpy's proleptic Gregorian count since 1970-01-01, the
    library's sys_days): a numpy structured array of LUNAR_DTYPE (fields year, month, leap, day,
    month_days), a DataFrame of those columns for a Series. A NaT or a day outside
    -4712..9999 gives year 0 and the other fields 0/False. threads=N shares the work among N
    threads (0 or None: one per CPU); the GIL is released."""
    return _shaped(_lunar_column(days(dates), threads), dates)


def cyclic_years(dates, threads=1):
    """The place 0 (甲子) .. 59 of each day's lunar year in the sixty-cycle; -1 for NaT."""
    years = _lunar_column(days(dates), threads)["year"].astype(_np.int64)
    cycle = _np.where(years < 0, years + 1, years) - 4
    return _shaped(_np.where(years == 0, -1, cycle % 60).astype(_np.int8), dates, "cyclic_year")


def holiday_status_of(dates, region="cn", threads=1):
    """The holiday status of each day in a region: records of STATUS_DTYPE (workday, kind,
    holiday, holiday2, known; kind and holidays index KIND_IDS and HOLIDAY_IDS, -1 for none);
    kind -1 and workday False for a NaT or a day out of range."""
    return _shaped(_status_column(days(dates), region, threads), dates)


def is_workday(dates, region="cn", threads=1):
    """Whether each day is a workday in the region (cn, tw, hk, mo): a bool array (a Series for a
    Series); False for a NaT or a day out of range (holiday_status_of tells those apart)."""
    return _shaped(_status_column(days(dates), region, threads)["workday"], dates, "workday")


def _term_ids(codes):
    table = _np.array(TERM_IDS + ("", ""), dtype="U20")  # -2 and -1 index the empty ones
    return table[codes]


def solar_term_on(dates, threads=1):
    """The identifier of the solar term on each day ('' where none, and for a NaT or a day out of
    range): an array of str (TERM_IDS holds them by value)."""
    on, _ = _nongli.solar_term_codes(days(dates), _threads(threads))
    return _shaped(_term_ids(on), dates, "solar_term")


def solar_term_in(dates, threads=1):
    """The identifier of the solar term each day falls in: the last term on or before it, as
    almanacs say a day lies in 立春 until 雨水 ('' for a NaT, a day out of range, and the days
    before the first term of the range)."""
    _, within = _nongli.solar_term_codes(days(dates), _threads(threads))
    return _shaped(_term_ids(within), dates, "solar_term_in")


def festivals_of(dates):
    """The identifiers of each day's festivals joined by "+", the lunar festival first, as the
    library lists them ("springFestival", "newYearsDay", "laborDay+..."; '' for none, a NaT, and
    a day outside the years 1..9999): an array of str."""
    return _shaped(_np.array(_nongli.festival_ids(days(dates)), dtype=str), dates, "festivals")


def _spring_festival(dates, threads):
    return _nongli.spring_festival(days(dates), _threads(threads))


def _spring_festival_column(counts, threads):
    return _nongli.spring_festival(counts, _threads(threads))


def days_to_spring_festival(dates, threads=1):
    """Days until the next 春节 (正月初一), 0 on it: float64, NaN for a NaT or a day out of range,
    and where the next 春节 lies beyond 9999."""
    return _shaped(_spring_festival(dates, threads)[1], dates, "days_to_spring_festival")


def days_since_spring_festival(dates, threads=1):
    """Days since the last 春节 (正月初一), 0 on it: float64, NaN for a NaT or a day out of range."""
    return _shaped(_spring_festival(dates, threads)[0], dates, "days_since_spring_festival")


def cxx_loop_seconds(dates):
    """For the benchmark: the seconds the plain C++ loop of LunarCalendar::DateOf takes over the
    same days (one thread, the years computed beforehand)."""
    return _nongli.cxx_loop_seconds(days(dates))


class Calendar:
    """The calendar of a region, for code that passes one around (Dask): its methods are the
    column functions with its region. It pickles as its region alone; each process computes and
    keeps its own tables."""

    def __init__(self, region="cn"):
        if region not in REGIONS:
            raise ValueError(f"no region {region!r}: cn, tw, hk or mo")
        self.region = region

    def __reduce__(self):
        return (Calendar, (self.region,))

    def __repr__(self):
        return f"nongli.Calendar({self.region!r})"

    def lunar_dates(self, dates, threads=1):
        return lunar_dates(dates, threads)

    def is_workday(self, dates, threads=1):
        return is_workday(dates, self.region, threads)

    def holiday_status_of(self, dates, threads=1):
        return holiday_status_of(dates, self.region, threads)

    def solar_term_on(self, dates, threads=1):
        return solar_term_on(dates, threads)

    def days_to_spring_festival(self, dates, threads=1):
        return days_to_spring_festival(dates, threads)

    def days_since_spring_festival(self, dates, threads=1):
        return days_since_spring_festival(dates, threads)
