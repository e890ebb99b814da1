"""The columns against the scalars, bad input, and holiday status against the terminal program."""
import datetime
import json
import os
import subprocess
import tempfile

import numpy as np
import pandas as pd
import pytest

import nongli

def sample_days():
    """Days over the whole range (numpy's day counts, the library's hub): random ones, the ends,
    the change of calendar, and runs of consecutive days across several lunar new years."""
    rng = np.random.default_rng(32)
    counts = np.concatenate([
        rng.integers(nongli._nongli.FIRST_DAY, nongli._nongli.LAST_DAY + 1, 3000),
        [nongli._nongli.FIRST_DAY, nongli._nongli.LAST_DAY],
        np.arange(np.datetime64("1582-09-01").astype(np.int64), np.datetime64("1582-11-30").astype(np.int64)),
        np.arange(np.datetime64("2019-12-01").astype(np.int64), np.datetime64("2024-03-01").astype(np.int64)),
    ])
    return counts.astype("datetime64[D]")


@pytest.mark.parametrize("threads", [1, 2])
def test_columns_agree_with_the_scalars(threads):
    dates = sample_days()
    lunar = nongli.lunar_dates(dates, threads=threads)
    terms = nongli.solar_term_on(dates, threads=threads)
    until = nongli.days_to_spring_festival(dates, threads=threads)
    since = nongli.days_since_spring_festival(dates, threads=threads)
    cycles = nongli.cyclic_years(dates, threads=threads)
    for i, date in enumerate(dates):
        one = nongli.lunar(date)
        assert tuple(lunar[i]) == (one.year, one.month, one.leap, one.day, one.month_days), date
        assert cycles[i] == one.cyclic_year
        term = nongli.solar_term(date)
        assert terms[i] == (term.id if term else ""), date
        if one.year == nongli.lunar("-4712-01-01").year:  # its 正月初一 fell in -4713, out of range
            assert np.isnan(since[i])
            new_year = None
        else:
            new_year = nongli.civil(one.year, 1, 1).datetime64
            assert since[i] == (date - new_year).astype(int), date
        if one.year < 9999:
            following = nongli.civil(one.year + 1 if one.year != -1 else 1, 1, 1).datetime64
            assert until[i] == (0 if date == new_year else (following - date).astype(int)), date
        else:
            assert until[i] == 0 if date == new_year else np.isnan(until[i])


def test_published_dates():
    # 2026-02-17 is 正月初一 of 丙午 (Purple Mountain Observatory); 2023 had a leap second month.
    day = nongli.lunar("2026-02-17")
    assert (day.year, day.month, day.leap, day.day, day.month_days) == (2026, 1, False, 1, 30)
    assert day.names["zh-Hans"].cyclic_year == "丙午" and day.names["en"].month == "Month 1"
    assert str(nongli.lunar(datetime.date(2023, 3, 22))) == "癸卯年闰二月初一"
    assert nongli.civil(2023, 2, 1, leap=True) == (2023, 3, 22)
    assert nongli.solar_term("2026-02-04").id == "startOfSpring"
    status = nongli.holiday_status("2026-02-14", region="cn")
    assert (status.workday, status.kind, status.holiday) == (True, "makeUpWorkday", "springFestival")
    series = pd.Series(pd.to_datetime(["2026-02-16", "2026-02-17"]), index=["a", "b"])
    frame = nongli.lunar_dates(series)
    assert list(frame.columns) == ["year", "month", "leap", "day", "month_days"] and list(frame.index) == ["a", "b"]
    assert list(frame["day"]) == [29, 1]
    assert list(nongli.is_workday(pd.DatetimeIndex(series))) == [False, False]


def test_the_term_a_day_falls_in_and_the_festivals_of_a_day():
    # 冬至 2024-12-21, 立春 2026-02-04, 雨水 2026-02-18 (Purple Mountain Observatory); 春节
    # 2026-02-17, 中秋 2025-10-06, 国庆节 on 1 October; 2025-03-02 holds none.
    dates = np.array(["2025-01-01", "2026-02-03", "2026-02-04", "2026-02-17", "2026-02-18", "NaT", "10000-01-01"],
                     dtype="datetime64[D]")
    assert list(nongli.solar_term_in(dates)) == ["winterSolstice", "majorCold", "startOfSpring",
                                                 "startOfSpring", "rainWater", "", ""]
    assert list(nongli.solar_term_on(dates)) == ["", "", "startOfSpring", "", "rainWater", "", ""]
    festivals = nongli.festivals_of(np.array(["2026-02-17", "2025-10-06", "2025-10-01", "2025-03-02", "NaT"],
                                             dtype="datetime64[D]"))
    # 2025-10-06 is also the first Monday of October, World Habitat Day: the lunar festival first.
    assert festivals[0] == "springFestival" and festivals[1] == "midAutumnFestival+habitatDay" and festivals[3] == ""
    assert "nationalDay" in festivals[2].split("+") and festivals[4] == ""


def test_bad_input():
    # A NaT and days out of range give the sentinels, any unit is taken as days.
    dates = np.array(["NaT", "-4713-12-31", "2026-02-17T13:00", "10000-01-01"], dtype="datetime64[m]")
    lunar = nongli.lunar_dates(dates)
    assert list(lunar["year"]) == [0, 0, 2026, 0] and lunar["day"][2] == 1
    assert list(nongli.is_workday(dates)) == [False, False, False, False]
    assert list(nongli.holiday_status_of(dates)["kind"]) == [-1, -1, 1, -1]
    assert list(nongli.solar_term_on(dates)) == ["", "", "", ""]
    assert np.isnan(nongli.days_to_spring_festival(dates)[[0, 1, 3]]).all()
    assert list(nongli.cyclic_years(dates)) == [-1, -1, 42, -1]
    # Wrong dtypes raise TypeError, wrong values nongli.Error with the library's code.
    for wrong in (np.array(["2026-02-17"]), np.array([1, 2]), np.array([object()]), ["2026-02-17"],
                  pd.Series(["2026-02-17"])):
        with pytest.raises(TypeError):
            nongli.lunar_dates(wrong)
    with pytest.raises(TypeError):
        nongli.lunar(20260217)
    for call, code in ((lambda: nongli.lunar("2024-02-30"), "InvalidDate"),
                       (lambda: nongli.lunar(np.datetime64("NaT")), "InvalidDate"),
                       (lambda: nongli.lunar(np.datetime64("10000-01-01")), "OutOfRange"),
                       (lambda: nongli.civil(2026, 13, 1), "InvalidMonth"),
                       (lambda: nongli.civil(2025, 4, 1, leap=True), "NoSuchLeapMonth"),
                       (lambda: nongli.civil(2026, 1, 30, leap=False), None)):
        if code is None:
            call()
            continue
        with pytest.raises(nongli.Error) as error:
            call()
        assert isinstance(error.value, ValueError) and error.value.code == code
    with pytest.raises(ValueError):
        nongli.is_workday(dates, region="xx")


@pytest.mark.parametrize("region", nongli.REGIONS)
def test_holiday_status_as_the_program_says(program, region):
    first, last = np.datetime64("2007-01-01"), np.datetime64("2027-01-01")
    dates = np.arange(first, last, dtype="datetime64[D]")
    status = nongli.holiday_status_of(dates, region=region)
    expected = {}
    with tempfile.TemporaryDirectory() as empty:  # the shipped arrangements alone, as the module's
        env = dict(os.environ, XDG_DATA_HOME=empty, XDG_DATA_DIRS=empty, LC_ALL="C.UTF-8")
        for year in range(2007, 2027):
            out = subprocess.run([program, "holidays", str(year), "--json", f"--region={region}"], env=env,
                                 capture_output=True, text=True)
            if out.returncode != 0:
                continue  # a year the region has no arrangement for: its days are ordinary
            for day in json.loads(out.stdout)["days"]:
                expected[day["date"]] = (day["kind"], day["holiday"]["id"])
    assert expected, "the program lists days off"
    for date, record in zip(dates, status):
        kind, holiday = expected.get(str(date), ("ordinary", ""))
        got = "+".join(nongli.HOLIDAY_IDS[h] for h in (record["holiday"], record["holiday2"]) if h >= 0)
        assert (nongli.KIND_IDS[record["kind"]], got) == (kind, holiday), date
        weekend = date.astype(datetime.date).weekday() >= 5
        assert record["workday"] == (kind == "makeUpWorkday" or (kind == "ordinary" and not weekend)), date
